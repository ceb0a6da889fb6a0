#pragma once
// Every text of the model program's main and start-up windows, in one place,
// so that captions, labels and theory texts can be read against each other.
// Texts are kept exactly as the pupil sees them, odd blanks included.

namespace texts {

// Windows.
inline constexpr const char* kMainCaption = "Tulvenes sòlid - líquid";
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
inline constexpr const char* kLblTemp = "°C";
inline constexpr const char* kLblPropietats = "Propietats";
inline constexpr const char* kLblA = "Sulfat de coure(II):";
inline constexpr const char* kLblB = "Clorur de sodi:";
inline constexpr const char* kLblC = "Nitrat de potassi:";
inline constexpr const char* kLblg = "g per litre d'aigua";
inline constexpr const char* kLblmol = "mol per litre d'aigua";
// Each salt has one name. Where there is room (the menu, the measurements
// window, the log, the saved graph's title) it says which solid it is; the
// salt's label in Caja, the frame and the graph's legend are shorter.
inline constexpr const char* kSaltFullA = "Sulfat de coure(II) pentahidratat";
inline constexpr const char* kSaltFullB = "Clorur de sodi (sal comuna)";
inline constexpr const char* kSaltFullC = "Nitrat de potassi";
// The salt's label in Caja, set at run time by the saturated-solution commands.
inline constexpr const char* kSaltNameA = "Sulfat de coure(II)";
inline constexpr const char* kSaltNameB = kSaltFullB;
inline constexpr const char* kSaltNameC = kSaltFullC;
inline constexpr const char* kSaltShortA = "Sulfat de coure(II)";
inline constexpr const char* kSaltShortB = "Clorur de sodi";
inline constexpr const char* kSaltShortC = "Nitrat de potassi";
// The frame's caption has the number between these.
inline constexpr const char* kSolubilityAt = "Solubilitat a ";
inline constexpr const char* kDegrees = " °C";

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
// Set at run time by the freeze command, with a capital I.
inline constexpr const char* kAccionsCongelarRun = "Congelar Imatge";
inline constexpr const char* kAccionsDescongelar = "Descongelar Imatge";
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
inline constexpr const char* kDSTipusA = kSaltFullA;
inline constexpr const char* kDSTipusB = kSaltFullB;
inline constexpr const char* kDSTipusC = kSaltFullC;
inline constexpr const char* kDSTemp = "Temperatura";
inline constexpr const char* kDSAfegir = "Afegir sòlid";
inline constexpr const char* kDSAigua = "Afegir &aigua";
inline constexpr const char* kDSEvaporar = "E&vaporar aigua";

inline constexpr const char* kMnuFinestra = "&Finestra";
inline constexpr const char* kFinPre = "Presentació";
inline constexpr const char* kFinTeo = "Introducció teòrica";
inline constexpr const char* kFinProp = "Propostes de treball";
inline constexpr const char* kFinGuia = "Guia didàctica";
inline constexpr const char* kFinMesures = "&Mesures";

inline constexpr const char* kMnuAjuda = "A&juda";

// Documents, reports and help.
inline constexpr const char* kProgramTitle = "Brismar";
inline constexpr const char* kFailure = "El procés requerit ha fallat";
inline constexpr const char* kFitxaTitle = "Tulvenes sòlid-líquid";
inline constexpr const char* kHelpCaption = "Ajuda";
// The help window's text: CR LF line ends, blanks at line ends kept.
inline constexpr const char* kHelpText =
    "\r\n"
    "Arxiu (Alt -A):\r\n"
    "\r\n"
    "-- Document de text: \r\n"
    "    Obre un document en el que es poden \r\n"
    "    fer anotacions.\r\n"
    "\r\n"
    "-- Elaboració d'informe (Word): \r\n"
    "    Conté un exemple de com es poden \r\n"
    "    contestar les preguntes o fer l'informe de\r\n"
    "    les experiències de les \"Propostes de\r\n"
    "    treball\" i una fitxa en blanc que es pot \r\n"
    "    utilitzar pel mateix fi.\r\n"
    "\r\n"
    "    Si es volen conservar els arxius anteriors \r\n"
    "    s'han de reanomenar, ja que l'arxiu inicial, \r\n"
    "    amb el seu nom, ha de quedar disponible per \r\n"
    "    posteriors execucions del programa. \r\n"
    "\r\n"
    "\r\n"
    "Accions (Alt-C):\r\n"
    "\r\n"
    "-- Tornar a situació inicial: \r\n"
    "    Interromp l'execució i passa a la situació    \r\n"
    "    del començament.\r\n"
    "\r\n"
    "-- Congelar/Descongelar imatge: \r\n"
    "    Permet veure la situació de les partícules en \r\n"
    "    un moment determinat o recuperar l'estat de \r\n"
    "    moviment.\r\n"
    "\r\n"
    "-- Marcar/Desmarcar partícules: \r\n"
    "    S'ha d'activar per poder canviar el color \r\n"
    "    d'una partícula clicant a sobre d'ella amb el \r\n"
    "    botó esquerra del ratolí. Permet seguir el  \r\n"
    "    comportament d'una partícula determinada.\r\n"
    "\r\n"
    "-- Agitar la mescla: \r\n"
    "    Canvia aleatòriament les posicions de les \r\n"
    "    partícules durant 5 segons.\r\n"
    "\r\n"
    "\r\n"
    "Eines (Alt -E):\r\n"
    "\r\n"
    "-- Nombre de partícules: \r\n"
    "    Permet augmentar o disminuir el nombre de \r\n"
    "    partícules per costat en el sòlid. Es pot \r\n"
    "    utilitzar per adequar la velocitat d'execució \r\n"
    "    del programa a les possibilitats reals de \r\n"
    "    l'ordinador.\r\n"
    "\r\n"
    "-- Diàmetre: \r\n"
    "    Les opcions d'Afinar més (+) o menys (-)\r\n"
    "    permeten augmentar o disminuir\r\n"
    "    lleugerament el diàmetre per evitar\r\n"
    "    distorsions en algunes resolucions de\r\n"
    "    pantalla.\r\n"
    "\r\n"
    "-- Cronòmetre: \r\n"
    "    Per mesurar el temps d'algunes \r\n"
    "    experiències. Cal activar l'opció al \r\n"
    "    començament, ja que el menú eines es\r\n"
    "    desactiva mentre dura l'experiència. \r\n"
    "\r\n"
    "\r\n"
    "Mescla i dissolució (Alt-M):\r\n"
    "\r\n"
    "-- Escollir sòlid:\r\n"
    "    Permet escollir el Sòlid 1, el Sòlid 2\r\n"
    "    o tots dos alhora.\r\n"
    "\r\n"
    "-- Solubilitat:\r\n"
    "    Dona la propietat d'insoluble o \r\n"
    "    soluble als sòlids. Per defecte són\r\n"
    "    insolubles.\r\n"
    "\r\n"
    "-- Afegir sòlid:\r\n"
    "    Deixa caure el sòlid al vas.\r\n"
    "\r\n"
    "\r\n"
    "Dissolucions saturades (Alt-D):\r\n"
    "\r\n"
    "-- Escollir sòlid de solubilitat semblant a: \r\n"
    "    Permet triar el sòlid:  \r\n"
    "    sulfat de coure(II) pentahidratat,\r\n"
    "    clorur de sodi (sal comuna)\r\n"
    "    o nitrat de potassi.\r\n"
    "\r\n"
    "-- Temperatura: \r\n"
    "    Modifica la temperatura entre 20 i 70 °C.\r\n"
    "    Amb sòlid al fons, en escalfar se'n\r\n"
    "    dissol més i en refredar es formen\r\n"
    "    cristalls.\r\n"
    "\r\n"
    "-- Afegir sòlid:\r\n"
    "    Deixa caure al vas una porció de sòlid.\r\n"
    "\r\n"
    "-- Afegir aigua:\r\n"
    "    Afegeix un quart de litre d'aigua al\r\n"
    "    vas, fins a 1,25 litres.\r\n"
    "\r\n"
    "-- Evaporar aigua:\r\n"
    "    Treu un quart de litre d'aigua del vas,\r\n"
    "    fins a 0,5 litres. Si la dissolució és\r\n"
    "    saturada, es formen cristalls.\r\n"
    "\r\n"
    "\r\n"
    "Finestra (Alt -F):\r\n"
    "\r\n"
    "-- Presentació:\r\n"
    "    Fa un resum, en Power Point, d'alguns \r\n"
    "    conceptes que apareixen en el model.\r\n"
    "\r\n"
    "-- Introducció teòrica:\r\n"
    "    Porta a un arxiu PDF on s'expliquen els \r\n"
    "    principals conceptes que apareixen en \r\n"
    "    el model.\r\n"
    "\r\n"
    "-- Propostes de treball: \r\n"
    "    Porta a un arxiu PDF en el que es troba un\r\n"
    "    recull d'experiències a desenvolupar amb \r\n"
    "    el model.\r\n"
    "\r\n"
    "-- Guia didàctica: \r\n"
    "    Porta a un arxiu PDF en el que es troben \r\n"
    "    orientacions sobre com s'ha construït el\r\n"
    "    model o com utilitzar-lo.\r\n"
    "\r\n"
    "-- Mesures:\r\n"
    "    Obre una finestra que compta les\r\n"
    "    partícules de la mescla o de la\r\n"
    "    dissolució, en dona l'aigua, la\r\n"
    "    concentració, el sòlid al fons i la\r\n"
    "    massa cristal·litzada, mostra la\r\n"
    "    gràfica de solubilitat de les tres\r\n"
    "    sals amb el camí de la dissolució i\r\n"
    "    desa les mesures (CSV, per a un full\r\n"
    "    de càlcul) i la gràfica (PNG).\r\n";

// What screen readers are told about the controls (names and descriptions;
// the pupil never sees these).
inline constexpr const char* kAccCaja = "Recipient de l'experiment";
inline constexpr const char* kAccStopwatch = "Cronòmetre";
inline constexpr const char* kAccStartStop = "Engegar o aturar el cronòmetre";
inline constexpr const char* kAccCloseStopwatch = "Tancar el cronòmetre";
inline constexpr const char* kAccMinutes = "Minuts del cronòmetre";
inline constexpr const char* kAccSeconds = "Segons del cronòmetre";
inline constexpr const char* kAccHundredths = "Centèsimes de segon del cronòmetre";
inline constexpr const char* kAccTemperature = "Temperatura";
inline constexpr const char* kAccTemperatureBar =
    "Temperatura de l'aigua en °C: 70 a dalt, 20 a baix";
inline constexpr const char* kAccTemperatureBox = "Temperatura de l'aigua en °C";
inline constexpr const char* kAccSolubilityOf = "Solubilitat ";
inline constexpr const char* kAccSaltA = "del sulfat de coure(II)";
inline constexpr const char* kAccSaltB = "del clorur de sodi";
inline constexpr const char* kAccSaltC = "del nitrat de potassi";
inline constexpr const char* kAccInGrams = " en grams per litre d'aigua a ";
inline constexpr const char* kAccInMoles = " en mols per litre d'aigua a ";
// Caja's description, in pieces.
inline constexpr const char* kAccEmpty = "Vas amb líquid, sense cap sòlid.";
inline constexpr const char* kAccMixture = "Mescla.";
inline constexpr const char* kAccSolid = " Sòlid ";
inline constexpr const char* kAccSoluble = ", soluble: ";
inline constexpr const char* kAccInsoluble = ", insoluble: ";
inline constexpr const char* kAccOnTray = "a la safata.";
inline constexpr const char* kAccFalling = "cau cap al líquid.";
inline constexpr const char* kAccOnBottom = "al fons del vas";
inline constexpr const char* kAccDissolvedOf = " partícules dissoltes de ";
inline constexpr const char* kAccStirring = " La mescla s'està agitant.";
inline constexpr const char* kAccStirred = " La mescla s'ha agitat.";
inline constexpr const char* kAccSaturated = "Dissolució saturada ";
inline constexpr const char* kAccAt = " a ";
inline constexpr const char* kAccCrystalsAdded = " Cristalls afegits: ";
inline constexpr const char* kAccOf = " de ";
inline constexpr const char* kAccLastFalling = "; l'últim cau cap al líquid";
inline constexpr const char* kAccLastDissolving = "; l'últim es dissol al fons";
inline constexpr const char* kAccDissolved = ". Partícules dissoltes: ";
inline constexpr const char* kAccEnd = ".";

// The measurements window.
inline constexpr const char* kMeasuresCaption = "Mesures";
inline constexpr const char* kMeasuresEmpty =
    "Tria una mescla o una dissolució saturada per veure'n les mesures.";
inline constexpr const char* kMeasuresSalt = "Sal:";
inline constexpr const char* kMeasuresTemperature = "Temperatura:";
inline constexpr const char* kMeasuresAdded = "Cristalls afegits:";
inline constexpr const char* kMeasuresDissolved = "Partícules dissoltes:";
inline constexpr const char* kMeasuresUndissolved = "Partícules sense dissoldre:";
inline constexpr const char* kMeasuresGrams = "Solubilitat (g per litre d'aigua):";
inline constexpr const char* kMeasuresMol = "Solubilitat (mol per litre d'aigua):";
inline constexpr const char* kMeasuresState = "Estat:";
inline constexpr const char* kMeasuresMass = "Sal dissolta (g per litre d'aigua):";
inline constexpr const char* kMeasuresWater = "Aigua (litres):";
// xgettext:no-c-format
inline constexpr const char* kMeasuresPercent = "Concentració (% en massa):";
inline constexpr const char* kMeasuresSolidGrams = "Sòlid al fons (g):";
inline constexpr const char* kMeasuresCrystallised = "Massa cristal·litzada (g):";
inline constexpr const char* kMeasuresParticle = "Una partícula representa (g de sal):";
inline constexpr const char* kSaturatedYes = "Saturada";
inline constexpr const char* kSaturatedNo = "No saturada";
inline constexpr const char* kMeasuresOf = " de ";
inline constexpr const char* kMeasuresRule =
    "Regla del model: totes les partícules juntes valen 15 mol; se'n dissolen fins a "
    "partícules × (mol per litre d'aigua) × (litres d'aigua) / 15, que valen la solubilitat.";
inline constexpr const char* kMeasuresSolid1 = "Sòlid 1";
inline constexpr const char* kMeasuresSolid2 = "Sòlid 2";
inline constexpr const char* kMeasuresSoluble = " (soluble)";
inline constexpr const char* kMeasuresInsoluble = " (insoluble)";
inline constexpr const char* kMeasuresInCrystals = "En cristalls:";
inline constexpr const char* kMeasuresMoving = "Dissoltes, en moviment:";
inline constexpr const char* kMeasuresStirred = "Remogudes pel líquid:";
inline constexpr const char* kMeasuresOnFloor = "Escampades pel fons:";
inline constexpr const char* kMeasuresSaveLog = "Desa les &mesures…";
inline constexpr const char* kMeasuresSaveGraph = "Desa la &gràfica…";
inline constexpr const char* kMeasuresClear = "E&sborra les mesures";
inline constexpr const char* kMeasuresLogFile = "mesures.csv";
inline constexpr const char* kMeasuresMixtureFile = "mescla.csv";
inline constexpr const char* kMeasuresGraphFile = "solubilitat.png";
inline constexpr const char* kMeasuresSaveFailed = "No s'ha pogut desar el fitxer.";
inline constexpr const char* kAccGraph = "Gràfica de solubilitat";
// The graph.
inline constexpr const char* kGraphAxisT = "Temperatura (°C)";
inline constexpr const char* kGraphAxisS = "Solubilitat (g per litre d'aigua)";
// Where the program runs in a browser: the menus' one button on a narrow
// page, and the notes file's editor.
inline constexpr const char* kMenuButton = "Menús";
inline constexpr const char* kNotesDownload = "Descarrega";
// The page's own message box button and its windows' close button.
inline constexpr const char* kPageOk = "D'acord";
inline constexpr const char* kPageClose = "Tanca";
inline constexpr const char* kNotesClear = "Esborra";
inline constexpr const char* kNotesNotKept =
    "Aquest navegador no deixa guardar les anotacions: es perdran si tanques o tornes a "
    "carregar la pàgina. Fes clic a «Descarrega» per desar-ne una còpia.";
// The saved graph's title: the salt's name, " a ", the temperature, ": ", and
// the state.
inline constexpr const char* kGraphTitleSaturated = "dissolució saturada";
inline constexpr const char* kGraphTitleNotSaturated = "dissolució no saturada";
inline constexpr const char* kGraphTitleNone = "Solubilitat de les tres sals";
// The logs' header rows and words.
inline constexpr const char* kLogHeader =
    // xgettext:no-c-format
    "Execució;Temps (s);Sal;Temperatura (°C);Cristalls afegits;Partícules dissoltes;"
    "Partícules sense dissoldre;Solubilitat (g per litre d'aigua);"
    "Solubilitat (mol per litre d'aigua);Sal dissolta (g per litre d'aigua);"
    "Sal dissolta (mol per litre d'aigua);Estat;Aigua (litres);Concentració (% en massa);"
    "Sòlid al fons (g);Massa cristal·litzada (g);Una partícula representa (g de sal)";
inline constexpr const char* kMixtureLogHeader =
    "Execució;Temps (s);Sòlid;Solubilitat;En cristalls;Dissoltes, en moviment;"
    "Remogudes pel líquid;Escampades pel fons";
inline constexpr const char* kLogSoluble = "soluble";
inline constexpr const char* kLogInsoluble = "insoluble";

}  // namespace texts
