// The animation tick: its order, the velocity permutation, stirring and the
// settling afterwards.
#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "experiment_fixture.h"

namespace {

class TickTest : public ExperimentTest {
  protected:
    static constexpr float kBottomLine1 = 4900 + 4000;  // y_top + LiquidHeight

    /// "Tots dos", one solid soluble (1 unless told) and the other insoluble,
    /// added and left to run until the soluble one is used up.
    void SolubleAndInsolubleOnTheFloor(int soluble = 1) {
        m.world.ChooseSolid(3);
        if (soluble == 1) m.world.SetSolubility(1, kSoluble);
        if (soluble == 2) m.world.SetSolubility(2, kSoluble);
        m.world.DropSolids();
        const bool& releasing =
            soluble == 1 ? m.world.Solid1.dissolving : m.world.Solid2.dissolving;
        TicksUntil([&] { return !m.world.Solid1.falling && !releasing; });
        ASSERT_EQ(soluble == 1 ? m.world.Solid1.dissolved : m.world.Solid2.dissolved, 64);
        ASSERT_TRUE(soluble == 1 ? m.world.Solid2.dissolving : m.world.Solid1.dissolving);
    }
    /// Stirs; the first stirring tick runs at clock reading `start`, each
    /// later one 20 ms on. Returns the ticks until stirring ended; `last` and
    /// `previous` get the clock readings of the last two ticks.
    int Stir(double start, double* last = nullptr, double* previous = nullptr) {
        m.world.Stir();
        port.sinceStart = start;
        int ticks = 0;
        double prev = start;
        while (m.world.StirState == kStirring && ticks < 1000) {
            m.tmrRellotge_Timer();
            ++ticks;
            if (m.world.StirState == kStirring) {
                EXPECT_EQ(m.world.LiquidB, ticks % 2 ? 150 : 200) << ticks;
            }
            prev = port.sinceStart;
            port.sinceStart = start + 0.02 * ticks;
        }
        if (last) *last = prev;
        if (previous) *previous = start + 0.02 * (ticks - 2);
        return ticks;
    }
    Rgb LiquidPixel() const { return m.world.scene.picture.pixelAt(3650, 7000); }
};

TEST_F(TickTest, IdleTickChangesNothing) {
    m.world.ChooseSolid(1);
    const std::vector<char> before(reinterpret_cast<const char*>(&m.world.particles.PosX[0]),
                                   reinterpret_cast<const char*>(&m.world.particles.Bound[kSlots]));
    const Image picture = m.world.scene.picture.image();
    Ticks(20);
    const std::vector<char> after(reinterpret_cast<const char*>(&m.world.particles.PosX[0]),
                                  reinterpret_cast<const char*>(&m.world.particles.Bound[kSlots]));
    EXPECT_EQ(before, after);
    EXPECT_EQ(m.world.scene.picture.image(), picture);
    EXPECT_EQ(m.tmrRellotge.interval, 20);
    EXPECT_EQ(m.world.LiquidB, 200);
}

TEST_F(TickTest, FreeParticlesExchangeTheirVelocities) {
    // Free particles of solid 1 in mid-liquid, with slow velocities that no
    // wall changes in one tick.
    m.world.ChooseSolid(1);
    struct Case {
        int n;
    };
    for (const Case c : {Case{1}, Case{40}}) {
        SCOPED_TRACE(c.n);
        for (int16_t k = 0; k < c.n; ++k) {
            const int16_t p = static_cast<int16_t>(63 - k);
            m.world.Solid1.order[k] = m.world.Solid1.freed[k] = p;
            m.world.particles.Bound[p] = false;
            m.world.particles.PosX[p] = 3000;
            m.world.particles.PosY[p] = 6000;
            m.world.particles.PosZ[p] = 3000;
            m.world.particles.VelX[p] = k + 1.0f;
            m.world.particles.VelY[p] = -(k + 1.0f);
            m.world.particles.VelZ[p] = 0.5f * k;
        }
        m.world.Solid1.dissolved = static_cast<float>(c.n);
        m.tmrRellotge_Timer();
        std::vector<float> vx;
        for (int16_t k = 0; k < c.n; ++k) {
            const int16_t p = m.world.Solid1.order[k];
            vx.push_back(m.world.particles.VelX[p]);
            // The three components travel together.
            EXPECT_EQ(m.world.particles.VelY[p], -m.world.particles.VelX[p]);
            EXPECT_EQ(m.world.particles.VelZ[p], 0.5f * (m.world.particles.VelX[p] - 1));
            EXPECT_EQ(m.world.particles.PosX[p], 3000 + m.world.particles.VelX[p]);
        }
        std::sort(vx.begin(), vx.end());
        for (int k = 0; k < c.n; ++k) EXPECT_EQ(vx[k], k + 1.0f);
        if (c.n == 1) {
            EXPECT_EQ(m.world.particles.VelX[63], 1);
        }
        if (c.n == 40) {
            int moved = 0;
            for (int16_t k = 0; k < c.n; ++k)
                moved += m.world.particles.VelX[m.world.Solid1.order[k]] != k + 1.0f;
            EXPECT_GT(moved, 0);
        }
    }
}

TEST_F(TickTest, StirringLastsFiveSecondsFromItsFirstTick) {
    SolubleAndInsolubleOnTheFloor();
    // A first reading of exactly 0 (right at program start) still counts as
    // the start; so does one after a whole day of running.
    for (const double start : {0.0, 1000.0, 200000.0}) {
        SCOPED_TRACE(start);
        double last = 0, previous = 0;
        const int ticks = Stir(start, &last, &previous);
        EXPECT_EQ(m.world.StirState, kStirEnded);
        EXPECT_GE(ticks, 251);  // 5 s at 20 ms a tick, and then some
        EXPECT_LE(ticks, 252);
        const float t0 = num::F(start);
        EXPECT_GT(num::F(double(num::F(last)) - t0), 5.0f);
        EXPECT_FALSE(num::F(double(num::F(previous)) - t0) > 5.0f);
        // The last stirring tick still redraws the liquid, in its own colour.
        EXPECT_EQ(m.world.LiquidB, 200);
        EXPECT_TRUE(sameRgb(LiquidPixel(), rgb(225, 255, 200)));
    }
}

TEST_F(TickTest, StirringFlickersTheLiquidAndThrowsTheParticlesAbout) {
    SolubleAndInsolubleOnTheFloor();
    m.world.Stir();
    EXPECT_EQ(m.world.StirState, kStirring);
    EXPECT_EQ(m.world.StirStart, 0);
    const float y = m.world.particles.PosY[100];
    m.tmrRellotge_Timer();
    EXPECT_EQ(m.world.StirStart, static_cast<float>(port.sinceStart));
    EXPECT_EQ(m.world.LiquidB, 150);
    EXPECT_TRUE(sameRgb(LiquidPixel(), rgb(225, 255, 150)));
    EXPECT_NE(m.world.particles.PosY[100], y);  // solid 2 is not free, yet it is thrown about
    EXPECT_GE(m.world.particles.PosY[100], kTop);
    EXPECT_LE(m.world.particles.PosY[100], kTop + 4000 - 64);
    EXPECT_LE(CentreRadius(100, 64), kRadius - 32 + 1e-2);
    m.tmrRellotge_Timer();
    EXPECT_EQ(m.world.LiquidB, 200);
}

TEST_F(TickTest, AfterStirringInsolubleParticlesSettleAndDissolvedOnesMove) {
    struct Case {
        int soluble;          // the other solid is insoluble
        int sinking, moving;  // first slot of each group of 64
    };
    const Case cases[] = {{1, 64, 0}, {2, 0, 64}};
    double start = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soluble);
        m.onMenu("AccionsInici");
        SolubleAndInsolubleOnTheFloor(c.soluble);
        Stir(start);
        start += 100;
        const float d = c.soluble == 1 ? m.world.Diam2 : m.world.Diam1;
        ASSERT_FLOAT_EQ(d, 76.8f);
        const float line = num::F(kBottomLine1 - d);
        std::vector<float> startX(m.world.particles.PosX + c.moving,
                                  m.world.particles.PosX + c.moving + 64);
        for (int t = 0; t < 200; ++t) {
            std::vector<float> y(m.world.particles.PosY + c.sinking,
                                 m.world.particles.PosY + c.sinking + 64);
            m.tmrRellotge_Timer();
            for (int i = c.sinking; i < c.sinking + 64; ++i) {
                const float before = y[i - c.sinking];
                const float want = line > before ? num::F(before + d / 2) : before;
                ASSERT_EQ(m.world.particles.PosY[i], want) << "tick " << t << " slot " << i;
                ASSERT_EQ(m.world.scene.circles[i].top, m.world.particles.ScrTop[i]);
            }
        }
        for (int i = c.sinking; i < c.sinking + 64; ++i) {
            EXPECT_GE(m.world.particles.PosY[i], line) << i;
            EXPECT_LT(m.world.particles.PosY[i], line + d / 2) << i;
        }
        int moved = 0;
        for (int i = c.moving; i < c.moving + 64; ++i)
            moved += m.world.particles.PosX[i] != startX[i - c.moving];
        EXPECT_EQ(moved, 64);
    }
}

