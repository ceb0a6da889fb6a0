#pragma once
// The real port: clock, documents, clipboard, message boxes, programs, files.
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>

#include "common/platform.h"

class QtPlatform : public Platform {
  public:
    /// `opener` opens a document by the desktop's default action: it is run
    /// directly, without a shell, with the document's absolute path as its
    /// one argument, and an exit status of 0 means the document opened.
    explicit QtPlatform(QString opener = QStringLiteral("xdg-open"));
    /// Openers still running are left to finish on their own, unheard.
    ~QtPlatform() override;

    /// Where the calibration file lies; empty (the default): in the per-user
    /// runtime folder, as CalibrationFile::path() says at each use.
    QString calibrationPath;
    /// Removes what writes of the calibration file cut short (by a crash or
    /// a kill) left beside it.
    void removeCalibrationLeftovers();

    /// Supplies the word processor's application objects (none by default).
    std::function<std::unique_ptr<WordProcessor>()> wordProcessorFactory;

    double timeOfDay() override;
    double elapsed() override;
    unsigned long long seedSource() override;
    std::string currentDirectory() override;
    void openDocument(const std::string& relativePath,
                      std::function<void(bool opened)> done) override;
    void clipboardClear() override;
    void clipboardSetText(const std::string& text) override;
    std::string clipboardText() override;
    void messageBox(const std::string& text, const std::string& caption) override;
    std::unique_ptr<WordProcessor> createWordProcessor() override;
    bool startProgram(const std::string& relativePath, std::string& error) override;
    std::optional<Image> loadPicture(const std::string& relativePath) override;
    std::optional<std::string> readCalibration() override;
    bool writeCalibration(const std::string& text) override;
    bool deleteCalibration() override;
    /// From LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as gettext reads them.
    std::vector<std::string> preferredLanguages() override;
    /// Idioma.txt beside the calibration file: the language's code.
    std::optional<std::string> rememberedLanguage() override;
    bool rememberLanguage(const std::string& code) override;
    void useToolkitLanguage(const std::string& code) override;
    bool deleteFile(const std::string& path) override;
    void endProgram() override;
    /// A save dialog in the pupil's documents folder (or home, or the folder
    /// last saved into: savefolder::current()), then the file written whole
    /// or not at all.
    SaveResult saveFile(const std::string& suggestedName, const std::string& type,
                        const std::string& bytes) override;
    std::string drawingAsPng(const Drawing& d) override;

  private:
    QString calibrationFile() const;
    QString languageFile() const;

    QElapsedTimer started_;
    QString opener_;
    QObject openers_;  ///< parent of the openers still running
};
