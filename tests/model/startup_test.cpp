// Start-up of the model program: the calibration rules for Edge and
// NumBudget, the load of the main window, the fixed layout and its scaling.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fake_platform.h"
#include "model/texts.h"
#include "model/tulvenes.h"

namespace {

// Fixture that each test builds afresh, so no state passes from one case to the next. The port and
// the random source are declared before the core because members are constructed in declaration
// order and the core's constructor takes both. The fixed seed 7 makes runs repeatable.
struct Model {
    FakePlatform port;
    Random rnd{7};
    Tulvenes core{port, rnd};

    /// The start-up tick (screen width in twips, second field of the file)
    /// followed by the load of the main window.
    void start(std::optional<std::string> field, double widthTwips = 15360,
               double heightTwips = 11520) {
        // Screen scale first, then the count, then the load: the checks in the tests read the
        // state left after all three, so a new start helper has to keep this sequence. The default
        // 15360 by 11520 twips is the scale-1 screen, 1024 by 768 pixels at 15 twips each.
        core.ApplyScreenScale(widthTwips, heightTwips);
        core.world.ApplyCalibration(field);
        core.Load();
    }
    /// The same with the calibration file the port holds.
    void startFromPort() {
        core.ApplyScreenScale(15360, 11520);
        // Takes the text from port.calibration instead of an argument, so a test must set that
        // member before calling this helper.
        core.world.ReadCalibration();
        core.Load();
    }
};

// One calibration input and the values it must lead to. An empty optional means there is no second
// field at all, which is a different input from an empty string.
struct CalibrationCase {
    std::optional<std::string> field;
    int edge, budget, dsMax;
};

// Runs a whole start-up for one field and checks the derived values too: EdgeCubed must be the
// cube of Edge, and NumCrystal must equal it after the load. For "128" that is Edge 5 and 125
// particles. The text in what labels a failure, since many cases share these lines.
void expectCalibration(const CalibrationCase& c, const std::string& what) {
    Model m;
    m.start(c.field);
    EXPECT_EQ(m.core.world.Edge, c.edge) << what;
    EXPECT_EQ(m.core.world.NumBudget, c.budget) << what;
    EXPECT_EQ(m.core.world.solution.max, c.dsMax) << what;
    EXPECT_EQ(m.core.world.EdgeCubed, c.edge * c.edge * c.edge) << what;
    EXPECT_EQ(m.core.world.NumCrystal, m.core.world.EdgeCubed) << what;
}

}  // namespace

// The count's cube root, rounded, gives Edge, and twice the count gives NumBudget. A root below 4,
// or a field that yields no usable count, falls back to 4 and 128; a root above 5 is held at 5
// with a budget of 250. The row of crystals is the budget over 27, rounded and capped at 10: "100"
// gives 200, and 200/27 = 7.4 becomes 7.
TEST(Calibration, SecondFieldGivesEdgeAndBudget) {
    const CalibrationCase cases[] = {
        {"128", 5, 256, 9},   // half is 128, cube root 5.04
        {"16", 4, 128, 5},    // cube root 2.52 rounds to 3: below 4
        {"200", 5, 250, 9},   // cube root 5.85 rounds to 6: above 5
        {"166", 5, 332, 10},  // 332/27 = 12.3, at most 10 crystals
        {"07", 4, 128, 5},    // what a first line "0,07" leaves
        {"100", 5, 200, 7},        {"50", 4, 100, 4},
        {std::nullopt, 4, 128, 5},                         // no file, one line only
        {"", 4, 128, 5},           {"abc", 4, 128, 5},     // non-numeric
        {"-50", 4, 128, 5},                                // negative: no cube root
        {"-1e9", 4, 128, 5},       {"20000", 4, 128, 5},   // 40000 overflows a 16-bit count
        {"16384", 4, 128, 5},                              // 32768, just beyond
        {"1e400", 4, 128, 5},      {"125.4x", 5, 251, 9},  // the numeric prefix counts
    };
    // Quotes around the field let an empty string show up in a failure message and keep it apart
    // from "none", the case without a field.
    for (const auto& c : cases) expectCalibration(c, c.field ? "\"" + *c.field + "\"" : "none");
}