TEST_F(TickTest, StirringASaturatedSolutionLeavesTheOldMixtureSlotsAlone) {
    // "Tots dos" once, then back to the start: MixType and BothAdded no
    // longer mean anything for the salt that follows.
    m.onMenu("MesclaESolid12");
    m.onMenu("MesclaDSolid");
    m.world.MixType = 3;
    m.onMenu("AccionsInici");
    m.world.BothAdded = true;  // even if it were still set
    m.onMenu("DSTipusA");
    m.onMenu("DSAfegir");
    TicksUntil([&] { return m.world.solution.crystal.dissolving; });
    ASSERT_EQ(m.world.solution.added, 1);

    // The slots after the first crystal's are the crystals still waiting on
    // the tray.
    std::vector<float> x(m.world.particles.PosX, m.world.particles.PosX + kSlots), left(kSlots);
    for (int i = 0; i < kSlots; ++i) left[i] = m.world.scene.circles[i].left;
    m.world.Stir();
    m.tmrRellotge_Timer();
    int moved = 0;
    for (int i = 0; i < kDSCrystalSize; ++i) moved += m.world.particles.PosX[i] != x[i];
    EXPECT_GT(moved, 20);
    for (int i = kDSCrystalSize; i < kSlots; ++i) {
        ASSERT_EQ(m.world.particles.PosX[i], x[i]) << i;
        ASSERT_EQ(m.world.scene.circles[i].left, left[i]) << i;
    }
}

