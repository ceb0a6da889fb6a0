// The solution lab: heating and cooling with salt in, water added and
// evaporated, the exchange at the limit and the speeds that follow the
// temperature. Every tick keeps every particle: free ones listed once and in
// the liquid, bound ones on the floor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "fake_platform.h"
#include "model/measures.h"
#include "model/texts.h"
#include "model/tulvenes.h"

namespace {

struct Lab {
    FakePlatform port;
    Random rnd{20270101};
    Tulvenes win{port, rnd};
    World& t = win.world;
    explicit Lab(int16_t dsMax = 5) {
        t.ApplyCalibration(std::string("67.5"));
        win.Load();
        t.solution.max = dsMax;
    }
    void click(const char* item) { win.handle(FormEvent::Menu, item); }
    void choose(int salt) { click(salt == 1 ? "DSTipusA" : salt == 2 ? "DSTipusB" : "DSTipusC"); }
    void bar(int T) { win.handle(FormEvent::Change, "VScrollTemp", {T}); }
    bool enabled(const char* item) { return win.menu(item).enabled && win.menu(item).visible; }

    /// The landed crystals' particles, counted and placed as they must be
    /// after every tick; "" when all is well.
    std::string Check() const {
        std::ostringstream out;
        if (t.Chosen != Experiment::Saturated) return "";  // nothing of it is left
        const int added = t.solution.added - (t.solution.crystal.falling ? 1 : 0);
        const int d = static_cast<int>(t.solution.crystal.dissolved);
        if (d < 0 || d > kDSCrystalSize * added) out << "dissolved " << d << " of " << added;
        std::set<int> free;
        for (int k = 0; k < d && k < kSlots; ++k) {
            const int p = t.solution.crystal.freed[k];
            if (t.particles.Bound[p]) out << " free " << p << " bound;";
            if (!free.insert(p).second) out << " free " << p << " twice;";
        }
        int unbound = 0;
        for (int i = 0; i < kDSCrystalSize * t.solution.max; ++i) unbound += !t.particles.Bound[i];
        if (unbound != d) out << " unbound " << unbound << " against " << d << ";";
        const float top = t.LiquidTop(), bottom = t.LiquidBottom(t.Diam);
        for (int p : free)
            if (t.particles.PosY[p] < top - 0.01f || t.particles.PosY[p] > bottom + 0.01f)
                out << " free " << p << " at " << t.particles.PosY[p] << " outside " << top << ".."
                    << bottom << ";";
        // The solid lies in the liquid: below its surface.
        for (int i = 0; i < kDSCrystalSize * added; ++i)
            if (t.particles.Bound[i] && t.particles.PosY[i] < top)
                out << " solid " << i << " above the surface;";
        // No two particles hold one place of the solid.
        std::set<int> places;
        for (int i = 0; i < kSlots; ++i) {
            const int place = t.lab.placeOf(i);
            if (place < 0) continue;
            if (!t.particles.Bound[i]) out << " " << i << " holds a place and moves;";
            if (!places.insert(place).second) out << " place " << place << " twice;";
        }
        return out.str();
    }
    /// n ticks, checked after each.
    void ticks(int n) {
        for (int k = 0; k < n; ++k) {
            port.now += 0.02;
            port.sinceStart += 0.02;
            if (win.tmrRellotge.enabled) win.tmrRellotge_Timer();  // frozen: no tick
            const std::string bad = Check();
            ASSERT_EQ(bad, "") << "tick " << k;
        }
    }
    void addAll() {
        while (t.solution.added < t.solution.max) {
            ASSERT_TRUE(enabled("DSAfegir")) << t.solution.added;
            click("DSAfegir");
            for (int k = 0;
                 k < 3000 && (t.solution.crystal.falling || t.solution.crystal.dissolving); ++k)
                ticks(1);
        }
    }
    int dissolved() const { return static_cast<int>(t.solution.crystal.dissolved); }
    /// Potassium nitrate in 0.75 L, saturated at 60 °C with every crystal in,
    /// then cooled to 20 °C and left to crystallise.
    void coolSaturatedNitrate() {
        choose(3);
        click("DSEvaporar");
        bar(60);
        addAll();
        bar(20);
        ticks(300);
    }
};

// The smallest whole number not below the limit of salt `salt` at T degrees
// with this much water, from the table alone.
int AtRest(int salt, int T, int16_t dsMax, double litres) {
    const float solubility = static_cast<float>(SaltSolubilityAt(salt, T).ruleMol / 15);
    const float perLitre = static_cast<float>(double(dsMax) * kDSCrystalSize * solubility);
    const float limit = static_cast<float>(perLitre * litres);
    return std::min<int>(kDSCrystalSize * dsMax, static_cast<int>(std::ceil(limit)));
}

}  // namespace

