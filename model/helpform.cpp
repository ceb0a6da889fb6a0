/*
 * Creates the help window's single text box once, then on each load scales the window and box from
 * fixed design sizes and puts the original text back.
 */
#include "model/helpform.h"

#include "common/numbers.h"
#include "model/texts.h"

HelpForm::HelpForm() {
    caption = texts::kHelpCaption;
    Control& text = controls.add(makeControl("txtAjuda", ControlKind::TextBox, "", 0, 0, 0, 0));
    text.multiLine = true;
    text.verticalScrollBar = true;
    text.font = "Arial";
    text.fontSize = 10;
    text.back = rgb(250, 235, 255);
    text.hasBack = true;
    on(FormEvent::Close, "", [this] { open = false; });
    checkHandlers();
}

void HelpForm::Load(double scale) {
    const double s = scale;
    open = true;
    left = num::F(s * 10250);
    top = num::F(s * 460);
    height = num::F(s * 10580);
    width = num::F(s * 5100);
    Control& text = textBox();
    // Leaves room for the title bar and border: at scale 1, 10580 − 550 = 10030.
    text.height = num::F(height - s * 550);
    text.width = num::F(width - s * 100);
    text.fontSize = num::F(s * 10);
    text.text = texts::kHelpText;
}
