#pragma once
// Every text the launcher shows, in one place (blanks included as they stand),
// in Catalan; those marked N_ are shown through i18n::tr in the language in use.
#include "common/i18n.h"

namespace launcher_texts {

inline constexpr const char* kLabel1 =
    N_(".............Detectant configuració de pantalla.............................");
inline constexpr const char* kLabel2 =
    N_(".............Calculant el nombre òptim de partícules .............................");

inline constexpr const char* kDravelo = "Dravelo";
inline constexpr const char* kOptimitzant = N_("Optimitzant el nombre de partícules  ");
/// One mark of the calibration's progress: a filled square.
inline constexpr const char* kPunt = "\u25A0";
inline constexpr const char* kTimeBudget = "0.07";

inline constexpr const char* kSubtitol = "Tulvenes sòlid-líquid";
inline constexpr const char* kTitol = N_("Model basat en la teoria cineticomolecular");
inline constexpr const char* kFi = N_("Fi ");
inline constexpr const char* kTancar = N_("Tancar");
inline constexpr const char* kOpcions = N_("&Opcions");
inline constexpr const char* kMinimitzar = N_("Minimitzar");
inline constexpr const char* kSortir = N_("Sortir");
/// Where the count is kept from one run to the next (a browser): measures it again.
inline constexpr const char* kMesurar = N_("Tornar a mesurar");
/// The language submenu; its items are the languages' own names.
inline constexpr const char* kIdioma = N_("Idioma");
inline constexpr const char* kModelP = "Tulvenes sòlid-líquid";
inline constexpr const char* kRecomanacions = N_("Recomanacions d'ús");
inline constexpr const char* kSobre = N_("Sobre aquest treball....");
inline constexpr const char* kVelkano = "Velkano";

// What screen readers are told of the controls without a text of their own.
inline constexpr const char* kAccSobre = N_("Sobre aquest treball");
inline constexpr const char* kAccRecom = N_("Recomanacions d'ús");
inline constexpr const char* kAccCloseSobre = N_("Tancar Sobre aquest treball");
inline constexpr const char* kAccCloseRecom = N_("Tancar les recomanacions d'ús");
inline constexpr const char* kAccSubtitol = N_("Un clic engega el model");
inline constexpr const char* kAccFi = N_("Un clic surt del programa");
inline constexpr const char* kAccGas = N_("Gas de partícules en moviment");
inline constexpr const char* kAccGasDescription =
    N_("Passa-hi el ratolí per tornar a moure el gas després d'engegar el model");

inline constexpr const char* kBrismarPath = "Arxius_models/Brismar";
inline constexpr const char* kPicSobre = "Arxius_models/SobreAquestTreball";
inline constexpr const char* kPicRecom = "Arxius_models/Recomana";

}  // namespace launcher_texts
