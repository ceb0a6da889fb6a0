// The saturated-solution experiment: the solubility table as the pupil reads
// it, the menus, the row of crystals and its tray, and how much of each salt
// ends dissolved when the crystals are dropped in and stirred.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "fake_platform.h"
#include "model/tulvenes.h"

namespace {

struct Row {
    int t;
    const char* v[6];  // txtAg, txtAmol, txtBg, txtBmol, txtCg, txtCmol
};

// What the frame shows at each whole temperature (before the leading blank).
const Row kTable[] = {
    {20, "320", "1.3", "360", "6.2", "280", "2.8"},
    {21, "326", "1.3", "360", "6.2", "298", "2.9"},
    {22, "332", "1.3", "361", "6.2", "315", "3.1"},
    {23, "337", "1.3", "361", "6.2", "332", "3.3"},
    {24, "343", "1.4", "362", "6.2", "350", "3.5"},
    {25, "349", "1.4", "362", "6.2", "368", "3.6"},
    {26, "355", "1.4", "363", "6.2", "385", "3.8"},
    {27, "361", "1.4", "363", "6.2", "402", "4"},
    {28, "366", "1.5", "364", "6.2", "420", "4.2"},
    {29, "372", "1.5", "364", "6.2", "438", "4.3"},
    {30, "378", "1.5", "365", "6.2", "455", "4.5"},
    {31, "385", "1.5", "365", "6.2", "472", "4.7"},
    {32, "392", "1.6", "366", "6.3", "490", "4.8"},
    {33, "398", "1.6", "366", "6.3", "508", "5"},
    {34, "405", "1.6", "367", "6.3", "525", "5.2"},
    {35, "412", "1.7", "367", "6.3", "542", "5.4"},
    {36, "419", "1.7", "368", "6.3", "560", "5.5"},
    {37, "426", "1.7", "368", "6.3", "578", "5.7"},
    {38, "432", "1.7", "369", "6.3", "595", "5.9"},
    {39, "439", "1.8", "369", "6.3", "612", "6.1"},
    {40, "446", "1.8", "370", "6.3", "630", "6.2"},
    {41, "455", "1.8", "370", "6.3", "656", "6.5"},
    {42, "463", "1.9", "371", "6.3", "681", "6.7"},
    {43, "472", "1.9", "371", "6.3", "707", "7"},
    {44, "480", "1.9", "372", "6.4", "733", "7.3"},
    {45, "489", "2", "372", "6.4", "758", "7.5"},
    {46, "498", "2", "372", "6.4", "784", "7.8"},
    {47, "506", "2", "373", "6.4", "810", "8"},
    {48, "515", "2.1", "373", "6.4", "835", "8.3"},
    {49, "523", "2.1", "374", "6.4", "861", "8.5"},
    {50, "532", "2.1", "374", "6.4", "887", "8.8"},
    {51, "541", "2.2", "375", "6.4", "912", "9"},
    {52, "549", "2.2", "375", "6.4", "938", "9.3"},
    {53, "558", "2.2", "376", "6.4", "964", "9.5"},
    {54, "566", "2.3", "376", "6.4", "989", "9.8"},
    {55, "575", "2.3", "377", "6.5", "1015", "10"},
    {56, "584", "2.3", "377", "6.5", "1041", "10.3"},
    {57, "592", "2.4", "378", "6.5", "1066", "10.5"},
    {58, "601", "2.4", "378", "6.5", "1092", "10.8"},
    {59, "609", "2.4", "379", "6.5", "1118", "11.1"},
    {60, "618", "2.5", "379", "6.5", "1143", "11.3"},
    {61, "629", "2.5", "380", "6.5", "1169", "11.6"},
    {62, "640", "2.6", "380", "6.5", "1195", "11.8"},
    {63, "651", "2.6", "381", "6.5", "1220", "12.1"},
    {64, "662", "2.7", "381", "6.5", "1246", "12.3"},
    {65, "673", "2.7", "382", "6.5", "1272", "12.6"},
    {66, "684", "2.7", "382", "6.5", "1297", "12.8"},
    {67, "695", "2.8", "383", "6.6", "1323", "13.1"},
    {68, "706", "2.8", "383", "6.6", "1349", "13.3"},
    {69, "717", "2.9", "384", "6.6", "1374", "13.6"},
    {70, "728", "2.9", "384", "6.6", "1400", "13.8"},
};

const char* const kBoxes[6] = {"txtAg", "txtAmol", "txtBg", "txtBmol", "txtCg", "txtCmol"};

constexpr Rgb kTrayFill = rgb(255, 200, 160);
constexpr Rgb kTrayOutline = rgb(255, 160, 160);
constexpr Rgb kBack = rgb(255, 255, 200);

// The first slots of the second and the third crystal.
constexpr int kSecond = kDSCrystalSize, kThird = 2 * kDSCrystalSize;

// A loaded main window with a chosen number of crystals.
struct Window {
    FakePlatform port;
    Random rnd{20261222};
    Tulvenes t{port, rnd};

