// The simulation commands: back to the initial situation, freezing, marking,
// and the tuning of the particle count and of the diameter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands_fixture.h"
#include "common/numbers.h"
#include "fake_platform.h"
#include "model/tulvenes.h"

namespace {

using namespace commands_fixture;

class Commands : public ::testing::Test {
  protected:
    std::unique_ptr<Model> m;
    Tulvenes& t() { return m->t; }
    void start(const std::optional<std::string>& calibration = kEdge4) {
        m = std::make_unique<Model>(calibration);
    }
};

// ---------------------------------------------------------------------------
// Back to the initial situation

struct Situation {
    const char* name;
    std::function<void(Model&)> reach;
};

std::vector<Situation> situations() {
    return {
        {"solid chosen",
         [](Model& m) {
             m.menu("MesclaESolid12");
             m.menu("MesclaS1Sol");
             m.menu("MesclaS2Sol");
             ASSERT_EQ(m.t.world.Soluble1, kSoluble);
         }},
        {"falling",
         [](Model& m) {
             m.menu("MesclaESolid1");
             m.menu("MesclaDSolid");
             m.tick(2);
             ASSERT_TRUE(m.t.world.Solid1.falling);
         }},
        {"dissolving",
         [](Model& m) {
             m.menu("MesclaESolid12");
             m.menu("MesclaS1Sol");
             m.menu("MesclaDSolid");
             ASSERT_TRUE(m.tickUntil([&] { return m.t.world.Solid1.dissolved >= 10; }));
             ASSERT_TRUE(m.t.world.Solid1.dissolving && m.t.world.Solid2.dissolving &&
                         m.t.world.BothAdded);
         }},
        {"stirred",
         [](Model& m) {
             m.menu("MesclaESolid2");
             m.menu("MesclaS2Sol");
             m.menu("MesclaDSolid");
             ASSERT_TRUE(m.tickUntil([&] { return m.t.world.Solid2.dissolved >= 5; }));
             m.menu("AccionsAgitar");
             m.tick(10);
             ASSERT_TRUE(m.tickUntil([&] { return m.t.world.LiquidB == 150; }, 3));
             ASSERT_EQ(m.t.world.StirState, kStirring);
         }},
        {"salt chosen",
         [](Model& m) {
             m.menu("DSTipusC");
             m.menu("DSTemp");
             m.t.SetScrollTemp(55);
             ASSERT_EQ(m.t.world.solution.temperature, 55);
         }},
        {"crystal releasing",
         [](Model& m) {
             m.menu("DSTipusB");
             m.menu("DSAfegir");
             ASSERT_TRUE(m.tickUntil([&] { return m.t.world.solution.crystal.dissolved >= 5; }));
             ASSERT_TRUE(m.t.world.solution.crystal.dissolving);
         }},
    };
}

struct MenuAfter {
    const char* name;
    bool enabled;
    std::optional<bool> checked;
};
const MenuAfter kMenusAfterReset[] = {
    {"mnuMD", true, {}},
    {"mnuDSaturades", true, {}},
    {"MesclaESolid", true, {}},
    {"MesclaSolubilitat", false, {}},
    {"MesclaS1", true, {}},
    {"MesclaS2", true, {}},
    {"MesclaS1Sol", true, false},
    {"MesclaS2Sol", true, false},
    {"MesclaS1Insol", true, true},
    {"MesclaS2Insol", true, true},
    {"MesclaDSolid", false, false},
    {"AccionsAgitar", false, {}},
    {"mnuEines", false, {}},
    {"EinesPsolid", true, {}},
    {"DSTipus", true, {}},
    {"DSAfegir", false, {}},
};

struct ControlAfter {
    const char* name;
    bool visible;
    std::optional<bool> enabled;
};
const ControlAfter kControlsAfterReset[] = {
    {"frSolubilitat", false, {}}, {"lblTemp", false, {}},    {"lblTempMin", false, {}},
    {"lblTempMax", false, {}},    {"txtTemp", false, false}, {"VScrollTemp", false, true},
};

// What the reset must leave as it found it.
struct Untouched {
    int16_t Edge, EdgeCubed, MixType, DSType;
    float DiamSet;
    bool MarkMode, marcarChecked, timerOn;
    int interval;
    std::string congelar;
    bool cronoShown, cronoRunning, helpOpen;
    std::vector<FormCommand> helpCommands;
    std::map<std::string, std::pair<bool, bool>> items;  // enabled, checked

