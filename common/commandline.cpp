#include "common/commandline.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "common/i18n.h"

#ifndef TULVENES_VERSION
#define TULVENES_VERSION "?"
#endif

namespace cli {

const Program kVelkano{"Velkano",
                       N_("Inicia Tulvenes sòlid-líquid: mesura quantes partícules mou aquest\n"
                          "ordinador a temps i mostra el menú des del qual s'obre el model.\n")};
const Program kBrismar{"Brismar",
                       N_("Obre el model de Tulvenes sòlid-líquid: mescles, dissolucions i\n"
                          "solubilitat. S'inicia des de la carpeta que conté Arxius_models.\n")};

namespace {

// Qt's generic options that take a value (QGuiApplication and QApplication
// read them; a leading "--" is taken as "-").
constexpr std::string_view kQtWithValue[] = {"-platform",        "-platformpluginpath",
                                             "-platformtheme",   "-plugin",
                                             "-qwindowgeometry", "-qwindowicon",
                                             "-qwindowtitle",    "-display",
                                             "-geometry",        "-name",
                                             "-title",           "-style",
                                             "-stylesheet",      "-session",
                                             "-qmljsdebugger"};
constexpr std::string_view kQtFlags[] = {"-reverse", "-nograb",      "-dograb",
                                         "-sync",    "-widgetcount", "-testability"};

bool contains(const auto& list, std::string_view s) {
    for (std::string_view item : list)
        if (item == s) return true;
    return false;
}

bool nonEmpty(const char* value) { return value && *value; }

// Whether one platform plugin name (as in QT_QPA_PLATFORM, arguments after a
// colon dropped) can start here. Only the two that need a display server are
// judged; any other (offscreen, minimal, vnc, linuxfb...) is left to Qt.
bool platformCanStart(std::string_view name, bool displayOption, const Environment& env) {
    name = name.substr(0, name.find(':'));
    if (name == "xcb") return displayOption || nonEmpty(env("DISPLAY"));
    if (name.starts_with("wayland")) return nonEmpty(env("WAYLAND_DISPLAY"));
    return true;
}

bool anyPlatformCanStart(std::string_view list, bool displayOption, const Environment& env) {
    while (true) {
        const size_t semi = list.find(';');
        const std::string_view one = list.substr(0, semi);
        if (!one.empty() && platformCanStart(one, displayOption, env)) return true;
        if (semi == std::string_view::npos) return false;
        list.remove_prefix(semi + 1);
    }
}

}  // namespace

std::string usage(const Program& program) {
    std::string text = i18n::format(i18n::tr("Ús: %s [opció]\n"), {program.name});
    text += i18n::tr(program.purpose);
    text += i18n::tr(
        "\nOpcions:\n"
        "  -h, --help     mostra aquesta ajuda i surt\n"
        "      --version  mostra la versió i surt\n"
        "També admet les opcions generals de Qt (-platform, -display, -style...).\n");
    return text;
}

Outcome check(const Program& program, const std::vector<std::string>& args,
              const Environment& env) {
    std::string platform;
    bool displayOption = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") return {false, 0, usage(program), {}};
        if (arg == "--version")
            return {false, 0, std::string(program.name) + " " + TULVENES_VERSION + "\n", {}};
        std::string_view opt = arg;
        if (opt.starts_with("--")) opt.remove_prefix(1);
        const size_t eq = opt.find('=');
        const std::string_view key = opt.substr(0, eq);
        if (contains(kQtFlags, opt)) continue;
        if (!contains(kQtWithValue, key)) {
            const std::string err =
                i18n::format(arg.starts_with('-') ? i18n::tr("%s: opció desconeguda: %s\n")
                                                  : i18n::tr("%s: argument de més: %s\n"),
                             {program.name, arg});
            return {false, 2, {}, err + usage(program)};
        }
        std::string value;
        if (eq != std::string_view::npos)
            value = opt.substr(eq + 1);
        else if (i + 1 < args.size())
            value = args[++i];
        if (key == "-platform") platform = value;
        if (key == "-display" && !value.empty()) displayOption = true;
    }
    if (platform.empty()) {
        if (const char* env_platform = env("QT_QPA_PLATFORM")) platform = env_platform;
    }
    // Without a choice Qt takes X11, or Wayland in a Wayland session.
    if (platform.empty()) platform = "xcb;wayland";
    if (!anyPlatformCanStart(platform, displayOption, env)) {
        return {false,
                1,
                {},
                i18n::format(i18n::tr("%s: cal una sessió gràfica i no n'hi ha cap (no hi ha "
                                      "DISPLAY ni WAYLAND_DISPLAY).\n"),
                             {program.name})};
    }
    return {};
}

std::optional<int> handle(const Program& program, int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    const Environment env = [](const char* name) { return std::getenv(name); };
    // The usage and the errors in the language the environment asks for.
    i18n::setLanguage(i18n::pickLanguage(i18n::languagesFromEnvironment(env)));
    const Outcome o = check(program, args, env);
    if (o.proceed) return std::nullopt;
    std::fputs(o.out.c_str(), stdout);
    std::fputs(o.err.c_str(), stderr);
    std::fflush(stdout);
    return o.exitCode;
}

}  // namespace cli
