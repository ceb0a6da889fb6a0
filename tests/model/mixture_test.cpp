// The mixture menu: choosing solids, their solubility, adding and stirring.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "experiment_fixture.h"

namespace {

using MixtureTest = ExperimentTest;

constexpr Rgb kBlue = rgb(0, 160, 255);
constexpr Rgb kGreen = rgb(0, 170, 50);

TEST_F(MixtureTest, MenuStatesFollowTheExperiment) {
    struct Row {
        const char* situation;
        std::function<void()> reach;
        bool choose;
        bool solubility;
        std::optional<bool> solids;  // "1" and "2" under "Solubilitat", when it is enabled
        bool add, stir, tools, saturated;
    };
    const Row rows[] = {
        {"start", [] {}, true, false, std::nullopt, false, false, false, true},
        {"solid chosen", [this] { m.onMenu("MesclaESolid12"); }, false, true, true, true, false,
         true, false},
        {"solid added, falling",
         [this] {
             m.onMenu("MesclaDSolid");
             Ticks(3);
         },
         false, true, false, false, false, false, false},
        {"a crystal landed", [this] { TicksUntil([&] { return m.world.Solid1.dissolving; }); },
         false, true, false, false, true, false, false},
        {"after \"Tornar a situació inicial\"", [this] { m.onMenu("AccionsInici"); }, true, false,
         std::nullopt, false, false, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.situation);
        r.reach();
        EXPECT_EQ(m.menu("MesclaESolid").enabled, r.choose);
        EXPECT_EQ(m.menu("MesclaSolubilitat").enabled, r.solubility);
        if (r.solids) {
            EXPECT_EQ(m.menu("MesclaS1").enabled, *r.solids);
            EXPECT_EQ(m.menu("MesclaS2").enabled, *r.solids);
        }
        EXPECT_EQ(m.menu("MesclaDSolid").enabled, r.add);
        EXPECT_EQ(m.menu("AccionsAgitar").enabled, r.stir);
        EXPECT_EQ(m.menu("mnuEines").enabled, r.tools);
        EXPECT_EQ(m.menu("mnuDSaturades").enabled, r.saturated);
    }
}

TEST_F(MixtureTest, ChoosingShowsTheChosenCrystalsOnTheTrayAndTheText) {
    struct Case {
        const char* item;
        int16_t type;
        bool blue, green;
    };
    const Case cases[] = {{"MesclaESolid1", 1, true, false},
                          {"MesclaESolid2", 2, false, true},
                          {"MesclaESolid12", 3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        m.onMenu("AccionsInici");
        ASSERT_EQ(m.ctl("lblPropietats").text, m.TextIntro);
        ASSERT_TRUE(m.onMenu(c.item));
        EXPECT_EQ(m.world.MixType, c.type);
        EXPECT_EQ(m.ctl("lblPropietats").text, m.TextMixtures);
        // Both crystals exist; only the chosen ones show.
        EXPECT_TRUE(m.world.scene.circles.exists(127));
        EXPECT_FALSE(m.world.scene.circles.exists(128));
        EXPECT_TRUE(sameRgb(m.world.scene.circles[0].fill, kBlue));
        EXPECT_TRUE(sameRgb(m.world.scene.circles[64].fill, kGreen));
        EXPECT_TRUE(sameRgb(m.world.scene.circles[64].border, rgb(30, 85, 0)));
        for (int i = 0; i < 64; ++i) {
            ASSERT_EQ(m.world.scene.circles[i].visible, c.blue) << i;
            ASSERT_EQ(m.world.scene.circles[64 + i].visible, c.green) << i;
            ASSERT_TRUE(m.world.particles.Bound[i] && m.world.particles.Bound[64 + i]) << i;
        }
        // The chosen solid's check marks follow its code.
        EXPECT_TRUE(m.menu("MesclaS1Insol").checked);
        EXPECT_FALSE(m.menu("MesclaS1Sol").checked);
    }
}

TEST_F(MixtureTest, TrayShowsUntilTheSolidIsAdded) {
    m.onMenu("MesclaESolid1");
    // The centre of the tray: ((Lx + Ax) / 2 + Ix, Ay / 2 + Iy) with
    // Lx = 3 * 4 * 64 + 2000, Ix = 2000, Iy = 1500 - 600, Ax = Ay = 450.
    const double cx = (2768 + 450) / 2.0 + 2000, cy = 450 / 2.0 + 900;
    EXPECT_TRUE(sameRgb(m.world.scene.picture.pixelAt(cx, cy), rgb(255, 200, 160)));
    EXPECT_TRUE(sameRgb(m.world.scene.picture.pixelAt(2100, 1350), rgb(255, 160, 160)));
    m.onMenu("MesclaDSolid");
    EXPECT_TRUE(sameRgb(m.world.scene.picture.pixelAt(cx, cy), rgb(255, 255, 200)));
    EXPECT_TRUE(sameRgb(m.world.scene.picture.pixelAt(2100, 1350), rgb(255, 255, 200)));
}

TEST_F(MixtureTest, SolubilityRebuildsTheCrystalsBeforeTheyAreAdded) {
    m.onMenu("MesclaESolid12");
    EXPECT_FLOAT_EQ(m.world.scene.circles[0].width, 76.8f);
    m.world.Solid1.y = 3000;  // as if moved; the rebuild puts it back on the tray
    // A stroke across the liquid; the rebuild draws the vessel anew.
    m.world.scene.picture.line(3400, 7000, 3900, 7000, rgb(255, 0, 0));
    ASSERT_TRUE(sameRgb(m.world.scene.picture.pixelAt(3650, 7000), rgb(255, 0, 0)));

    ASSERT_TRUE(m.onMenu("MesclaS1Sol"));
    EXPECT_EQ(m.world.Soluble1, kSoluble);
    EXPECT_TRUE(m.menu("MesclaS1Sol").checked);
    EXPECT_FALSE(m.menu("MesclaS1Insol").checked);
    EXPECT_EQ(m.world.Solid1.y, m.world.CrystalStartY);
    EXPECT_EQ(m.world.scene.circles[0].width, 64);
    EXPECT_FLOAT_EQ(m.world.scene.circles[64].width, 76.8f);
    EXPECT_TRUE(m.world.scene.circles[0].visible);
    EXPECT_TRUE(m.world.scene.circles[64].visible);
    EXPECT_TRUE(sameRgb(m.world.scene.picture.pixelAt(3609, 1125), rgb(255, 200, 160)));
    EXPECT_TRUE(sameRgb(m.world.scene.picture.pixelAt(3650, 7000), rgb(225, 255, 200)));

    ASSERT_TRUE(m.onMenu("MesclaS2Sol"));
    ASSERT_TRUE(m.onMenu("MesclaS2Insol"));
    EXPECT_EQ(m.world.Soluble2, kInsoluble);
    EXPECT_TRUE(m.menu("MesclaS2Insol").checked);
    EXPECT_FALSE(m.menu("MesclaS2Sol").checked);

    // Once added, the solubility can no longer change.
    m.onMenu("MesclaDSolid");
    m.onMenu("MesclaS1Insol");
    EXPECT_EQ(m.world.Soluble1, kSoluble);
    EXPECT_TRUE(m.world.Solid1.falling);
}

TEST_F(MixtureTest, OnlyTheChosenSolidFalls) {
    m.onMenu("MesclaESolid2");
    m.onMenu("MesclaDSolid");
    EXPECT_FALSE(m.world.Solid1.falling);
    EXPECT_TRUE(m.world.Solid2.falling);
    EXPECT_FALSE(m.world.BothAdded);
    TicksUntil([&] { return m.world.Solid2.dissolving; });
    EXPECT_EQ(m.world.Solid1.y, m.world.CrystalStartY);
    for (int i = 0; i < 64; ++i) ASSERT_FALSE(m.world.scene.circles[i].visible) << i;
    EXPECT_TRUE(m.world.scene.circles[64].visible);
}

TEST_F(MixtureTest, StirringCommandRestartsAndHoldsTheSaturatedAdd) {
    m.onMenu("MesclaESolid12");
    m.onMenu("MesclaDSolid");
    EXPECT_TRUE(m.world.BothAdded);
    TicksUntil([&] { return m.world.Solid1.dissolving; });
    ASSERT_TRUE(m.onMenu("AccionsAgitar"));
    EXPECT_EQ(m.world.StirState, kStirring);
    m.tmrRellotge_Timer();
    EXPECT_NE(m.world.StirStart, 0);
    // Given again, a new five seconds start at the next tick.
    port.sinceStart += 3;
    m.onMenu("AccionsAgitar");
    EXPECT_EQ(m.world.StirStart, 0);
    m.tmrRellotge_Timer();
    EXPECT_EQ(m.world.StirStart, static_cast<float>(port.sinceStart));

    // During a saturated solution the add command waits for the stirring.
    m.world.solution.added = 1;
    m.world.solution.addAllowed = true;
    m.handle(FormEvent::Menu, "AccionsAgitar");
    EXPECT_FALSE(m.menu("DSAfegir").enabled);
}

TEST_F(MixtureTest, StirringWhileReleasingThrowsEveryParticleAndLeavesTheRestWaiting) {
    m.onMenu("MesclaESolid1");
    m.onMenu("MesclaS1Sol");
    m.onMenu("MesclaDSolid");
    TicksUntil([&] { return m.world.Solid1.dissolved >= 10; });
    ASSERT_TRUE(m.world.Solid1.dissolving);

    // The first stirring tick throws all 64 about, released or not.
    std::vector<float> x(m.world.particles.PosX, m.world.particles.PosX + 64);
    ASSERT_TRUE(m.onMenu("AccionsAgitar"));
    m.tmrRellotge_Timer();
    for (int i = 0; i < 64; ++i) EXPECT_NE(m.world.particles.PosX[i], x[i]) << i;
    // Five seconds and more later the stirring ends.
    port.sinceStart += 6;
    m.tmrRellotge_Timer();
    ASSERT_EQ(m.world.StirState, kStirEnded);
    ASSERT_LT(m.world.Solid1.dissolved, 64);

    // Each particle not yet released stands where the stirring left it until
    // its turn comes; the released ones move.
    while (m.world.Solid1.dissolving) {
        std::vector<float> px(m.world.particles.PosX, m.world.particles.PosX + 64),
            py(m.world.particles.PosY, m.world.particles.PosY + 64),
            pz(m.world.particles.PosZ, m.world.particles.PosZ + 64);
        m.tmrRellotge_Timer();
        int moved = 0;
        for (int i = 0; i < 64; ++i) {
            const bool still = px[i] == m.world.particles.PosX[i] &&
                               py[i] == m.world.particles.PosY[i] &&
                               pz[i] == m.world.particles.PosZ[i];
            if (m.world.particles.Bound[i]) {
                ASSERT_TRUE(still) << "slot " << i << " at " << m.world.Solid1.dissolved;
            } else {
                moved += !still;
            }
        }
        EXPECT_GT(moved, 0);
    }
    EXPECT_EQ(m.world.Solid1.dissolved, 64);
}

TEST_F(MixtureTest, BothSolidsOfEdgeFiveUseSlotsUpTo249) {
    Tulvenes t(port, rnd);
    t.world.ApplyCalibration(std::string("100"));
    t.Load();
    ASSERT_EQ(t.world.Edge, 5);
    t.onMenu("MesclaESolid12");
    EXPECT_TRUE(t.world.scene.circles.exists(249));
    EXPECT_FALSE(t.world.scene.circles.exists(250));
    EXPECT_TRUE(t.world.scene.circles[249].visible);
    EXPECT_TRUE(sameRgb(t.world.scene.circles[125].fill, kGreen));
    EXPECT_TRUE(sameRgb(t.world.scene.circles[124].fill, kBlue));
}

}  // namespace