    static Untouched of(Tulvenes& t) {
        Untouched u{t.world.Edge,
                    t.world.EdgeCubed,
                    t.world.MixType,
                    t.world.solution.type,
                    t.world.DiamSet,
                    t.world.MarkMode,
                    t.menu("AccionsMarcar").checked,
                    t.tmrRellotge.enabled,
                    t.tmrRellotge.interval,
                    t.menu("AccionsCongelar").caption,
                    t.ctl("picCrono").visible,
                    t.Crono.enabled,
                    t.help.open,
                    {t.pendingCommands().begin(), t.pendingCommands().end()},
                    {}};
        for (const char* n :
             {"EinesPsolidA", "EinesPsolidD", "EinesDiamAfAu", "EinesDiamAfDi", "DSTemp"})
            u.items[n] = {t.menu(n).enabled, t.menu(n).checked};
        return u;
    }
    bool operator==(const Untouched&) const = default;
};

TEST_F(Commands, ResetFromEverySituationGivesTheStartingModel) {
    for (const Situation& s : situations()) {
        SCOPED_TRACE(s.name);
        start(kEdge4);
        Model fresh(kEdge4);
        // Marking, a running stopwatch and the help window survive the reset.
        m->menu("AccionsMarcar");
        m->menu("mnuAjuda");
        t().world.stopwatch.Show();
        ASSERT_TRUE(t().onButton("cmdIniciCrono"));
        ASSERT_TRUE(t().Crono.enabled);
        s.reach(*m);
        if (HasFatalFailure()) return;
        const Untouched before = Untouched::of(t());

        m->menu("AccionsInici");

        Tulvenes& x = t();
        EXPECT_EQ(x.world.Solid1.dissolved, 0);
        EXPECT_EQ(x.world.Solid2.dissolved, 0);
        EXPECT_EQ(x.world.solution.crystal.dissolved, 0);
        EXPECT_EQ(x.world.solution.added, 0);
        EXPECT_FALSE(x.world.Solid1.falling || x.world.Solid2.falling ||
                     x.world.solution.crystal.falling);
        EXPECT_FALSE(x.world.Solid1.dissolving || x.world.Solid2.dissolving ||
                     x.world.solution.crystal.dissolving);
        EXPECT_EQ(x.world.Soluble1, kInsoluble);
        EXPECT_EQ(x.world.Soluble2, kInsoluble);
        EXPECT_FALSE(x.world.BothAdded);
        EXPECT_EQ(x.world.StirState, kNotStirred);
        EXPECT_EQ(x.world.LiquidB, 200);
        EXPECT_EQ(x.world.solution.temperature, 20);
        EXPECT_EQ(x.ctl("VScrollTemp").value, 20);
        EXPECT_EQ(x.world.Solid1.y, x.world.CrystalStartY);
        EXPECT_EQ(x.world.Solid2.y, x.world.CrystalStartY);
        EXPECT_EQ(x.world.Diam, x.world.DiamSet);
        EXPECT_EQ(x.ctl("lblPropietats").text, x.TextIntro);
        EXPECT_EQ(x.ctl("lblDSTipus").text, "");

        for (const MenuAfter& e : kMenusAfterReset) {
            EXPECT_EQ(x.menu(e.name).enabled, e.enabled) << e.name;
            if (e.checked) {
                EXPECT_EQ(x.menu(e.name).checked, *e.checked) << e.name;
            }
        }
        for (const ControlAfter& e : kControlsAfterReset) {
            EXPECT_EQ(x.ctl(e.name).visible, e.visible) << e.name;
            if (e.enabled) {
                EXPECT_EQ(x.ctl(e.name).enabled, *e.enabled) << e.name;
            }
        }

        EXPECT_EQ(m->existing(), std::vector<int>{0});
        EXPECT_FALSE(x.world.scene.circles[0].visible);
        EXPECT_TRUE(x.world.scene.picture.image() == fresh.t.world.scene.picture.image())
            << "the picture is not a clean vessel with its liquid";

        EXPECT_TRUE(Untouched::of(x) == before);

        // Nothing moves any more.
        m->tick(20);
        EXPECT_EQ(x.world.Solid1.dissolved + x.world.Solid2.dissolved +
                      x.world.solution.crystal.dissolved,
                  0);
        EXPECT_TRUE(x.world.scene.picture.image() == fresh.t.world.scene.picture.image());
    }
}

TEST_F(Commands, ResetEndsASaturatedReleaseForGood) {
    start(kEdge4);
    m->menu("DSTipusA");
    m->menu("DSAfegir");
    ASSERT_TRUE(m->tickUntil([&] { return t().world.solution.crystal.dissolved >= 3; }));
    ASSERT_TRUE(t().world.solution.crystal.dissolving);

    m->menu("AccionsInici");
    m->tick(200);
    EXPECT_FALSE(t().world.solution.crystal.dissolving || t().world.solution.crystal.falling);
    EXPECT_EQ(t().world.solution.crystal.dissolved, 0);
    EXPECT_EQ(t().world.solution.added, 0);
    EXPECT_FALSE(t().menu("DSAfegir").enabled);
    t().onMenu("DSAfegir");
    m->tick(20);
    EXPECT_FALSE(t().world.solution.crystal.falling);
    EXPECT_EQ(t().world.solution.added, 0);

    // Only a new choice of salt offers it again.
    m->menu("DSTipusB");
    EXPECT_TRUE(t().menu("DSAfegir").enabled);
}

// ---------------------------------------------------------------------------
// Freezing

TEST_F(Commands, FreezeAndUnfreezeTwice) {
    start();
    EXPECT_EQ(t().menu("AccionsCongelar").caption, "Congelar imatge");
    ASSERT_TRUE(t().tmrRellotge.enabled);
    const std::pair<bool, const char*> expected[] = {{false, "Descongelar Imatge"},
                                                     {true, "Congelar Imatge"},
                                                     {false, "Descongelar Imatge"},
                                                     {true, "Congelar Imatge"}};
    for (const auto& [running, caption] : expected) {
        m->menu("AccionsCongelar");
        EXPECT_EQ(t().tmrRellotge.enabled, running);
        EXPECT_EQ(t().menu("AccionsCongelar").caption, caption);
    }
}

TEST_F(Commands, ResetWhileFrozenStaysFrozen) {
    start();
    Model fresh(kEdge4);
    m->menu("MesclaESolid1");
    m->menu("MesclaS1Sol");
    m->menu("MesclaDSolid");
    ASSERT_TRUE(m->tickUntil([&] { return t().world.Solid1.dissolved >= 4; }));
    m->menu("AccionsCongelar");
    const int interval = t().tmrRellotge.interval;

    m->menu("AccionsInici");
    EXPECT_FALSE(t().tmrRellotge.enabled);
    EXPECT_EQ(t().tmrRellotge.interval, interval);
    EXPECT_EQ(t().menu("AccionsCongelar").caption, "Descongelar Imatge");
    EXPECT_EQ(m->existing(), std::vector<int>{0});
    EXPECT_TRUE(t().world.scene.picture.image() == fresh.t.world.scene.picture.image());

    m->menu("AccionsCongelar");
    EXPECT_TRUE(t().tmrRellotge.enabled);
    EXPECT_EQ(t().menu("AccionsCongelar").caption, "Congelar Imatge");
}

TEST_F(Commands, FreezeStacksTheNearerOfOverlappingFreeCirclesInFront) {
    start(kEdge5);
    m->menu("MesclaESolid12");
    m->menu("MesclaS1Sol");
    m->menu("MesclaS2Sol");
    m->menu("MesclaDSolid");
    ASSERT_TRUE(m->tickUntil([&] { return t().world.Solid1.dissolved >= 100; }));
    m->tick(50);  // let them spread through the liquid

    Tulvenes& x = t();
    struct Place {
        float l, t, w, h;
        bool v;
    };
    std::map<int, Place> before;
    std::vector<int> boundOrder;
    for (int i : x.world.scene.circles.stacking()) {
        const Shape& s = x.world.scene.circles[i];
        before[i] = {s.left, s.top, s.width, s.height, s.visible};
        if (x.world.particles.Bound[i]) boundOrder.push_back(i);
    }

    m->menu("AccionsCongelar");

    std::map<int, size_t> rank;
    std::vector<int> boundAfter;
    for (size_t k = 0; k < x.world.scene.circles.stacking().size(); ++k) {
        const int i = x.world.scene.circles.stacking()[k];
        rank[i] = k;
        if (x.world.particles.Bound[i]) boundAfter.push_back(i);
    }
    ASSERT_EQ(rank.size(), before.size());
    for (const auto& [i, p] : before) {
        const Shape& s = x.world.scene.circles[i];
        EXPECT_TRUE(s.left == p.l && s.top == p.t && s.width == p.w && s.height == p.h &&
                    s.visible == p.v)
            << "circle " << i << " moved";
    }
    EXPECT_EQ(boundAfter, boundOrder) << "the crystals' circles keep their stacking";

    int overlapping = 0;
    const int n = 2 * x.world.NumCrystal;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (x.world.particles.Bound[i] || x.world.particles.Bound[j] ||
                !x.world.scene.circles[i].visible || !x.world.scene.circles[j].visible)
                continue;
            const float di = x.world.particles.ScrDiam[i], dj = x.world.particles.ScrDiam[j];
            const double dist =
                std::hypot(x.world.particles.ScrTop[j] - x.world.particles.ScrTop[i],
                           x.world.particles.ScrLeft[j] - x.world.particles.ScrLeft[i]);
            if (dist >= (di + dj) / 2 || di == dj) continue;
            ++overlapping;
            const int nearer = di > dj ? i : j, deeper = di > dj ? j : i;
            EXPECT_GT(rank[nearer], rank[deeper]) << nearer << " over " << deeper;
        }
    EXPECT_GT(overlapping, 0) << "the run gave no overlap to look at";
}

