#include "launcher/menu.h"

#include <optional>
#include <utility>

#include "common/numbers.h"
#include "launcher/panels.h"
#include "launcher/texts.h"
#include "launcher/velkano.h"
#include "launcher/watertexture.h"

using num::F;

namespace {
constexpr Rgb kBlue = rgb(0, 0, 255);

Control label(const char* name, const char* font, float size, bool italic) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Label;
    c.font = font;
    c.fontSize = size;
    c.italic = italic;
    c.fore = kBlue;
    c.hasBack = false;  // transparent: the water shows through
    c.autoSize = true;
    return c;
}

Control bar(const char* name) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Shape;
    c.back = kBlue;
    c.hasBack = true;
    c.width = 80;
    c.height = 2000;
    return c;
}

Control box(const char* name, float left, float top, float width, float height) {
    Control c = makeControl(name, ControlKind::PictureBox, "", left, top, width, height);
    c.visible = false;
    return c;
}

Control tancar(const char* name, float left, float top) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Button;
    c.fontSize = 9.75f;
    c.left = left;
    c.top = top;
    c.width = 1095;
    c.height = 375;
    c.visible = false;
    return c;
}

void scale(Control& c, float f, bool font) {
    c.left = F(double(c.left) * f);
    c.top = F(double(c.top) * f);
    c.height = F(double(c.height) * f);
    c.width = F(double(c.width) * f);
    if (font) c.fontSize = F(double(c.fontSize) * f);
}

MenuItem item(const char* name, const char* caption) {
    MenuItem m;
    m.name = name;
    m.caption = caption;
    return m;
}
}  // namespace

FrmMenu::FrmMenu(Velkano& app)
    : LauncherWindow("frmMenu"), gas(GasKind::Menu, Cercle, app.rnd, app.port), app_(app) {
    caption = launcher_texts::kDravelo;
    back = rgb(192, 192, 255);
    controlBox = false;
    Water = makeWaterTexture();
    backImage = &Water;
    backImageFor = [](int width, int height) { return makeWaterTexture(width, height); };
    timers["tmrRellotge"] = &tmrRellotge;
    for (int i = 1; i < kGasShapes; ++i) Cercle.create(i);

    // Drawn on the window's surface, below the boxes and buttons.
    controls.add(bar("shpEstats"));
    controls.add(bar("shpTulvenes"));
    controls.add(bar("shpReac"));
    Control sub = label("lblSubtitol", "Arial", 32, false);
    sub.text = launcher_texts::kSubtitol;
    controls.add(sub);
    pointers["lblSubtitol"] = Pointer::PointingHand;
    Control titol = label("lblTitol(0)", "Arial", 18, true);
    controls.add(titol);
    Control fi = label("lblFi", "Arial Black", 21.75f, false);
    controls.add(fi);
    Control menu = bar("shpMenu");
    menu.visible = false;
    controls.add(menu);

    Control caja = box("Caja", 11200, 400, 3400, 3400);
    caja.visible = true;
    caja.back = rgb(175, 255, 210);
    caja.hasBack = true;
    caja.border = true;
    controls.add(caja);
    pointers["Caja"] = Pointer::Cross;
    Control sobre = box("picSobre", 5550, 0, 6015, 9015);
    sobre.border = true;
    controls.add(sobre);
    Control recom = box("picRecom", 3550, 0, 4455, 9200);
    recom.border = true;
    controls.add(recom);
    controls.add(tancar("cmdSobre", 10300, 8520));
    controls.add(tancar("cmdRecom", 6850, 8735));

    MenuItem idioma = item("OpcionsIdioma", "");
    for (const i18n::Language& l : i18n::languages())
        idioma.children.push_back(item(LanguageItem(l.code).c_str(), l.name));
    MenuItem opcions = item("mnuOpcions", "");
    // Last, so that the first item stays one the arrow keys pass over.
    opcions.children = {item("OpcionsMinim", ""), item("OpcionsMesura", ""),
                        item("OpcionsSortir", ""), idioma};
    menus = {opcions, item("ModelP", ""), item("FinRecom", ""), item("mnuAutor", "")};

    using H = void (FrmMenu::*)();
    static const std::pair<FormEvent, std::pair<const char*, H>> handlers[] = {
        {FormEvent::Click, {"lblSubtitol", &FrmMenu::lblSubtitol_Click}},
        {FormEvent::Click, {"lblFi", &FrmMenu::lblFi_Click}},
        {FormEvent::Click, {"cmdSobre", &FrmMenu::cmdSobre_Click}},
        {FormEvent::Click, {"cmdRecom", &FrmMenu::cmdRecom_Click}},
        {FormEvent::MouseMove, {"", &FrmMenu::Form_MouseMove}},
        {FormEvent::MouseMove, {"Caja", &FrmMenu::Caja_MouseMove}},
        {FormEvent::MouseMove, {"lblSubtitol", &FrmMenu::lblSubtitol_MouseMove}},
        {FormEvent::MouseMove, {"lblFi", &FrmMenu::lblFi_MouseMove}},
        {FormEvent::Menu, {"OpcionsMinim", &FrmMenu::OpcionsMinim_Click}},
        {FormEvent::Menu, {"OpcionsSortir", &FrmMenu::OpcionsSortir_Click}},
        {FormEvent::Menu, {"OpcionsMesura", &FrmMenu::OpcionsMesura_Click}},
        {FormEvent::Menu, {"ModelP", &FrmMenu::ModelP_Click}},
        {FormEvent::Menu, {"FinRecom", &FrmMenu::FinRecom_Click}},
        {FormEvent::Menu, {"mnuAutor", &FrmMenu::mnuAutor_Click}},
        {FormEvent::Timer, {"tmrRellotge", &FrmMenu::tmrRellotge_Timer}},
        {FormEvent::Close, {"", &FrmMenu::Form_Close}},
    };
    for (const auto& [event, entry] : handlers) {
        const H h = entry.second;
        on(event, entry.first, [this, h] { (this->*h)(); });
    }
    for (const i18n::Language& l : i18n::languages()) {
        const std::string code = l.code;
        on(FormEvent::Menu, LanguageItem(code), [this, code] { ChooseLanguage(code); });
    }
    checkControlOrder({"shpEstats", "shpTulvenes", "shpReac", "lblSubtitol", "lblTitol(0)", "lblFi",
                       "shpMenu", "Caja", "picSobre", "picRecom", "cmdSobre", "cmdRecom"});
    setBox(ctl(Ctl::Caja), {&Cercle, nullptr});
    setBox(ctl(Ctl::picSobre), {nullptr, &picSobreImage});
    setBox(ctl(Ctl::picRecom), {nullptr, &picRecomImage});
    ShowTexts();
    checkHandlers();
}