    explicit Window(int16_t dsMax = 5) {
        t.world.ApplyCalibration(std::string("67.5"));
        t.Load();
        t.world.solution.max = dsMax;
    }

    /// The item chosen as the window passes it on: its handler, then what it
    /// changed shown.
    void click(const char* item) { t.handle(FormEvent::Menu, item); }
    void choose(int salt) { click(salt == 1 ? "DSTipusA" : salt == 2 ? "DSTipusB" : "DSTipusC"); }
    bool enabled(const char* item) { return t.menu(item).enabled; }

    // One animation tick, 20 ms later on both clocks.
    void tick() {
        port.now += 0.02;
        port.sinceStart += 0.02;
        t.tmrRellotge_Timer();
    }
    // Ticks until the newest crystal has landed and stopped releasing.
    void runUntilStopped() {
        for (int i = 0;
             i < 3000 && (t.world.solution.crystal.falling || t.world.solution.crystal.dissolving);
             ++i)
            tick();
        ASSERT_FALSE(t.world.solution.crystal.falling || t.world.solution.crystal.dissolving);
    }
    // Adds every crystal, each one once the previous one has stopped.
    void addAll() {
        while (t.world.solution.added < t.world.solution.max) {
            ASSERT_TRUE(enabled("DSAfegir")) << "crystal " << t.world.solution.added + 1;
            click("DSAfegir");
            runUntilStopped();
        }
    }
    int freeParticles() const {
        int n = 0;
        for (int i = 0; i < kDSCrystalSize * t.world.solution.max; ++i)
            n += !t.world.particles.Bound[i];
        return n;
    }
    // A point of the tray right of crystal k's left column, halfway back.
    Rgb trayUnder(int k) const {
        const float x = t.world.Crystals[k]->XB() + 4.5f * t.world.Diam + t.world.PerspX / 4;
        const float y = t.world.CrystalStartY - t.world.PerspY / 1.5f + t.world.PerspY / 4;
        return t.world.scene.picture.pixelAt(x, y);
    }
};

TEST(SaturatedTable, EveryWholeTemperatureShowsTheTableWithLeadingBlanks) {
    Window w;
    w.choose(3);
    for (const Row& row : kTable) {
        w.t.SetScrollTemp(row.t);
        SCOPED_TRACE(row.t);
        EXPECT_EQ(w.t.world.solution.temperature, row.t);
        EXPECT_EQ(w.t.ctl("txtTemp").text, std::to_string(row.t));
        EXPECT_EQ(w.t.ctl("frSolubilitat").text, "Solubilitat a  " + std::to_string(row.t) + " °C");
        for (int b = 0; b < 6; ++b) EXPECT_EQ(w.t.ctl(kBoxes[b]).text, std::string(" ") + row.v[b]);
        // Every mol box is its grams box over the molar mass, to one decimal.
        for (int salt = 1; salt <= 3; ++salt) {
            const double grams = num::Val(w.t.ctl(kBoxes[2 * salt - 2]).text);
            const double mol = num::Val(w.t.ctl(kBoxes[2 * salt - 1]).text);
            EXPECT_NEAR(mol, grams / kMolarMass[salt], 0.05 + 1e-9) << salt;
            EXPECT_EQ(World::MolText(grams / kMolarMass[salt]), w.t.ctl(kBoxes[2 * salt - 1]).text)
                << salt;
        }
    }
    // And back down: the table does not depend on the way the bar moved.
    w.t.SetScrollTemp(25);
    EXPECT_EQ(w.t.ctl("txtAmol").text, " 1.4");
    EXPECT_EQ(w.t.ctl("txtCg").text, " 368");
}

TEST(SaturatedTable, PotassiumNitrateChangesLawAbove40) {
    Window w;
    w.choose(3);
    w.t.SetScrollTemp(40);
    EXPECT_EQ(w.t.ctl("txtCg").text, " 630");
    EXPECT_EQ(w.t.ctl("txtCmol").text, " 6.2");
    EXPECT_FLOAT_EQ(w.t.world.solution.solubility, 6.2f / 15);
    w.t.SetScrollTemp(41);
    EXPECT_EQ(w.t.ctl("txtCg").text, " 656");
    EXPECT_EQ(w.t.ctl("txtCmol").text, " 6.5");
    EXPECT_NEAR(w.t.world.solution.solubility, (6.2 + 7.6 / 30) / 15, 1e-6);
}

TEST(SaturatedMenu, ChoosingASaltFillsTheFrameForTwentyDegreesAtOnce) {
    struct Case {
        int salt;
        const char* label;
        double mol20;
    } cases[] = {{1, "Sulfat de coure(II)", 320 / 249.69},
                 {2, "Clorur de sodi (sal comuna)", 6.2},
                 {3, "Nitrat de potassi", 2.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.salt);
        Window w;
        ASSERT_EQ(w.t.ctl("VScrollTemp").value, 20);
        EXPECT_FALSE(w.t.ctl("frSolubilitat").visible);
        w.choose(c.salt);
        EXPECT_EQ(w.t.world.solution.type, c.salt);
        EXPECT_EQ(w.t.ctl("lblDSTipus").text, c.label);
        EXPECT_EQ(w.t.world.solution.solubility, static_cast<float>(c.mol20 / 15));
        EXPECT_EQ(w.t.world.solution.temperature, 20);
        EXPECT_TRUE(w.t.ctl("frSolubilitat").visible);
        EXPECT_EQ(w.t.ctl("frSolubilitat").text, "Solubilitat a  20 °C");
        EXPECT_EQ(w.t.ctl("txtAg").text, " 320");
        EXPECT_EQ(w.t.ctl("txtCmol").text, " 2.8");
        EXPECT_EQ(w.t.ctl("lblPropietats").text, w.t.TextSaturated);

        EXPECT_FALSE(w.enabled("DSTipus"));
        EXPECT_FALSE(w.enabled("mnuMD"));
        EXPECT_TRUE(w.enabled("mnuEines"));
        EXPECT_FALSE(w.enabled("EinesPsolid"));
        EXPECT_TRUE(w.enabled("DSAfegir"));
        EXPECT_TRUE(w.enabled("DSTemp"));
        EXPECT_TRUE(w.enabled("mnuDSaturades"));
    }
}

TEST(SaturatedMenu, TheFrameIsWrittenFromTheTemperatureAlone) {
    Window byBar, byWorld;
    byBar.t.SetScrollTemp(35);
    byWorld.t.world.solution.temperature = 35;
    byWorld.t.ShowSolubilities();
    for (const char* n :
         {"txtTemp", "frSolubilitat", "txtAg", "txtAmol", "txtBg", "txtBmol", "txtCg", "txtCmol"}) {
        EXPECT_EQ(byWorld.t.ctl(n).text, byBar.t.ctl(n).text) << n;
        EXPECT_EQ(byWorld.t.ctl(n).accessibleName, byBar.t.ctl(n).accessibleName) << n;
    }
    EXPECT_EQ(byBar.t.ctl("txtCg").text, " 542");  // 542.5, half to even
    EXPECT_TRUE(byBar.t.world.happened.empty());   // the change showed what it set
}

TEST(SaturatedMenu, TheBarRunsItsHandlerOnlyOnAChange) {
    Window w;
    // No salt yet: the frame is written, the solubility is left alone.
    w.t.SetScrollTemp(30);
    EXPECT_EQ(w.t.ctl("frSolubilitat").text, "Solubilitat a  30 °C");
    EXPECT_EQ(w.t.ctl("txtAg").text, " 378");
    EXPECT_EQ(w.t.world.solution.solubility, 0.0f);

    w.t.ctl("frSolubilitat").text = "unchanged";
    w.t.SetScrollTemp(30);
    EXPECT_EQ(w.t.ctl("frSolubilitat").text, "unchanged");

    // A salt chosen while the bar reads another value brings it back to 20.
    w.choose(2);
    EXPECT_EQ(w.t.ctl("VScrollTemp").value, 20);
    EXPECT_EQ(w.t.ctl("frSolubilitat").text, "Solubilitat a  20 °C");
    EXPECT_EQ(w.t.ctl("txtTemp").text, "20");
}

TEST(SaturatedMenu, TemperatureShowsTheTemperatureControl) {
    Window w;
    w.choose(1);
    const char* names[] = {"lblTemp", "lblTempMin", "lblTempMax", "txtTemp", "VScrollTemp"};
    for (const char* n : names) EXPECT_FALSE(w.t.ctl(n).visible) << n;
    w.click("DSTemp");
    for (const char* n : names) EXPECT_TRUE(w.t.ctl(n).visible) << n;
}

TEST(SaturatedCrystals, ARowCentredOnTheVesselOnItsTray) {
    // Up to ten crystals: the experiment stays within slots 0..269.
    for (const int16_t n : {5, 10}) {
        SCOPED_TRACE(n);
        Window w(n);
        w.choose(1);
        const float d = w.t.world.Diam;
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            const CSolido& k = *w.t.world.Crystals[i];
            EXPECT_FLOAT_EQ(k.XB(), (w.t.world.VesselWidth - 6 * n * d) / 2 + 6 * d * i);
            EXPECT_EQ(k.YB(), w.t.world.CrystalStartY);
            EXPECT_EQ(k.ZB(), w.t.world.CrystalZ);
            EXPECT_EQ(w.trayUnder(i), kTrayFill);
        }
        EXPECT_FLOAT_EQ(w.t.world.Crystals[0]->XB() + 3 * n * d, w.t.world.VesselWidth / 2);
        for (int i = 0; i < kDSCrystalSize * n; ++i) {
            ASSERT_TRUE(w.t.world.scene.circles.exists(i)) << i;
            EXPECT_TRUE(w.t.world.scene.circles[i].visible) << i;
            EXPECT_TRUE(w.t.world.particles.Bound[i]) << i;
            EXPECT_EQ(w.t.world.scene.circles[i].fill, rgb(0, 160, 255));
            EXPECT_EQ(w.t.world.scene.circles[i].border, rgb(0, 0, 255));
            EXPECT_EQ(w.t.world.scene.circles[i].width, d);
        }
        EXPECT_FALSE(w.t.world.scene.circles.exists(kDSCrystalSize * n));
    }
}

