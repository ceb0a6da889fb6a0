// The main window as designed: its controls with their places, sizes, fonts
// and colours, its menu bar and its timers, before the load lays them out
// for the screen.
#include "model/texts.h"
#include "model/tulvenes.h"

namespace {

MenuItem item(const char* name, const char* caption, std::vector<MenuItem> children = {}) {
    MenuItem m;
    m.name = name;
    m.caption = caption;
    m.children = std::move(children);
    return m;
}

MenuItem disabled(MenuItem m) {
    m.enabled = false;
    return m;
}

MenuItem hidden(MenuItem m) {
    m.visible = false;
    return m;
}

MenuItem checked(MenuItem m) {
    m.checked = true;
    return m;
}

MenuItem shortcut(MenuItem m, const char* keys) {
    m.shortcut = keys;
    return m;
}

}  // namespace

void Tulvenes::BuildDesign() {
    caption = texts::kMainCaption;
    back = rgb(255, 255, 255);
    maximized = false;
    controls = ControlSet();

    Control& caja =
        controls.add(makeControl("Caja", ControlKind::PictureBox, "", 1320, 120, 6615, 6975));
    caja.back = rgb(192, 255, 255);
    caja.hasBack = true;

    controls.add(makeControl("shpCara", ControlKind::Shape, "Caja", 0, 0, 375, 2415));

    Control& dsTipus =
        controls.add(makeControl("lblDSTipus", ControlKind::Label, "Caja", 1110, 6600, 3090, 240));
    dsTipus.text = texts::kLblDSTipus;
    dsTipus.fore = rgb(0, 0, 192);
    dsTipus.bold = true;
    dsTipus.fontSize = 9.75f;
    dsTipus.autoSize = true;
    // The salt's name wraps within the width the layout gives it.
    dsTipus.wordWrap = true;

    Control& crono =
        controls.add(makeControl("picCrono", ControlKind::PictureBox, "", 6120, 3960, 3015, 1455));
    crono.back = rgb(255, 255, 192);
    crono.hasBack = true;

    Control& fr =
        controls.add(makeControl("frSolubilitat", ControlKind::Frame, "", 8040, 840, 5775, 2655));
    fr.text = texts::kFrSolubilitat;
    fr.fontSize = 9.75f;

    auto frameLabel = [&](const char* name, const char* text, float left, float top, float width,
                          float height, Align align) {
        Control& c = controls.add(
            makeControl(name, ControlKind::Label, "frSolubilitat", left, top, width, height));
        c.text = text;
        c.fontSize = 9.75f;
        c.align = align;
    };
    frameLabel("lblA", texts::kLblA, 240, 1080, 1620, 360, Align::Left);
    frameLabel("lblB", texts::kLblB, 240, 1560, 1620, 360, Align::Left);
    frameLabel("lblC", texts::kLblC, 240, 2040, 1620, 360, Align::Left);
    frameLabel("lblg", texts::kLblg, 2160, 360, 1170, 600, Align::Center);
    frameLabel("lblmol", texts::kLblmol, 4125, 360, 1170, 600, Align::Center);

    auto frameText = [&](const char* name, float left, float top) {
        Control& c = controls.add(
            makeControl(name, ControlKind::TextBox, "frSolubilitat", left, top, 1695, 375));
        c.fontSize = 9.75f;
        c.align = Align::Right;
        // The program writes them; the pupil reads (and may copy) them.
        c.readOnly = true;
    };
    frameText("txtAg", 1920, 1080);
    frameText("txtBg", 1920, 1560);
    frameText("txtCg", 1920, 2040);
    frameText("txtAmol", 3840, 1080);
    frameText("txtBmol", 3840, 1560);
    frameText("txtCmol", 3840, 2040);

    // The scroll bar reads 70 at its top and 20 at its bottom.
    Control& bar = controls.add(
        makeControl("VScrollTemp", ControlKind::VScrollBar, "", 9840, 3960, 375, 2655));
    bar.min = 70;
    bar.max = 20;
    bar.value = 20;

    Control& txtTemp =
        controls.add(makeControl("txtTemp", ControlKind::TextBox, "", 10440, 4920, 855, 315));
    txtTemp.enabled = false;
    txtTemp.align = Align::Right;
    txtTemp.fontSize = 9.75f;

    auto windowLabel = [&](const char* name, const char* text, float left, float top, float width,
                           float height, Rgb fore) {
        Control& c =
            controls.add(makeControl(name, ControlKind::Label, "", left, top, width, height));
        c.text = text;
        c.fore = fore;
        c.fontSize = 9.75f;
    };
    windowLabel("lblTempMax", texts::kLblTempMax, 10320, 3960, 1335, 495, rgb(255, 0, 0));
    windowLabel("lblTempMin", texts::kLblTempMin, 10320, 6120, 1335, 495, rgb(0, 0, 255));
    windowLabel("lblTemp", texts::kLblTemp, 11355, 4920, 210, 240, rgb(64, 0, 64));

    Control& prop =
        controls.add(makeControl("lblPropietats", ControlKind::Label, "", 8160, 5880, 3615, 2655));
    prop.text = texts::kLblPropietats;
    prop.back = rgb(255, 255, 192);
    prop.hasBack = true;
    prop.fore = rgb(0, 0, 192);
    prop.font = "Arial";
    prop.fontSize = 12;
    prop.bold = true;
    prop.italic = true;

    // The stopwatch panel's own controls, inside picCrono.
    CreateStopwatchControls();

    // Particle circle 0 exists from the start.
    Shape& c0 = world.scene.circles[0];
    c0.left = 960;
    c0.top = 4680;
    c0.width = 255;
    c0.height = 255;
    c0.fill = rgb(0, 0, 255);
    c0.border = rgb(0, 0, 255);
    c0.visible = true;

    tmrRellotge = TimerState{1, true};
    Crono = TimerState{100, false};

    using namespace texts;
    menus = {
        item("mnuArxiu", kMnuArxiu,
             {item("ArxiuText", kArxiuText),
              item("ArxiuInformE", kArxiuInformE,
                   {item("ArxiuInformExem", kArxiuInformExem),
                    item("ArxiuInformFitxa", kArxiuInformFitxa)}),
              item("ArxiuSortir", kArxiuSortir)}),
        item("mnuAccions", kMnuAccions,
             {item("AccionsInici", kAccionsInici), item("AccionsCongelar", kAccionsCongelar),
              item("AccionsMarcar", kAccionsMarcar),
              disabled(item("AccionsAgitar", kAccionsAgitar))}),
        item("mnuEines", kMnuEines,
             {item("EinesPsolid", kEinesPsolid,
                   {item("EinesPsolidA", kEinesPsolidA), item("EinesPsolidD", kEinesPsolidD)}),
              item("EinesDiam", kEinesDiam,
                   {shortcut(item("EinesDiamAfAu", kEinesDiamAfAu), "Ctrl+A"),
                    shortcut(item("EinesDiamAfDi", kEinesDiamAfDi), "Ctrl+D")}),
              item("EinesCrono", kEinesCrono)}),
        item("mnuMD", kMnuMD,
             {item("MesclaESolid", kMesclaESolid,
                   {item("MesclaESolid1", kMesclaESolid1), item("MesclaESolid2", kMesclaESolid2),
                    item("MesclaESolid12", kMesclaESolid12)}),
              disabled(item("MesclaSolubilitat", kMesclaSolubilitat,
                            {item("MesclaS1", kMesclaS1,
                                  {item("MesclaS1Sol", kMesclaSol),
                                   checked(item("MesclaS1Insol", kMesclaInsol))}),
                             item("MesclaS2", kMesclaS2,
                                  {item("MesclaS2Sol", kMesclaSol),
                                   checked(item("MesclaS2Insol", kMesclaInsol))})})),
              disabled(item("MesclaDSolid", kMesclaDSolid))}),
        item("mnuDSaturades", kMnuDSaturades,
             {item("DSTipus", kDSTipus,
                   {item("DSTipusA", kDSTipusA), item("DSTipusB", kDSTipusB),
                    item("DSTipusC", kDSTipusC)}),
              disabled(item("DSTemp", kDSTemp)), disabled(item("DSAfegir", kDSAfegir)),
              hidden(item("DSAigua", kDSAigua)), hidden(item("DSEvaporar", kDSEvaporar))}),
        item("mnuFinestra", kMnuFinestra,
             {item("FinPre", kFinPre), item("FinTeo", kFinTeo), item("FinProp", kFinProp),
              item("FinGuia", kFinGuia), disabled(item("FinMesures", kFinMesures))}),
        item("mnuAjuda", kMnuAjuda),
    };

    // Every name the rules use is looked up once, here; then what screen
    // readers are told is filled in.
    ResolveNames();
    NameControls();
}