// Sequences of the new controls with their steps between: the particles are
// counted and placed after every tick (Lab::ticks).
TEST(SolutionLab, EveryTickKeepsEveryParticle) {
    struct Case {
        const char* name;
        int salt;
        const char* steps;  // "add", "all", "bar T", "water +"/"water -", "tick N",
                            // "stir", "freeze", "reset"
    } cases[] = {
        {"heat and cool", 3, "all bar 60 tick 200 bar 20 tick 200"},
        {"cool and heat", 3, "bar 60 all bar 20 tick 120 bar 70 tick 200 bar 35 tick 200"},
        {"bar while a crystal falls", 3, "bar 70 add tick 5 bar 20 tick 3 bar 60 tick 300"},
        {"evaporate to the least with solid in", 2,
         "all water - water - water - tick 150 water + tick 150"},
        {"add water past the greatest", 1, "add tick 100 water + water + water + tick 200"},
        {"reset mid-cooling", 3, "bar 70 all bar 20 tick 20 reset tick 50"},
        {"freeze during crystallisation", 3,
         "bar 70 all bar 20 tick 10 freeze tick 30 freeze "
         "tick 200"},
        {"stir while crystallising", 3, "bar 70 all bar 20 tick 10 stir tick 400 bar 60 tick 200"},
        {"the exchange", 1, "all bar 21 bar 20 tick 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lab lab;
        lab.choose(c.salt);
        lab.click("DSTemp");
        std::istringstream in(c.steps);
        std::string word;
        while (in >> word) {
            if (word == "add") {
                lab.click("DSAfegir");
            } else if (word == "all") {
                lab.addAll();
            } else if (word == "bar") {
                int T;
                in >> T;
                lab.bar(T);
            } else if (word == "water") {
                in >> word;
                lab.click(word == "+" ? "DSAigua" : "DSEvaporar");
            } else if (word == "tick") {
                int n;
                in >> n;
                lab.ticks(n);
            } else if (word == "stir") {
                lab.click("AccionsAgitar");
                for (int k = 0; k < 400 && lab.t.StirState != kStirEnded; ++k) lab.ticks(1);
            } else if (word == "freeze") {
                lab.click("AccionsCongelar");
            } else if (word == "reset") {
                lab.click("AccionsInici");
            }
            ASSERT_EQ(lab.Check(), "") << word;
            if (HasFatalFailure()) return;
        }
        if (lab.t.Chosen != Experiment::Saturated) continue;
        // At rest the solution holds its limit, or all there is.
        lab.ticks(400);
        const int rest =
            AtRest(c.salt, lab.t.solution.temperature, lab.t.solution.max, lab.t.lab.water());
        EXPECT_EQ(lab.dissolved(), std::min(rest, kDSCrystalSize * lab.t.solution.added));
    }
}

// Every crystal in at 20 °C, then the bar moved: the dissolved particles at
// rest are the limit of the table and the water, also for less or more water.
TEST(SolutionLab, AtRestTheLimitOfTheTableAndTheWater) {
    for (int salt = 1; salt <= 3; ++salt)
        for (int T : {20, 45, 70})
            for (int water : {0, -2, +1}) {
                SCOPED_TRACE(testing::Message()
                             << "salt " << salt << " at " << T << " water " << water);
                Lab lab;
                lab.choose(salt);
                for (int k = 0; k < std::abs(water); ++k)
                    lab.click(water > 0 ? "DSAigua" : "DSEvaporar");
                lab.addAll();
                lab.bar(T);
                lab.ticks(300);
                const double litres = 1 + water * SolutionLab::kWaterStep;
                EXPECT_DOUBLE_EQ(lab.t.lab.water(), litres);
                EXPECT_EQ(lab.dissolved(), AtRest(salt, T, 5, litres));
            }
}

// Potassium nitrate saturated at 60 °C, cooled to 20 °C: the particles that
// come out are what the table's grams predict, one particle standing for
// 15 mol · 101.10 g/mol over all the particles.
TEST(SolutionLab, CoolingPotassiumNitrateCrystallisesWhatTheTablePredicts) {
    Lab lab;
    lab.choose(3);
    lab.click("DSTemp");
    lab.bar(60);
    lab.addAll();
    const int at60 = lab.dissolved();
    ASSERT_EQ(at60, AtRest(3, 60, 5, 1));
    lab.bar(20);
    lab.ticks(200);
    const int out = at60 - lab.dissolved();
    const double grams = SaltSolubilityAt(3, 60).grams - SaltSolubilityAt(3, 20).grams;
    const double perParticle = 15 * kMolarMass[3] / (kDSCrystalSize * 5);
    EXPECT_NEAR(out, grams / perParticle, 1.0);
    EXPECT_EQ(lab.t.lab.crystallised(), out);
    // They came back one a tick, and each holds a place of the solid: a
    // lattice place of a crystal on the floor.
    int placed = 0;
    for (int i = 0; i < kDSCrystalSize * 5; ++i) placed += lab.t.lab.placeOf(i) >= 0;
    EXPECT_EQ(placed, kDSCrystalSize * 5 - lab.dissolved());
    EXPECT_EQ(lab.win.ctl("lblPropietats").text, lab.win.TextSaturated);
}

TEST(SolutionLab, CoolingTakesOneParticleATick) {
    Lab lab;
    lab.choose(3);
    lab.bar(70);
    lab.addAll();
    lab.bar(20);
    int last = lab.dissolved();
    int steps = 0;
    for (int k = 0; k < 200; ++k) {
        lab.ticks(1);
        ASSERT_GE(last - lab.dissolved(), 0);
        ASSERT_LE(last - lab.dissolved(), 1);
        steps += last - lab.dissolved();
        last = lab.dissolved();
    }
    EXPECT_EQ(lab.dissolved(), AtRest(3, 20, 5, 1));
    EXPECT_EQ(steps, AtRest(3, 70, 5, 1) - AtRest(3, 20, 5, 1));
}

// At the limit with solid left the counts stay for 1,000 ticks while
// particles leave the solid and others join it.
TEST(SolutionLab, TheExchangeKeepsTheCountsWhileParticlesChangePlaces) {
    Lab lab;
    lab.choose(1);
    lab.addAll();
    lab.bar(21);
    lab.bar(20);  // the bar moved once: the solution follows it from now on
    lab.ticks(50);
    const int d = lab.dissolved();
    ASSERT_EQ(d, AtRest(1, 20, 5, 1));
    const std::set<int> before(lab.t.solution.crystal.freed, lab.t.solution.crystal.freed + d);
    std::set<int> everFree = before;
    for (int k = 0; k < 1000; ++k) {
        lab.ticks(1);
        ASSERT_EQ(lab.dissolved(), d) << k;
        everFree.insert(lab.t.solution.crystal.freed, lab.t.solution.crystal.freed + d);
    }
    const std::set<int> after(lab.t.solution.crystal.freed, lab.t.solution.crystal.freed + d);
    EXPECT_NE(after, before);
    EXPECT_GE(everFree.size(), before.size() + 50);
    // Without a move of the bar or the water the solution stays as it was.
    Lab still;
    still.choose(1);
    still.addAll();
    const std::set<int> first(still.t.solution.crystal.freed,
                              still.t.solution.crystal.freed + still.dissolved());
    still.ticks(200);
    EXPECT_EQ(std::set<int>(still.t.solution.crystal.freed,
                            still.t.solution.crystal.freed + still.dissolved()),
              first);
}

TEST(SolutionLab, WarmerParticlesMoveFaster) {
    EXPECT_EQ(SolutionLab::SpeedFactor(20), 1.0);
    EXPECT_NEAR(SolutionLab::SpeedFactor(70), std::sqrt(343.15 / 293.15), 1e-12);
    Lab lab;
    lab.choose(3);
    lab.click("DSAfegir");
    lab.ticks(200);
    auto speed = [&](int p) {
        return std::hypot(lab.t.particles.VelX[p], lab.t.particles.VelY[p],
                          lab.t.particles.VelZ[p]);
    };
    std::vector<double> at20;
    for (int p = 0; p < kDSCrystalSize; ++p) at20.push_back(speed(p));
    lab.bar(70);
    for (int p = 0; p < kDSCrystalSize; ++p)
        EXPECT_NEAR(speed(p), at20[p] * SolutionLab::SpeedFactor(70), 1e-3 * at20[p]) << p;
    lab.bar(20);
    for (int p = 0; p < kDSCrystalSize; ++p) EXPECT_NEAR(speed(p), at20[p], 1e-4 * at20[p]) << p;
}

// The water: steps between the least and the greatest amount, the surface
// drawn where the amount puts it, the floor where it was.
TEST(SolutionLab, WaterInStepsMovesTheSurfaceAndNotTheFloor) {
    Lab lab;
    EXPECT_FALSE(lab.win.menu("DSAigua").visible);  // only with the saturated solution
    lab.choose(2);
    const float floor = lab.t.LiquidBottom(lab.t.Diam);
    const float height = lab.t.LiquidHeight;
    ASSERT_TRUE(lab.enabled("DSAigua"));
    ASSERT_TRUE(lab.enabled("DSEvaporar"));
    lab.click("DSAigua");
    EXPECT_FALSE(lab.enabled("DSAigua"));  // 1.25 litres is the most
    lab.click("DSAigua");
    EXPECT_DOUBLE_EQ(lab.t.lab.water(), SolutionLab::kWaterMax);
    for (int k = 0; k < 5; ++k) lab.click("DSEvaporar");
    EXPECT_DOUBLE_EQ(lab.t.lab.water(), SolutionLab::kWaterMin);
    EXPECT_FALSE(lab.enabled("DSEvaporar"));
    EXPECT_TRUE(lab.enabled("DSAigua"));
    EXPECT_FLOAT_EQ(lab.t.LiquidHeight, height * 0.5f);
    EXPECT_NEAR(lab.t.LiquidBottom(lab.t.Diam), floor, 0.01);
    // Above the new surface, on the vessel's axis, the picture shows the
    // empty vessel's inside; below it the liquid.
    const float x = lab.t.AxisX();
    const Rgb above = lab.t.scene.picture.pixelAt(x, lab.t.LiquidTop() - height * 0.25f);
    const Rgb below = lab.t.scene.picture.pixelAt(x, lab.t.LiquidTop() + height * 0.25f);
    EXPECT_EQ(above & 0xffffffu, rgb(255, 255, 200) & 0xffffffu);
    EXPECT_EQ(below & 0xffffffu, rgb(225, 255, 200) & 0xffffffu);
    // The tray is drawn again with the vessel.
    lab.click("AccionsInici");
    EXPECT_DOUBLE_EQ(lab.t.lab.water(), 1);
    EXPECT_FLOAT_EQ(lab.t.LiquidHeight, height);
}

// Evaporating a saturated solution makes crystals; adding water to it with
// solid at the bottom dissolves some.
TEST(SolutionLab, EvaporatingCrystallisesAndAddingWaterDissolves) {
    Lab lab;
    lab.choose(2);
    lab.addAll();
    const int full = lab.dissolved();
    lab.click("DSEvaporar");
    lab.ticks(100);
    EXPECT_EQ(lab.dissolved(), AtRest(2, 20, 5, 0.75));
    EXPECT_LT(lab.dissolved(), full);
    EXPECT_GT(lab.t.lab.crystallised(), 0);
    lab.click("DSAigua");
    lab.click("DSAigua");
    lab.ticks(100);
    EXPECT_EQ(lab.dissolved(), std::min(AtRest(2, 20, 5, 1.25), kDSCrystalSize * 5));
    EXPECT_EQ(lab.t.lab.crystallised(), 0);
}

// The solution in grams: one particle stands for the grams that saturate the
// water over the particles that do, so at the limit the concentration is the
// solubility of the table, whatever the water.
TEST(SolutionLab, TheReadingInGramsAndTheTrailOnTheGraph) {
    Lab lab;
    EXPECT_EQ(lab.t.lab.read(lab.t).water, 0);  // nothing chosen
    lab.choose(3);
    lab.click("DSEvaporar");
    lab.addAll();
    lab.bar(60);
    lab.ticks(300);
    const LabReading r = lab.t.lab.read(lab.t);
    const double at60 = SaltSolubilityAt(3, 60).grams;
    EXPECT_DOUBLE_EQ(r.water, 0.75);
    EXPECT_NEAR(r.concentration, at60, 1e-9);
    EXPECT_NEAR(r.dissolvedGrams, at60 * 0.75, 1e-9);
    EXPECT_NEAR(r.percentByMass, 100 * at60 * 0.75 / (at60 * 0.75 + 750), 1e-9);
    EXPECT_NEAR(r.solidGrams, r.gramsPerParticle * (5 * kDSCrystalSize - lab.dissolved()), 1e-9);
    EXPECT_EQ(r.crystallisedGrams, 0);
    // About 15 mol · 101.1 g/mol over 135 particles.
    EXPECT_NEAR(r.gramsPerParticle, 15 * kMolarMass[3] / 135, 0.3);
    const std::size_t heated = lab.t.lab.trail().size();
    ASSERT_GE(heated, 2u);
    EXPECT_EQ(lab.t.lab.trail().front().temperature, 20);
    EXPECT_EQ(lab.t.lab.trail().back(), (TrailPoint{60, r.concentration}));

    // Cooled: every point from the first one at 20 degrees on is on the curve.
    lab.bar(20);
    lab.ticks(300);
    const LabReading c = lab.t.lab.read(lab.t);
    EXPECT_NEAR(c.concentration, SaltSolubilityAt(3, 20).grams, 1e-9);
    EXPECT_NEAR(c.crystallisedGrams, c.gramsPerParticle * lab.t.lab.crystallised(), 1e-9);
    EXPECT_GT(c.crystallisedGrams, 0);
    for (std::size_t k = heated; k < lab.t.lab.trail().size(); ++k)
        EXPECT_NEAR(lab.t.lab.trail()[k].grams, SaltSolubilityAt(3, 20).grams, 1e-9) << k;
    // A reset forgets it.
    lab.click("AccionsInici");
    EXPECT_TRUE(lab.t.lab.trail().empty());
}

// The measurements window reads the lab: the water, the percent by mass, the
// solid and the mass crystallised in grams, what a particle stands for; and
// its graph draws the solution's trail.
TEST(SolutionLab, TheMeasurementsWindowShowsTheLabAndItsTrail) {
    Lab lab;
    ASSERT_NO_FATAL_FAILURE(lab.coolSaturatedNitrate());
    lab.win.measures.Refresh();
    const LabReading r = lab.t.lab.read(lab.t);
    auto shown = [&](const char* name) { return lab.win.measures.controls[name].text; };
    EXPECT_EQ(shown("lblAigua"), "0.75");
    EXPECT_EQ(shown("lblPercent"), Trimmed(World::MolText(r.percentByMass)));
    EXPECT_EQ(shown("lblFonsG"), Trimmed(World::GramsText(r.solidGrams)));
    EXPECT_EQ(shown("lblCristal"), Trimmed(World::GramsText(r.crystallisedGrams)));
    EXPECT_NE(shown("lblCristal"), "0");
    EXPECT_EQ(lab.win.measures.graph.trail, lab.t.lab.trail());
    const Drawing d = SolubilityGraph(lab.win.measures.graph, 600, 400);
    int lines = 0;
    for (const auto& item : d.items) lines += std::holds_alternative<Drawing::Polyline>(item);
    EXPECT_EQ(lines, 4);  // the three curves and the trail
}

// The log's row of a cooled solution carries the lab's columns after the
// others: the water, the percent by mass, the solid and the mass crystallised
// in grams, and what a particle stands for.
TEST(SolutionLab, TheLogCarriesTheWaterAndTheGrams) {
    Lab lab;
    ASSERT_NO_FATAL_FAILURE(lab.coolSaturatedNitrate());
    const LabReading r = lab.t.lab.read(lab.t);
    ASSERT_FALSE(lab.win.measureLog.rows().empty());
    EXPECT_EQ(lab.win.measureLog.rows().back().lab.crystallisedGrams, r.crystallisedGrams);
    const std::string csv = lab.win.measureLog.csv();
    const std::size_t end = csv.rfind("\r\n", csv.size() - 3);
    const std::string last = csv.substr(end + 2, csv.size() - end - 4);
    std::vector<std::string> fields;
    std::stringstream in(last);
    for (std::string f; std::getline(in, f, ';');) fields.push_back(f);
    ASSERT_EQ(fields.size(), 17u) << last;
    EXPECT_EQ(fields[3], "20");
    EXPECT_EQ(fields[11], "Saturada");
    auto comma = [](std::string s) {
        for (char& c : s)
            if (c == '.') c = ',';
        return s;
    };
    EXPECT_EQ(fields[12], "0,75");
    EXPECT_EQ(fields[13], comma(Trimmed(World::MolText(r.percentByMass))));
    EXPECT_EQ(fields[14], Trimmed(World::GramsText(r.solidGrams)));
    EXPECT_EQ(fields[15], Trimmed(World::GramsText(r.crystallisedGrams)));
    EXPECT_NE(fields[15], "0");
    char perParticle[16];
    std::snprintf(perParticle, sizeof perParticle, "%.2f", r.gramsPerParticle);
    EXPECT_EQ(fields[16], comma(perParticle));
}

// The lab's rows in windows of the sizes the placement gives (client areas in
// twips: the window beside the bar at 1024 × 768, at 1152 × 864 and 800 × 600,
// its preferred size), and one too short for them: they show where the graph
// keeps its height, in the narrow window at 1024 × 768 in the rule's room
// (then a screen reader hears the rule with what a particle stands for).
TEST(SolutionLab, TheLabRowsShowWhereTheGraphKeepsItsHeight) {
    const struct {
        float w, h;
        bool lab, rule;
    } kWindows[] = {
        {3465, 6975, true, false}, {3930, 7965, true, true},  {5280, 8400, true, true},
        {6900, 10200, true, true}, {3465, 5400, false, true},
    };
    Lab lab;
    lab.choose(3);
    lab.click("DSAfegir");
    lab.ticks(100);
    MeasuresForm& m = lab.win.measures;
    for (const auto& k : kWindows) {
        SCOPED_TRACE(std::to_string(int(k.w)) + " x " + std::to_string(int(k.h)));
        m.Layout(k.w, k.h);
        m.Refresh();
        const Control& graph = m.controls["picGrafica"];
        const Control& last = m.controls[k.lab ? "lblParticulaC" : "lblMassaC"];
        EXPECT_EQ(m.controls["lblAiguaC"].visible, k.lab);
        EXPECT_EQ(m.controls["lblParticula"].visible, k.lab);
        EXPECT_EQ(m.controls["lblRegla"].visible, k.rule);
        EXPECT_LE(last.top + last.height, graph.top);
        // Where they show, the 1.6 kg axis in 120 pixels at least; above the
        // rule or the buttons.
        if (k.lab) {
            EXPECT_GE(graph.height, 1800);
        }
        const Control& below = m.controls[k.rule ? "lblRegla" : "cmdDesaMesures"];
        EXPECT_LE(graph.top + graph.height, below.top);
        EXPECT_EQ(m.controls["lblParticula"].accessibleDescription,
                  k.rule ? "" : texts::kMeasuresRule);
    }
}

// A screen reader hears where the solution's trail went: heated from 20 to
// 60 degrees and cooled back, along the curve.
TEST(SolutionLab, TheGraphsDescriptionFollowsTheTrail) {
    Lab lab;
    lab.choose(3);
    lab.addAll();
    lab.win.measures.Refresh();
    const std::string at20 = lab.win.measures.controls["picGrafica"].accessibleDescription;
    EXPECT_NE(at20.find(" Rastre de la solució: a 20 °C, de "), std::string::npos) << at20;
    EXPECT_TRUE(at20.ends_with(" a 280 g per litre d'aigua fins on és ara.")) << at20;
    lab.bar(60);
    lab.ticks(300);
    lab.bar(20);
    lab.ticks(300);
    lab.win.measures.Refresh();
    const std::string d = lab.win.measures.controls["picGrafica"].accessibleDescription;
    EXPECT_EQ(d.rfind("Gràfica de solubilitat: a 20 °C la solubilitat del nitrat de potassi", 0),
              0u)
        << d;
    EXPECT_NE(d.find(" Rastre de la solució: comença a 20 °C amb "), std::string::npos) << d;
    EXPECT_TRUE(d.ends_with(" ha anat de 20 a 60 °C i de " +
                            Trimmed(World::GramsText(lab.t.lab.trail().front().grams)) +
                            " a 1143 g per litre d'aigua."))
        << d;
}