// ---------------------------------------------------------------------------
// Marking

class Marking : public Commands {
  protected:
    // Both solids on the tray; every circle is put far away so that each case
    // places only the circles it needs. Solid 1 soluble (Diam1 = Diam = 64),
    // solid 2 insoluble (Diam2 = 76.8).
    void SetUp() override {
        start(kEdge4);
        m->menu("MesclaESolid12");
        m->menu("MesclaS1Sol");
        ASSERT_EQ(t().world.Diam1, 64.0f);
        ASSERT_EQ(t().world.Diam2, num::F(64 * 1.2));
        parkAll();
    }
    void parkAll() {
        for (int i = 0; i < kSlots; ++i)
            t().world.particles.ScrLeft[i] = t().world.particles.ScrTop[i] = -100000;
    }
    void place(int i, float left, float top) {
        t().world.particles.ScrLeft[i] = left;
        t().world.particles.ScrTop[i] = top;
    }
    void click(float x, float y) { t().world.MarkAt(x, y); }
    std::vector<std::pair<Rgb, Rgb>> colours() {
        std::vector<std::pair<Rgb, Rgb>> v;
        for (int i : m->existing())
            v.push_back({t().world.scene.circles[i].fill, t().world.scene.circles[i].border});
        return v;
    }
    void expectColours(int i, Rgb fill, Rgb border) {
        EXPECT_TRUE(sameRgb(t().world.scene.circles[i].fill, fill) &&
                    sameRgb(t().world.scene.circles[i].border, border))
            << "slot " << i << std::hex << " fill " << t().world.scene.circles[i].fill << " border "
            << t().world.scene.circles[i].border;
    }
};