TEST(Calibration, EveryCountTheLauncherWrites) {
    // Count -> Edge, NumBudget, the row of crystals for 50, 60, ..., 400.
    for (int count = 50; count <= 400; count += 10) {
        // Starts from the middle range, Edge 5 and twice the count; the lines below correct both
        // ends of the range. The 0 for dsMax is a placeholder that the switch replaces on each of
        // its branches.
        CalibrationCase c{std::to_string(count), 5, 2 * count, 0};
        // The cube root of 90 is 4.48 and rounds to 4, while that of 100 is 4.64 and rounds to 5.
        // The change lies at 4.5 cubed, about 91.1.
        if (count <= 90) c.edge = 4;
        // From 170 on the cube root rounds to 6 (5.54 for 170), so Edge stays 5 and the budget is
        // fixed at 250. The change lies at 5.5 cubed, about 166.4.
        if (count >= 170) c.budget = 250;
        // Expected rows are twice the count over 27, rounded: 50 gives 3.7 and so 4, 60 gives 4.4
        // and also 4, 90 gives 6.7 and 100 gives 7.4, both 7.
        switch (count) {
            case 50:
            case 60:
                c.dsMax = 4;
                break;
            case 70:
                c.dsMax = 5;
                break;
            case 80:
                c.dsMax = 6;
                break;
            case 90:
            case 100:
                c.dsMax = 7;
                break;
            case 110:
                c.dsMax = 8;
                break;
            case 120:
                c.dsMax = 9;
                break;
            default:
                // From 130 to 160 the quotient is 9.6 or more, so it rounds to 10 or is capped
                // there. Above that the fixed budget of 250 gives 250/27 = 9.3, so the row drops
                // back to 9.
                c.dsMax = count <= 160 ? 10 : 9;
        }
        expectCalibration(c, "count " + std::to_string(count));
    }
}

TEST(Calibration, WhateverTheFileHoldsGivesTheDefaults) {
    // Read through the port: text that gives no count, or no file at all (a
    // folder at the path reads as none).
    std::string binary;
    // As 73 is odd, the low byte runs through all 256 values before repeating, so the text holds
    // zero bytes and line breaks as well as digits. The 4096 bytes make 16 such rounds.
    for (int i = 0; i < 4096; ++i) binary += char((i * 73 + 11) & 0xff);
    // The "digits" text has over three million nines in its second line, far beyond any count. In
    // "comma" the comma already ends the first field, so the second is "07" and the 128 on the
    // next line is not used; the cube root of 7 rounds to 2, below the limit of 4.
    const struct {
        const char* name;
        std::optional<std::string> text;
    } cases[] = {
        {"empty", ""},
        {"binary", binary},
        {"digits", " .07\r\n" + std::string(3 << 20, '9') + "\r\n"},
        {"oneline", " .07\r\n"},
        {"comma", "0,07\r\n 128\r\n"},
        {"missing", std::nullopt},
    };
    for (const auto& c : cases) {
        Model m;
        // Has to be set before the start, which reads it. An empty optional stands for a missing
        // file, an empty string for a file without content.
        m.port.calibration = c.text;
        m.startFromPort();
        EXPECT_EQ(m.core.world.Edge, 4) << c.name;
        EXPECT_EQ(m.core.world.NumBudget, 128) << c.name;
    }
    // And what the launcher writes gives its count.
    Model m;
    // The leading spaces and the line ends must not disturb the reading: the count is 100, whose
    // cube root 4.64 rounds to 5, and the budget is twice the count.
    m.port.calibration = " .07\r\n 100\r\n";
    m.startFromPort();
    EXPECT_EQ(m.core.world.Edge, 5);
    EXPECT_EQ(m.core.world.NumBudget, 200);
}

