#pragma once
// The stopwatch of the experiment: minutes, seconds and hundredths since it
// was started, read on the port's monotonic clock so that a run across
// midnight keeps counting. Its panel shows what it reports.
#include <vector>

#include "common/platform.h"
#include "model/events.h"

struct Stopwatch {
    Stopwatch(Platform& p, std::vector<WorldEvent>& h) : port(p), happened(h) {}

    Platform& port;
    /// Where it reports its readings.
    std::vector<WorldEvent>& happened;

    float now = 0, start = 0, minutes = 0, seconds = 0, hundredths = 0, ticks = 0;
    bool shown = false;    ///< the panel shows
    bool running = false;  ///< and counts

    /// "Cronòmetre": the panel shows.
    void Show() { shown = true; }
    /// The start/stop button: stops a running one (its readings stay),
    /// starts a stopped one always from zero.
    void StartStop();
    /// One tick of its 100 ms timer.
    void Tick();
    /// "Tancar": the panel goes, the stopwatch stops and reads zero.
    void Close();
};