TEST_F(Marking, SwitchChecksTheItem) {
    EXPECT_FALSE(t().world.MarkMode);
    m->menu("AccionsMarcar");
    EXPECT_TRUE(t().world.MarkMode);
    EXPECT_TRUE(t().menu("AccionsMarcar").checked);
    m->menu("AccionsMarcar");
    EXPECT_FALSE(t().world.MarkMode);
    EXPECT_FALSE(t().menu("AccionsMarcar").checked);
}

TEST_F(Marking, OffChangesNothing) {
    const int n = t().world.NumCrystal;
    place(3, 1000, 1000);
    place(n + 3, 1000, 1000);
    const auto before = colours();
    for (int button : {1, 2, 4})
        t().dispatch(FormEvent::MouseDown, "Caja", {0, button, 0, 1032, 1032});
    EXPECT_EQ(colours(), before);
}

TEST_F(Marking, TwoClicksMarkAndUnmarkASolid1Particle) {
    m->menu("AccionsMarcar");
    place(3, 1000, 2000);
    const auto before = colours();
    click(1032, 2032);
    expectColours(3, kRed, kBlack);
    t().dispatch(FormEvent::MouseDown, "Caja", {0, 2, 1, 1032, 2032});  // any button marks
    expectColours(3, kBlue, kBlueBorder);
    EXPECT_EQ(colours(), before);
}