TEST(SaturatedCrystals, TheTrayShrinksFromTheLeftAndGoesWithTheLastCrystal) {
    Window w(4);
    w.choose(2);
    for (int added = 1; added <= 4; ++added) {
        w.click("DSAfegir");
        ASSERT_EQ(w.t.world.solution.added, added);
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(testing::Message() << added << " added, crystal " << k);
            if (k < added)
                EXPECT_EQ(w.trayUnder(k), kBack);
            else
                EXPECT_EQ(w.trayUnder(k), kTrayFill);
        }
        w.t.world.solution.crystal.falling = false;  // this test looks only at the tray
    }
    // Nothing of the tray is left: no outline pixel along its band.
    const float y = w.t.world.CrystalStartY - w.t.world.PerspY / 1.5f;
    for (float x = w.t.world.Crystals[0]->XB();
         x < w.t.world.Crystals[3]->XB() + 12 * w.t.world.Diam; x += 15)
        for (float dy = 0; dy <= w.t.world.PerspY / 2; dy += 15) {
            const Rgb c = w.t.world.scene.picture.pixelAt(x, y + dy);
            ASSERT_NE(c, kTrayFill);
            ASSERT_NE(c, kTrayOutline);
        }
}

// The bar stays usable with salt in; "Temperatura" only shows it before.
TEST(SaturatedCrystals, AddingSaltLeavesTheBarUsable) {
    Window w(5);
    w.choose(3);
    w.click("DSTemp");
    w.t.SetScrollTemp(70);
    w.click("DSAfegir");
    EXPECT_TRUE(w.t.world.solution.crystal.falling);
    EXPECT_EQ(w.t.world.solution.added, 1);
    EXPECT_TRUE(w.t.ctl("VScrollTemp").enabled);
    EXPECT_FALSE(w.t.ctl("txtTemp").enabled);
    for (const char* item : {"DSAfegir", "DSTemp", "mnuEines", "AccionsAgitar"})
        EXPECT_FALSE(w.enabled(item)) << item;
    EXPECT_EQ(w.t.world.solution.temperature, 70);
}

