// Velkano's menu window, after the calibration and a hundred ticks of its gas.
//   tulvenes_snapshots_velkano velkano-menu OUT.png
#include "launcher/velkano.h"

#include "launcher/ui/view.h"
#include "snapshot.h"

namespace {

bool take(const std::string& scene, const char* out) {
    if (scene != "velkano-menu") return false;
    FakePlatform port;
    snapshot::fix(port);
    port.cwd = TULVENES_STAGE_DIR;
    Velkano app(port);
    LauncherView view(app);
    app.Start();
    view.syncAll();
    // Every running timer of every window ticks once per round; the clock
    // moves as a machine of middling speed takes for the calibration.
    auto round = [&] {
        for (LauncherWindow* w : app.windows())
            for (auto& [name, t] : w->timers)
                if (t->enabled && !w->closed) view.event([&] { w->onTimer(name); });
        port.sinceStart += 0.0453 + app.optimBoles.gas.NumParticles * 0.0001;
        port.now = 36000 + port.sinceStart;
        QApplication::processEvents();
    };
    for (int k = 0; k < 5000 && !app.frmMenu.visible; ++k) round();
    if (!app.frmMenu.visible) {
        std::fprintf(stderr, "the menu window never showed\n");
        return false;
    }
    for (int k = 0; k < 100; ++k) round();
    return snapshot::save(view.window(app.frmMenu), out);
}

}  // namespace

int main(int argc, char** argv) { return snapshot::run(argc, argv, take); }
