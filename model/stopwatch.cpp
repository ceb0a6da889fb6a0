// The stopwatch panel picCrono: minutes, seconds and hundredths, a start/stop
// button and "Tancar". It runs on its own 100 ms timer Crono, apart from the
// animation, and reads the monotonic clock so a run across midnight keeps
// counting.
#include <cmath>

#include "common/numbers.h"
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

void Stopwatch::StartStop() {
    if (running) {
        // Stop: the display keeps its last values.
        running = false;
        return;
    }
    // Start, always from zero: there is no resume.
    ticks = 0;
    seconds = 0;
    minutes = 0;
    start = num::F(port.elapsed());
    happened.push_back({WorldEvent::StopwatchZeroed});
    running = true;
    hundredths = 1;
}

void Stopwatch::Tick() {
    now = num::F(port.elapsed());
    auto elapsedNow = [this] { return double(now) - double(start); };
    float e = num::F(elapsedNow());
    float old = 0;

    // The hundredths, once per tenth of a second of elapsed time.
    if (e >= ticks) {
        ticks = num::F(double(ticks) + 0.1);
        old = hundredths;
        double d = elapsedNow();
        hundredths = num::F(std::floor(double(num::F(d * 100)) - std::floor(d) * 100));
        happened.push_back({WorldEvent::HundredthsRead});
    }

    // The minutes, while the seconds read 59; after an hour start again.
    if (seconds == 59) {
        minutes = num::F(std::floor(elapsedNow() / 60));
        if (minutes == 60) {
            ticks = 0;
            seconds = 0;
            minutes = 0;
            start = now = num::F(port.elapsed());
        }
        happened.push_back({WorldEvent::MinutesRead});
    }

    // The hundredths wrapped: a new second has begun.
    if (hundredths < old) {
        seconds = num::F(std::floor(elapsedNow()) - double(minutes) * 60);
        happened.push_back({WorldEvent::SecondsRead});
    }
}

void Stopwatch::Close() {
    shown = false;
    running = false;
    happened.push_back({WorldEvent::StopwatchZeroed});
}