TEST(Load, StateAfterTheLoad) {
    Model m;
    m.start(std::string("100"));
    Tulvenes& t = m.core;
    EXPECT_EQ(t.caption, texts::kMainCaption);
    EXPECT_TRUE(t.maximized);
    // The mask keeps the 24 colour bits, so whatever the top byte holds does not affect the
    // comparison.
    EXPECT_EQ(t.back & 0xffffff, rgb(220, 255, 255) & 0xffffffu);
    EXPECT_FALSE(t.world.scene.circles[0].visible);
    EXPECT_FALSE(t.ctl("shpCara").visible);
    EXPECT_EQ(t.TextIntro, texts::kTextIntro);
    EXPECT_EQ(t.TextMixtures, texts::kTextMixtures);
    EXPECT_EQ(t.TextSaturated, texts::kTextSaturated);
    EXPECT_EQ(t.ctl("lblPropietats").text, t.TextIntro);
    EXPECT_EQ(t.world.BackB, 200);
    EXPECT_EQ(t.world.LiquidB, 200);
    EXPECT_EQ(t.world.SurfaceR, 170);
    EXPECT_FLOAT_EQ(t.world.DiamRef, 64);
    EXPECT_FLOAT_EQ(t.world.DiamSet, 64);
    EXPECT_FLOAT_EQ(t.world.Diam, 64);
    EXPECT_FLOAT_EQ(t.world.Diam1, t.world.Diam * 1.2f);  // both solids start insoluble
    EXPECT_FLOAT_EQ(t.world.Diam2, t.world.Diam * 1.2f);
    EXPECT_FLOAT_EQ(t.world.MarginUnit, 10);
    EXPECT_FLOAT_EQ(t.world.TempFactor, 1);
    EXPECT_FLOAT_EQ(t.world.StepFactor, 1);
    // The count of 100 chosen at the start gives Edge 5, and 5 cubed is 125; another count here
    // would change this expectation.
    EXPECT_EQ(t.world.EdgeCubed, 125);
    EXPECT_EQ(t.world.solution.type, 0);
    EXPECT_EQ(t.world.solution.temperature, 20);
    EXPECT_EQ(t.ctl("VScrollTemp").value, 20);
    // The load changes this interval: as designed it is 1, which DesignPlacesAndLooks checks on a
    // model that has not been loaded.
    EXPECT_EQ(t.tmrRellotge.interval, 20);
    EXPECT_TRUE(t.tmrRellotge.enabled);
    EXPECT_FALSE(t.Crono.enabled);
    EXPECT_EQ(t.world.Soluble1, kInsoluble);
    EXPECT_EQ(t.world.Soluble2, kInsoluble);
    EXPECT_FALSE(t.menu("mnuEines").enabled);
    EXPECT_TRUE(t.ctl("Caja").visible);
    for (const char* hidden : {"frSolubilitat", "lblTemp", "lblTempMin", "lblTempMax", "txtTemp",
                               "VScrollTemp", "picCrono"})
        EXPECT_FALSE(t.ctl(hidden).visible) << hidden;
    // The load clears this label, whatever text the design gives it.
    EXPECT_EQ(t.ctl("lblDSTipus").text, "");
    // The same height as CrystalStartY at scale 1, the place from which both solids start.
    EXPECT_FLOAT_EQ(t.world.Solid1.y, 1500);
    EXPECT_FLOAT_EQ(t.world.Solid2.y, 1500);
    // Nothing of the running experiments.
    EXPECT_FALSE(t.world.Solid1.falling || t.world.Solid2.falling ||
                 t.world.solution.crystal.falling || t.world.Solid1.dissolving ||
                 t.world.Solid2.dissolving);
    EXPECT_EQ(t.world.solution.added, 0);
    EXPECT_EQ(
        t.world.Solid1.dissolved + t.world.Solid2.dissolved + t.world.solution.crystal.dissolved,
        0);
}