std::string LanguageItem(const std::string& code) { return "Idioma_" + code; }

void FrmMenu::ShowTexts() {
    using i18n::tr;
    namespace t = launcher_texts;
    ctl(Ctl::lblSubtitol).accessibleDescription = tr(t::kAccSubtitol);
    ctl(Ctl::lblTitol0).text = tr(t::kTitol);
    ctl(Ctl::lblFi).text = tr(t::kFi);
    ctl(Ctl::lblFi).accessibleDescription = tr(t::kAccFi);
    ctl(Ctl::Caja).accessibleName = tr(t::kAccGas);
    ctl(Ctl::Caja).accessibleDescription = tr(t::kAccGasDescription);
    ctl(Ctl::picSobre).accessibleName = PanelTitle(InfoPanel::Sobre);
    ctl(Ctl::picRecom).accessibleName = PanelTitle(InfoPanel::Recom);
    // The pictures show the text; screen readers read it.
    ctl(Ctl::picSobre).accessibleDescription = PanelText(InfoPanel::Sobre);
    ctl(Ctl::picRecom).accessibleDescription = PanelText(InfoPanel::Recom);
    for (Ctl n : {Ctl::cmdSobre, Ctl::cmdRecom}) ctl(n).text = tr(t::kTancar);
    ctl(Ctl::cmdSobre).accessibleName = tr(t::kAccCloseSobre);
    ctl(Ctl::cmdRecom).accessibleName = tr(t::kAccCloseRecom);
    findMenuItem(menus, "mnuOpcions")->caption = tr(t::kOpcions);
    findMenuItem(menus, "OpcionsIdioma")->caption = tr(t::kIdioma);
    findMenuItem(menus, "OpcionsMinim")->caption = tr(t::kMinimitzar);
    findMenuItem(menus, "OpcionsSortir")->caption = tr(t::kSortir);
    findMenuItem(menus, "OpcionsMesura")->caption = tr(t::kMesurar);
    findMenuItem(menus, "FinRecom")->caption = tr(t::kRecomanacions);
    findMenuItem(menus, "mnuAutor")->caption = tr(t::kSobre);
    for (const i18n::Language& l : i18n::languages())
        findMenuItem(menus, LanguageItem(l.code))->checked = i18n::language() == l.code;
}

