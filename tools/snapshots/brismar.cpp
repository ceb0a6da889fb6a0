// Brismar's main window: at start, a mixture dissolving, a saturated solution
// at 35 degrees; and the measurements window of that solution, alone or with
// the whole screen around it (brismar-screen, where it stands beside the main
// window's controls).
//   tulvenes_snapshots_brismar
//     brismar-start|brismar-mixture|brismar-saturated|brismar-measures|brismar-screen OUT.png
//   brismar-at-T (20..70): copper sulphate chosen, the bar at T degrees
#include <QAction>
#include <QScreen>
#include <memory>
#include <stdexcept>

#include "common/calibrationfile.h"
#include "common/random.h"
#include "common/twips.h"
#include "model/tulvenes.h"
#include "model/ui/mainwindow.h"
#include "model/ui/measureswindow.h"
#include "snapshot.h"

namespace {

constexpr double kTick = 0.02;  ///< seconds the clock moves per tick

struct Model {
    FakePlatform port;
    Random rnd{snapshot::kSeed};
    Tulvenes core{port, rnd};
    std::unique_ptr<MainWindow> window;

    Model() {
        snapshot::fix(port);
        // What the start-up window does on a maximized screen.
        const QScreen* s = QGuiApplication::primaryScreen();
        const QSize area = s->availableGeometry().size();
        port.calibration = CalibrationFile::text(0.07f, 125);  // Edge 5
        core.Start(
            {area.width() * kTwipsPerPixel, area.height() * kTwipsPerPixel, s->devicePixelRatio()});
        window = std::make_unique<MainWindow>(core);
        window->setGeometry(s->availableGeometry());
        window->showMaximized();
        snapshot::settle(*window);
    }
    void menu(const char* name) {
        QAction* a = window->action(name);
        if (!a) throw std::runtime_error(std::string("no menu item ") + name);
        a->trigger();
    }
    void ticks(int n) {
        for (int k = 0; k < n; ++k) {
            port.now += kTick;
            port.sinceStart += kTick;
            window->animationTick();
        }
    }
};

bool take(const std::string& scene, const char* out) {
    Model m;
    if (scene == "brismar-start") {
        m.ticks(50);
    } else if (scene == "brismar-mixture") {
        // Solid 1, soluble, dropped in: it falls, lands and dissolves.
        m.menu("MesclaESolid1");
        m.menu("MesclaS1Sol");
        m.menu("MesclaDSolid");
        m.ticks(180);
    } else if (scene == "brismar-saturated" || scene == "brismar-measures" ||
               scene == "brismar-screen") {
        // Sodium chloride at 35 degrees, a crystal added whenever one may be.
        m.menu("DSTipusB");
        m.menu("DSTemp");
        m.window->scrollChanged(35);
        for (int k = 0; k < 3000; ++k) {
            if (m.core.menuReachable("DSAfegir")) m.menu("DSAfegir");
            m.ticks(1);
        }
        if (scene != "brismar-saturated") {
            m.menu("FinMesures");
            MeasuresWindow* w = m.window->measuresWindow();
            if (!w) throw std::runtime_error("the measurements window did not open");
            if (scene == "brismar-measures") return snapshot::save(*w, out);
            snapshot::settle(*w);
            const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
            return screen.save(QString::fromLocal8Bit(out), "PNG");
        }
    } else if (scene.rfind("brismar-at-", 0) == 0) {
        // Copper sulphate chosen, the temperature set to the scene's degrees:
        // the solubility frame as the pupil reads it.
        m.menu("DSTipusA");
        m.menu("DSTemp");
        m.window->scrollChanged(std::stoi(scene.substr(11)));
        m.ticks(5);
    } else if (scene.rfind("brismar-lab-", 0) == 0) {
        // Potassium nitrate saturated at 20 degrees with every crystal in,
        // heated to 60 (the solid dissolving), then cooled back to 20
        // (crystals on the floor again); or sodium chloride evaporated.
        const bool evaporated = scene == "brismar-lab-evaporated";
        m.menu(evaporated ? "DSTipusB" : "DSTipusC");
        m.menu("DSTemp");
        for (int k = 0; k < 3000; ++k) {
            if (m.core.menuReachable("DSAfegir")) m.menu("DSAfegir");
            m.ticks(1);
        }
        if (evaporated) {
            m.menu("DSEvaporar");
            m.menu("DSEvaporar");
            m.ticks(150);
        } else {
            m.window->scrollChanged(60);
            m.ticks(scene == "brismar-lab-heated" ? 25 : 300);
            if (scene != "brismar-lab-heated") {
                m.window->scrollChanged(20);
                m.ticks(300);
            }
        }
        if (scene == "brismar-lab-measures") {
            m.menu("FinMesures");
            MeasuresWindow* w = m.window->measuresWindow();
            if (!w) throw std::runtime_error("the measurements window did not open");
            return snapshot::save(*w, out);
        }
    } else {
        return false;
    }
    return snapshot::save(*m.window, out);
}

}  // namespace

int main(int argc, char** argv) { return snapshot::run(argc, argv, take); }
