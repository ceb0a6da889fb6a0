// Velkano: measures the screen and this machine's speed, then shows the menu
// from which the model program is started.
#include <QApplication>

#include "common/commandline.h"
#include "common/i18n.h"
#include "common/ui/appidentity.h"
#include "common/ui/fonts.h"
#include "common/ui/qtplatform.h"
#include "launcher/ui/view.h"

int main(int argc, char** argv) {
    // Help, version and a missing display are answered before Qt starts,
    // which would abort without a display.
    if (const auto exitCode = cli::handle(cli::kVelkano, argc, argv)) return *exitCode;
    QApplication qapp(argc, argv);
    setApplicationIdentity();
    installFontFallbacks();
    // A write cut short by an earlier run may have left its temporary file.
    QtPlatform port;
    // The language chosen earlier in the menu, else the system's; the
    // toolkit's own texts follow.
    i18n::startLanguage(port);
    port.removeCalibrationLeftovers();
    Velkano app(port);
    LauncherView view(app);
    app.Start();
    view.syncAll();
    return qapp.exec();
}
