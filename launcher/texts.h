/*
 * Holds the wording, file paths and one numeric setting of the launcher as constants that its
 * windows read by name. Being inline, each constant is a single object however many sources
 * include it.
 */
#pragma once
// Every text the launcher shows, in one place (blanks included as they stand).

namespace launcher_texts {

inline constexpr const char* Label1 =
    ".............Detectant configuració de pantalla.............................";
inline constexpr const char* Label2 =
    ".............Calculant el nombre òptim de partícules .............................";

inline constexpr const char* Dravelo = "Dravelo";
inline constexpr const char* Optimitzant = "Optimitzant el nombre de partícules  ";
/// One mark of the calibration's progress: a filled square.
inline constexpr const char* Punt = "\u25A0";
// Kept as text like its neighbours, so it must be converted before any arithmetic.
inline constexpr const char* TimeBudget = "0.07";

inline constexpr const char* Subtitol = "Tulvenes sòlid-líquid";
inline constexpr const char* Titol = "Model basat en la teoria cineticomolecular";
// The blank at the end is part of the label's text and counts when the label is fitted.
inline constexpr const char* Fi = "Fi ";
inline constexpr const char* Tancar = "Tancar";
// The ampersand marks the O as the menu's keyboard mnemonic.
inline constexpr const char* Opcions = "&Opcions";
inline constexpr const char* Minimitzar = "Minimitzar";
inline constexpr const char* Sortir = "Sortir";
inline constexpr const char* ModelP = "Tulvenes sòlid-líquid";
inline constexpr const char* Recomanacions = "Recomanacions d'ús";
inline constexpr const char* Sobre = "Sobre aquest treball....";
inline constexpr const char* Velkano = "Velkano";

// What screen readers are told of the controls without a text of their own.
inline constexpr const char* AccSobre = "Sobre aquest treball";
inline constexpr const char* AccRecom = "Recomanacions d'ús";
inline constexpr const char* AccCloseSobre = "Tancar Sobre aquest treball";
inline constexpr const char* AccCloseRecom = "Tancar les recomanacions d'ús";
// Describes what lblSubtitol_Click does; change both together.
inline constexpr const char* AccSubtitol = "Un clic engega el model";
inline constexpr const char* AccFi = "Un clic surt del programa";
inline constexpr const char* AccGas = "Gas de partícules en moviment";
inline constexpr const char* AccGasDescription =
    "Passa-hi el ratolí per tornar a moure el gas després d'engegar el model";

// Passed to startProgram as it stands, without an extension.
inline constexpr const char* BrismarPath = "Arxius_models/Brismar";
// A stem, not a file name: FrmMenu adds an optional variant and the extension, as in
// Arxius_models/SobreAquestTreball800.jpg.
inline constexpr const char* PicSobre = "Arxius_models/SobreAquestTreball";
inline constexpr const char* PicRecom = "Arxius_models/Recomana";

}  // namespace launcher_texts
