#include "launcher/window.h"

TextSize estimateText(const Control& c) {
    // One point is 20 twips; count characters, not bytes.
    int chars = 0;
    for (unsigned char ch : c.text)
        if ((ch & 0xC0) != 0x80) ++chars;
    return {chars * c.fontSize * 20 * 0.55f, c.fontSize * 20 * 1.25f};
}

void LauncherWindow::fitLabel(Control& c) {
    const TextSize s = measure(c);
    c.width = s.width;
    c.height = s.height;
}