TEST_F(Marking, TheHitIsTheClosedSquareOfTheNominalDiameter) {
    m->menu("AccionsMarcar");
    const int n = t().world.NumCrystal;
    struct Case {
        int slot;
        float x, y;
        bool hit;
    };
    // Solid 1 at (1000, 1000), side 64; solid 2 at (3000, 1000), side 76.8,
    // drawn smaller than that: the drawn size does not count.
    t().world.particles.ScrDiam[n + 1] = 20;
    const Case cases[] = {
        {1, 1000, 1000, true},      {1, 1064, 1064, true},     {1, 1064, 1000, true},
        {1, 1064.5, 1032, false},   {1, 999.5, 1032, false},   {1, 1032, 1064.5, false},
        {1, 1032, 999.5, false},    {n + 1, 3070, 1070, true}, {n + 1, 3078, 1038, false},
        {n + 1, 2999, 1038, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " at " << c.x << "," << c.y);
        parkAll();
        place(1, 1000, 1000);
        place(n + 1, 3000, 1000);
        const Rgb fill = t().world.scene.circles[c.slot].fill;
        click(c.x, c.y);
        EXPECT_EQ(!sameRgb(t().world.scene.circles[c.slot].fill, fill), c.hit);
        if (!sameRgb(t().world.scene.circles[c.slot].fill, fill)) click(c.x, c.y);  // back
    }
}

TEST_F(Marking, OverlapOfTwoSolidsRecoloursBoth) {
    m->menu("AccionsMarcar");
    const int n = t().world.NumCrystal;
    place(5, 1000, 1000);
    place(n + 7, 1030, 1030);
    click(1050, 1050);
    expectColours(5, kRed, kBlack);
    expectColours(n + 7, kRed, kBlack);
    click(1050, 1050);
    expectColours(5, kBlue, kBlueBorder);
    expectColours(n + 7, kGreen, kGreenBorder);
}

TEST_F(Marking, OverlapWithinOneSolidChangesOnlyTheLowerSlot) {
    m->menu("AccionsMarcar");
    const int n = t().world.NumCrystal;
    for (auto [lower, upper] : {std::pair{2, 9}, std::pair{n + 2, n + 9}}) {
        SCOPED_TRACE(lower);
        parkAll();
        place(upper, 1000, 1000);
        place(lower, 1010, 1010);
        const Shape upperBefore = t().world.scene.circles[upper];
        click(1040, 1040);
        expectColours(lower, kRed, kBlack);
        EXPECT_TRUE(t().world.scene.circles[upper].fill == upperBefore.fill &&
                    t().world.scene.circles[upper].border == upperBefore.border);
    }
}