void FrmMenu::ChooseLanguage(const std::string& code) {
    i18n::setLanguage(code);
    // Kept for the next start and for the model program, which reads it when
    // it starts; when it cannot be kept, this run still changes.
    app_.port.rememberLanguage(code);
    app_.port.useToolkitLanguage(code);
    ShowTexts();
    // The panels' pictures of the new language, for the screen in use.
    const char* variant = app_.Rescale ? PanelVariant(app_.ScaleFactor) : nullptr;
    LoadPanel(InfoPanel::Sobre, variant ? variant : "");
    LoadPanel(InfoPanel::Recom, variant ? variant : "");
    // The longer or shorter texts are measured again.
    fitLabel(Ctl::lblTitol0);
    fitLabel(Ctl::lblFi);
}

void FrmMenu::LoadPanel(InfoPanel panel, const std::string& variant) {
    Image& into = panel == InfoPanel::Sobre ? picSobreImage : picRecomImage;
    const std::string& language = i18n::language();
    if (language != i18n::kSource) {
        const std::string path = PanelPicture(panel, variant, language);
        if (std::optional<Image> loaded = app_.port.loadPicture(path)) {
            pictureLoads.push_back(path);
            into = std::move(*loaded);
            return;
        }
        // Where that language has no picture, the Catalan one.
    }
    LoadPicture(into, PanelPicture(panel, variant, i18n::kSource));
}

void FrmMenu::LoadPicture(Image& into, const std::string& relativePath) {
    pictureLoads.push_back(relativePath);
    // A missing or broken picture leaves the panel empty.
    std::optional<Image> loaded = app_.port.loadPicture(relativePath);
    into = loaded ? std::move(*loaded) : Image();
}

void FrmMenu::Form_Load() {
    maximized = true;
    // Measuring again is for a machine that keeps its count; the desktop
    // measures at every run.
    findMenuItem(menus, "OpcionsMesura")->visible = app_.port.calibrationKept();
    Control& cmdSobre = ctl(Ctl::cmdSobre);
    cmdSobre.visible = false;
    cmdSobre.left = 10300;
    cmdSobre.top = 8520;
    Control& picSobre = ctl(Ctl::picSobre);
    picSobre.height = 9015;
    picSobre.width = 6015;
    picSobre.left = 5550;
    picSobre.top = 0;
    LoadPanel(InfoPanel::Sobre, "");
    picSobre.visible = false;
    Control& picRecom = ctl(Ctl::picRecom);
    picRecom.height = 9200;
    picRecom.width = 4455;
    picRecom.left = 3550;
    picRecom.top = 0;
    LoadPanel(InfoPanel::Recom, "");
    picRecom.visible = false;
    Control& cmdRecom = ctl(Ctl::cmdRecom);
    cmdRecom.visible = false;
    cmdRecom.left = 6850;
    cmdRecom.top = 8735;
    Control& shpMenu = ctl(Ctl::shpMenu);
    shpMenu.left = 6000;
    shpMenu.top = 4000;
    shpMenu.width = 8600;
    shpMenu.height = app_.ScaleFactor > 1 ? 5300 : 5000;
    shpMenu.visible = false;

    Control& titol = ctl(Ctl::lblTitol0);
    titol.left = 5000;
    titol.top = 5200;
    titol.fontSize = 18;
    titol.text = i18n::tr(launcher_texts::kTitol);
    fitLabel(Ctl::lblTitol0);
    Control& sub = ctl(Ctl::lblSubtitol);
    sub.fontSize = 32;
    sub.left = 2000;
    sub.top = 2000;
    sub.text = launcher_texts::kSubtitol;
    fitLabel(Ctl::lblSubtitol);
    ctl(Ctl::shpEstats).left = 1600;
    ctl(Ctl::shpEstats).top = 2000;
    ctl(Ctl::shpTulvenes).left = 4600;
    ctl(Ctl::shpTulvenes).top = 4500;
    ctl(Ctl::shpReac).left = 1600;
    ctl(Ctl::shpReac).top = 7000;
    ctl(Ctl::lblFi).left = 2000;
    ctl(Ctl::lblFi).top = 8400;
    fitLabel(Ctl::lblFi);
    findMenuItem(menus, "ModelP")->caption = launcher_texts::kModelP;

    Control& caja = ctl(Ctl::Caja);
    caja.back = rgb(175, 255, 210);
    tmrRellotge.enabled = true;

    const GasConfig& cfg = gas.config();
    gas.BoxSizeX = gas.BoxSizeY = gas.BoxSizeZ = cfg.boxSize;
    CajaSize = cfg.cajaSize;
    gas.Diam = cfg.diam;
    caja.top = 400;
    if (app_.Rescale) ScaleControls();
    caja.left = F(double(shpMenu.left) + shpMenu.width - CajaSize);
    gas.SetPerspective(F(gas.BoxSizeX * double(cfg.perspRatio)),
                       F(gas.BoxSizeY * double(cfg.perspRatio)));
    caja.width = caja.height = CajaSize;
    tmrRellotge.interval = 50;
    gas.NumParticles = 100;
    gas.NumShapes = kGasShapes;
    gas.PlaceParticles();
    ClearHighlight();
}