// How many particles end dissolved when every crystal is added, one after the
// other; the rest stay on the floor.
TEST(SaturatedDissolution, TheLimitDecidesHowManyParticlesDissolve) {
    struct Case {
        int salt, temp;
        int16_t dsMax;
        int dissolved;
    } cases[] = {
        {1, 20, 5, 12},  {2, 20, 5, 56},  {3, 20, 5, 26},  {1, 70, 5, 27},
        {2, 70, 5, 60},  {3, 70, 5, 125}, {1, 20, 4, 10},  {1, 20, 9, 21},
        {1, 20, 10, 24}, {3, 70, 4, 100}, {3, 70, 9, 224}, {3, 70, 10, 249},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "salt " << c.salt << " at " << c.temp << ", " << c.dsMax << " crystals");
        Window w(c.dsMax);
        w.choose(c.salt);
        w.t.SetScrollTemp(c.temp);
        w.addAll();
        EXPECT_EQ(w.t.world.solution.crystal.dissolved, c.dissolved);
        EXPECT_EQ(w.freeParticles(), c.dissolved);
        // Those that stayed are whole crystals or what is left of one, on the floor.
        const float surface = w.t.world.VesselTopY + w.t.world.HeadSpace + w.t.world.PerspY;
        int onFloor = 0;
        for (int i = 0; i < kDSCrystalSize * c.dsMax; ++i)
            if (w.t.world.particles.Bound[i]) {
                ++onFloor;
                EXPECT_GT(w.t.world.particles.PosY[i], surface) << i;
            }
        EXPECT_EQ(onFloor, kDSCrystalSize * c.dsMax - c.dissolved);
        // The released slots are listed once each, in release order.
        std::vector<int> seen(401, 0);
        for (int k = 0; k < c.dissolved; ++k) {
            const int p = w.t.world.solution.crystal.freed[k];
            EXPECT_FALSE(w.t.world.particles.Bound[p]);
            EXPECT_EQ(++seen[p], 1) << p;
        }
        EXPECT_FALSE(w.enabled("DSAfegir"));  // the last crystal enables nothing
    }
}

