// Where the measurements window goes: the rule's rooms on the screens schools
// have, the main window laid out by the core as its window shows it, and a
// place the pupil gave it kept inside the free area.
#include "model/measuresplace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fake_platform.h"
#include "model/tulvenes.h"

namespace {

using namespace measuresplace;

constexpr int kMenuBar = 22;

PixelBox Px(const Control& c, int ox, int oy) {
    const int l = ox + static_cast<int>(c.left / 15), t = oy + static_cast<int>(c.top / 15);
    return {l, t, l + static_cast<int>(c.width / 15), t + static_cast<int>(c.height / 15)};
}

// Brismar maximized on a w × h screen with a saturated solution and its
// temperature bar shown, its layout centred under the menu bar.
MainWindowBoxes OnScreen(int w, int h) {
    FakePlatform port;
    Random rnd{2};
    Tulvenes t{port, rnd};
    t.ApplyScreenScale(w * 15.0, h * 15.0);
    t.world.ApplyCalibration(std::string("100"));
    t.Load();
    for (const char* m : {"DSTipusC", "DSTemp"}) t.onMenu(m);
    int right = 0, bottom = 0;
    for (const Control& c : t.controls.all())
        if (c.container.empty()) {
            right = std::max(right, static_cast<int>((c.left + c.width) / 15));
            bottom = std::max(bottom, static_cast<int>((c.top + c.height) / 15));
        }
    const int ox = std::max(0, (w - right) / 2),
              oy = kMenuBar + std::max(0, (h - kMenuBar - bottom) / 2);
    MainWindowBoxes b;
    b.free = {0, 0, w, h};
    PixelBox temperature;
    for (const Control& c : t.controls.all()) {
        if (!c.container.empty()) continue;
        const PixelBox p = Px(c, ox, oy);
        b.controls.push_back(p);
        if (c.name == "Caja") b.caja = p;
        if (c.name == "frSolubilitat") b.solubility = p;
        for (ControlId id : kTemperatureControls)
            if (c.name == nameOf(id))
                temperature = temperature.valid() ? PixelBox{std::min(temperature.left, p.left),
                                                             std::min(temperature.top, p.top),
                                                             std::max(temperature.right, p.right),
                                                             std::max(temperature.bottom, p.bottom)}
                                                  : p;
    }
    b.temperature = temperature;
    return b;
}

// The window's frame around a client area.
PixelBox Framed(const PixelBox& c) {
    return {c.left - kFrameAllowance, c.top - kTitleAllowance, c.right + kFrameAllowance,
            c.bottom + kFrameAllowance};
}

TEST(MeasuresPlace, OnEverySchoolScreenBesideTheBarAndTheBoxesNeverOverCaja) {
    struct Case {
        int w, h;
        bool room;  // for it beside the boxes and the bar
    } cases[] = {{800, 600, false},  {1024, 768, true},  {1152, 864, true}, {1366, 768, true},
                 {1280, 1024, true}, {1920, 1080, true}, {2560, 1440, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const MainWindowBoxes b = OnScreen(c.w, c.h);
        const std::optional<PixelBox> p = PlaceMeasuresWindow(b);
        ASSERT_TRUE(p);
        const PixelBox f = Framed(*p);
        EXPECT_GE(f.left, b.free.left);
        EXPECT_GE(f.top, b.free.top);
        EXPECT_LE(f.right, b.free.right);
        EXPECT_LE(f.bottom, b.free.bottom);
        EXPECT_LE(p->width(), kPreferredWidth);
        EXPECT_LE(p->height(), kPreferredHeight);
        EXPECT_FALSE(f.intersects(*b.caja));
        if (!c.room) continue;
        EXPECT_FALSE(f.intersects(*b.solubility));
        EXPECT_FALSE(f.intersects(*b.temperature));
        EXPECT_GE(p->width(), kSmallWidth);
        EXPECT_GE(p->height(), kSmallHeight);
        // Beside every control where there is room, else beside the bar.
        const bool besideAll = std::none_of(b.controls.begin(), b.controls.end(),
                                            [&](const PixelBox& x) { return f.intersects(x); });
        if (!besideAll) {
            EXPECT_GE(f.left, b.temperature->right);
        }
    }
}

TEST(MeasuresPlace, WithRoomBesideEverythingItCoversNoControlAndStandsNextToThem) {
    MainWindowBoxes b;
    b.free = {0, 0, 1900, 1000};
    b.caja = PixelBox{100, 30, 600, 700};
    b.solubility = PixelBox{650, 60, 1000, 250};
    b.temperature = PixelBox{700, 300, 800, 480};
    b.controls = {*b.caja, *b.solubility, *b.temperature, {820, 500, 1100, 690}};
    const std::optional<PixelBox> p = PlaceMeasuresWindow(b);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width(), kPreferredWidth);
    EXPECT_EQ(p->height(), kPreferredHeight);
    for (const PixelBox& c : b.controls) EXPECT_FALSE(Framed(*p).intersects(c));
    EXPECT_EQ(Framed(*p).left, 1100);  // right beside the rightmost control

    // The same controls at the screen's right edge: it stands at their left.
    MainWindowBoxes m = b;
    const int shift = 1900 - 1100;
    for (PixelBox* x : {&*m.caja, &*m.solubility, &*m.temperature})
        x->left += shift - 100, x->right += shift - 100;
    m.controls.clear();
    for (PixelBox c : b.controls)
        m.controls.push_back({c.left + shift - 100, c.top, c.right + shift - 100, c.bottom});
    const std::optional<PixelBox> q = PlaceMeasuresWindow(m);
    ASSERT_TRUE(q);
    EXPECT_EQ(Framed(*q).right, m.caja->left);
}

TEST(MeasuresPlace, NoRoomAtAllWhenCajaFillsTheFreeArea) {
    MainWindowBoxes b;
    b.free = {0, 0, 500, 400};
    b.caja = PixelBox{0, 0, 500, 400};
    b.controls = {*b.caja};
    EXPECT_FALSE(PlaceMeasuresWindow(b));
    EXPECT_FALSE(PlaceMeasuresWindow(MainWindowBoxes{}));
}

TEST(MeasuresPlace, APlaceThePupilGaveStaysInsideTheFreeArea) {
    const PixelBox free{0, 0, 1024, 768};
    struct Case {
        PixelBox given, kept;
    } cases[] = {
        {{300, 200, 600, 700}, {300, 200, 600, 700}},    // inside: as given
        {{900, 100, 1300, 500}, {616, 100, 1016, 500}},  // off the right edge
        {{-200, -50, 100, 300}, {8, 32, 308, 382}},      // off the top left: title bar reachable
        {{10, 40, 2000, 2000}, {8, 32, 1016, 760}},      // larger than the screen
    };
    for (const Case& c : cases) EXPECT_EQ(KeepInside(c.given, free), c.kept);
}

}  // namespace