void FrmMenu::ScaleControls() {
    const float f = app_.ScaleFactor;
    auto mul = [f](float& v) { v = F(double(v) * f); };
    mul(gas.Diam);
    mul(gas.BoxSizeX);
    mul(gas.BoxSizeY);
    mul(gas.BoxSizeZ);
    mul(CajaSize);
    mul(ctl(Ctl::Caja).top);
    using enum Ctl;
    for (Ctl n : {lblTitol0, lblSubtitol, lblFi}) {
        scale(ctl(n), f, true);
        fitLabel(n);
    }
    const char* variant = PanelVariant(f);
    scale(ctl(Ctl::picSobre), f, false);
    if (variant) LoadPanel(InfoPanel::Sobre, variant);
    scale(ctl(Ctl::picRecom), f, false);
    if (variant) LoadPanel(InfoPanel::Recom, variant);
    scale(ctl(Ctl::shpMenu), f, false);
    for (Ctl n : {shpEstats, shpTulvenes, shpReac}) scale(ctl(n), f, false);
    for (Ctl n : {cmdSobre, cmdRecom}) scale(ctl(n), f, true);
}

const char* PanelVariant(float f) { return f <= 0.78125f ? "800" : f > 1 ? "1152" : nullptr; }

void FrmMenu::ClearHighlight() {
    ctl(Ctl::lblSubtitol).border = false;
    ctl(Ctl::lblFi).border = false;
}

void FrmMenu::StartModel() {
    tmrRellotge.enabled = false;
    gas.OrderByDepth();
    app_.SetAppPointer(Pointer::Hourglass);
    std::string error;
    if (!app_.port.startProgram(launcher_texts::kBrismarPath, error)) {
        // The gas stays frozen; the user sees why the program did not start.
        app_.port.messageBox(error, launcher_texts::kVelkano);
    }
    app_.SetAppPointer(Pointer::Arrow);
}

void FrmMenu::DeleteCalibration() {
    // Already gone or not removable: the exit goes on all the same.
    app_.port.deleteCalibration();
}

void FrmMenu::ExitProgram() {
    DeleteCalibration();
    for (LauncherWindow* w : app_.windows()) {
        w->visible = false;
        w->closed = true;
        for (auto& [name, t] : w->timers) t->enabled = false;
    }
    app_.port.endProgram();
}

void FrmMenu::Form_MouseMove() { ClearHighlight(); }
void FrmMenu::Caja_MouseMove() { tmrRellotge.enabled = true; }
void FrmMenu::lblSubtitol_MouseMove() {
    ctl(Ctl::lblSubtitol).border = true;
    app_.SetAppPointer(Pointer::Custom);
}
void FrmMenu::lblFi_MouseMove() {
    ClearHighlight();
    ctl(Ctl::lblFi).border = true;
}
void FrmMenu::lblSubtitol_Click() { StartModel(); }
void FrmMenu::lblFi_Click() { ExitProgram(); }
void FrmMenu::cmdSobre_Click() {
    ctl(Ctl::cmdSobre).visible = false;
    ctl(Ctl::picSobre).visible = false;
}
void FrmMenu::cmdRecom_Click() {
    ctl(Ctl::picRecom).visible = false;
    ctl(Ctl::cmdRecom).visible = false;
}
void FrmMenu::OpcionsMinim_Click() { post({FormCommand::Minimize, ""}); }
void FrmMenu::OpcionsSortir_Click() { ExitProgram(); }
void FrmMenu::OpcionsMesura_Click() {
    // The measuring window once more, from its start; at its end it shows
    // this window again, which loads anew.
    visible = false;
    tmrRellotge.enabled = false;
    app_.optimBoles.tmrRelloOptim.enabled = true;
    app_.Show(app_.optimBoles);
}
void FrmMenu::ModelP_Click() { StartModel(); }
void FrmMenu::FinRecom_Click() {
    ctl(Ctl::picSobre).visible = false;
    ctl(Ctl::cmdSobre).visible = false;
    ctl(Ctl::picRecom).visible = true;
    ctl(Ctl::cmdRecom).visible = true;
}
void FrmMenu::mnuAutor_Click() {
    ctl(Ctl::picRecom).visible = false;
    ctl(Ctl::cmdRecom).visible = false;
    ctl(Ctl::cmdSobre).visible = true;
    ctl(Ctl::picSobre).visible = true;
}
void FrmMenu::tmrRellotge_Timer() { gas.StepGas(); }

void FrmMenu::Form_Close() {
    // Closed by the desktop: leave as "Sortir" does, so the file goes too.
    ExitProgram();
}