TEST(SaturatedDissolution, ACrystalAddedToASaturatedSolutionStaysWhole) {
    Window w(5);
    w.choose(1);  // copper sulphate at 20: the first crystal keeps 15 particles
    w.click("DSAfegir");
    w.runUntilStopped();
    EXPECT_EQ(w.t.world.solution.crystal.dissolved, 12);
    EXPECT_EQ(w.freeParticles(), 12);
    ASSERT_TRUE(w.enabled("DSAfegir"));

    w.click("DSAfegir");
    EXPECT_FALSE(w.enabled("DSAfegir"));
    for (int n = 0; n < 1000 && w.t.world.solution.crystal.falling; ++n) w.tick();
    ASSERT_FALSE(w.t.world.solution.crystal.falling);
    // The landing tick already found the solution saturated.
    EXPECT_FALSE(w.t.world.solution.crystal.dissolving);
    EXPECT_TRUE(w.enabled("DSAfegir"));
    EXPECT_EQ(w.t.world.solution.crystal.dissolved, 12);
    EXPECT_EQ(w.t.world.solution.crystal.y, w.t.world.CrystalStartY);
    std::vector<float> x, y;
    for (int i = kSecond; i < kThird; ++i) {
        EXPECT_TRUE(w.t.world.particles.Bound[i]) << i;
        x.push_back(w.t.world.particles.PosX[i]);
        y.push_back(w.t.world.particles.PosY[i]);
    }
    for (int n = 0; n < 50; ++n) w.tick();
    for (int i = kSecond; i < kThird; ++i) {
        EXPECT_EQ(w.t.world.particles.PosX[i], x[i - kSecond]) << i;
        EXPECT_EQ(w.t.world.particles.PosY[i], y[i - kSecond]) << i;
    }
    EXPECT_EQ(w.t.world.solution.crystal.dissolved, 12);
}

