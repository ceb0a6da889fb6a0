#pragma once
// A drawing repeated on a picture that goes round a cycle: the stirred
// liquid, redrawn every tick in its other colour, takes the picture back and
// forth between two states. Once two full drawings have shown the cycle,
// each later one only paints the pixels in which the two states differ.
//
// The drawing must depend on nothing but the picture, the canvas's pen (fill
// colour, fill style, line width), its pixel ratio and the inputs given as
// the key. The cycle is trusted only while nothing else has drawn on the
// picture since the last run; otherwise the drawing is done in full.
#include <cstdint>
#include <functional>
#include <vector>

#include "common/canvas.h"

class DrawingCycle {
  public:
    using Key = std::vector<double>;

    /// Runs `draw` on `canvas`, or, when the picture is in a state of a known
    /// cycle and `key` is the one that led from it to the other state, puts
    /// that state in instead: the same pixels, pen and drawn part.
    void run(Canvas& canvas, Key key, const std::function<void()>& draw);

    /// Whether the last run painted from the cycle rather than drawing.
    bool replayed() const { return replayed_; }

  private:
    struct Pen {
        Rgb fill = 0;
        bool solid = false;
        int width = 1;
        friend bool operator==(const Pen&, const Pen&) = default;
    };
    /// The picture after one full drawing, within `area`.
    struct Shot {
        Key key;
        Pen pen;
        PixelRect drawn;
        std::vector<Rgb> pixels;
    };
    /// One state of the cycle: the key that leads to it, and what it paints.
    struct State {
        Key key;
        Pen pen;
        PixelRect drawn;
        std::vector<Canvas::Run> runs;
    };

    static Pen penOf(const Canvas& c);
    bool following(const Canvas& c) const;
    void remember(const Canvas& c);
    void learn(const Canvas& canvas, Key key, const PixelRect& drawn);
    void closeCycle();

    std::uint64_t imageKey_ = 0, revision_ = 0;
    bool seen_ = false;
    bool replayed_ = false;
    // While the cycle is being found: the last full drawings, all on one area
    // that holds every pixel they changed.
    PixelRect area_;
    std::vector<Shot> shots_;
    // Once found: the two states and the one the picture is in.
    bool cycle_ = false;
    State states_[2];
    int current_ = 0;
};
