#pragma once
// The launcher's menu window: title, exit, two picture panels and a small box
// of moving gas, from which the model program is started.
#include <cstdint>
#include <string>
#include <vector>

#include "common/image.h"
#include "common/shapearray.h"
#include "launcher/gasbox.h"
#include "launcher/panels.h"
#include "launcher/window.h"

class Velkano;

class FrmMenu : public LauncherWindow {
  public:
    explicit FrmMenu(Velkano& app);

    /// The controls, in the order they are created.
    enum class Ctl {
        shpEstats,
        shpTulvenes,
        shpReac,
        lblSubtitol,
        lblTitol0,
        lblFi,
        shpMenu,
        Caja,
        picSobre,
        picRecom,
        cmdSobre,
        cmdRecom
    };
    using LauncherWindow::ctl;
    using LauncherWindow::fitLabel;
    Control& ctl(Ctl id) { return controlAt(static_cast<std::size_t>(id)); }
    void fitLabel(Ctl id) { fitLabel(ctl(id)); }

    TimerState tmrRellotge{50, false};
    ShapeArray Cercle{kGasShapes};
    GasBox gas;
    float CajaSize = 0;  ///< the side of the gas box Caja

    Image Water;  ///< the window's background image
    Image picSobreImage, picRecomImage;
    /// Every picture load, in order, by relative path (the last one shows).
    std::vector<std::string> pictureLoads;

    void Form_Load() override;
    /// Writes every text, caption and accessible name in the language in use,
    /// with that language checked in "Idioma".
    void ShowTexts();
    /// "Idioma": the launcher in that language from now on, the choice kept
    /// for the next start and for the model program.
    void ChooseLanguage(const std::string& code);
    void ScaleControls();
    void ClearHighlight();
    void StartModel();
    void DeleteCalibration();
    /// "Fi " and "Sortir": the file goes and the program ends at once.
    void ExitProgram();

    // Events.
    void Form_MouseMove();
    void Caja_MouseMove();
    void lblSubtitol_MouseMove();
    void lblFi_MouseMove();
    void lblSubtitol_Click();
    void lblFi_Click();
    void cmdSobre_Click();
    void cmdRecom_Click();
    void OpcionsMinim_Click();
    void OpcionsSortir_Click();
    void OpcionsMesura_Click();
    void ModelP_Click();
    void FinRecom_Click();
    void mnuAutor_Click();
    void tmrRellotge_Timer();

    void Form_Close();

  private:
    /// Loads a panel's picture for the screen variant ("", "800", "1152") in
    /// the language in use, or the Catalan one where that language has none.
    void LoadPanel(InfoPanel panel, const std::string& variant);
    /// Loads a picture (relative to the current directory) into a box; a
    /// missing or unreadable file leaves the box empty.
    void LoadPicture(Image& into, const std::string& relativePath);
    Velkano& app_;
};

/// The name of the item of "Idioma" that chooses the language `code`.
std::string LanguageItem(const std::string& code);

/// The panels' pictures come in variants made for 800 and 1152 pixel screens:
/// the name's suffix of the one a layout of factor f shows ("800", "1152"),
/// or null for the plain picture. Between and beyond those the panel shows the
/// nearest one that is not smaller than itself (or the largest), drawn to the
/// panel's size.
const char* PanelVariant(float f);
