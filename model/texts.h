#pragma once
// Every text of the model program's main and start-up windows, in one place,
// so that captions, labels and theory texts can be read against each other.
// Texts are kept exactly as the pupil sees them, odd blanks included.

namespace texts {

// Windows.
inline constexpr const char* kMainCaption = "Tulvenes sòlid - líquid";
inline constexpr const char* kOtherInstanceCaption = "Otra instancia";
inline constexpr const char* kStartupLabel1 =
    ".............Detectant configuració de pantalla.............................";
inline constexpr const char* kStartupLabel2 =
    ".............Calculant el nombre òptim de partícules .............................";

// Theory texts shown in lblPropietats.
inline constexpr const char* kTextIntro =
    "Les tulvenes poden ser homogènies o heterogènies. Homogènies són aquelles en les que no "
    "es poden distingir parts. En les heterogènies, en canvi, es poden distingir els diferents "
    "components. El component majoritari s'anomena dissolvent i l'altre o altres, solut(s)";
inline constexpr const char* kTextMixtures =
    "Quan una mescla és homogènia, s'anomena dissolució. Quan una substància sòlida és "
    "insoluble en un líquid, dona lloc a una mescla (heterogènia) i si és soluble, dona lloc a "
    "una dissolució. Una mescla heterogènia pot contenir una part que sigui una dissolució";
inline constexpr const char* kTextSaturated =
    "Dissolucions saturades són aquelles que ja no poden admetre més solut. Si s'afegeix més, "
    "com que no es pot dissoldre, es dona lloc a una mescla (heterogènia). La quantitat màxima "
    "d'una substància que es pot dissoldre en un dissolvent a una temperatura, indica la seva "
    "solubilitat a aquella temperatura";

// Controls of the main window.
inline constexpr const char* kLblDSTipus = "Tipus de dissolució saturada ";
inline constexpr const char* kFrSolubilitat = "Solubilitat:";
inline constexpr const char* kLblTempMax = "Temperatura màxima";
inline constexpr const char* kLblTempMin = "Temperatura mínima";
inline constexpr const char* kLblTemp = "ºC";
inline constexpr const char* kLblPropietats = "Propietats";
inline constexpr const char* kLblA = "Sulfat cúpric:";
inline constexpr const char* kLblB = "Clorur sodic:";
inline constexpr const char* kLblC = "Nitrat potàssic:";
inline constexpr const char* kLblg = "g per litre d'aigua";
inline constexpr const char* kLblmol = "mol per litre d'aigua";
// Set at run time by the saturated-solution commands (the salt's name differs
// from its menu caption; the frame's caption has the number between these).
inline constexpr const char* kSaltNameA = "Sulfat cúpric";
inline constexpr const char* kSaltNameB = "Clorur de sodi (Sal comuna)";
inline constexpr const char* kSaltNameC = "Nitrat de potassi";
inline constexpr const char* kSolubilityAt = "Solubilitat a ";
inline constexpr const char* kDegrees = " ºC";

// The menu bar, left to right.
inline constexpr const char* kMnuArxiu = "&Arxiu";
inline constexpr const char* kArxiuText = "Document de text";
inline constexpr const char* kArxiuInformE = "Elaborar informe (Word)";
inline constexpr const char* kArxiuInformExem = "Exemple";
inline constexpr const char* kArxiuInformFitxa = "Fitxa per emplenar";
inline constexpr const char* kArxiuSortir = "Sortir";

inline constexpr const char* kMnuAccions = "A&ccions";
inline constexpr const char* kAccionsInici = "Tornar a situació inicial";
inline constexpr const char* kAccionsCongelar = "Congelar imatge";
inline constexpr const char* kAccionsMarcar = "Marcar/Desmarcar partícules";
inline constexpr const char* kAccionsAgitar = "Agitar la mescla";

inline constexpr const char* kMnuEines = "&Eines";
inline constexpr const char* kEinesPsolid = "Nombre de partícules";
inline constexpr const char* kEinesPsolidA = "Augmentar";
inline constexpr const char* kEinesPsolidD = "Disminuir";
inline constexpr const char* kEinesDiam = "Diàmetre";
inline constexpr const char* kEinesDiamAfAu = "Afinar (+)";
inline constexpr const char* kEinesDiamAfDi = "Afinar (-)";
inline constexpr const char* kEinesCrono = "Cronòmetre";

inline constexpr const char* kMnuMD = "&Mescla i dissolució";
inline constexpr const char* kMesclaESolid = "Escollir sòlid";
inline constexpr const char* kMesclaESolid1 = "1";
inline constexpr const char* kMesclaESolid2 = "2";
inline constexpr const char* kMesclaESolid12 = "Tots dos";
inline constexpr const char* kMesclaSolubilitat = "Solubilitat";
inline constexpr const char* kMesclaS1 = "1";
inline constexpr const char* kMesclaS2 = "2";
inline constexpr const char* kMesclaSol = "Soluble";
inline constexpr const char* kMesclaInsol = "Insoluble";
inline constexpr const char* kMesclaDSolid = "Afegir sòlid";

inline constexpr const char* kMnuDSaturades = "&Dissolucions saturades";
inline constexpr const char* kDSTipus = "Escollir sòlid de solubilitat semblant a ";
inline constexpr const char* kDSTipusA = "Sulfat cúpric";
inline constexpr const char* kDSTipusB = "Clorur sòdic (sal comuna)";
inline constexpr const char* kDSTipusC = "Nitrat potàssic";
inline constexpr const char* kDSTemp = "Temperatura";
inline constexpr const char* kDSAfegir = "Afegir sòlid";

inline constexpr const char* kMnuFinestra = "&Finestra";
inline constexpr const char* kFinPre = "Presentació";
inline constexpr const char* kFinTeo = "Introducció teòrica";
inline constexpr const char* kFinProp = "Propostes de treball";
inline constexpr const char* kFinGuia = "Guia didàctica";

inline constexpr const char* kMnuAjuda = "A&juda";

}  // namespace texts
