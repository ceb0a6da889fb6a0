// The stopwatch's steps: started always from zero, read on the monotonic
// clock once per tenth of a second, minutes after 59 seconds, and back to
// zero after an hour.
#include "model/stopwatch.h"

#include <cmath>

#include "common/numbers.h"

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