TEST_F(Marking, AfterAResetAClickTouchesNoGoneCircle) {
    m->menu("AccionsMarcar");
    place(5, 1000, 1000);
    m->menu("AccionsInici");
    const Shape zero = t().world.scene.circles[0], gone = t().world.scene.circles[5];
    click(1032, 1032);
    EXPECT_EQ(m->existing(), std::vector<int>{0});
    EXPECT_EQ(t().world.scene.circles[0].fill, zero.fill);
    EXPECT_TRUE(t().world.scene.circles[5].fill == gone.fill &&
                t().world.scene.circles[5].border == gone.border);
    EXPECT_FALSE(t().world.scene.circles[0].visible);
}

TEST_F(Commands, MarkingInTheSaturatedExperimentGoesBySlotNumber) {
    start(kEdge4);  // NumCrystal 64, the row of 5: slots 0..134
    m->menu("DSTipusA");
    m->menu("AccionsMarcar");
    Tulvenes& x = t();
    const int n = x.world.NumCrystal;
    ASSERT_EQ(m->existing().back(), kDSCrystalSize * x.world.solution.max - 1);
    ASSERT_GT(kDSCrystalSize * x.world.solution.max, 2 * n);
    for (int i : m->existing())
        if (i > 0) {
            EXPECT_TRUE(sameRgb(x.world.scene.circles[i].fill, kBlue)) << i;
        }

    // Both searches use the mixture's diameters (1.2 × Diam for the insoluble
    // solids of the start); a click at Diam/2 from the corner lies inside.
    for (int i = 0; i < kSlots; ++i)
        x.world.particles.ScrLeft[i] = x.world.particles.ScrTop[i] = -100000;
    struct Case {
        int slot;
        std::vector<std::pair<Rgb, Rgb>> steps;
    };
    const Case cases[] = {
        {10, {{kRed, kBlack}, {kBlue, kBlueBorder}}},
        {n + 6, {{kGreen, kGreenBorder}, {kRed, kBlack}, {kGreen, kGreenBorder}}},
        {2 * n, {{kBlue, kBlueBorder}, {kBlue, kBlueBorder}}},
        {2 * n + 5, {{kBlue, kBlueBorder}, {kBlue, kBlueBorder}}},
    };
    float left = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        x.world.particles.ScrLeft[c.slot] = left;
        x.world.particles.ScrTop[c.slot] = 1000;
        for (const auto& [fill, border] : c.steps) {
            x.world.MarkAt(left + x.world.Diam / 2, 1000 + x.world.Diam / 2);
            EXPECT_TRUE(sameRgb(x.world.scene.circles[c.slot].fill, fill) &&
                        sameRgb(x.world.scene.circles[c.slot].border, border));
        }
        left += 500;
    }
}

// ---------------------------------------------------------------------------
// Particle count

