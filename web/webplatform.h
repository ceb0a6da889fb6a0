#pragma once
// The port of the browser edition: the page's clock, its storage in place of
// the calibration file, its tabs in place of the desktop's opener, downloads
// in place of the save dialog, and pictures handed over by the page before a
// program starts.
#include <map>
#include <string>

#include "common/platform.h"

class WebPlatform : public Platform {
  public:
    double timeOfDay() override;
    double elapsed() override;
    unsigned long long seedSource() override;
    std::string currentDirectory() override { return ""; }
    void openDocument(const std::string& relativePath,
                      std::function<void(bool opened)> done) override;
    void clipboardClear() override { clipboard_.clear(); }
    void clipboardSetText(const std::string& text) override;
    std::string clipboardText() override { return clipboard_; }
    void messageBox(const std::string& text, const std::string& caption) override;
    std::unique_ptr<WordProcessor> createWordProcessor() override;
    bool startProgram(const std::string& relativePath, std::string& error) override;
    std::optional<Image> loadPicture(const std::string& relativePath) override;
    std::optional<std::string> readCalibration() override;
    bool writeCalibration(const std::string& text) override;
    bool deleteCalibration() override;
    bool calibrationKept() override;
    /// navigator.languages.
    std::vector<std::string> preferredLanguages() override;
    /// The page's storage, shared by the launcher's and the model's pages.
    std::optional<std::string> rememberedLanguage() override;
    bool rememberLanguage(const std::string& code) override;
    bool deleteFile(const std::string&) override { return false; }
    void endProgram() override;
    SaveResult saveFile(const std::string& suggestedName, const std::string& type,
                        const std::string& bytes) override;
    std::string drawingAsPng(const Drawing& d) override;

    /// A clock that stands still at this time of day and this time since the
    /// start until moved (a scene the page shows the same at every run).
    void fixClock(double timeOfDay, double sinceStart) {
        fixed_ = true;
        fixedTime_ = timeOfDay;
        fixedElapsed_ = sinceStart;
    }
    /// Moves the standing clock on.
    void advanceClock(double seconds) {
        fixedTime_ += seconds;
        fixedElapsed_ += seconds;
    }

    /// A picture the page decoded, under the relative path the core asks for.
    void addPicture(const std::string& relativePath, Image picture);

  private:
    std::string clipboard_;
    bool fixed_ = false;
    double fixedTime_ = 0, fixedElapsed_ = 0;
    std::map<std::string, Image> pictures_;
};