TEST(SaturatedDissolution, AfterAddingTheLimitKeepsTheTemperatureChosenBefore) {
    Window w(5);
    w.choose(3);
    w.click("DSTemp");
    w.t.SetScrollTemp(70);
    w.click("DSAfegir");
    EXPECT_TRUE(w.t.ctl("VScrollTemp").enabled);
    w.runUntilStopped();
    w.addAll();
    EXPECT_EQ(w.t.world.solution.crystal.dissolved, 125);
    EXPECT_EQ(w.t.world.solution.temperature, 70);
    EXPECT_TRUE(w.t.ctl("VScrollTemp").enabled);
}

// Stirring until it ends; the clock moves 20 ms per tick.
void StirToTheEnd(Window& w) {
    w.click("AccionsAgitar");
    EXPECT_FALSE(w.enabled("DSAfegir"));
    for (int n = 0; n < 1000 && w.t.world.StirState != kStirEnded; ++n) {
        EXPECT_FALSE(w.enabled("DSAfegir"));
        w.tick();
    }
    ASSERT_EQ(w.t.world.StirState, kStirEnded);
}

TEST(SaturatedStirring, DissolvedSlotsMoveAndTheRestSinksToTheFloor) {
    Window w(5);
    w.choose(1);
    for (int k = 0; k < 2; ++k) {
        w.click("DSAfegir");
        w.runUntilStopped();
    }
    ASSERT_EQ(w.t.world.solution.crystal.dissolved, 12);
    StirToTheEnd(w);
    EXPECT_TRUE(w.enabled("DSAfegir"));  // three crystals still wait
    for (int h = 0; h < 12; ++h) {
        EXPECT_FALSE(w.t.world.particles.Bound[h]) << h;
        EXPECT_EQ(w.t.world.solution.crystal.freed[h], h);
    }
    // The other 42 slots of the two crystals sink half a diameter a tick.
    const float d = w.t.world.Diam;
    const float line =
        w.t.world.VesselTopY + w.t.world.HeadSpace + w.t.world.PerspY + w.t.world.LiquidHeight - d;
    for (int n = 0; n < 400; ++n) {
        std::vector<float> before(w.t.world.particles.PosY + 12, w.t.world.particles.PosY + kThird);
        w.tick();
        for (int i = 12; i < kThird; ++i) {
            const float was = before[i - 12];
            if (was < line)
                ASSERT_EQ(w.t.world.particles.PosY[i], was + d / 2) << i;
            else
                ASSERT_EQ(w.t.world.particles.PosY[i], was) << i;
        }
    }
    for (int i = 12; i < kThird; ++i) {
        EXPECT_GE(w.t.world.particles.PosY[i], line - 0.01f) << i;
        EXPECT_LT(w.t.world.particles.PosY[i], line + d / 2) << i;
    }
    // The next crystal can still go in.
    w.click("DSAfegir");
    w.runUntilStopped();
    EXPECT_EQ(w.t.world.solution.crystal.dissolved, 12);
}