TEST_F(Commands, ParticleCountStaysWithinFourAndFiveAndAlwaysRebuilds) {
    struct Case {
        const char* name;
        std::optional<std::string> calibration;
        const char* before;  // chosen first, when not null
        const char* item;
        int16_t edge;
        bool aEnabled, aChecked, dEnabled, dChecked;
    };
    const Case cases[] = {
        {"Augmentar at 5", kEdge5, nullptr, "EinesPsolidA", 5, false, false, true, false},
        {"Disminuir at 4", kEdge4, nullptr, "EinesPsolidD", 4, true, false, false, false},
        {"Augmentar at 4", kEdge4, nullptr, "EinesPsolidA", 5, false, true, true, false},
        {"Disminuir at 5", kEdge5, nullptr, "EinesPsolidD", 4, true, false, false, true},
        {"Augmentar after the floor", kEdge4, "EinesPsolidD", "EinesPsolidA", 5, false, true, true,
         false},
        {"Disminuir after the ceiling", kEdge5, "EinesPsolidA", "EinesPsolidD", 4, true, false,
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.calibration);
        m->menu("MesclaESolid12");
        if (c.before) m->menu(c.before);
        m->menu("AccionsMarcar");
        const Tulvenes& x = t();
        t().world.MarkAt(x.world.particles.ScrLeft[0] + x.world.Diam1 / 2,
                         x.world.particles.ScrTop[0] + x.world.Diam1 / 2);
        ASSERT_TRUE(sameRgb(x.world.scene.circles[0].fill, kRed));
        // The crystals moved off the tray, as if they had been added: only
        // crystals built anew stand on it again.
        for (int k : {1, 2}) {
            x.world.Crystals[k]->XB(-1);
            x.world.Crystals[k]->YB(-1);
            x.world.Crystals[k]->ZB(-1);
        }

        m->menu(c.item);

        const int n = c.edge * c.edge * c.edge;
        EXPECT_EQ(x.world.Edge, c.edge);
        EXPECT_EQ(x.world.EdgeCubed, n);
        EXPECT_EQ(x.world.NumCrystal, n);
        EXPECT_EQ(t().menu("EinesPsolidA").enabled, c.aEnabled);
        EXPECT_EQ(t().menu("EinesPsolidA").checked, c.aChecked);
        EXPECT_EQ(t().menu("EinesPsolidD").enabled, c.dEnabled);
        EXPECT_EQ(t().menu("EinesPsolidD").checked, c.dChecked);
        // Rebuilt: new crystals on the tray, every circle of both in its
        // unmarked colours, every particle with a velocity.
        ASSERT_TRUE(x.world.Crystals[1] && x.world.Crystals[2]);
        EXPECT_EQ(x.world.Crystals[1]->XB(), x.world.Crystal1X);
        EXPECT_EQ(x.world.Crystals[2]->XB(), x.world.Crystal2X);
        for (int k : {1, 2}) {
            EXPECT_EQ(x.world.Crystals[k]->YB(), x.world.CrystalStartY) << k;
            EXPECT_EQ(x.world.Crystals[k]->ZB(), x.world.CrystalZ) << k;
        }
        EXPECT_EQ(m->existing().size(), size_t(2 * n));
        EXPECT_EQ(m->existing().back(), 2 * n - 1);
        for (int i = 0; i < 2 * n; ++i) {
            const bool one = i < n;
            EXPECT_TRUE(sameRgb(x.world.scene.circles[i].fill, one ? kBlue : kGreen) &&
                        sameRgb(x.world.scene.circles[i].border, one ? kBlueBorder : kGreenBorder))
                << i;
        }
        int moving1 = 0, moving2 = 0;
        for (int i = 0; i < 2 * n; ++i)
            if (x.world.particles.VelX[i] != 0 || x.world.particles.VelY[i] != 0 ||
                x.world.particles.VelZ[i] != 0)
                ++(i < n ? moving1 : moving2);
        EXPECT_EQ(moving1, n);
        EXPECT_EQ(moving2, n);
    }
}

// ---------------------------------------------------------------------------
// Diameter

