// Brismar, the model program: one instance per user, the start-up window,
// then the main window until the pupil leaves.
#include <QApplication>
#include <QScreen>
#include <memory>

#include "common/commandline.h"
#include "common/i18n.h"
#include "common/random.h"
#include "common/ui/appidentity.h"
#include "common/ui/fonts.h"
#include "common/ui/qtplatform.h"
#include "model/tulvenes.h"
#include "model/ui/mainwindow.h"
#include "model/ui/singleinstance.h"
#include "model/ui/startupwindow.h"
#include "model/ui/writer.h"

int main(int argc, char** argv) {
    // Help, version and a missing display are answered before Qt starts,
    // which would abort without a display.
    if (const auto exitCode = cli::handle(cli::kBrismar, argc, argv)) return *exitCode;
    QApplication app(argc, argv);
    setApplicationIdentity();
    installFontFallbacks();

    // A later start hands over to the running copy before any window shows.
    SingleInstance instance;
    if (instance.handOverToRunning()) return 0;

    QtPlatform port;
    // The language chosen in the launcher, else the system's; the toolkit's
    // own texts follow.
    i18n::startLanguage(port);
    port.wordProcessorFactory = createSystemWordProcessor;
    Random rnd(port.seedSource());
    Tulvenes core(port, rnd);

    std::unique_ptr<MainWindow> main;
    // A later start asks the running copy's main window to come forward.
    instance.onComeForward = [&main, &core] {
        if (!main) return;
        core.post({FormCommand::BringToFront, ""});
        main->runCommands();
    };

    auto* startup = new ControlPantalla(core, [&] {
        main = std::make_unique<MainWindow>(core);
        // Without a window manager nobody maximizes: fill the screen anyway.
        if (const QScreen* s = main->screen()) main->setGeometry(s->availableGeometry());
        main->showMaximized();
    });
    startup->setAttribute(Qt::WA_DeleteOnClose);
    if (const QScreen* s = startup->screen()) startup->setGeometry(s->availableGeometry());
    startup->showMaximized();

    return app.exec();
}
