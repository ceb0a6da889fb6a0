// The stopwatch panel picCrono: minutes, seconds and hundredths, a start/stop
// button and "Tancar". It runs on its own 100 ms timer Crono, apart from the
// animation; the World's Stopwatch counts.
#include "model/tulvenes.h"

namespace {

constexpr Rgb kPanelBack = rgb(255, 255, 192);
constexpr Rgb kNumberBack = rgb(128, 255, 128);
constexpr Rgb kButtonBack = rgb(224, 224, 224);

// The start/stop button has no caption of its own; a neutral face that says
// both "start" and "stop".
constexpr const char* kStartStopFace = "\u25B6\u25A0";

Control panelLabel(const char* name, float left, float top, float width, float height) {
    Control c = makeControl(name, ControlKind::Label, "picCrono", left, top, width, height);
    c.hasBack = true;
    c.back = kPanelBack;
    return c;
}

Control numberLabel(const char* name, float left) {
    Control c = panelLabel(name, left, 480, 570, 555);
    c.back = kNumberBack;
    c.border = true;
    c.align = Align::Right;
    c.fontSize = 18;
    return c;
}

Control panelButton(const char* name, float left, float top, float width, float height) {
    return makeControl(name, ControlKind::Button, "picCrono", left, top, width, height);
}

}  // namespace

void Tulvenes::CreateStopwatchControls() {
    Control tempus = panelLabel("lblTempus", 480, 0, 900, 225);
    tempus.text = "Tempus fugit";
    tempus.font = "Monotype Corsiva";
    tempus.fontSize = 9.75f;
    tempus.italic = true;
    tempus.autoSize = true;
    controls.add(tempus);

    Control close = panelButton("cmdTancarCrono", 2280, 0, 735, 255);
    close.text = "Tancar";
    close.hasBack = true;
    close.back = kButtonBack;
    controls.add(close);

    controls.add(numberLabel("lblMinuts", 240));
    controls.add(numberLabel("lblSegons", 960));
    controls.add(numberLabel("lblCent", 1680));

    Control startStop = panelButton("cmdIniciCrono", 2400, 960, 375, 375);
    startStop.text = kStartStopFace;
    controls.add(startStop);

    Control units = panelLabel("lblMinSeg", 240, 1080, 1275, 195);
    units.text = " Minuts     Segons";
    units.autoSize = true;
    controls.add(units);
}

void Tulvenes::ShowCronoZero() {
    // assign(1, '0') rather than = "0": g++ 12 warns falsely (-Wrestrict) on
    // a one-character literal assigned to a string.
    using enum ControlId;
    for (ControlId id : {lblMinuts, lblSegons, lblCent}) ctl(id).text.assign(1, '0');
}
