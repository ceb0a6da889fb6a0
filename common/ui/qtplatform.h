#pragma once
// The real port: clock, documents, clipboard, message boxes, programs, files.
#include <QElapsedTimer>
#include <functional>

#include "common/platform.h"

class QtPlatform : public Platform {
public:
    QtPlatform();

    /// Supplies the word processor's application objects (none by default).
    std::function<std::unique_ptr<WordProcessor>()> wordProcessorFactory;

    double timeOfDay() override;
    double elapsed() override;
    unsigned long long seedSource() override;
    std::string currentDirectory() override;
    bool openDocument(const std::string& relativePath) override;
    void clipboardClear() override;
    void clipboardSetText(const std::string& text) override;
    std::string clipboardText() override;
    void messageBox(const std::string& text, const std::string& caption) override;
    std::unique_ptr<WordProcessor> createWordProcessor() override;
    bool startProgram(const std::string& relativePath, std::string& error) override;
    bool deleteFile(const std::string& path) override;
    void endProgram() override;

private:
    QElapsedTimer started_;
};
