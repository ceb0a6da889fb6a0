// The measurements: counts read from the particle arrays through mixtures and
// saturated solutions, the moment a solution counts as saturated, the curves
// against the frame, the graph's point, the log's bytes and the window's data.
#include "model/measures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "common/numbers.h"
#include "experiment_fixture.h"
#include "model/texts.h"

namespace {

using MeasuresTest = ExperimentTest;

// A saturated solution with a chosen number of crystals; the clock moves
// only when a test moves it.
struct Saturated {
    // Declared before the model, which is built from the port and the generator and must be
    // destroyed before them.
    FakePlatform port;
    // A fixed seed makes each run move the particles in the same way.
    Random rnd{20261222};
    Tulvenes t{port, rnd};

    explicit Saturated(int16_t dsMax = 5) {
        port.sinceStart = 100;
        t.world.ApplyCalibration(std::string("67.5"));
        t.Load();
        t.world.solution.max = dsMax;
    }
    void choose(int salt) {
        t.onMenu(salt == 1 ? "DSTipusA" : salt == 2 ? "DSTipusB" : "DSTipusC");
    }
    void tick() { t.tmrRellotge_Timer(); }
    bool busy() const {
        return t.world.solution.crystal.falling || t.world.solution.crystal.dissolving;
    }
};

void ExpectPartition(const SaturatedReading& r, const Tulvenes& t) {
    const ParticleCounts& c = r.counts;
    ASSERT_EQ(c.inCrystals + c.dissolved + c.stirred + c.onFloor,
              kDSCrystalSize * t.world.solution.max);
    if (t.world.StirState == kStirring) {
        ASSERT_EQ(c.onFloor, 0);
    }
    ASSERT_EQ(c.dissolved, t.world.solution.crystal.dissolved);
    ASSERT_EQ(r.dissolved, t.world.solution.crystal.dissolved);
    ASSERT_EQ(r.undissolved,
              kDSCrystalSize * t.world.solution.added - t.world.solution.crystal.dissolved);
    // The crystals still waiting on the tray are whole.
    ASSERT_GE(c.inCrystals, kDSCrystalSize * (t.world.solution.max - t.world.solution.added));
}

TEST_F(MeasuresTest, MixtureCountsFollowTheParticlesAtEveryTick) {
    // Solid 1 soluble, solid 2 insoluble, both dropped, stirred half-way.
    m.onMenu("MesclaESolid12");
    m.onMenu("MesclaS1Sol");
    ASSERT_EQ(CurrentExperiment(m.world), Experiment::Mixture);
    m.onMenu("MesclaDSolid");
    const int n = m.world.NumCrystal;
    bool stirred = false, sawFloor = false, sawSwirl = false;
    for (int tick = 0; tick < 400; ++tick) {
        if (!stirred && m.world.Solid1.dissolved >= 20) {
            ASSERT_TRUE(m.onMenu("AccionsAgitar"));
            stirred = true;
        }
        if (stirred) port.sinceStart += 0.05;
        m.tmrRellotge_Timer();
        const MixtureReading r = ReadMixture(m.world);
        ASSERT_TRUE(r.shown[0] && r.shown[1]);
        EXPECT_TRUE(r.soluble[0]);
        EXPECT_FALSE(r.soluble[1]);
        const float dissolved[2] = {m.world.Solid1.dissolved, m.world.Solid2.dissolved};
        for (int k = 0; k < 2; ++k) {
            const ParticleCounts& c = r.solid[k];
            ASSERT_EQ(c.inCrystals + c.dissolved + c.stirred + c.onFloor, n) << "tick " << tick;
            ASSERT_EQ(c.dissolved, dissolved[k]) << "tick " << tick;
            // Before the stirring nothing lies scattered; once it starts
            // no crystal is whole.
            ASSERT_EQ(stirred ? c.inCrystals : c.onFloor + c.stirred, 0) << "tick " << tick;
            // While it lasts, what it threw about swirls through the liquid.
            if (m.world.StirState == kStirring) {
                ASSERT_EQ(c.onFloor, 0) << "tick " << tick;
            }
        }
        // The insoluble solid: all of it swirling, then all of it on the floor.
        sawSwirl = sawSwirl || (m.world.StirState == kStirring && r.solid[1].stirred == n);
        sawFloor = sawFloor || r.solid[1].onFloor == n;
    }
    EXPECT_TRUE(sawSwirl);
    EXPECT_TRUE(sawFloor);
    EXPECT_EQ(ReadMixture(m.world).solid[0].dissolved, n);  // used up by now
}

TEST_F(MeasuresTest, OnlyTheChosenSolidIsReadAndAResetEmptiesTheReading) {
    EXPECT_EQ(CurrentExperiment(m.world), Experiment::None);
    m.onMenu("MesclaESolid2");
    const MixtureReading r = ReadMixture(m.world);
    EXPECT_FALSE(r.shown[0]);
    ASSERT_TRUE(r.shown[1]);
    EXPECT_EQ(r.solid[1].inCrystals, m.world.NumCrystal);
    m.onMenu("AccionsInici");
    EXPECT_EQ(CurrentExperiment(m.world), Experiment::None);
    EXPECT_FALSE(ReadMixture(m.world).shown[1]);
}

TEST(SaturatedMeasures, CountsFollowTheParticlesAtEveryTickThroughAStirring) {
    Saturated s(5);
    s.choose(2);  // sodium chloride at 20: 56 of the 135 particles dissolve
    int ticks = 0;
    auto run = [&] {
        for (int i = 0; i < 3000 && s.busy(); ++i, ++ticks) {
            s.tick();
            ExpectPartition(ReadSaturated(s.t.world), s.t);
        }
    };
    for (int k = 0; k < 2; ++k) {
        ExpectPartition(ReadSaturated(s.t.world), s.t);
        s.t.onMenu("DSAfegir");
        run();
    }
    // A stirring throws the two crystals' particles about; they end on the floor.
    ASSERT_TRUE(s.t.onMenu("AccionsAgitar"));
    for (int i = 0; i < 400; ++i) {
        s.port.sinceStart += 0.02;
        s.tick();
        ExpectPartition(ReadSaturated(s.t.world), s.t);
    }
    ASSERT_EQ(s.t.world.StirState, kStirEnded);
    SaturatedReading r = ReadSaturated(s.t.world);
    EXPECT_EQ(r.counts.onFloor, 0);  // 54 added, 54 dissolved
    while (s.t.world.solution.added < s.t.world.solution.max) {
        s.t.onMenu("DSAfegir");
        run();
    }
    r = ReadSaturated(s.t.world);
    EXPECT_EQ(r.dissolved, 56);
    EXPECT_EQ(r.undissolved, 135 - 56);
    EXPECT_GT(ticks, 100);
}

// "Saturada" appears on the very tick the release step reaches the limit,
// with solid left, and stays.
TEST(SaturatedMeasures, SaturatedFromTheTickTheLimitIsReached) {
    struct Case {
        int salt, temperature, dissolved;
        const char* grams;
    } cases[] = {{1, 20, 12, " 320"}, {2, 20, 56, " 360"}, {3, 20, 26, " 280"},
                 {1, 70, 27, " 728"}, {2, 70, 60, " 384"}, {3, 70, 125, " 1400"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "salt " << c.salt << " at " << c.temperature);
        Saturated s(5);
        s.choose(c.salt);
        s.t.SetScrollTemp(c.temperature);
        bool seen = false;
        while (s.t.world.solution.added < s.t.world.solution.max) {
            ASSERT_TRUE(s.t.menu("DSAfegir").enabled);
            s.t.onMenu("DSAfegir");
            for (int i = 0; i < 3000 && s.busy(); ++i) {
                s.tick();
                const SaturatedReading r = ReadSaturated(s.t.world);
                // Saturated once the limit is reached and solid remains.
                ASSERT_EQ(r.saturated,
                          s.t.world.solution.crystal.dissolved >= c.dissolved && r.undissolved > 0)
                    << s.t.world.solution.crystal.dissolved;
                seen = seen || r.saturated;
                // The point lies below the curve until the limit, on it from then.
                if (s.t.world.solution.crystal.dissolved >= c.dissolved)
                    ASSERT_DOUBLE_EQ(r.dissolvedGrams, r.grams);
                else
                    ASSERT_LT(r.dissolvedGrams, r.grams);
            }
        }
        EXPECT_TRUE(seen);
        const SaturatedReading r = ReadSaturated(s.t.world);
        EXPECT_EQ(r.dissolved, c.dissolved);
        EXPECT_EQ(r.gramsText, c.grams);
        EXPECT_TRUE(r.saturated);
    }
}

TEST(SaturatedMeasures, AllDissolvedIsNotSaturated) {
    // Potassium nitrate at 70 takes 125 of 135: four crystals all dissolve.
    Saturated s(5);
    s.choose(3);
    s.t.SetScrollTemp(70);
    for (int k = 0; k < 4; ++k) {
        s.t.onMenu("DSAfegir");
        while (s.busy()) s.tick();
    }
    const SaturatedReading r = ReadSaturated(s.t.world);
    EXPECT_EQ(r.dissolved, 108);
    EXPECT_EQ(r.undissolved, 0);
    EXPECT_FALSE(r.saturated);
    EXPECT_NEAR(r.dissolvedGrams, 1400 * 108 / 124.2, 0.01);
}

TEST(SolubilityCurve, EveryPointIsWhatTheFrameShows) {
    Saturated s;
    s.choose(1);
    const char* const boxes[3][2] = {
        {"txtAg", "txtAmol"}, {"txtBg", "txtBmol"}, {"txtCg", "txtCmol"}};
    for (int16_t salt = 1; salt <= 3; ++salt) {
        const std::vector<CurvePoint> curve = SolubilityCurve(salt);
        ASSERT_EQ(curve.size(), 51u);
        for (const CurvePoint& p : curve) {
            s.t.SetScrollTemp(p.temperature);
            SCOPED_TRACE(testing::Message() << "salt " << salt << " at " << p.temperature);
            EXPECT_EQ(World::GramsText(p.grams), s.t.ctl(boxes[salt - 1][0]).text);
            EXPECT_EQ(World::MolText(p.mol), s.t.ctl(boxes[salt - 1][1]).text);
            if (salt == 1) {
                const SaturatedReading r = ReadSaturated(s.t.world);
                EXPECT_EQ(r.gramsText, s.t.ctl("txtAg").text);
                EXPECT_EQ(r.molText, s.t.ctl("txtAmol").text);
            }
        }
    }
    // Both laws of potassium nitrate meet at 40 degrees.
    EXPECT_EQ(SolubilityCurve(3)[20].grams, 630);
    EXPECT_EQ(SolubilityCurve(3)[21].grams, 770.0 / 30 + 630);
}

// The graph's point and marker in the drawing.
struct GraphParts {
    // These pointers lead into the drawing's own items, so they hold only while that drawing
    // exists unchanged; null means the part was not found.
    const Drawing::Disc* point = nullptr;
    const Drawing::Line* marker = nullptr;
    const Drawing::Polyline* chosen = nullptr;
    int curves = 0;
};
// Pass a drawing that outlives the result; with a temporary the pointers would dangle.
GraphParts PartsOf(const Drawing& d) {
    GraphParts g;
    for (const Drawing::Item& item : d.items) {
        if (auto* disc = std::get_if<Drawing::Disc>(&item)) g.point = disc;
        // Only a dashed line counts as the marker; solid lines are passed over.
        if (auto* line = std::get_if<Drawing::Line>(&item); line && line->dashed) g.marker = line;
        if (auto* poly = std::get_if<Drawing::Polyline>(&item)) {
            ++g.curves;
            // The chosen salt's curve is recognised by its thicker stroke.
            if (poly->width > 2) g.chosen = poly;
        }
    }
    return g;
}

TEST(SolubilityGraph, ThePointLiesOnTheCurveWhenSaturatedAndBelowItOtherwise) {
    for (int temperature : {20, 60}) {
        SCOPED_TRACE(temperature);
        Saturated s(5);
        s.choose(1);
        s.t.SetScrollTemp(temperature);
        const int index = temperature - 20;
        auto check = [&](bool saturated) {
            const SaturatedReading r = ReadSaturated(s.t.world);
            ASSERT_EQ(r.saturated, saturated);
            const Drawing d = SolubilityGraph(GraphStateOf(r), 500, 400);
            const GraphParts g = PartsOf(d);
            ASSERT_EQ(g.curves, 3);
            ASSERT_TRUE(g.point && g.marker && g.chosen);
            const float curveX = g.chosen->xy[2 * index], curveY = g.chosen->xy[2 * index + 1];
            EXPECT_EQ(g.point->cx, curveX);
            EXPECT_EQ(g.marker->x1, curveX);
            if (saturated)
                EXPECT_FLOAT_EQ(g.point->cy, curveY);
            else
                EXPECT_GT(g.point->cy, curveY + 1);  // lower on the picture
        };
        check(false);
        while (!ReadSaturated(s.t.world).saturated &&
               s.t.world.solution.added < s.t.world.solution.max) {
            s.t.onMenu("DSAfegir");
            while (s.busy()) s.tick();
        }
        check(true);
        const std::string text = GraphDescription(GraphStateOf(ReadSaturated(s.t.world)));
        EXPECT_NE(text.find(std::to_string(temperature) + " °C"), std::string::npos) << text;
        EXPECT_NE(text.find(temperature == 20 ? " 320 g" : " 618 g"), std::string::npos) << text;
        EXPECT_NE(text.find("saturada."), std::string::npos) << text;
    }
}

TEST(SolubilityGraph, TheAxisCaptionHasTheRoomBesideThePlotAtEverySize) {
    GraphState g;
    g.salt = 2;
    g.temperature = 35;
    for (auto [w, h] : {std::pair{500, 400}, {240, 180}, {230, 140}, {400, 120}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const Drawing d = SolubilityGraph(g, w, h, "Clorur de sodi a 35 °C: saturada");
        const Drawing::Text* caption = nullptr;
        float titleBottom = 0;
        for (const Drawing::Item& i : d.items)
            if (const auto* t = std::get_if<Drawing::Text>(&i)) {
                if (t->upwards) caption = t;
                if (t->bold && titleBottom == 0)
                    titleBottom = t->y + t->size * 0.3f;  // the title, first
            }
        ASSERT_NE(caption, nullptr);
        ASSERT_GT(caption->fit, 0);
        // Between the title's line and the picture's foot.
        EXPECT_GE(caption->y - caption->fit / 2, titleBottom);
        EXPECT_LE(caption->y + caption->fit / 2, h);
    }
}

TEST(MeasureLog, TheBytesOfTwoRunsInOneTable) {
    Saturated s(3);
    s.choose(1);  // at 100 s on the clock
    // Moves of the temperature before any salt is in are not logged.
    s.port.sinceStart = 101.5;
    s.t.SetScrollTemp(30);
    s.port.sinceStart = 102;
    s.t.SetScrollTemp(35);
    s.t.onMenu("DSAfegir");
    s.port.sinceStart = 112.4;
    while (s.busy()) s.tick();
    s.t.onMenu("DSAfegir");
    s.port.sinceStart = 125;
    while (s.busy()) s.tick();
    // A reset ends the run; the next one is added below it.
    s.t.onMenu("AccionsInici");
    s.port.sinceStart = 130;
    s.choose(3);
    s.t.onMenu("DSAfegir");
    s.port.sinceStart = 135;
    while (s.busy()) s.tick();

    const char* const header =
        "Execució;Temps (s);Sal;Temperatura (°C);Cristalls afegits;Partícules dissoltes;"
        "Partícules sense dissoldre;Solubilitat (g per litre d'aigua);"
        "Solubilitat (mol per litre d'aigua);Sal dissolta (g per litre d'aigua);"
        "Sal dissolta (mol per litre d'aigua);Estat;Aigua (litres);Concentració (% en massa);"
        "Sòlid al fons (g);Massa cristal·litzada (g);Una partícula representa (g de sal)";
    const char* const rows[] = {
        // 3 · 27 · (412 / 249.69) / 15 = 8.91: nine dissolve. A particle
        // stands for 412 / 8.91 = 46.24 g, so the 18 at the bottom for 832 g;
        // 412 g in 1000 g of water are 29.2 % of the solution's mass.
        "1;12,4;Sulfat de coure(II) pentahidratat;35;1;9;18;412;1,7;412;1,7;Saturada;"
        "1,00;29,2;832;0;46,24",
        "1;25,0;Sulfat de coure(II) pentahidratat;35;2;9;45;412;1,7;412;1,7;Saturada;"
        "1,00;29,2;2081;0;46,24",
        // 3 · 27 · 2.8 / 15 = 15.12: sixteen of the first crystal; 280 / 15.12
        // = 18.52 g a particle.
        "2;5,0;Nitrat de potassi;20;1;16;11;280;2,8;280;2,8;Saturada;1,00;21,9;204;0;18,52",
    };
    std::string expected = std::string("\xEF\xBB\xBF") + header + "\r\n";
    for (const char* r : rows) expected += std::string(r) + "\r\n";
    EXPECT_EQ(s.t.measureLog.csv(), expected);

    // Only the pupil clears it.
    s.t.measureLog.clear(Experiment::Saturated);
    EXPECT_EQ(s.t.measureLog.csv(), std::string("\xEF\xBB\xBF") + header + "\r\n");
}

TEST(MeasureLog, NotSaturatedTheDissolvedMassIsLessThanTheSolubility) {
    Saturated s(5);
    s.choose(3);
    s.t.SetScrollTemp(70);  // 125 of 135 dissolve: the first crystal all of it
    s.t.onMenu("DSAfegir");
    while (s.busy()) s.tick();
    ASSERT_EQ(s.t.measureLog.rows().size(), 1u);
    const MeasureRow& r = s.t.measureLog.rows()[0];
    EXPECT_FALSE(r.saturated);
    EXPECT_NEAR(r.dissolvedGrams, 1400 * 27 / 124.2, 0.01);
    const std::string csv = s.t.measureLog.csv();
    // 304 g, and 304 / 101.1 = 3.0 mol, beside 1400 g and 13.8 mol.
    // 304 g in 1000 g of water: 23.3 % by mass; nothing at the bottom.
    EXPECT_NE(csv.find(";70;1;27;0;1400;13,8;304;3,0;No saturada;1,00;23,3;0;0;11,27\r\n"),
              std::string::npos)
        << csv;
}

TEST(MeasureLog, AMixtureHasItsOwnLogOfWhereEachSolidIs) {
    Saturated s(5);
    s.t.onMenu("MesclaESolid12");  // both insoluble
    s.t.onMenu("MesclaDSolid");
    const int n = s.t.world.NumCrystal;
    for (int i = 0; i < 300; ++i) {
        s.port.sinceStart += 0.02;
        s.tick();
    }
    ASSERT_TRUE(s.t.onMenu("AccionsAgitar"));
    bool swirling = false;
    for (int i = 0; i < 600; ++i) {
        s.port.sinceStart += 0.02;
        s.tick();
    }
    const std::vector<MixtureRow>& rows = s.t.measureLog.mixtureRows();
    ASSERT_GE(rows.size(), 4u);
    double last = -1;
    for (const MixtureRow& r : rows) {
        SCOPED_TRACE(r.seconds);
        EXPECT_EQ(r.run, 1);
        const ParticleCounts& c = r.counts;
        EXPECT_EQ(c.inCrystals + c.dissolved + c.stirred + c.onFloor, n);
        EXPECT_EQ(c.dissolved, 0);
        swirling = swirling || c.stirred == n;
        // A row per solid, the pairs at least a second apart.
        if (r.solid == 1) {
            EXPECT_TRUE(last < 0 || r.seconds - last >= 1.0 - 1e-9);
            last = r.seconds;
        }
    }
    EXPECT_TRUE(swirling);
    EXPECT_EQ(rows.back().counts.onFloor, n);  // settled at the end
    EXPECT_EQ(rows.front().counts.inCrystals, n);
    const std::string csv = s.t.measureLog.mixtureCsv();
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF"
                        "Execució;Temps (s);Sòlid;Solubilitat;En cristalls;Dissoltes, en moviment;"
                        "Remogudes pel líquid;Escampades pel fons\r\n"
                        "1;0,0;Sòlid 1;insoluble;" +
                            std::to_string(n) + ";0;0;0\r\n",
                        0),
              0u)
        << csv;
    // The saturated solutions' log is another table.
    EXPECT_TRUE(s.t.measureLog.rows().empty());
}