// A stirring that ends while the crystal on the floor still releases: the
// pupil stirs, freezes the picture past the five seconds, lets it run one
// tick, freezes again and tries to add the next crystal.
TEST(SaturatedStirring, ACrystalCannotGoInWhileThePreviousOneStillReleases) {
    Window w(5);
    w.choose(3);  // potassium nitrate at 70: far from saturated
    w.click("DSTemp");
    w.t.SetScrollTemp(70);
    w.t.onMenu("DSAfegir");
    for (int n = 0; n < 1000 && w.t.world.solution.crystal.falling; ++n) w.tick();
    ASSERT_TRUE(w.t.world.solution.crystal.dissolving);
    for (int n = 0; n < 3; ++n) w.tick();
    ASSERT_EQ(w.t.world.solution.crystal.dissolved, 4);

    // The crystals that wait on the tray, as they stand.
    const int end = kDSCrystalSize * w.t.world.solution.max;
    std::vector<float> x(w.t.world.particles.PosX + kSecond, w.t.world.particles.PosX + end),
        y(w.t.world.particles.PosY + kSecond, w.t.world.particles.PosY + end);
    auto trayIntact = [&] {
        for (int i = kSecond; i < end; ++i)
            if (!w.t.world.particles.Bound[i] || w.t.world.particles.PosX[i] != x[i - kSecond] ||
                w.t.world.particles.PosY[i] != y[i - kSecond])
                return false;
        return true;
    };

    w.t.onMenu("AccionsAgitar");
    w.tick();  // the first stirring tick reads the clock
    w.t.onMenu("AccionsCongelar");
    ASSERT_FALSE(w.t.tmrRellotge.enabled);
    w.port.now += 6;
    w.port.sinceStart += 6;
    w.t.onMenu("AccionsCongelar");
    w.tick();
    ASSERT_EQ(w.t.world.StirState, kStirEnded);
    ASSERT_TRUE(w.t.world.solution.crystal.dissolving);
    EXPECT_FALSE(w.enabled("DSAfegir"));
    // The lowest slots stand for the dissolved particles, the rest for the solid.
    EXPECT_EQ(w.freeParticles(), w.t.world.solution.crystal.dissolved);
    w.t.onMenu("AccionsCongelar");
    w.t.onMenu("DSAfegir");
    EXPECT_EQ(w.t.world.solution.added, 1);
    EXPECT_FALSE(w.t.world.solution.crystal.falling);
    w.t.onMenu("AccionsCongelar");

    // The release runs on to the crystal's last particle; only then may the
    // next one go in.
    int ticks = 0;
    for (; ticks < 100 && w.t.world.solution.crystal.dissolving; ++ticks) {
        ASSERT_FALSE(w.enabled("DSAfegir")) << ticks;
        w.tick();
        ASSERT_TRUE(trayIntact()) << ticks;
    }
    ASSERT_FALSE(w.t.world.solution.crystal.dissolving);
    EXPECT_EQ(w.t.world.solution.crystal.dissolved, kDSCrystalSize);
    EXPECT_TRUE(w.enabled("DSAfegir"));
    // Every particle of the first crystal is out and moves, each listed once.
    std::vector<int> released(w.t.world.solution.crystal.freed,
                              w.t.world.solution.crystal.freed + kDSCrystalSize);
    std::sort(released.begin(), released.end());
    for (int i = 0; i < kDSCrystalSize; ++i) EXPECT_EQ(released[i], i);
    EXPECT_EQ(w.freeParticles(), kDSCrystalSize);

    // The next crystal falls whole, lands and gives away its own particles,
    // one per tick from the landing tick on, in the order fixed at landing.
    w.t.onMenu("DSAfegir");
    ASSERT_EQ(w.t.world.solution.added, 2);
    x.assign(w.t.world.particles.PosX + kThird, w.t.world.particles.PosX + end);
    y.assign(w.t.world.particles.PosY + kThird, w.t.world.particles.PosY + end);
    for (ticks = 0; ticks < 1000 && w.t.world.solution.crystal.falling; ++ticks) {
        ASSERT_FALSE(w.enabled("DSAfegir")) << ticks;
        ASSERT_EQ(w.t.world.solution.crystal.dissolved, kDSCrystalSize) << ticks;
        w.tick();
    }
    ASSERT_TRUE(w.t.world.solution.crystal.dissolving);
    std::vector<int> order(w.t.world.solution.crystal.order + kSecond,
                           w.t.world.solution.crystal.order + kThird);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < kDSCrystalSize; ++i) ASSERT_EQ(sorted[i], kSecond + i);
    for (int k = kSecond; k < kThird; ++k) {
        ASSERT_EQ(w.t.world.solution.crystal.dissolved, k + 1);
        EXPECT_EQ(w.t.world.solution.crystal.freed[k], order[k - kSecond]);
        EXPECT_FALSE(w.t.world.particles.Bound[order[k - kSecond]]);
        EXPECT_FALSE(w.enabled("DSAfegir"));
        w.tick();
    }
    EXPECT_FALSE(w.t.world.solution.crystal.dissolving);
    EXPECT_EQ(w.t.world.solution.crystal.dissolved, 2 * kDSCrystalSize);
    EXPECT_TRUE(w.enabled("DSAfegir"));
    for (int i = kThird; i < end; ++i) {
        EXPECT_TRUE(w.t.world.particles.Bound[i]) << i;
        EXPECT_EQ(w.t.world.particles.PosX[i], x[i - kThird]) << i;
        EXPECT_EQ(w.t.world.particles.PosY[i], y[i - kThird]) << i;
    }
}