// Checks the controls as the constructor leaves them. No start helper may be called here, because
// the load moves, recolours and hides some of them: Caja goes from 1320, 120 to 1000, 200.
TEST(Load, DesignPlacesAndLooks) {
    Model m;  // as designed, before the load
    struct Row {
        const char* name;
        ControlKind kind;
        // An empty name means the control has no container, and the order check below is then
        // skipped.
        const char* container;
        float left, top, width, height;
        const char* text;
        float fontSize;
    };
    const Row rows[] = {
        {"Caja", ControlKind::PictureBox, "", 1320, 120, 6615, 6975, "", 8.25f},
        {"shpCara", ControlKind::Shape, "Caja", 0, 0, 375, 2415, "", 8.25f},
        {"lblDSTipus", ControlKind::Label, "Caja", 1110, 6600, 3090, 240, texts::kLblDSTipus,
         9.75f},
        {"picCrono", ControlKind::PictureBox, "", 6120, 3960, 3015, 1455, "", 8.25f},
        {"frSolubilitat", ControlKind::Frame, "", 8040, 840, 5775, 2655, "Solubilitat:", 9.75f},
        {"VScrollTemp", ControlKind::VScrollBar, "", 9840, 3960, 375, 2655, "", 8.25f},
        {"txtTemp", ControlKind::TextBox, "", 10440, 4920, 855, 315, "", 9.75f},
        {"lblTempMax", ControlKind::Label, "", 10320, 3960, 1335, 495, "Temperatura màxima", 9.75f},
        {"lblTempMin", ControlKind::Label, "", 10320, 6120, 1335, 495, "Temperatura mínima", 9.75f},
        {"lblTemp", ControlKind::Label, "", 11355, 4920, 210, 240, "°C", 9.75f},
        {"lblPropietats", ControlKind::Label, "", 8160, 5880, 3615, 2655, "Propietats", 12},
        {"lblA", ControlKind::Label, "frSolubilitat", 240, 1080, 1620, 360,
         "Sulfat de coure(II):", 9.75f},
        {"lblB", ControlKind::Label, "frSolubilitat", 240, 1560, 1620, 360,
         "Clorur de sodi:", 9.75f},
        {"lblC", ControlKind::Label, "frSolubilitat", 240, 2040, 1620, 360,
         "Nitrat de potassi:", 9.75f},
        {"lblg", ControlKind::Label, "frSolubilitat", 2160, 360, 1170, 600, "g per litre d'aigua",
         9.75f},
        {"lblmol", ControlKind::Label, "frSolubilitat", 4125, 360, 1170, 600,
         "mol per litre d'aigua", 9.75f},
        {"txtAg", ControlKind::TextBox, "frSolubilitat", 1920, 1080, 1695, 375, "", 9.75f},
        {"txtBg", ControlKind::TextBox, "frSolubilitat", 1920, 1560, 1695, 375, "", 9.75f},
        {"txtCg", ControlKind::TextBox, "frSolubilitat", 1920, 2040, 1695, 375, "", 9.75f},
        {"txtAmol", ControlKind::TextBox, "frSolubilitat", 3840, 1080, 1695, 375, "", 9.75f},
        {"txtBmol", ControlKind::TextBox, "frSolubilitat", 3840, 1560, 1695, 375, "", 9.75f},
        {"txtCmol", ControlKind::TextBox, "frSolubilitat", 3840, 2040, 1695, 375, "", 9.75f},
    };
    for (const Row& r : rows) {
        // An assertion rather than an expectation: it ends the test when a name is missing, since
        // the lookup on the next line needs the control to exist.
        ASSERT_TRUE(m.core.controls.has(r.name)) << r.name;
        const Control& c = m.core.ctl(r.name);
        EXPECT_EQ(c.kind, r.kind) << r.name;
        EXPECT_EQ(c.container, r.container) << r.name;
        // Exact comparison works for these floats because whole twips and sizes such as 8.25 and
        // 9.75 have exact binary values.
        EXPECT_EQ(c.left, r.left) << r.name;
        EXPECT_EQ(c.top, r.top) << r.name;
        EXPECT_EQ(c.width, r.width) << r.name;
        EXPECT_EQ(c.height, r.height) << r.name;
        EXPECT_EQ(c.text, r.text) << r.name;
        EXPECT_EQ(c.fontSize, r.fontSize) << r.name;
        // A control's container comes before it, so windows can build in order.
        if (*r.container) {
            // Both indexes refer to controls known to exist: the containers Caja and frSolubilitat
            // have rows of their own earlier in the table and have passed the assertion by now.
            // The zeros are just starting values.
            size_t ci = 0, ki = 0;
            const auto& all = m.core.controls.all();
            for (size_t i = 0; i < all.size(); ++i) {
                if (all[i].name == r.container) ci = i;
                if (all[i].name == r.name) ki = i;
            }
            EXPECT_LT(ci, ki) << r.name;
        }
    }
    const Tulvenes& t = m.core;
    EXPECT_EQ(t.ctl("Caja").back, rgb(192, 255, 255));
    EXPECT_EQ(t.ctl("picCrono").back, rgb(255, 255, 192));
    EXPECT_EQ(t.ctl("lblPropietats").back, rgb(255, 255, 192));
    EXPECT_EQ(t.ctl("lblPropietats").fore, rgb(0, 0, 192));
    EXPECT_EQ(t.ctl("lblPropietats").font, "Arial");
    EXPECT_TRUE(t.ctl("lblPropietats").bold && t.ctl("lblPropietats").italic);
    EXPECT_EQ(t.ctl("lblDSTipus").fore, rgb(0, 0, 192));
    EXPECT_TRUE(t.ctl("lblDSTipus").bold && t.ctl("lblDSTipus").autoSize);
    EXPECT_EQ(t.ctl("lblTempMax").fore, rgb(255, 0, 0));
    EXPECT_EQ(t.ctl("lblTempMin").fore, rgb(0, 0, 255));
    EXPECT_EQ(t.ctl("lblTemp").fore, rgb(64, 0, 64));
    EXPECT_FALSE(t.ctl("txtTemp").enabled);
    EXPECT_EQ(t.ctl("txtTemp").align, Align::Right);
    EXPECT_EQ(t.ctl("txtCmol").align, Align::Right);
    EXPECT_EQ(t.ctl("lblg").align, Align::Center);
    // The minimum is larger than the maximum on purpose of the layout: the top end of the bar
    // stands for 70 and the bottom for 20. The labels agree, with lblTempMax at the bar's top,
    // 3960, and lblTempMin ending at 6120 + 495 = 6615, the bar's lower end.
    EXPECT_EQ(t.ctl("VScrollTemp").min, 70);
    EXPECT_EQ(t.ctl("VScrollTemp").max, 20);
    EXPECT_EQ(t.ctl("VScrollTemp").value, 20);
    EXPECT_EQ(t.ctl("lblA").font, "MS Sans Serif");
    EXPECT_EQ(t.tmrRellotge.interval, 1);
    EXPECT_TRUE(t.tmrRellotge.enabled);
    EXPECT_EQ(t.Crono.interval, 100);
    EXPECT_FALSE(t.Crono.enabled);
    const Shape& c0 = t.world.scene.circles[0];
    EXPECT_EQ(c0.left, 960);
    EXPECT_EQ(c0.top, 4680);
    EXPECT_EQ(c0.width, 255);
    EXPECT_EQ(c0.height, 255);
    EXPECT_EQ(c0.fill & 0xffffffu, rgb(0, 0, 255) & 0xffffffu);
}

