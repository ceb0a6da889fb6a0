#pragma once
// The help window "Ajuda" as plain data: a tall, narrow window at the right
// of the screen with the program's own instructions in an ordinary editable
// text box. It is a separate window without owner; closing it unloads it, so
// that what the pupil typed is lost and the next one starts afresh.
#include "common/form.h"

/// The help window's name in the commands the main window leaves for it:
/// opening it afresh and bringing it forward.
inline constexpr const char* kHelpWindow = "frmAjuda";

class HelpForm : public Form {
  public:
    HelpForm();
    // Its handlers hold on to it.
    HelpForm(const HelpForm&) = delete;
    HelpForm& operator=(const HelpForm&) = delete;

    /// Loaded and not yet closed.
    bool open = false;
    /// The window's place and outer size, title bar and border included
    /// (twips).
    float left = 0, top = 0, width = 0, height = 0;

    /// The text box txtAjuda.
    Control& textBox() { return controlAt(0); }
    const Control& textBox() const { return controls.all()[0]; }

    /// Loads the window afresh at the layout factor `scale`: its place and
    /// size, the text box's and the text as it comes with the program.
    void Load(double scale);
};