TEST_F(Commands, DiameterStepsUntilTheBandIsPassedThenDisablesItsItem) {
    struct Case {
        const char* item;
        const char* other;
        int steps;
        float reached;
    };
    const Case cases[] = {{"EinesDiamAfAu", "EinesDiamAfDi", 10, 70.70f},
                          {"EinesDiamAfDi", "EinesDiamAfAu", 11, 57.30f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        start();
        ASSERT_EQ(t().world.DiamRef, 64.0f);
        m->menu("MesclaESolid1");
        float last = t().world.DiamSet;
        for (int k = 0; k < c.steps; ++k) {
            m->menu(c.item);
            EXPECT_NE(t().world.DiamSet, last) << "step " << k + 1;
            last = t().world.DiamSet;
            EXPECT_EQ(t().world.Diam, t().world.DiamSet);
            EXPECT_TRUE(t().menu(c.item).enabled);
            EXPECT_TRUE(t().menu(c.other).enabled);
        }
        EXPECT_NEAR(t().world.DiamSet, c.reached, 0.005);
        m->menu(c.item);
        EXPECT_EQ(t().world.DiamSet, last);
        EXPECT_FALSE(t().menu(c.item).enabled);
        EXPECT_FALSE(t().menuReachable(c.item));
        t().onMenu(c.item);
        EXPECT_EQ(t().world.DiamSet, last);
        // The diameter carries into the rebuilt crystals and survives a reset.
        EXPECT_EQ(t().world.Diam1, num::F(double(last) * 1.2));
        m->menu("AccionsInici");
        EXPECT_EQ(t().world.DiamSet, last);
        EXPECT_EQ(t().world.Diam, last);
    }
}

TEST_F(Commands, DiameterUpAndDownDoNotCancelExactly) {
    start();
    m->menu("MesclaESolid1");
    m->menu("EinesDiamAfAu");
    m->menu("EinesDiamAfDi");
    EXPECT_EQ(t().world.DiamSet, num::F(double(num::F(64 * 1.01)) * 0.99));
    EXPECT_NE(t().world.DiamSet, 64.0f);
}

TEST_F(Commands, DiameterStepsOnlyTheExperimentWhoseMenuIsEnabled) {
    start(kEdge4);
    m->menu("DSTipusA");
    m->menu("EinesDiamAfAu");
    const float once = num::F(64 * 1.01);
    EXPECT_EQ(t().world.DiamSet, once);
    EXPECT_EQ(t().world.Diam, once);
    // The salt's crystals are rebuilt, not the mixture's.
    EXPECT_EQ(m->existing().size(), size_t(kDSCrystalSize * t().world.solution.max));
    EXPECT_EQ(t().world.scene.circles[kDSCrystalSize].width, once);
    EXPECT_TRUE(sameRgb(t().world.scene.circles[100].fill, kBlue));

    start(kEdge4);
    m->menu("MesclaESolid2");
    m->menu("EinesDiamAfDi");
    EXPECT_EQ(t().world.DiamSet, num::F(64 * 0.99));
    EXPECT_EQ(m->existing().size(), size_t(2 * t().world.NumCrystal));
}

TEST_F(Commands, TuningActsOnlyWhileToolsMenuAndItemAreEnabled) {
    start();
    EXPECT_EQ(t().menu("EinesDiamAfAu").shortcut, "Ctrl+A");
    EXPECT_EQ(t().menu("EinesDiamAfDi").shortcut, "Ctrl+D");
    ASSERT_FALSE(t().menu("mnuEines").enabled);
    for (const char* item : {"EinesDiamAfAu", "EinesDiamAfDi", "EinesPsolidA", "EinesPsolidD"})
        t().onMenu(item);
    EXPECT_EQ(t().world.DiamSet, 64.0f);
    EXPECT_EQ(t().world.Edge, 4);

    m->menu("MesclaESolid1");
    m->menu("MesclaDSolid");  // adding the solid closes the tools again
    t().onMenu("EinesDiamAfAu");
    EXPECT_EQ(t().world.DiamSet, 64.0f);
}

TEST_F(Commands, EveryRebuildThrowsTheMarksAway) {
    for (const char* item : {"EinesPsolidA", "EinesPsolidD", "EinesDiamAfAu", "EinesDiamAfDi"}) {
        SCOPED_TRACE(item);
        start(kEdge4);
        m->menu("MesclaESolid12");
        m->menu("AccionsMarcar");
        Tulvenes& x = t();
        const int n0 = x.world.NumCrystal;
        for (int i : {0, n0}) {
            const float d = i == 0 ? x.world.Diam1 : x.world.Diam2;
            x.world.MarkAt(x.world.particles.ScrLeft[i] + d / 2,
                           x.world.particles.ScrTop[i] + d / 2);
            ASSERT_TRUE(sameRgb(x.world.scene.circles[i].fill, kRed));
        }
        m->menu(item);
        const int n = x.world.NumCrystal;
        for (int i = 0; i < 2 * n; ++i)
            EXPECT_TRUE(sameRgb(x.world.scene.circles[i].fill, i < n ? kBlue : kGreen)) << i;
        EXPECT_TRUE(x.world.MarkMode) << "marking itself stays on";
    }
}

}  // namespace
