// Velkano's menu window, after the calibration and a hundred ticks of its gas,
// alone or with one of its information panels open.
//   tulvenes_snapshots_velkano velkano-menu|velkano-sobre|velkano-recom OUT.png
#include "launcher/velkano.h"

#include <QDirIterator>
#include <QImage>

#include "common/ui/qtimage.h"
#include "launcher/ui/view.h"
#include "snapshot.h"

namespace {

bool take(const std::string& scene, const char* out) {
    const char* panel = scene == "velkano-sobre"   ? "mnuAutor"
                        : scene == "velkano-recom" ? "FinRecom"
                                                   : nullptr;
    if (scene != "velkano-menu" && !panel) return false;
    FakePlatform port;
    snapshot::fix(port);
    port.cwd = TULVENES_STAGE_DIR;
    // The panels' pictures as the build stages them, in every language.
    const QString stage = QString::fromUtf8(TULVENES_STAGE_DIR) + "/";
    for (QDirIterator it(stage + "Arxius_models", {"*.jpg"}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString file = it.next();
        port.pictures[file.mid(stage.size()).toStdString()] = fromQImage(QImage(file));
    }
    Velkano app(port);
    LauncherView view(app);
    app.Start();
    view.syncAll();
    // Every running timer of every window ticks once per round; the clock
    // moves as a machine of middling speed takes for the calibration.
    auto round = [&] {
        for (LauncherWindow* w : app.windows())
            for (auto& [name, t] : w->timers)
                if (t->enabled && !w->closed) view.dispatch(*w, FormEvent::Timer, name);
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
    if (panel) view.dispatch(app.frmMenu, FormEvent::Menu, panel);
    return snapshot::save(view.window(app.frmMenu), out);
}

}  // namespace

int main(int argc, char** argv) { return snapshot::run(argc, argv, take); }