// The settling after a stirring takes the particles the stirring threw
// about; a crystal added later lands and stays whole beside them.
TEST(SaturatedStirring, ACrystalAddedAfterAStirringKeepsItsShapeOnTheFloor) {
    Window w(5);
    w.choose(1);  // copper sulphate at 20: 15 particles stay undissolved
    w.click("DSAfegir");
    w.runUntilStopped();
    StirToTheEnd(w);
    ASSERT_TRUE(w.enabled("DSAfegir"));

    const float d = w.t.world.Diam;
    const float line =
        w.t.world.VesselTopY + w.t.world.HeadSpace + w.t.world.PerspY + w.t.world.LiquidHeight - d;
    std::vector<float> stirredY(w.t.world.particles.PosY + 12,
                                w.t.world.particles.PosY + kDSCrystalSize);
    w.click("DSAfegir");
    // Through the fall the crystal is drawn by its fall step alone: three
    // rows one lattice spacing apart (the falling lattice is 5 % compact).
    const float spacing = num::F(num::F(d * 1.9 / 2) * 1.9 / 2);
    int ticks = 0;
    for (; ticks < 1000 && w.t.world.solution.crystal.falling; ++ticks) {
        w.tick();
        if (!w.t.world.solution.crystal.falling) break;
        const float bottom = w.t.world.Crystals[1]->YB();
        for (int i = kSecond; i < kThird; ++i) {
            const int row = (i - kSecond) / kDSCrystalEdge % kDSCrystalEdge;
            ASSERT_NEAR(w.t.world.particles.PosY[i], bottom - row * spacing, 0.5f)
                << "tick " << ticks << " slot " << i;
        }
    }
    ASSERT_FALSE(w.t.world.solution.crystal.falling);
    ASSERT_FALSE(w.t.world.solution.crystal.dissolving);  // saturated: nothing of it dissolves

    std::vector<float> x(w.t.world.particles.PosX + kSecond, w.t.world.particles.PosX + kThird),
        y(w.t.world.particles.PosY + kSecond, w.t.world.particles.PosY + kThird),
        z(w.t.world.particles.PosZ + kSecond, w.t.world.particles.PosZ + kThird);
    for (int n = 0; n < 400; ++n) w.tick();
    for (int i = kSecond; i < kThird; ++i) {
        EXPECT_TRUE(w.t.world.particles.Bound[i]) << i;
        EXPECT_EQ(w.t.world.particles.PosX[i], x[i - kSecond]) << i;
        EXPECT_EQ(w.t.world.particles.PosY[i], y[i - kSecond]) << i;
        EXPECT_EQ(w.t.world.particles.PosZ[i], z[i - kSecond]) << i;
    }
    // Meanwhile the stirred particles that did not dissolve reached the floor.
    for (int i = 12; i < kDSCrystalSize; ++i) {
        EXPECT_LT(stirredY[i - 12], line) << i;  // the stirring left them in the liquid
        EXPECT_GE(w.t.world.particles.PosY[i], line - 0.01f) << i;
        EXPECT_LT(w.t.world.particles.PosY[i], line + d / 2) << i;
    }
}

TEST(SaturatedStirring, AfterTheLastCrystalStirringEnablesNothing) {
    Window w(4);
    w.choose(2);
    w.addAll();
    StirToTheEnd(w);
    EXPECT_FALSE(w.enabled("DSAfegir"));
}

}  // namespace
