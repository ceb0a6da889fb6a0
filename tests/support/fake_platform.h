#pragma once
// A port that records every call and answers from its fields, for tests.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/platform.h"

/// A word processor that records its calls; each step answers from `ok`.
struct FakeWordProcessor : WordProcessor {
    std::vector<std::string>* log = nullptr;
    bool openOk = true, visibleOk = true, goToOk = true, pasteOk = true;
    bool open(const std::string& path) override {
        log->push_back("Open " + path);
        return openOk;
    }
    bool setVisible(bool v) override {
        log->push_back(std::string("Visible ") + (v ? "true" : "false"));
        return visibleOk;
    }
    bool goTo(int32_t what, int16_t count) override {
        log->push_back("GoTo What=" + std::to_string(what) + " Count=" + std::to_string(count));
        return goToOk;
    }
    bool paste() override {
        log->push_back("Paste");
        return pasteOk;
    }
};

struct FakePlatform : Platform {
    double now = 0;         ///< seconds since midnight
    double sinceStart = 0;  ///< monotonic seconds
    unsigned long long seed = 12345;
    std::string cwd = "/home/alumne/tulvenes";
    bool openOk = true;
    std::vector<std::string> opened;
    /// When set, the outcomes of openDocument wait in `pendingOpens` until a
    /// test calls them; otherwise each is told at once from `openOk`.
    bool deferOpens = false;
    std::vector<std::function<void(bool)>> pendingOpens;
    std::string clipboard;
    bool clipboardCleared = false;
    struct Box {
        std::string text, caption;
    };
    std::vector<Box> boxes;
    bool haveWordProcessor = true;
    /// Settings for the next word-processor objects created.
    FakeWordProcessor wordTemplate;
    std::vector<std::string> wordLog;
    int wordCreated = 0;
    bool startOk = true;
    std::string startError = "No such file or directory";
    std::vector<std::string> started;
    /// The pictures there are, by relative path; any other is missing.
    std::map<std::string, Image> pictures;
    std::vector<std::string> pictureLoads;
    /// The calibration file's text; none when there is no file.
    std::optional<std::string> calibration;
    bool calibrationWriteOk = true;
    /// Whether the port keeps a count from an earlier run (as a browser does).
    bool keepsCount = false;
    /// What the system asks for, the kept choice of language, and every
    /// language the toolkit's texts were switched to.
    std::vector<std::string> systemLanguages;
    std::optional<std::string> keptLanguage;
    bool languageWriteOk = true;
    std::vector<std::string> toolkitLanguages;
    int calibrationWrites = 0, calibrationDeletes = 0;
    bool deleteOk = true;
    std::vector<std::string> deleted;
    int endCalls = 0;

    double timeOfDay() override { return now; }
    double elapsed() override { return sinceStart; }
    unsigned long long seedSource() override { return seed; }
    std::string currentDirectory() override { return cwd; }
    void openDocument(const std::string& p, std::function<void(bool)> done) override {
        opened.push_back(p);
        if (deferOpens)
            pendingOpens.push_back(std::move(done));
        else
            done(openOk);
    }
    void clipboardClear() override {
        clipboard.clear();
        clipboardCleared = true;
    }
    void clipboardSetText(const std::string& t) override { clipboard = t; }
    std::string clipboardText() override { return clipboard; }
    void messageBox(const std::string& text, const std::string& caption) override {
        boxes.push_back({text, caption});
    }
    std::unique_ptr<WordProcessor> createWordProcessor() override {
        wordLog.push_back("Create");
        if (!haveWordProcessor) return nullptr;
        ++wordCreated;
        auto w = std::make_unique<FakeWordProcessor>(wordTemplate);
        w->log = &wordLog;
        return w;
    }
    bool startProgram(const std::string& p, std::string& error) override {
        started.push_back(p);
        if (!startOk) error = startError;
        return startOk;
    }
    std::optional<Image> loadPicture(const std::string& p) override {
        pictureLoads.push_back(p);
        auto it = pictures.find(p);
        if (it == pictures.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::string> readCalibration() override { return calibration; }
    bool calibrationKept() override { return keepsCount && calibration.has_value(); }
    bool writeCalibration(const std::string& text) override {
        ++calibrationWrites;
        if (calibrationWriteOk) calibration = text;
        return calibrationWriteOk;
    }
    bool deleteCalibration() override {
        ++calibrationDeletes;
        const bool there = calibration.has_value();
        calibration.reset();
        return there;
    }
    std::vector<std::string> preferredLanguages() override { return systemLanguages; }
    std::optional<std::string> rememberedLanguage() override { return keptLanguage; }
    bool rememberLanguage(const std::string& code) override {
        if (languageWriteOk) keptLanguage = code;
        return languageWriteOk;
    }
    void useToolkitLanguage(const std::string& code) override { toolkitLanguages.push_back(code); }
    bool deleteFile(const std::string& p) override {
        deleted.push_back(p);
        return deleteOk;
    }
    void endProgram() override { ++endCalls; }

    /// Files offered to the pupil, and what the offer answers.
    struct Saved {
        std::string name, type, bytes;
    };
    std::vector<Saved> saved;
    SaveResult saveAnswer = SaveResult::Saved;
    SaveResult saveFile(const std::string& name, const std::string& type,
                        const std::string& bytes) override {
        saved.push_back({name, type, bytes});
        return saveAnswer;
    }
    /// The drawings asked for as PNG; each answers `png`.
    std::vector<Drawing> drawn;
    std::string png = "PNG";
    std::string drawingAsPng(const Drawing& d) override {
        drawn.push_back(d);
        return png;
    }
};
