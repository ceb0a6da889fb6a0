// The menu window: its load at the three screen factors, the picture panels,
// the hover borders, starting the model program and the exit.
#include "launcher/menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "catalan_after.h"
#include "common/i18n.h"
#include "launcher/panels.h"
#include "launcher_fixture.h"

namespace {

/// The six panel pictures the port holds, each of its own size.
class Pictures {
  public:
    // Fills the port's picture map under the same paths the menu window loads from. Each image is
    // twice as high as wide, but only the widths matter to the tests, which use them to tell which
    // file a panel shows.
    explicit Pictures(FakePlatform& port) : port_(port) {
        for (const auto& [name, w] : sizes)
            port_.pictures[std::string("Arxius_models/") + name] =
                Image(w, 2 * w, rgb(200, 180, 20));
    }
    // Takes the file name without its folder. The menu reads its pictures while loading, so call
    // this before openMenu for the loss to be seen at load.
    void remove(const char* name) { port_.pictures.erase(std::string("Arxius_models/") + name); }
    // Returns -1 for a name outside the table, a width that no loaded picture can match, so a
    // mistyped name makes the comparing test fail.
    static int widthOf(const std::string& name) {
        for (const auto& [n, w] : sizes)
            if (name == n) return w;
        return -1;
    }
    // The six widths must stay distinct, since a width stands for a file in the checks. The
    // variants follow the screen factors, rounded: 40 * 1.125 = 45 and 40 * 0.78125 = 31.25,
    // stored as 31.
    static constexpr std::pair<const char*, int> sizes[] = {{"SobreAquestTreball.jpg", 40},
                                                            {"SobreAquestTreball800.jpg", 31},
                                                            {"SobreAquestTreball1152.jpg", 45},
                                                            {"Recomana.jpg", 30},
                                                            {"Recomana800.jpg", 23},
                                                            {"Recomana1152.jpg", 34}};

  private:
    // Held by reference, so the port has to outlive this object; MenuTest declares its port first
    // for that reason.
    FakePlatform& port_;
};

// Brings a launcher through start-up and calibration to its menu window. The member order matters:
// pictures and app both use port, so it is built before them and destroyed after them.
class MenuTest : public ::testing::Test {
  protected:
    // Outlives the launchers that openMenu builds one after another, so its calibration, kept
    // language, pictures and counters carry over from one opening to the next within a test.
    FakePlatform port;
    Pictures pictures{port};
    std::unique_ptr<Velkano> app;

