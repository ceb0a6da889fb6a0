#pragma once
// Every text the launcher shows, in one place (blanks included as they stand),
// in Catalan; those marked N_ are shown through i18n::tr in the language in use.
#include "common/i18n.h"

namespace launcher_texts {

inline constexpr const char* Label1 =
    N_(".............Detectant configuració de pantalla.............................");
inline constexpr const char* Label2 =
    N_(".............Calculant el nombre òptim de partícules .............................");

inline constexpr const char* Dravelo = "Dravelo";
inline constexpr const char* Optimitzant = N_("Optimitzant el nombre de partícules  ");
/// One mark of the calibration's progress: a filled square.
inline constexpr const char* Punt = "\u25A0";
inline constexpr const char* TimeBudget = "0.07";

inline constexpr const char* Subtitol = "Tulvenes sòlid-líquid";
inline constexpr const char* Titol = N_("Model basat en la teoria cineticomolecular");
inline constexpr const char* Fi = N_("Fi ");
inline constexpr const char* Tancar = N_("Tancar");
inline constexpr const char* Opcions = N_("&Opcions");
inline constexpr const char* Minimitzar = N_("Minimitzar");
inline constexpr const char* Sortir = N_("Sortir");
/// The language submenu; its items are the languages' own names.
inline constexpr const char* Idioma = N_("Idioma");
inline constexpr const char* ModelP = "Tulvenes sòlid-líquid";
inline constexpr const char* Recomanacions = N_("Recomanacions d'ús");
inline constexpr const char* Sobre = N_("Sobre aquest treball....");
inline constexpr const char* Velkano = "Velkano";

// What screen readers are told of the controls without a text of their own.
inline constexpr const char* AccSobre = N_("Sobre aquest treball");
inline constexpr const char* AccRecom = N_("Recomanacions d'ús");
inline constexpr const char* AccCloseSobre = N_("Tancar Sobre aquest treball");
inline constexpr const char* AccCloseRecom = N_("Tancar les recomanacions d'ús");
inline constexpr const char* AccSubtitol = N_("Un clic engega el model");
inline constexpr const char* AccFi = N_("Un clic surt del programa");
inline constexpr const char* AccGas = N_("Gas de partícules en moviment");
inline constexpr const char* AccGasDescription =
    N_("Passa-hi el ratolí per tornar a moure el gas després d'engegar el model");

inline constexpr const char* BrismarPath = "Arxius_models/Brismar";
inline constexpr const char* PicSobre = "Arxius_models/SobreAquestTreball";
inline constexpr const char* PicRecom = "Arxius_models/Recomana";

}  // namespace launcher_texts