TEST(MeasuresWindow, OpensFromItsItemOnlyWithAnExperimentAndStaysOpenOnAReset) {
    Saturated s(5);
    EXPECT_FALSE(s.t.menuReachable("FinMesures"));
    s.t.onMenu("FinMesures");
    EXPECT_FALSE(s.t.measures.open);

    s.choose(1);
    ASSERT_TRUE(s.t.menuReachable("FinMesures"));
    s.t.takeCommands();
    s.t.onMenu("FinMesures");
    ASSERT_TRUE(s.t.measures.open);
    const std::vector<FormCommand> opened = {{FormCommand::Open, kMeasuresWindow}};
    ASSERT_EQ(s.t.takeCommands(), opened);
    EXPECT_TRUE(s.t.measures.tmrMesures.enabled);
    EXPECT_GE(s.t.measures.tmrMesures.interval, 200);  // a few times a second
    MeasuresForm& f = s.t.measures;
    EXPECT_TRUE(f.controls["lblEstat"].visible);
    EXPECT_EQ(f.controls["lblEstat"].text, texts::kSaturatedNo);
    EXPECT_EQ(f.controls["lblGrams"].text, "320");
    EXPECT_EQ(f.controls["lblGrams"].accessibleName, "Solubilitat (g per litre d'aigua): 320");
    EXPECT_EQ(f.controls["lblSal"].text, "Sulfat de coure(II) pentahidratat");
    EXPECT_FALSE(f.controls["picGrafica"].accessibleDescription.empty());

    // The readings change only when its own timer runs.
    s.t.onMenu("DSAfegir");
    while (s.busy()) s.tick();
    EXPECT_EQ(f.controls["lblDissoltes"].text, "0");
    f.handle(FormEvent::Timer, "tmrMesures");
    EXPECT_EQ(f.controls["lblDissoltes"].text, "12");
    EXPECT_EQ(f.controls["lblNoDissoltes"].text, "15");
    EXPECT_EQ(f.controls["lblEstat"].text, texts::kSaturatedYes);
    EXPECT_EQ(f.controls["lblMassa"].text, "320");

    // Choosing it again brings it forward.
    s.t.onMenu("FinMesures");
    const std::vector<FormCommand> raised = {{FormCommand::BringToFront, kMeasuresWindow}};
    EXPECT_EQ(s.t.takeCommands(), raised);

    s.t.onMenu("AccionsInici");
    EXPECT_FALSE(s.t.menu("FinMesures").enabled);
    EXPECT_TRUE(f.open);
    f.handle(FormEvent::Timer, "tmrMesures");
    EXPECT_TRUE(f.controls["lblBuit"].visible);
    EXPECT_FALSE(f.controls["lblEstat"].visible);
    EXPECT_FALSE(f.controls["picGrafica"].visible);
    // The log stays for saving until the pupil clears it.
    EXPECT_TRUE(f.controls["cmdDesaMesures"].enabled);
    f.handle(FormEvent::Click, "cmdEsborraMesures");
    EXPECT_FALSE(f.controls["cmdDesaMesures"].enabled);
    EXPECT_FALSE(f.controls["cmdEsborraMesures"].enabled);
}