    /// The launcher up to its menu window on a screen `widthTwips` wide.
    FrmMenu& openMenu(float widthTwips = 15360) {
        // Replaces the launcher of an earlier call, so an FrmMenu reference from that call is
        // dangling afterwards and must not be used again.
        app = std::make_unique<Velkano>(port);
        app->Start();
        // The size has to be in place before the tick below, which works out the scale factor from
        // it. At 15 twips a pixel, 15360 twips are 1024 pixels, 17280 are 1152 and 12000 are 800.
        app->controlPantalla.outerWidth = widthTwips;
        app->controlPantalla.outerHeight = widthTwips * 0.75f;  // a 4:3 screen
        app->controlPantalla.Timer1_Timer();
        OptimBoles& o = app->optimBoles;
        // The handler turns its own timer off when the calibration is done, which ends the loop;
        // if the timer is already off, no tick is run.
        while (o.tmrRelloOptim.enabled) {
            // The clock has to move before the handler runs, because the handler judges the
            // machine by the time that has passed. With ticks this slow the menu ends up with 100
            // particles, which TheWindowAsLoaded relies on.
            port.sinceStart += 0.1;  // a slow machine: one period only
            o.tmrRelloOptim_Timer();
        }
        return app->frmMenu;
    }
};

TEST_F(MenuTest, EveryHandlerNamesAControlAnItemOrATimerOfItsWindow) {
    // Windows exist as soon as the launcher is built, so the names are checked once before
    // anything is loaded and again after the menu has opened.
    Velkano fresh(port);
    for (LauncherWindow* w : fresh.windows())
        EXPECT_TRUE(w->unknownHandlerNames().empty()) << w->name;
    openMenu();
    for (LauncherWindow* w : app->windows())
        EXPECT_TRUE(w->unknownHandlerNames().empty()) << w->name;
}

TEST_F(MenuTest, EveryPictureBoxShowsWhatItsWindowGaveItWhenBuilt) {
    Velkano fresh(port);
    for (LauncherWindow* w : fresh.windows()) {
        const auto& all = w->controls.all();
        for (std::size_t k = 0; k < all.size(); ++k) {
            // The inner != acts as an exclusive or on the two pointers: a picture box with one of
            // them set gives true, while a box with both or neither gives false and fails.
            const LauncherWindow::BoxContents b = w->boxAt(k);
            // A box shows circles or a picture; any other control nothing.
            EXPECT_EQ(all[k].kind == ControlKind::PictureBox,
                      (b.shapes != nullptr) != (b.picture != nullptr))
                << w->name << " " << all[k].name;
            // Looking up by name must give the same pointers as looking up by position.
            EXPECT_EQ(w->shapesOf(all[k].name), b.shapes);
            EXPECT_EQ(w->pictureOf(all[k].name), b.picture);
        }
        EXPECT_EQ(w->shapesOf("none"), nullptr);
    }
    // These compare addresses, not contents: a box points at the window's own member, so what is
    // later drawn or loaded into that member shows without setting the box again.
    EXPECT_EQ(fresh.frmMenu.shapesOf("Caja"), &fresh.frmMenu.Cercle);
    EXPECT_EQ(fresh.frmMenu.pictureOf("picSobre"), &fresh.frmMenu.picSobreImage);
    EXPECT_EQ(fresh.frmMenu.pictureOf("picRecom"), &fresh.frmMenu.picRecomImage);
    EXPECT_EQ(fresh.optimBoles.shapesOf("Caja"), &fresh.optimBoles.Cercle);

    // Contents for a control that is no picture box are a mistake caught
    // when the window is built.
    struct Odd : LauncherWindow {
        // The picture member is already built when this body runs, so its address is valid and the
        // label's kind is the one thing wrong with the call.
        Odd() : LauncherWindow("odd") {
            controls.add(makeControl("lblA", ControlKind::Label, "", 0, 0, 10, 10));
            setBox(controls["lblA"], {nullptr, &picture});
        }
        Image picture;
    };
    EXPECT_THROW(Odd{}, std::logic_error);
}

TEST_F(MenuTest, TheWindowAsLoaded) {
    FrmMenu& m = openMenu();
    EXPECT_TRUE(m.visible);
    EXPECT_TRUE(m.maximized);
    EXPECT_EQ(m.caption, "Dravelo");
    EXPECT_FALSE(m.controlBox);
    EXPECT_EQ(m.back, rgb(192, 192, 255));
    // ASSERT rather than EXPECT, because the next lines go through the pointer.
    ASSERT_NE(m.backImage, nullptr);
    EXPECT_EQ(m.backImage->width(), 1134);
    EXPECT_EQ(m.backImage->height(), 850);
    EXPECT_EQ(m.ctl("lblSubtitol").text, "Tulvenes sòlid-líquid");
    EXPECT_EQ(m.ctl("lblTitol(0)").text, "Model basat en la teoria cineticomolecular");
    EXPECT_EQ(m.ctl("lblFi").text, "Fi ");
    EXPECT_EQ(m.ctl("cmdSobre").text, "Tancar");
    EXPECT_EQ(m.ctl("cmdRecom").text, "Tancar");
    EXPECT_EQ(m.ctl("Caja").back, rgb(175, 255, 210));
    for (const char* n : {"picSobre", "cmdSobre", "picRecom", "cmdRecom", "shpMenu"})
        EXPECT_FALSE(m.ctl(n).visible) << n;
    EXPECT_TRUE(m.tmrRellotge.enabled);
    EXPECT_EQ(m.tmrRellotge.interval, 50);
    EXPECT_EQ(m.gas.NumParticles, 100);
    // Circles 0 to 99 belong to the 100 particles. The array holds more circles than that, and the
    // first spare one, number 100, must be hidden.
    EXPECT_TRUE(m.Cercle[99].visible);
    EXPECT_FALSE(m.Cercle[100].visible);
    EXPECT_FALSE(m.ctl("lblSubtitol").border);
    EXPECT_FALSE(m.ctl("lblFi").border);

    // The sizes are asserted before indexing, so a shorter menu ends the test instead of reading
    // past the end.
    ASSERT_EQ(m.menus.size(), 4u);
    EXPECT_EQ(m.menus[0].caption, "&Opcions");
    ASSERT_EQ(m.menus[0].children.size(), 4u);
    EXPECT_EQ(m.menus[0].children[0].caption, "Minimitzar");
    // Measuring again is for a port that keeps its count; this one does not.
    EXPECT_EQ(m.menus[0].children[1].caption, "Tornar a mesurar");
    // The item is hidden rather than left out, so it keeps its index and Sortir stays at 2.
    EXPECT_FALSE(m.menus[0].children[1].visible);
    EXPECT_EQ(m.menus[0].children[2].caption, "Sortir");
    EXPECT_EQ(m.menus[0].children[3].caption, "Idioma");
    EXPECT_EQ(m.menus[1].caption, "Tulvenes sòlid-líquid");
    EXPECT_EQ(m.menus[2].caption, "Recomanacions d'ús");
    EXPECT_EQ(m.menus[3].caption, "Sobre aquest treball....");
}

TEST_F(MenuTest, TheLoadPlacesAtTheThreeFactors) {
    // The expected factor is the width over 15360: 17280 / 15360 = 1.125 and 12000 / 15360 =
    // 0.78125. Both are exact in binary, which lets the table be compared with EXPECT_EQ. The menu
    // height is the exception to plain scaling: its base is 5300 at 1.125 but 5000 at the other
    // two factors.
    struct Case {
        float width, f;
        float cajaLeft, cajaTop, cajaSize, diam, menuHeight;
    } cases[] = {
        {15360, 1, 11200, 400, 3400, 400, 5000},
        {17280, 1.125f, 12600, 450, 3825, 450, 5300 * 1.125f},
        {12000, 0.78125f, 8750, 312.5f, 2656.25f, 312.5f, 5000 * 0.78125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        FrmMenu& m = openMenu(c.width);
        EXPECT_EQ(app->ScaleFactor, c.f);
        const Control& caja = m.ctl("Caja");
        EXPECT_EQ(caja.left, c.cajaLeft);
        EXPECT_EQ(caja.top, c.cajaTop);
        EXPECT_EQ(caja.width, c.cajaSize);
        EXPECT_EQ(caja.height, c.cajaSize);
        // The right edges of Caja and the hidden shpMenu line up.
        EXPECT_EQ(caja.left + caja.width, m.ctl("shpMenu").left + m.ctl("shpMenu").width);
        // At 1.125 this is 5300 * 1.125 = 5962.5, not the 5625 that scaling 5000 would give.
        EXPECT_EQ(m.ctl("shpMenu").height, c.menuHeight);
        EXPECT_EQ(m.gas.Diam, c.diam);
        EXPECT_EQ(m.gas.Speed, c.diam);
        // The upper walls and the perspective do scale: 5000 becomes 5625 at 1.125 and 3906.25 at
        // 0.78125.
        EXPECT_EQ(m.gas.BoxSizeX, 5000 * c.f);
        EXPECT_EQ(m.gas.PerspX, 1000 * c.f);
        // The lower walls are not scaled.
        EXPECT_EQ(m.gas.config().lowX, -1000);
        EXPECT_EQ(m.gas.config().lowY, -1500);

        // Values are those at factor 1 and are multiplied by the factor below. A -1 means the
        // value is not checked for that control, as with the sizes of the three labels and the
        // fonts of the shapes and pictures.
        const struct {
            const char* name;
            float left, top, width, height, font;
        } places[] = {
            {"lblSubtitol", 2000, 2000, -1, -1, 32},     {"lblTitol(0)", 5000, 5200, -1, -1, 18},
            {"lblFi", 2000, 8400, -1, -1, 21.75f},       {"shpEstats", 1600, 2000, 80, 2000, -1},
            {"shpTulvenes", 4600, 4500, 80, 2000, -1},   {"shpReac", 1600, 7000, 80, 2000, -1},
            {"picSobre", 5550, 0, 6015, 9015, -1},       {"picRecom", 3550, 0, 4455, 9200, -1},
            {"cmdSobre", 10300, 8520, 1095, 375, 9.75f}, {"cmdRecom", 6850, 8735, 1095, 375, 9.75f},
        };
        for (const auto& p : places) {
            SCOPED_TRACE(p.name);
            const Control& ctl = m.ctl(p.name);
            // EXPECT_FLOAT_EQ allows a few units in the last place, so the order in which the
            // window multiplies does not matter.
            EXPECT_FLOAT_EQ(ctl.left, p.left * c.f);
            EXPECT_FLOAT_EQ(ctl.top, p.top * c.f);
            if (p.width >= 0) {
                EXPECT_FLOAT_EQ(ctl.width, p.width * c.f);
            }
            if (p.height >= 0) {
                EXPECT_FLOAT_EQ(ctl.height, p.height * c.f);
            }
            if (p.font >= 0) {
                EXPECT_FLOAT_EQ(ctl.fontSize, p.font * c.f);
            }
        }
        // Every particle moves its diameter a tick (about 1.41 times for
        // the rare direction whose first angle is 0).
        for (int i = 0; i < m.gas.NumParticles; ++i) {
            // The length of the velocity vector, summed in double so that rounding adds next to
            // nothing. For a diameter of 400 it must lie between 399.6 and 565.72, the upper bound
            // being just above the square root of 2 times the diameter.
            const double v = std::sqrt(double(m.gas.VelX[i]) * m.gas.VelX[i] +
                                       double(m.gas.VelY[i]) * m.gas.VelY[i] +
                                       double(m.gas.VelZ[i]) * m.gas.VelZ[i]);
            EXPECT_GE(v, c.diam * 0.999);
            EXPECT_LE(v, c.diam * 1.4143);
        }
    }
}

TEST_F(MenuTest, ThePictureVariantsLoadedAtEachFactor) {
    // The order of the loads is part of the check. The plain pair is loaded at every factor, and
    // the 1152 or 800 pair follows on the larger or smaller screen and takes its place.
    struct Case {
        float width;
        std::vector<std::string> loads;
    } cases[] = {
        {15360, {"Arxius_models/SobreAquestTreball.jpg", "Arxius_models/Recomana.jpg"}},
        {17280,
         {"Arxius_models/SobreAquestTreball.jpg", "Arxius_models/Recomana.jpg",
          "Arxius_models/SobreAquestTreball1152.jpg", "Arxius_models/Recomana1152.jpg"}},
        {12000,
         {"Arxius_models/SobreAquestTreball.jpg", "Arxius_models/Recomana.jpg",
          "Arxius_models/SobreAquestTreball800.jpg", "Arxius_models/Recomana800.jpg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        FrmMenu& m = openMenu(c.width);
        EXPECT_EQ(m.pictureLoads, c.loads);
        // What the panels show is the last picture loaded into each.
        const std::string sobre = c.loads[c.loads.size() - 2].substr(14);
        // Both names drop the 14 characters of "Arxius_models/", which leaves the form widthOf
        // expects: "Arxius_models/Recomana800.jpg" becomes "Recomana800.jpg", 23 wide. Sobre is
        // loaded before Recom, so the last two entries are what the panels end up with.
        const std::string recom = c.loads.back().substr(14);
        EXPECT_EQ(m.pictureOf("picSobre")->width(), Pictures::widthOf(sobre));
        EXPECT_EQ(m.pictureOf("picRecom")->width(), Pictures::widthOf(recom));
    }
}

TEST_F(MenuTest, AMissingPictureLeavesItsPanelEmpty) {
    // One file is missing from the plain pair and another from the 800 pair, so each opening below
    // finds one panel empty and the other filled.
    pictures.remove("Recomana.jpg");
    pictures.remove("SobreAquestTreball800.jpg");
    FrmMenu& m = openMenu(15360);
    EXPECT_TRUE(m.pictureOf("picRecom")->isNull());
    EXPECT_FALSE(m.pictureOf("picSobre")->isNull());
    // A panel without a picture still opens, so its close button stays within reach.
    m.onMenu("FinRecom");
    EXPECT_TRUE(m.ctl("picRecom").visible);
    // At 800 pixels the plain picture is replaced by nothing.
    FrmMenu& small = openMenu(12000);
    EXPECT_TRUE(small.pictureOf("picSobre")->isNull());
    // Recomana.jpg is still missing here, but Recomana800.jpg is loaded after it and fills the
    // panel.
    EXPECT_FALSE(small.pictureOf("picRecom")->isNull());
}

TEST_F(MenuTest, ThePanelsReplaceEachOther) {
    FrmMenu& m = openMenu();
    // Gives one digit per control in the order of the list, so "1100" means the Sobre picture and
    // its button are shown and both Recom controls are hidden.
    auto shown = [&] {
        std::string s;
        for (const char* n : {"picSobre", "cmdSobre", "picRecom", "cmdRecom"})
            s += m.ctl(n).visible ? '1' : '0';
        return s;
    };
    // The steps run on one window without a reset, so each starts from the state the one before
    // left. The second and third go straight from one panel to the other, which shows that opening
    // one closes the other.
    struct Step {
        const char* menu;
        const char* click;
        const char* after;
    } steps[] = {
        {"mnuAutor", nullptr, "1100"}, {"FinRecom", nullptr, "0011"}, {"mnuAutor", nullptr, "1100"},
        {nullptr, "cmdSobre", "0000"}, {"FinRecom", nullptr, "0011"}, {nullptr, "cmdRecom", "0000"},
    };
    for (const Step& s : steps) {
        if (s.menu) m.onMenu(s.menu);
        if (s.click) m.onClick(s.click);
        EXPECT_EQ(shown(), s.after) << (s.menu ? s.menu : s.click);
    }
}

TEST_F(MenuTest, HoveringLeavesTheBorderAsOnlyTheBackgroundAndFiClearIt) {
    FrmMenu& m = openMenu();
    // The rows build on each other. In the fourth both borders are set because entering
    // lblSubtitol does not clear the border lblFi got in the third, whereas entering lblFi did
    // clear that of lblSubtitol.
    struct Step {
        const char* over;
        bool subtitol, fi;
    } steps[] = {
        {"lblSubtitol", true, false}, {"Caja", true, false},  // the gas box leaves it
        {"lblFi", false, true},       {"lblSubtitol", true, true},
        {"", false, false},  // the window's background clears both
    };
    // Checked before the first move, since the program's pointer does not go back to Default
    // during the moves.
    EXPECT_EQ(app->appPointer, Pointer::Default);
    for (const Step& s : steps) {
        m.onMouseMove(s.over);
        EXPECT_EQ(m.ctl("lblSubtitol").border, s.subtitol) << "over " << s.over;
        EXPECT_EQ(m.ctl("lblFi").border, s.fi) << "over " << s.over;
    }
    // Once set, the custom pointer stands for the whole program.
    EXPECT_EQ(app->appPointer, Pointer::Custom);
    EXPECT_EQ(m.pointers["lblSubtitol"], Pointer::PointingHand);
    EXPECT_EQ(m.pointers["Caja"], Pointer::Cross);
}

TEST_F(MenuTest, StartModelFreezesTheGasAndStartsTheModelProgram) {
    FrmMenu& m = openMenu();
    std::vector<Pointer> pointers;
    // Has to be set after openMenu, which builds the launcher this callback belongs to.
    app->onPointerChanged = [&](Pointer p) { pointers.push_back(p); };
    for (int t = 0; t < 3; ++t) m.onTimer("tmrRellotge");
    for (const char* how : {"menu", "label"}) {
        port.started.clear();
        pointers.clear();
        // Restarts the gas that the previous round froze, so the second way of starting is also
        // tested on a running timer. The pointer list is cleared before this move, so the check
        // below also shows that entering Caja does not change the program's pointer.
        m.onMouseMove("Caja");
        ASSERT_TRUE(m.tmrRellotge.enabled);
        if (std::string(how) == "menu")
            m.onMenu("ModelP");
        else
            m.onClick("lblSubtitol");
        EXPECT_EQ(port.started, std::vector<std::string>{"Arxius_models/Brismar"}) << how;
        EXPECT_FALSE(m.tmrRellotge.enabled);
        // The hourglass goes up before the start and the arrow comes after it; the order in the
        // vector is checked too.
        EXPECT_EQ(pointers, (std::vector<Pointer>{Pointer::Hourglass, Pointer::Arrow}));
        EXPECT_TRUE(port.boxes.empty());
    }
    // The mouse over the gas box starts it again.
    m.onMouseMove("lblFi");
    // Moving over another control does not wake the gas.
    EXPECT_FALSE(m.tmrRellotge.enabled);
    m.onMouseMove("Caja");
    EXPECT_TRUE(m.tmrRellotge.enabled);
}

TEST_F(MenuTest, AFailedStartShowsThePlatformsErrorText) {
    FrmMenu& m = openMenu();
    // Set after openMenu, so it is the start of the model program that fails.
    port.startOk = false;
    port.startError = "No such file or directory";
    m.onMenu("ModelP");
    ASSERT_EQ(port.boxes.size(), 1u);
    EXPECT_EQ(port.boxes[0].text, "No such file or directory");
    EXPECT_EQ(port.boxes[0].caption, "Velkano");
    // The arrow has to come back on failure as well, or the hourglass would stay over a launcher
    // that is still running.
    EXPECT_EQ(app->appPointer, Pointer::Arrow);
    EXPECT_FALSE(m.tmrRellotge.enabled);  // the gas stays frozen
    EXPECT_TRUE(m.visible);
    EXPECT_EQ(port.endCalls, 0);
}

TEST_F(MenuTest, ExitDeletesTheCalibrationFileAndEndsAtOnce) {
    struct Case {
        const char* how;
        bool fileThere;
    } cases[] = {
        {"lblFi", true}, {"OpcionsSortir", true}, {"lblFi", false}, {"OpcionsSortir", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + (c.fileThere ? " with file" : " without file"));
        // The port is shared by all four cases, so its counters are set back to count one exit at
        // a time.
        port.calibrationDeletes = 0;
        port.endCalls = 0;
        FrmMenu& m = openMenu();
        // The exit of the previous case removed the file, so finding one here means this opening's
        // calibration wrote it again.
        ASSERT_TRUE(port.calibration.has_value());
        if (!c.fileThere) port.calibration.reset();
        if (std::string(c.how) == "lblFi")
            m.onClick("lblFi");
        else
            m.onMenu("OpcionsSortir");
        // The deletion is asked for once even when there is no file, so the exit does not depend
        // on one being there.
        EXPECT_EQ(port.calibrationDeletes, 1);
        EXPECT_FALSE(port.calibration.has_value());
        EXPECT_EQ(port.endCalls, 1);
        // The fake port's end call returns, which lets the test look at the windows afterwards.
        // Each must be closed with its timers off, so that no tick can run after the exit.
        for (LauncherWindow* w : app->windows()) {
            EXPECT_TRUE(w->closed) << w->name;
            for (auto& [n, t] : w->timers) EXPECT_FALSE(t->enabled) << n;
        }
    }
}

TEST_F(MenuTest, MinimitzarAsksTheWindowToMinimize) {
    FrmMenu& m = openMenu();
    // Loading the window may already have queued commands, so the test counts from here rather
    // than from zero.
    const size_t before = m.pendingCommands().size();
    m.onMenu("OpcionsMinim");
    ASSERT_EQ(m.pendingCommands().size(), before + 1);
    // The handler only queues the request; the window's own visible flag stays true.
    EXPECT_EQ(m.pendingCommands().back(), (FormCommand{FormCommand::Minimize, ""}));
    EXPECT_TRUE(m.visible);
}

TEST_F(MenuTest, EachTickMovesTheGas) {
    FrmMenu& m = openMenu();
    // Copies, not references, because the tick overwrites the arrays.
    const float x = m.gas.ScrLeft[0], y = m.gas.ScrTop[0];
    m.onTimer("tmrRellotge");
    // Either coordinate is enough, as a particle may move along a single axis of the screen.
    EXPECT_TRUE(m.gas.ScrLeft[0] != x || m.gas.ScrTop[0] != y);
    EXPECT_EQ(m.Cercle[0].left, m.gas.ScrLeft[0]);
}

/// The launcher's texts as the menu window shows them, for comparing.
std::vector<std::string> textsOf(const FrmMenu& m) {
    // Lists control texts first and then the menus depth first. The order is fixed, so two lists
    // from the same window can be compared entry by entry.
    std::vector<std::string> out;
    for (const Control& c : m.controls.all())
        out.insert(out.end(), {c.text, c.accessibleName, c.accessibleDescription});
    // A std::function with its type written out, because the lambda calls itself through this
    // name, which auto would not allow.
    const std::function<void(const std::vector<MenuItem>&)> walk = [&](const auto& items) {
        for (const MenuItem& i : items) {
            // The mark for a checked item makes the comparison cover which language is ticked, not
            // just the captions.
            out.push_back(i.caption + (i.checked ? " *" : ""));
            walk(i.children);
        }
    };
    walk(m.menus);
    return out;
}

TEST_F(MenuTest, IdiomaRewritesEveryTextKeepsTheChoiceAndBringsCatalanBackExactly) {
    // The language is set for the whole program rather than for one launcher, so each test that
    // changes it holds this guard for its whole body.
    CatalanAfter guard;
    FrmMenu& m = openMenu();
    const std::vector<std::string> catalan = textsOf(m);
    EXPECT_TRUE(findMenuItem(m.menus, "Idioma_ca")->checked);
    // Copied before the switch: "Fin " is longer than "Fi ", so a label that is not measured again
    // would keep this width and fail below.
    const float fiWidth = m.ctl("lblFi").width;

    m.onMenu("Idioma_es");
    EXPECT_EQ(m.ctl("lblTitol(0)").text, "Modelo basado en la teoría cinético-molecular");
    EXPECT_EQ(m.ctl("lblFi").text, "Fin ");
    EXPECT_GT(m.ctl("lblFi").width, fiWidth);  // measured again
    EXPECT_EQ(m.ctl("cmdSobre").text, "Cerrar");
    EXPECT_EQ(m.ctl("cmdRecom").accessibleName, "Cerrar las recomendaciones de uso");
    EXPECT_EQ(m.ctl("Caja").accessibleName, "Gas de partículas en movimiento");
    std::vector<std::string> top;
    for (const MenuItem& i : m.menus) top.push_back(i.caption);
    // The second caption is the model's name and stays the same in Spanish.
    EXPECT_EQ(top, (std::vector<std::string>{"&Opciones", "Tulvenes sòlid-líquid",
                                             "Recomendaciones de uso", "Sobre este trabajo...."}));
    EXPECT_EQ(findMenuItem(m.menus, "OpcionsSortir")->caption, "Salir");
    // Exactly one item may be ticked, so the three others are checked for having lost their mark.
    for (const char* code : {"ca", "oc", "es", "en"})
        EXPECT_EQ(findMenuItem(m.menus, LanguageItem(code))->checked, std::string(code) == "es");
    EXPECT_EQ(port.keptLanguage, "es");
    EXPECT_EQ(port.toolkitLanguages, std::vector<std::string>{"es"});

    // Not kept (a read-only runtime folder): this run changes all the same.
    port.languageWriteOk = false;
    m.onMenu("Idioma_oc");
    EXPECT_EQ(m.ctl("cmdSobre").text, "Barrar");
    // The failed write leaves the earlier choice in the port, although the window now shows
    // Occitan.
    EXPECT_EQ(port.keptLanguage, "es");

    m.onMenu("Idioma_ca");
    // Compares every text and tick with the list taken at the start, after passing through two
    // other languages, so anything left over from either would show.
    EXPECT_EQ(textsOf(m), catalan);
}

TEST_F(MenuTest, ThePanelsPicturesAndTextsFollowTheLanguage) {
    CatalanAfter guard;
    // Spanish pictures for the 1152 screen only; the plain ones are missing.
    port.pictures["Arxius_models/es/SobreAquestTreball1152.jpg"] = Image(46, 5);
    // One wider than the Catalan 45 and 34, so that the width alone tells which language's picture
    // is shown.
    port.pictures["Arxius_models/es/Recomana1152.jpg"] = Image(35, 5);
    FrmMenu& m = openMenu(17280);
    // Drops the loads made on opening, so the list holds just those caused by the switch.
    m.pictureLoads.clear();
    m.onMenu("Idioma_es");
    // A switch loads one picture per panel, directly in the variant for the screen, unlike the
    // opening, which goes through the plain pair first. The missing plain Spanish files therefore
    // do not matter.
    EXPECT_EQ(m.pictureLoads,
              (std::vector<std::string>{"Arxius_models/es/SobreAquestTreball1152.jpg",
                                        "Arxius_models/es/Recomana1152.jpg"}));
    EXPECT_EQ(m.pictureOf("picSobre")->width(), 46);
    EXPECT_EQ(m.pictureOf("picRecom")->width(), 35);
    EXPECT_EQ(m.ctl("picSobre").accessibleName, "Sobre este trabajo");
    EXPECT_NE(m.ctl("picSobre").accessibleDescription.find("teoría cinético-molecular"),
              std::string::npos);
    EXPECT_NE(m.ctl("picRecom")
                  .accessibleDescription.find("Herramientas → Número de partículas → Disminuir"),
              std::string::npos);

    // A language without pictures of its own shows the Catalan ones.
    m.pictureLoads.clear();
    m.onMenu("Idioma_en");
    // The fallback keeps the screen's 1152 variant and changes only the folder.
    EXPECT_EQ(m.pictureLoads, (std::vector<std::string>{"Arxius_models/SobreAquestTreball1152.jpg",
                                                        "Arxius_models/Recomana1152.jpg"}));
    EXPECT_EQ(m.pictureOf("picSobre")->width(), Pictures::widthOf("SobreAquestTreball1152.jpg"));
    EXPECT_EQ(m.ctl("picRecom").accessibleName, "Advice on use");
    // A launcher started in a language loads that language's pictures.
    port.pictures["Arxius_models/es/SobreAquestTreball.jpg"] = Image(41, 5);
    // Both the running language and the choice kept by the port are set, so the new launcher finds
    // Spanish whichever it goes by.
    i18n::setLanguage("es");
    port.keptLanguage = "es";
    FrmMenu& again = openMenu(15360);
    EXPECT_EQ(again.pictureLoads.front(), "Arxius_models/es/SobreAquestTreball.jpg");
    // 41 is the Spanish picture; the Catalan one of the same name is 40 wide.
    EXPECT_EQ(again.pictureOf("picSobre")->width(), 41);
}

TEST(Panels, TheirTextAsHtmlAndForScreenReadersInEachLanguage) {
    CatalanAfter guard;
    const std::string html = PanelHtml(InfoPanel::Sobre);
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with this.
    EXPECT_EQ(html.rfind("<h3>Què mostra el model</h3>\n<p><b>Tulvenes sòlid-líquid</b> mostra", 0),
              0u);
    EXPECT_NE(html.find("</p>\n<ul>\n<li><b>Mescla i dissolució</b>: "), std::string::npos);
    EXPECT_NE(html.find("</li>\n</ul>\n<h3>La teoria</h3>\n"), std::string::npos);
    // For screen readers: a line each, list items marked, no marks, the
    // Catalan exactly as the source writes it.
    const std::string text = PanelText(InfoPanel::Sobre);
    EXPECT_EQ(text.rfind("Què mostra el model\nTulvenes sòlid-líquid mostra què passa", 0), 0u);
    EXPECT_NE(text.find("\n- Mescla i dissolució: un sòlid insoluble"), std::string::npos);
    EXPECT_EQ(text.find('<'), std::string::npos);
    // The length is in bytes: "presentació." has 12 characters, but ó takes two bytes in UTF-8,
    // hence 13.
    EXPECT_EQ(text.substr(text.size() - 13), "presentació.");
    EXPECT_EQ(PanelText(InfoPanel::Recom).rfind("Cronòmetre. Obre'l al començament: Eines → ", 0),
              0u);
    // The variant is added before the extension. Catalan pictures lie directly in the folder,
    // other languages in a subfolder named by their code.
    EXPECT_EQ(PanelPicture(InfoPanel::Recom, "800", "ca"), "Arxius_models/Recomana800.jpg");
    EXPECT_EQ(PanelPicture(InfoPanel::Sobre, "", "oc"), "Arxius_models/oc/SobreAquestTreball.jpg");

    // Every paragraph translated, the structure and the marks kept.
    for (const char* code : {"oc", "es", "en"}) {
        SCOPED_TRACE(code);
        i18n::setLanguage(code);
        for (InfoPanel p : {InfoPanel::Sobre, InfoPanel::Recom}) {
            const std::string h = PanelHtml(p), t = PanelText(p);
            // Counting line breaks checks that a translation keeps the number of blocks and list
            // items: 10 for Sobre and 6 for Recom in each language.
            EXPECT_EQ(std::count(h.begin(), h.end(), '\n'), p == InfoPanel::Sobre ? 10 : 6);
            EXPECT_EQ(h.find("Eines"), std::string::npos);
            // "Disminuir" is also the Spanish word, so finding it alone would prove nothing; with
            // the Catalan "després" after it, it marks a paragraph left untranslated.
            EXPECT_EQ(h.find("Disminuir</i>, després"), std::string::npos);
            EXPECT_EQ(t.find('<'), std::string::npos);
        }
    }
    i18n::setLanguage("en");
    EXPECT_NE(PanelText(InfoPanel::Recom).find("Tools → Stopwatch"), std::string::npos);
    EXPECT_NE(PanelHtml(InfoPanel::Sobre).find("<li><b>Saturated solutions</b>: three salts"),
              std::string::npos);
}

TEST_F(MenuTest, ALauncherStartedInAKeptLanguageShowsItFromItsFirstWindow) {
    CatalanAfter guard;
    port.keptLanguage = "en";
    // A different system language, to show that the kept choice goes before it.
    port.systemLanguages = {"es_ES.UTF-8"};
    EXPECT_EQ(i18n::startLanguage(port), "en");
    // Built by hand and only started, because openMenu would run past the first window, whose text
    // is checked here. The openMenu call below replaces this launcher.
    app = std::make_unique<Velkano>(port);
    app->Start();
    EXPECT_EQ(app->controlPantalla.ctl("Label1").text,
              ".............Detecting the screen configuration.............................");
    FrmMenu& m = openMenu();
    EXPECT_EQ(app->optimBoles.ctl("lblOptim").text, "Optimizing the number of particles  ");
    EXPECT_EQ(m.ctl("lblTitol(0)").text, "A model based on the kinetic molecular theory");
    EXPECT_EQ(m.menus[0].caption, "&Options");
    EXPECT_TRUE(findMenuItem(m.menus, "Idioma_en")->checked);
    // The model program is started as before; it reads the kept choice itself.
    m.onMenu("ModelP");
    EXPECT_EQ(port.started.back(), "Arxius_models/Brismar");
}

}  // namespace
