#pragma once
// What the benchmarks of the model program start from: the screens the
// figures are taken at, and the largest mixture (two soluble crystals of edge
// 5) with all of its 250 particles released, the program started as its
// window starts it.
#include <memory>

#include "common/calibrationfile.h"
#include "model/tulvenes.h"
#include "tests/support/fake_platform.h"

namespace bench {

// The layout's factor follows from the screen's size, the picture's pixels
// from the device pixel ratio as well.
struct Screen {
    int width, height;
    double ratio;
};
inline constexpr Screen kScreens[] = {
    {1024, 768, 1}, {1920, 1080, 1}, {3840, 2160, 1}, {1920, 1080, 2}};

/// The program started on the fake port at ten in the morning, with the
/// calibration of edge 5 in its file.
struct Started {
    FakePlatform port;
    Random rnd{7};
    Tulvenes m{port, rnd};

    explicit Started(const Screen& s) {
        port.now = 36000;
        port.calibration = CalibrationFile::text(0.07f, 100);  // edge 5
        m.Start({s.width * 15.0, s.height * 15.0, s.ratio});
    }
};

/// Both solids soluble, dropped and ticked until both crystals are used up.
struct Mixture : Started {
    explicit Mixture(const Screen& s) : Started(s) {
        m.world.ChooseSolid(3);
        m.world.SetSolubility(1, kSoluble);
        m.world.SetSolubility(2, kSoluble);
        m.world.DropSolids();
        for (int k = 0; k < 1000 && (m.world.Solid1.falling || m.world.Solid1.dissolving ||
                                     m.world.Solid2.dissolving);
             ++k)
            m.tmrRellotge_Timer();
    }
    bool allFree() const { return m.world.Solid1.dissolved + m.world.Solid2.dissolved == 250; }
};

}  // namespace bench
