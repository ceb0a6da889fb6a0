#include "web/webplatform.h"

#include <emscripten.h>

#include <cstdlib>

#include "common/i18n.h"
#include "web/json.h"

// clang-format off
// The page's side of each effect lives in the front-end (window.tulvenesHost),
// so that this file only forwards.
EM_JS(double, host_time_of_day, (), {
    const d = new Date();
    return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() + d.getMilliseconds() / 1000;
});
EM_JS(double, host_seed, (), { return Date.now() + performance.now() * 1000; });
EM_JS(int, host_open_document, (const char* path),
      { return globalThis.tulvenesHost.openDocument(UTF8ToString(path)) ? 1 : 0; });
EM_JS(void, host_clipboard, (const char* text),
      { globalThis.tulvenesHost.clipboard(UTF8ToString(text)); });
EM_JS(void, host_message_box, (const char* text, const char* caption),
      { globalThis.tulvenesHost.messageBox(UTF8ToString(text), UTF8ToString(caption)); });
EM_JS(int, host_start_program, (const char* path),
      { return globalThis.tulvenesHost.startProgram(UTF8ToString(path)) ? 1 : 0; });
EM_JS(void, host_end_program, (), { globalThis.tulvenesHost.endProgram(); });
EM_JS(int, host_word_open, (const char* path), {
    return globalThis.tulvenesHost.wordOpen(UTF8ToString(path)) ? 1 : 0;
});
EM_JS(int, host_word_show, (), { return globalThis.tulvenesHost.wordShow() ? 1 : 0; });
EM_JS(int, host_word_paste, (const char* text), {
    return globalThis.tulvenesHost.wordPaste(UTF8ToString(text)) ? 1 : 0;
});
// The text under one key of the page's storage, in memory the caller frees;
// null for none.
EM_JS(char*, host_storage_read, (const char* key), {
    let text = null;
    try {
        text = localStorage.getItem(UTF8ToString(key));
    } catch (e) {
    }
    if (text === null) return 0;
    const n = lengthBytesUTF8(text) + 1;
    const p = _malloc(n);
    stringToUTF8(text, p, n);
    return p;
});
EM_JS(int, host_storage_write, (const char* key, const char* text), {
    try {
        localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});
// When and where a count is measured: the date and this browser's identity,
// as JSON, in memory the caller frees; and whether a kept one is this
// browser's (another browser or version on the same device measures anew).
EM_JS(char*, host_measured_now, (), {
    const text = JSON.stringify({ date: new Date().toISOString(), browser: navigator.userAgent });
    const n = lengthBytesUTF8(text) + 1;
    const p = _malloc(n);
    stringToUTF8(text, p, n);
    return p;
});
EM_JS(int, host_measured_here, (const char* about), {
    try {
        const a = JSON.parse(UTF8ToString(about));
        return typeof a.date === "string" && a.browser === navigator.userAgent ? 1 : 0;
    } catch (e) {
        return 0;
    }
});
// The browser's languages, most wanted first, separated by commas.
EM_JS(char*, host_languages, (), {
    const list = (navigator.languages && navigator.languages.length)
                     ? navigator.languages : [navigator.language || ""];
    const text = list.join(",");
    const n = lengthBytesUTF8(text) + 1;
    const p = _malloc(n);
    stringToUTF8(text, p, n);
    return p;
});
// A file offered as a download; 0 when the page could not offer it.
EM_JS(int, host_save_file, (const char* name, const char* type, const char* bytes, int size), {
    return globalThis.tulvenesHost.saveFile(UTF8ToString(name), UTF8ToString(type),
                                            HEAPU8.slice(bytes, bytes + size)) ? 1 : 0;
});
// A drawing (as JSON) painted by the page and encoded as PNG, in memory the
// caller frees; its size into *size, null when it cannot be drawn.
EM_JS(char*, host_drawing_png, (const char* drawing, int* size), {
    const png = globalThis.tulvenesHost.drawingPng(JSON.parse(UTF8ToString(drawing)));
    if (!png || png.length === 0) return 0;
    const p = _malloc(png.length);
    HEAPU8.set(png, p);
    HEAP32[size >> 2] = png.length;
    return p;
});

// clang-format on

namespace {

/// The report commands' word processor: the page builds the template's
/// OpenDocument text with what was pasted at its start and offers it as a
/// download once the command is over.
class PageWordProcessor : public WordProcessor {
  public:
    explicit PageWordProcessor(WebPlatform& port) : port_(port) {}
    bool open(const std::string& path) override { return host_word_open(path.c_str()) != 0; }
    bool setVisible(bool visible) override { return !visible || host_word_show() != 0; }
    // Only the start of the text is reached: line 1, where the title goes.
    bool goTo(int32_t what, int16_t count) override { return what == 3 && count == 1; }
    bool paste() override { return host_word_paste(port_.clipboardText().c_str()) != 0; }

  private:
    WebPlatform& port_;
};

}  // namespace

std::unique_ptr<WordProcessor> WebPlatform::createWordProcessor() {
    return std::make_unique<PageWordProcessor>(*this);
}

double WebPlatform::timeOfDay() { return fixed_ ? fixedTime_ : host_time_of_day(); }

double WebPlatform::elapsed() {
    // performance.now() counts from the page's start and never goes back.
    return fixed_ ? fixedElapsed_ : emscripten_get_now() / 1000.0;
}

unsigned long long WebPlatform::seedSource() {
    return static_cast<unsigned long long>(host_seed());
}

void WebPlatform::openDocument(const std::string& relativePath,
                               std::function<void(bool opened)> done) {
    const bool opened = host_open_document(relativePath.c_str()) != 0;
    if (done) done(opened);
}

void WebPlatform::clipboardSetText(const std::string& text) {
    clipboard_ = text;
    host_clipboard(text.c_str());
}

void WebPlatform::messageBox(const std::string& text, const std::string& caption) {
    host_message_box(i18n::tr(text.c_str()), i18n::tr(caption.c_str()));
}

bool WebPlatform::startProgram(const std::string& relativePath, std::string& error) {
    if (host_start_program(relativePath.c_str())) return true;
    error = "No s'ha pogut obrir " + relativePath;
    return false;
}

std::optional<Image> WebPlatform::loadPicture(const std::string& relativePath) {
    auto it = pictures_.find(relativePath);
    if (it == pictures_.end()) return std::nullopt;
    return it->second;
}

void WebPlatform::addPicture(const std::string& relativePath, Image picture) {
    pictures_[relativePath] = std::move(picture);
}

namespace {
// The calibration file's text, and the language chosen in the launcher, each
// under its own key of the page's storage, which both pages share.
constexpr const char* kCalibrationKey = "tulvenes.Optim_boles.txt";
// When and by which browser the count was measured (JSON).
constexpr const char* kMeasuredKey = "tulvenes.Optim_boles.mesura";
constexpr const char* kLanguageKey = "tulvenes.idioma";

std::optional<std::string> readStorage(const char* key) {
    char* p = host_storage_read(key);
    if (!p) return std::nullopt;
    std::string text(p);
    std::free(p);
    return text;
}
}  // namespace

std::optional<std::string> WebPlatform::readCalibration() { return readStorage(kCalibrationKey); }

bool WebPlatform::writeCalibration(const std::string& text) {
    if (host_storage_write(kCalibrationKey, text.c_str()) == 0) return false;
    char* about = host_measured_now();
    host_storage_write(kMeasuredKey, about);
    std::free(about);
    return true;
}

// The count belongs to the device, measured once: leaving the launcher keeps
// it for the next visit (and for the model program opened without it).
bool WebPlatform::deleteCalibration() { return readStorage(kCalibrationKey).has_value(); }

bool WebPlatform::calibrationKept() {
    const std::optional<std::string> about = readStorage(kMeasuredKey);
    return readStorage(kCalibrationKey) && about && host_measured_here(about->c_str()) != 0;
}

std::vector<std::string> WebPlatform::preferredLanguages() {
    char* p = host_languages();
    const std::string list = p ? p : "";
    std::free(p);
    return i18n::splitList(list, ',');
}

std::optional<std::string> WebPlatform::rememberedLanguage() {
    std::optional<std::string> code = readStorage(kLanguageKey);
    if (!code || !i18n::isLanguage(*code)) return std::nullopt;
    return code;
}

bool WebPlatform::rememberLanguage(const std::string& code) {
    return host_storage_write(kLanguageKey, code.c_str()) != 0;
}

void WebPlatform::endProgram() { host_end_program(); }

Platform::SaveResult WebPlatform::saveFile(const std::string& suggestedName,
                                           const std::string& type, const std::string& bytes) {
    // A download cannot be cancelled from the page's side, nor its end be
    // known: offered whole, it is saved as far as the page can tell.
    return host_save_file(suggestedName.c_str(), type.c_str(), bytes.data(),
                          static_cast<int>(bytes.size())) != 0
               ? SaveResult::Saved
               : SaveResult::Failed;
}

std::string WebPlatform::drawingAsPng(const Drawing& d) {
    std::string text;
    json::drawing(text, d);
    int size = 0;
    char* p = host_drawing_png(text.c_str(), &size);
    if (!p) return {};
    std::string png(p, static_cast<size_t>(size));
    std::free(p);
    return png;
}
