#pragma once
// The one port to the outside: every effect beyond the process goes through
// it. The Qt layer implements it for real; tests use a fake that records calls.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/drawing.h"
#include "common/image.h"

/// A word processor driven through its automation interface. Each method
/// returns false when the step fails; a step the platform cannot carry out
/// also returns false, and is never faked.
class WordProcessor {
  public:
    virtual ~WordProcessor() = default;
    /// Opens a document; false when it cannot be opened.
    virtual bool open(const std::string& path) = 0;
    /// Shows the application's window.
    virtual bool setVisible(bool visible) = 0;
    /// Moves the selection, as GoTo with the named arguments What and Count
    /// only: what 3 is a line, count its number (1: the start of the text).
    virtual bool goTo(int32_t what, int16_t count) = 0;
    /// Pastes the clipboard at the selection.
    virtual bool paste() = 0;
};

class Platform {
  public:
    virtual ~Platform() = default;

    /// Time of day in seconds since midnight.
    virtual double timeOfDay() = 0;
    /// Monotonic seconds since the program started (elapsed time).
    virtual double elapsed() = 0;
    /// A seed for the random generator.
    virtual unsigned long long seedSource() = 0;

    /// The current directory, without a trailing separator except at a root.
    virtual std::string currentDirectory() = 0;
    /// Opens a file (relative to the current directory) by the desktop's
    /// default action. `done` runs once with the outcome: false when the file
    /// is missing or nothing could open it. It may run before the call
    /// returns or later, from the event loop, once the opener has finished;
    /// the window keeps answering meanwhile.
    virtual void openDocument(const std::string& relativePath,
                              std::function<void(bool opened)> done) = 0;

    virtual void clipboardClear() = 0;
    virtual void clipboardSetText(const std::string& text) = 0;
    virtual std::string clipboardText() = 0;

    /// A message box with an OK button and no icon.
    virtual void messageBox(const std::string& text, const std::string& caption) = 0;

    /// Creates a word-processor application object; nullptr when there is none.
    virtual std::unique_ptr<WordProcessor> createWordProcessor() = 0;

    /// Starts a program (relative to the current directory) detached, in a
    /// normal window with the focus; on failure returns false and sets `error`.
    virtual bool startProgram(const std::string& relativePath, std::string& error) = 0;

    /// Reads a picture file (relative to the current directory); nothing when
    /// the file is missing or holds no picture that can be read.
    virtual std::optional<Image> loadPicture(const std::string& relativePath) = 0;

    /// The calibration file the launcher leaves for the model program: its
    /// text; nothing when it is missing, unreadable or not a file.
    virtual std::optional<std::string> readCalibration() = 0;
    /// Replaces the calibration file with `text` at once; false when that
    /// fails, any earlier file then kept as it was.
    virtual bool writeCalibration(const std::string& text) = 0;
    /// Deletes the calibration file, with what writes cut short left beside
    /// it; false when there was none or it could not be deleted.
    virtual bool deleteCalibration() = 0;
    /// True when this machine keeps a count measured on it earlier, which the
    /// launcher then uses instead of measuring again (a browser keeps one per
    /// device); false on the desktop, where each run measures.
    virtual bool calibrationKept() { return false; }

    /// The languages the user's system asks for, most wanted first, as locale
    /// names or language tags ("es_ES.UTF-8", "oc", "en-GB"); none by default.
    virtual std::vector<std::string> preferredLanguages() { return {}; }
    /// The interface language chosen in the launcher, kept for both programs
    /// (beside the calibration file, or in the page's storage); nothing when
    /// none was chosen or the kept choice cannot be read.
    virtual std::optional<std::string> rememberedLanguage() { return std::nullopt; }
    /// Keeps the chosen interface language; false when it cannot be kept.
    virtual bool rememberLanguage(const std::string& code) {
        (void)code;
        return false;
    }
    /// The toolkit's own few words (the buttons of a message box, a text
    /// box's menu) in that language from now on, where the port has them.
    virtual void useToolkitLanguage(const std::string& code) { (void)code; }

    /// Deletes a file; false when it could not be deleted.
    virtual bool deleteFile(const std::string& path) = 0;

    /// Ends the program at once.
    virtual void endProgram() = 0;

    /// What became of a file offered to the pupil.
    enum class SaveResult { Saved, Cancelled, Failed };
    /// Offers `bytes` as a file named `suggestedName` of MIME type `type`: on
    /// the desktop through a save dialog, in a browser as a download. A port
    /// that cannot save says it failed.
    virtual SaveResult saveFile(const std::string& suggestedName, const std::string& type,
                                const std::string& bytes) {
        (void)suggestedName, (void)type, (void)bytes;
        return SaveResult::Failed;
    }
    /// The drawing as the bytes of a PNG file; empty when it cannot be drawn.
    virtual std::string drawingAsPng(const Drawing& d) {
        (void)d;
        return {};
    }
};
