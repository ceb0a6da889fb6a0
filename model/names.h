#pragma once
// The names of the main window's menu items and controls, as the rules use
// them. The window resolves each one when it is built, so a name the design
// lacks fails at once, and a misspelt one does not compile.
#include <cstddef>

// clang-format off
#define TULVENES_MENU_ITEMS(X) \
    X(mnuArxiu) X(ArxiuText) X(ArxiuInformE) X(ArxiuInformExem) X(ArxiuInformFitxa) \
    X(ArxiuSortir) X(mnuAccions) X(AccionsInici) X(AccionsCongelar) X(AccionsMarcar) \
    X(AccionsAgitar) X(mnuEines) X(EinesPsolid) X(EinesPsolidA) X(EinesPsolidD) X(EinesDiam) \
    X(EinesDiamAfAu) X(EinesDiamAfDi) X(EinesCrono) X(mnuMD) X(MesclaESolid) X(MesclaESolid1) \
    X(MesclaESolid2) X(MesclaESolid12) X(MesclaSolubilitat) X(MesclaS1) X(MesclaS1Sol) \
    X(MesclaS1Insol) X(MesclaS2) X(MesclaS2Sol) X(MesclaS2Insol) X(MesclaDSolid) \
    X(mnuDSaturades) X(DSTipus) X(DSTipusA) X(DSTipusB) X(DSTipusC) X(DSTemp) X(DSAfegir) \
    X(DSAigua) X(DSEvaporar) \
    X(mnuFinestra) X(FinPre) X(FinTeo) X(FinProp) X(FinGuia) X(FinMesures) X(mnuAjuda)

#define TULVENES_CONTROLS(X) \
    X(Caja) X(shpCara) X(lblDSTipus) X(picCrono) X(frSolubilitat) X(lblA) X(lblB) X(lblC) \
    X(lblg) X(lblmol) X(txtAg) X(txtBg) X(txtCg) X(txtAmol) X(txtBmol) X(txtCmol) X(VScrollTemp) \
    X(txtTemp) X(lblTempMax) X(lblTempMin) X(lblTemp) X(lblPropietats) X(lblTempus) \
    X(cmdTancarCrono) X(lblMinuts) X(lblSegons) X(lblCent) X(cmdIniciCrono) X(lblMinSeg)
// clang-format on

/// A menu item of the main window.
enum class MenuId {
#define TULVENES_ID(n) n,
    TULVENES_MENU_ITEMS(TULVENES_ID)
#undef TULVENES_ID
};
/// A control of the main window.
enum class ControlId {
#define TULVENES_ID(n) n,
    TULVENES_CONTROLS(TULVENES_ID)
#undef TULVENES_ID
};

/// The solubility boxes of salts 1..3: grams, then moles.
inline constexpr ControlId kSolubilityBoxes[3][2] = {{ControlId::txtAg, ControlId::txtAmol},
                                                     {ControlId::txtBg, ControlId::txtBmol},
                                                     {ControlId::txtCg, ControlId::txtCmol}};
/// The controls that show and set the temperature; they come and go together.
inline constexpr ControlId kTemperatureControls[] = {ControlId::lblTemp, ControlId::lblTempMin,
                                                     ControlId::lblTempMax, ControlId::txtTemp,
                                                     ControlId::VScrollTemp};

#define TULVENES_COUNT(n) +1
inline constexpr std::size_t kMenuIds = 0 TULVENES_MENU_ITEMS(TULVENES_COUNT);
inline constexpr std::size_t kControlIds = 0 TULVENES_CONTROLS(TULVENES_COUNT);
#undef TULVENES_COUNT

/// The name an id stands for.
const char* nameOf(MenuId id);
const char* nameOf(ControlId id);