TEST(MeasuresWindow, SavesThroughThePortAndSaysWhenItCouldNot) {
    Saturated s(5);
    s.choose(3);
    s.t.SetScrollTemp(60);
    s.t.onMenu("FinMesures");
    MeasuresForm& f = s.t.measures;
    f.handle(FormEvent::Click, "cmdDesaMesures");
    ASSERT_EQ(s.port.saved.size(), 1u);
    EXPECT_EQ(s.port.saved[0].name, "mesures.csv");
    EXPECT_EQ(s.port.saved[0].type, "text/csv");
    EXPECT_EQ(s.port.saved[0].bytes, s.t.measureLog.csv());

    f.handle(FormEvent::Click, "cmdDesaGrafica");
    ASSERT_EQ(s.port.saved.size(), 2u);
    EXPECT_EQ(s.port.saved[1].name, "solubilitat.png");
    EXPECT_EQ(s.port.saved[1].type, "image/png");
    EXPECT_EQ(s.port.saved[1].bytes, "PNG");
    ASSERT_EQ(s.port.drawn.size(), 1u);
    EXPECT_EQ(s.port.drawn[0].width, MeasuresForm::kGraphFileWidth);
    // Its title says which solution it shows; the window's own graph has none.
    auto texts = [](const Drawing& d) {
        std::vector<std::string> t;
        for (const Drawing::Item& item : d.items)
            if (auto* x = std::get_if<Drawing::Text>(&item)) t.push_back(x->text);
        return t;
    };
    const std::string title = "Nitrat de potassi a 60 °C: dissolució no saturada";
    EXPECT_EQ(texts(s.port.drawn[0]).front(), title);
    const std::vector<std::string> shown = texts(SolubilityGraph(f.graph, 400, 300));
    EXPECT_EQ(std::count(shown.begin(), shown.end(), title), 0);
    EXPECT_TRUE(s.port.boxes.empty());

    // Cancelled: nothing to say. Failed, or nothing to write: a message.
    s.port.saveAnswer = Platform::SaveResult::Cancelled;
    f.handle(FormEvent::Click, "cmdDesaMesures");
    EXPECT_TRUE(s.port.boxes.empty());
    s.port.saveAnswer = Platform::SaveResult::Failed;
    f.handle(FormEvent::Click, "cmdDesaMesures");
    ASSERT_EQ(s.port.boxes.size(), 1u);
    EXPECT_EQ(s.port.boxes[0].text, texts::kMeasuresSaveFailed);
    s.port.saveAnswer = Platform::SaveResult::Saved;
    s.port.png.clear();
    f.handle(FormEvent::Click, "cmdDesaGrafica");
    EXPECT_EQ(s.port.boxes.size(), 2u);
}

}  // namespace