namespace {

// One control of each kind: scale-1 place (left, top, width, height) and
// font size (0: its font is not scaled).
struct LayoutRow {
    const char* name;
    float left, top, width, height, fontSize;
};
// Mixes controls the load moves with controls it leaves in place. frSolubilitat goes from 8040,
// 840 to 9000, 1000 and its font from 9.75 to 13, while VScrollTemp and lblA keep their design
// values. Children are placed relative to their container and scale by the same factor.
const LayoutRow kLayout[] = {
    {"lblPropietats", 10450, 7000, 4630, 3400, 13},  // label
    {"frSolubilitat", 9000, 1000, 5775, 2655, 13},   // frame
    {"txtTemp", 10440, 4920, 500, 315, 10},          // text box
    {"picCrono", 11900, 4500, 3000, 1500, 0},        // picture box
    {"VScrollTemp", 9840, 3960, 375, 2655, 0},       // scroll bar
    {"lblDSTipus", 5500, 9400, 1335, 495, 12},       // label inside Caja
    {"lblA", 240, 1080, 1620, 360, 9.75f},           // label inside the frame
    {"txtCmol", 3840, 2040, 1695, 375, 9.75f},       // text box inside the frame
};

}  // namespace

TEST(Layout, LayoutAndScaling) {
    // The three 4:3 screens the layout was made for, and others: the factor
    // is the one that fits both the width and the height.
    struct Screen {
        double width, height;  // twips
        float f;
    };
    // The factor is the smaller of width/15360 and height/11520. For 28800 by 16200 these are
    // 1.875 and 1.40625, so the height decides; for 19200 by 15360 they are 1.25 and 1.33, so the
    // width does.
    const Screen screens[] = {{15360, 11520, 1},        {17280, 12960, 1.125f},
                              {12000, 9000, 0.78125f},  {20490, 11520, 1},
                              {28800, 16200, 1.40625f}, {19200, 15360, 1.25f},
                              {38400, 21600, 1.875f}};
    for (const Screen& screen : screens) {
        // A new model for each screen, so that one screen's scaling is not applied on top of
        // another's.
        Model m;
        // A button of the stopwatch panel, as its panel places it.
        if (!m.core.controls.has("cmdTancarCrono")) {
            Control b;
            b.name = "cmdTancarCrono";
            b.kind = ControlKind::Button;
            b.container = "picCrono";
            b.left = 2280;
            b.width = 735;
            b.height = 255;
            m.core.controls.add(b);
        }
        // A copy, not a reference: the start scales the control itself, and the checks below need
        // its values from before.
        const Control button = m.core.ctl("cmdTancarCrono");
        m.start(std::string("100"), screen.width, screen.height);
        const Tulvenes& t = m.core;
        const float f = screen.f;
        // An exact comparison holds because the listed factors are binary fractions, for example
        // 0.78125 = 25/32 and 1.40625 = 45/32.
        EXPECT_EQ(t.world.ScaleFactor, f);
        EXPECT_EQ(t.world.Rescale, f != 1.0f);
        const std::string at = " at " + std::to_string(f);

        for (const LayoutRow& r : kLayout) {
            const Control& c = t.ctl(r.name);
            EXPECT_FLOAT_EQ(c.left, r.left * f) << r.name << at;
            EXPECT_FLOAT_EQ(c.top, r.top * f) << r.name << at;
            EXPECT_FLOAT_EQ(c.width, r.width * f) << r.name << at;
            EXPECT_FLOAT_EQ(c.height, r.height * f) << r.name << at;
            // A font size of 0 in the table marks a control whose font is left out of the check.
            if (r.fontSize > 0) {
                EXPECT_FLOAT_EQ(c.fontSize, r.fontSize * f) << r.name << at;
            }
        }
        const Control& b = t.ctl("cmdTancarCrono");
        EXPECT_FLOAT_EQ(b.left, button.left * f) << at;
        EXPECT_FLOAT_EQ(b.width, button.width * f) << at;
        EXPECT_FLOAT_EQ(b.height, button.height * f) << at;
        EXPECT_FLOAT_EQ(b.fontSize, button.fontSize * f) << at;
        // The load first replaces the design size 9.75 with 10 and the factor applies to that,
        // although the left edge of this label, checked further down, keeps its design value.
        EXPECT_FLOAT_EQ(t.ctl("lblTempMax").fontSize, 10 * f) << at;

        EXPECT_FLOAT_EQ(t.ctl("Caja").left, 1000 * f) << at;
        EXPECT_FLOAT_EQ(t.ctl("Caja").top, 200 * f) << at;
        // Colours do not depend on the factor. The label takes the same colour as Caja, its
        // container, and lblPropietats takes that of the window.
        EXPECT_EQ(t.ctl("Caja").back, rgb(255, 255, 200)) << at;
        EXPECT_EQ(t.ctl("lblDSTipus").back, rgb(255, 255, 200)) << at;
        EXPECT_EQ(t.ctl("lblPropietats").back, rgb(220, 255, 255)) << at;
        EXPECT_FLOAT_EQ(t.windowFontSize, 12 * f) << at;
        // The lengths of the simulated vessel and its particles scale with the controls, so the
        // drawing keeps its proportions. At 0.78125 the diameter 64 becomes 50 and the box height
        // 10000 becomes 7812.5.
        EXPECT_FLOAT_EQ(t.world.DiamRef, 64 * f) << at;
        EXPECT_FLOAT_EQ(t.world.Diam, 64 * f) << at;
        EXPECT_FLOAT_EQ(t.world.MarginUnit, 10 * f) << at;
        EXPECT_FLOAT_EQ(t.world.BoxHeight, 10000 * f) << at;
        EXPECT_FLOAT_EQ(t.world.VesselTopY, 2000 * f) << at;
        EXPECT_FLOAT_EQ(t.world.VesselWidth, 6000 * f) << at;
        EXPECT_FLOAT_EQ(t.world.HeadSpace, 2000 * f) << at;
        EXPECT_FLOAT_EQ(t.world.LiquidHeight, 4000 * f) << at;
        EXPECT_FLOAT_EQ(t.world.Crystal1X, 2000 * f) << at;
        EXPECT_FLOAT_EQ(t.world.Crystal2X, 4000 * f) << at;
        EXPECT_FLOAT_EQ(t.world.CrystalStartY, 1500 * f) << at;
        EXPECT_FLOAT_EQ(t.world.CrystalZ, 3000 * f) << at;
        // Controls the layout leaves alone keep their design places.
        EXPECT_FLOAT_EQ(t.ctl("lblTempMax").left, 10320 * f) << at;
    }
}