/// Everything a tick may change: the form, the World's particles and
/// counters, the circles and the logs (the picture is compared apart).
std::string Snapshot(const Tulvenes& t) {
    std::ostringstream o;
    for (const Control& c : t.controls.all())
        o << c.name << '|' << c.text << '|' << c.visible << c.enabled << '|' << c.value << '|'
          << c.left << ',' << c.top << ',' << c.width << ',' << c.height << '|'
          << c.accessibleDescription << '\n';
    const auto menus = [&o](const auto& self, const std::vector<MenuItem>& list) -> void {
        for (const MenuItem& i : list) {
            o << i.name << '|' << i.caption << '|' << i.enabled << i.checked << i.visible << '\n';
            self(self, i.children);
        }
    };
    menus(menus, t.menus);
    o << t.tmrRellotge.interval << t.tmrRellotge.enabled << t.Crono.enabled << '\n';
    const World& w = t.world;
    o.write(reinterpret_cast<const char*>(&w.particles.PosX[0]),
            reinterpret_cast<const char*>(&w.particles.Bound[kSlots]) -
                reinterpret_cast<const char*>(&w.particles.PosX[0]));
    o << w.StirState << w.LiquidB << w.Solid1.dissolved << w.Solid2.dissolved
      << w.solution.crystal.dissolved << '\n';
    for (int i = 0; i < w.scene.circles.capacity(); ++i) {
        if (!w.scene.circles.exists(i)) continue;
        const Shape& c = w.scene.circles[i];
        o << i << ':' << c.left << ',' << c.top << ',' << c.width << ',' << c.visible << ';';
    }
    o << t.measureLog.rows().size() << ',' << t.measureLog.mixtureRows().size();
    return o.str();
}

TEST_F(TickTest, AtRestOnlyWhenTheNextTickChangesNothing) {
    // Each scene as the pupil makes it with the menus, then ticks on a
    // clock that moves: whenever the model says it is at rest, the tick
    // changes nothing; the scenes where nothing moves come to rest at once.
    struct Case {
        const char* name;
        std::vector<const char*> menus;
        bool rests;
    };
    const Case cases[] = {
        {"start", {}, true},
        {"mixture chosen", {"MesclaESolid12", "MesclaS1Sol"}, true},
        {"mixture dropped", {"MesclaESolid12", "MesclaS1Sol", "MesclaDSolid"}, false},
        {"insoluble mixture", {"MesclaESolid12", "MesclaDSolid"}, false},
        {"salt chosen", {"DSTipusA", "DSTemp"}, true},
        {"salt added", {"DSTipusA", "DSTemp", "DSAfegir"}, false},
        {"reset after a mixture",
         {"MesclaESolid1", "MesclaS1Sol", "MesclaDSolid", "AccionsInici"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        owner = std::make_unique<Tulvenes>(port, rnd);
        Tulvenes& t = *owner;
        t.world.ApplyCalibration(std::string("32"));
        t.Load();
        for (const char* item : c.menus)
            ASSERT_EQ(t.dispatch(FormEvent::Menu, item), Dispatched::Ran) << item;
        int restedAt = -1;
        for (int k = 0; k < 300; ++k) {
            const bool rest = t.AtRest();
            if (rest && restedAt < 0) restedAt = k;
            const std::string before = rest ? Snapshot(t) : std::string();
            const Image picture = rest ? t.world.scene.picture.image() : Image();
            port.now += 0.02;
            port.sinceStart += 0.02;
            t.tmrRellotge_Timer();
            if (!rest) continue;
            ASSERT_EQ(Snapshot(t), before) << "tick " << k;
            ASSERT_EQ(t.world.scene.picture.image(), picture) << "tick " << k;
        }
        if (c.rests) {
            EXPECT_GE(restedAt, 0);
            // The mixture's log reads on ticks, at most once a second.
            EXPECT_LE(restedAt, 51);
        } else {
            EXPECT_EQ(restedAt, -1);
        }
    }
}

}  // namespace
