// The teaching documents, the word-processor reports, the help window and the
// exit. The documents are handed to other programs of the computer; any
// failure shows one fixed message and changes nothing else.
#include <string>

#include "common/numbers.h"
#include "model/texts.h"
#include "model/tulvenes.h"

namespace {

#ifdef _WIN32
constexpr char kSep = '\\';
#else
constexpr char kSep = '/';
#endif

// The documents lie in the folder beside the program, relative to the
// current directory.
std::string modelsPath(const char* file) { return std::string("Arxius_models") + kSep + file; }

}  // namespace

std::string AppPath(Platform& port) {
    std::string dir = port.currentDirectory();
    if (dir.empty() || dir.back() != kSep) dir += kSep;
    return dir;
}

void Tulvenes::ShowFailure() { port.messageBox(texts::kFailure, texts::kProgramTitle); }

void Tulvenes::OpenByDefaultAction(const char* file) {
    // The outcome may come only once the desktop's opener has finished; the
    // model runs on meanwhile.
    port.openDocument(modelsPath(file), [this](bool opened) {
        if (!opened) ShowFailure();
    });
}

void Tulvenes::ArxiuText_Click() {
    // The clipboard ends up holding an empty text, whatever it held before,
    // and whether or not the notes file opens.
    port.clipboardClear();
    port.clipboardSetText(ClipText);
    OpenByDefaultAction("Dades.txt");
}

void Tulvenes::FinPre_Click() { OpenByDefaultAction("T_Tulvenes.pps"); }
void Tulvenes::FinTeo_Click() { OpenByDefaultAction("T_Tulvenes.pdf"); }
void Tulvenes::FinProp_Click() { OpenByDefaultAction("P_Tulvenes.pdf"); }
void Tulvenes::FinGuia_Click() { OpenByDefaultAction("G_Tulvenes.pdf"); }

bool Tulvenes::CreateWordApp() {
    std::unique_ptr<WordProcessor> app = port.createWordProcessor();
    if (!app) return false;
    WordApp = std::move(app);  // an object held before is released
    return true;
}

void Tulvenes::ArxiuInformExem_Click() {
    // Each step that fails ends the command; the steps done stay done.
    if (!CreateWordApp() || !WordApp->open(AppPath(port) + modelsPath("InformExemTulvenes.doc")) ||
        !WordApp->setVisible(true)) {
        ShowFailure();
        return;
    }
    // WordApp keeps its reference; the example stays open for the pupil.
}

void Tulvenes::ArxiuInformFitxa_Click() {
    port.clipboardClear();
    port.clipboardSetText(texts::kFitxaTitle);
    if (!CreateWordApp() || !WordApp->open(AppPath(port) + modelsPath("InformFitxa.doc")) ||
        !WordApp->setVisible(true)) {
        ShowFailure();
        return;
    }
    WordSel = true;
    // Line 1 is the start of the blank form, where the title goes.
    if (!WordApp->goTo(3, 1) || !WordApp->paste()) {
        ShowFailure();
        return;
    }
    WordApp.reset();  // the form stays open in the word processor
}

void Tulvenes::ArxiuSortir_Click() { port.endProgram(); }

void Tulvenes::mnuAjuda_Click() {
    if (help.open) {
        post({FormCommand::BringToFront, kHelpWindow});
        return;
    }
    // A fresh window: its place, size and text as loaded, whatever the pupil
    // typed into the previous one.
    help.Load(world.ScaleFactor);
    post({FormCommand::Open, kHelpWindow});
}