TEST(Layout, AWideScreenOf768LinesKeepsScaleOne) {
    // 1366 x 768: the height decides; the layout of the 1024 x 768 screen.
    Model m;
    // At 15 twips a pixel this is 20490 by 11520. The width alone would give 1.33, but 11520/11520
    // = 1 is smaller.
    m.start(std::nullopt, 1366 * 15, 768 * 15);
    EXPECT_EQ(m.core.world.ScaleFactor, 1.0f);
    EXPECT_FALSE(m.core.world.Rescale);
    EXPECT_FLOAT_EQ(m.core.ctl("frSolubilitat").left, 9000);
}

TEST(Resets, ParticleDiametersFollowSolubility) {
    Model m;
    m.start(std::nullopt);
    Tulvenes& t = m.core;
    // The values set here differ from those after a load or would be wrong for a fresh mixture, so
    // the checks show what the reset itself writes.
    t.world.DiamSet = 65.3f;
    t.world.Soluble1 = kSoluble;
    t.world.Soluble2 = kInsoluble;
    t.world.Solid1.falling = t.world.Solid2.dissolving = true;
    t.world.Solid1.dissolved = 12;
    t.world.Solid2.y = 5000;
    // 64 is 4 cubed, in keeping with the default Edge of a start without a count. The reset takes
    // NumCrystal from it.
    t.world.EdgeCubed = 64;
    t.world.ResetMixture();
    EXPECT_EQ(t.world.Diam, 65.3f);
    EXPECT_EQ(t.world.Diam1, 65.3f);
    // An insoluble solid gets particles 1.2 times as wide, about 78.36 here, while the soluble one
    // keeps 65.3. The product is formed in double and then narrowed, as the exact comparison is
    // sensitive to the last bit, which 1.2f could change.
    EXPECT_EQ(t.world.Diam2, static_cast<float>(65.3f * 1.2));
    EXPECT_EQ(t.world.NumCrystal, 64);
    EXPECT_EQ(t.world.Solid1.dissolved, 0);
    EXPECT_FALSE(t.world.Solid1.falling || t.world.Solid2.dissolving);
    EXPECT_EQ(t.world.Solid2.y, t.world.CrystalStartY);

    // Puts the saturated experiment in mid-run, with crystals added, particles dissolved and the
    // crystal well below its starting height, to separate what ResetSaturated restores from what
    // it leaves.
    t.world.solution.added = 3;
    t.world.solution.crystal.dissolved = 40;
    t.world.solution.crystal.falling = true;
    t.world.solution.crystal.dissolving = true;
    t.world.StirState = kStirEnded;
    t.world.solution.crystal.y = 7000;
    t.world.DiamSet = 60;
    t.world.ResetSaturated();
    EXPECT_EQ(t.world.Diam, 60);
    EXPECT_EQ(t.world.solution.added, 0);
    EXPECT_EQ(t.world.solution.crystal.dissolved, 0);
    EXPECT_FALSE(t.world.solution.crystal.falling);
    EXPECT_EQ(t.world.solution.crystal.y, t.world.CrystalStartY);
    // Left to the callers.
    EXPECT_TRUE(t.world.solution.crystal.dissolving);
    EXPECT_EQ(t.world.StirState, kStirEnded);
    // Diam has moved to 60 but Diam1 still has the 65.3 from ResetMixture: this reset does not
    // recompute the diameter of the mixture's first solid.
    EXPECT_EQ(t.world.Diam1, 65.3f);
}
