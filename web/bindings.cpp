// The C interface the page calls: it starts either program's core on the web
// port, forwards each event to it, and hands back the form as JSON and the
// picture boxes' pixels and circles as plain memory.
#include <emscripten.h>

#include <cstdint>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/canvas.h"
#include "common/compositor.h"
#include "common/form.h"
#include "common/i18n.h"
#include "common/random.h"
#include "common/screenscale.h"
#include "common/shapearray.h"
#include "common/twips.h"
#include "launcher/menu.h"
#include "launcher/velkano.h"
#include "model/texts.h"
#include "model/tulvenes.h"
#include "web/circles.h"
#include "web/json.h"
#include "web/webplatform.h"

namespace {

// ---- JSON -------------------------------------------------------------------

using json::field;
using json::flag;
using json::key;

const char* kindName(ControlKind k) {
    switch (k) {
        case ControlKind::Label:
            return "label";
        case ControlKind::TextBox:
            return "textbox";
        case ControlKind::Frame:
            return "frame";
        case ControlKind::PictureBox:
            return "picture";
        case ControlKind::Button:
            return "button";
        case ControlKind::VScrollBar:
            return "vscroll";
        case ControlKind::Shape:
            return "shape";
    }
    return "label";
}

void menus(std::string& o, const std::vector<MenuItem>& items) {
    o += '[';
    for (const MenuItem& m : items) {
        if (o.back() != '[') o += ',';
        o += '{';
        field(o, "name", m.name);
        field(o, "caption", m.caption);
        flag(o, "enabled", m.enabled);
        flag(o, "checked", m.checked);
        flag(o, "visible", m.visible);
        field(o, "shortcut", m.shortcut);
        key(o, "children");
        menus(o, m.children);
        o += '}';
    }
    o += ']';
}

void form(std::string& o, const Form& f) {
    field(o, "caption", f.caption);
    key(o, "controls");
    o += '[';
    for (const Control& c : f.controls.all()) {
        if (o.back() != '[') o += ',';
        o += '{';
        field(o, "name", c.name);
        field(o, "kind", kindName(c.kind));
        field(o, "container", c.container);
        field(o, "left", c.left);
        field(o, "top", c.top);
        field(o, "width", c.width);
        field(o, "height", c.height);
        field(o, "text", c.text);
        flag(o, "visible", c.visible);
        flag(o, "enabled", c.enabled);
        field(o, "font", c.font);
        field(o, "fontSize", c.fontSize);
        flag(o, "bold", c.bold);
        flag(o, "italic", c.italic);
        field(o, "fore", c.fore & 0xffffffu);
        field(o, "back", c.back & 0xffffffu);
        flag(o, "hasBack", c.hasBack);
        field(o, "align", static_cast<int>(c.align));
        flag(o, "autoSize", c.autoSize);
        flag(o, "wordWrap", c.wordWrap);
        flag(o, "border", c.border);
        flag(o, "readOnly", c.readOnly);
        field(o, "min", c.min);
        field(o, "max", c.max);
        field(o, "value", c.value);
        field(o, "accessibleName", c.accessibleName);
        field(o, "accessibleDescription", c.accessibleDescription);
        o += '}';
    }
    o += ']';
    key(o, "menus");
    menus(o, f.menus);
    key(o, "timers");
    o += '{';
    for (const auto& [name, t] : f.timers) {
        key(o, name.c_str());
        o += '{';
        field(o, "interval", t->interval);
        flag(o, "enabled", t->enabled);
        o += '}';
    }
    o += '}';
}

void commands(std::string& o, Form& f) {
    key(o, "commands");
    o += '[';
    for (const FormCommand& c : f.takeCommands()) {
        if (o.back() != '[') o += ',';
        o += '{';
        field(o, "kind",
              c.kind == FormCommand::Minimize       ? "minimize"
              : c.kind == FormCommand::BringToFront ? "front"
                                                    : "open");
        field(o, "window", c.window);
        o += '}';
    }
    o += ']';
}

// ---- Pictures ---------------------------------------------------------------

std::vector<Circle> circleList;

int listCircles(const ShapeArray& shapes) {
    visibleCircles(shapes, circleList);
    return static_cast<int>(circleList.size());
}

// Each picture box is composed here, by the compositor the desktop uses, in
// the canvas's byte order; the page copies only the rectangles that changed.
std::map<std::string, Compositor> compositors;
const Compositor* composed = nullptr;
std::vector<int32_t> composedRects;

int compose(const std::string& box, int width, int height, double ratio, Rgb background,
            const Image* picture, PixelRect drawn, const ShapeArray* shapes) {
    static const ShapeArray none = [] {
        ShapeArray s(1);
        s[0].visible = false;
        return s;
    }();
    Compositor& c = compositors.try_emplace(box, Compositor::Order::Rgba).first->second;
    c.setGeometry(width, height, ratio);
    c.sync(background, picture, drawn, shapes ? *shapes : none, kTwipsPerPixel);
    composed = &c;
    composedRects.clear();
    for (const PixelRect& r : c.changedPixels())
        composedRects.insert(composedRects.end(), {r.x1, r.y1, r.width(), r.height()});
    return static_cast<int>(c.changedPixels().size());
}

// The page measures a label's text with the font the page shows it in: its
// width with a pixel of margin on each side, and its line height (twips).
// clang-format off
EM_JS(void, host_measure_text, (const char* font, float size, int bold, int italic,
                                const char* text, float* out), {
    const r = globalThis.tulvenesHost.measureLabel(UTF8ToString(font), size, !!bold, !!italic,
                                                   UTF8ToString(text));
    HEAPF32[out >> 2] = r[0];
    HEAPF32[(out >> 2) + 1] = r[1];
});

// clang-format on

TextSize measureInPage(const Control& c) {
    float out[2] = {0, 0};
    host_measure_text(c.font.c_str(), c.fontSize, c.bold, c.italic, c.text.c_str(), out);
    return {out[0], out[1]};
}

/// The last answer handed to the page; valid until the next call.
std::string answer;

const char* give(std::string s) {
    answer = std::move(s);
    return answer.c_str();
}

// ---- The programs -----------------------------------------------------------

struct Model {
    WebPlatform port;
    Random rnd;
    Tulvenes core{port, rnd};
};
std::unique_ptr<Model> model;

struct Launcher {
    WebPlatform port;
    // The language chosen earlier in the menu, else the browser's, before the
    // windows are made with their texts.
    std::string language = i18n::startLanguage(port);
    Velkano app{port};
};
std::unique_ptr<Launcher> launcher;

/// Runs one event of a form of the model as the desktop's window does (its
/// dispatch: one at a time, a rule that fails abandons only that event);
/// true when something of the form answers it.
bool dispatch(Form& f, FormEvent e, const std::string& name, const FormEventArgs& args = {}) {
    const Dispatched d = f.dispatch(e, name, args);
    return d != Dispatched::NoHandler && d != Dispatched::Dropped;
}

LauncherWindow* launcherWindow(const char* name) {
    if (!launcher) return nullptr;
    for (LauncherWindow* w : launcher->app.windows())
        if (w->name == name) return w;
    return nullptr;
}

}  // namespace

extern "C" {

// ---- The screen rule of both programs ----------------------------------------

/// The layouts' factor for a window of this outer size (twips).
EMSCRIPTEN_KEEPALIVE double tv_screen_factor(double widthTwips, double heightTwips) {
    return ScreenScale(widthTwips, heightTwips).ScaleFactor;
}

/// Where a layout of factor f starts, centred in an area of this size: left
/// and top (twips).
double centredOrigin[2];
EMSCRIPTEN_KEEPALIVE const double* tv_centred_origin(double widthTwips, double heightTwips,
                                                     double f) {
    const LayoutOrigin o = CentredOrigin(widthTwips, heightTwips, f);
    centredOrigin[0] = o.left;
    centredOrigin[1] = o.top;
    return centredOrigin;
}

// ---- Brismar ----------------------------------------------------------------

/// Starts the model program for a window of this outer size (twips) at a
/// device pixel ratio; a seed of 0 takes one from the clock.
EMSCRIPTEN_KEEPALIVE int tv_model_start(double widthTwips, double heightTwips, double ratio,
                                        double seed, double fixedClock) {
    model = std::make_unique<Model>();
    // A fixed clock (seconds of the day; 10 s since the start) makes a scene
    // that is the same at every run, like the desktop's at the same clock.
    if (fixedClock > 0) model->port.fixClock(fixedClock, 10);
    Tulvenes& t = model->core;
    model->rnd.seed(seed != 0 ? static_cast<uint64_t>(seed) : model->port.seedSource());
    try {
        t.Start({widthTwips, heightTwips, ratio});
    } catch (const std::exception&) {
        return 0;
    }
    return 1;
}

/// The main window's form, its commands since the last call and its help
/// window's place, as JSON.
EMSCRIPTEN_KEEPALIVE const char* tv_model_form() {
    if (!model) return "null";
    Tulvenes& t = model->core;
    std::string o = "{";
    form(o, t);
    field(o, "windowBack", t.windowBack & 0xffffffu);
    field(o, "windowFontSize", t.windowFontSize);
    field(o, "scaleFactor", t.ScaleFactor);
    commands(o, t);
    key(o, "help");
    o += '{';
    flag(o, "open", t.help.open);
    field(o, "left", t.help.left);
    field(o, "top", t.help.top);
    field(o, "width", t.help.width);
    field(o, "height", t.help.height);
    const Control& text = t.help.textBox();
    field(o, "textWidth", text.width);
    field(o, "textHeight", text.height);
    field(o, "fontSize", text.fontSize);
    o += "}}";
    return give(std::move(o));
}

/// The help window's text, read when the window opens.
EMSCRIPTEN_KEEPALIVE const char* tv_model_help_text() {
    return model ? model->core.help.textBox().text.c_str() : "";
}

/// The texts of the page's own notes editor, by name.
EMSCRIPTEN_KEEPALIVE const char* tv_model_text(const char* name) {
    const std::string n = name;
    if (n == "notesDownload") return texts::kNotesDownload;
    if (n == "notesClear") return texts::kNotesClear;
    if (n == "notesNotKept") return texts::kNotesNotKept;
    return "";
}

/// Moves a fixed clock on (a scene's ticks).
EMSCRIPTEN_KEEPALIVE void tv_model_advance_clock(double seconds) {
    if (model) model->port.advanceClock(seconds);
}

EMSCRIPTEN_KEEPALIVE int tv_model_menu(const char* name) {
    return model && dispatch(model->core, FormEvent::Menu, name);
}
EMSCRIPTEN_KEEPALIVE int tv_model_button(const char* name) {
    return model && dispatch(model->core, FormEvent::Click, name);
}
EMSCRIPTEN_KEEPALIVE void tv_model_timer(const char* name) {
    if (model) dispatch(model->core, FormEvent::Timer, name);
}
EMSCRIPTEN_KEEPALIVE void tv_model_scroll(int value) {
    FormEventArgs a;
    a.value = value;
    if (model) dispatch(model->core, FormEvent::Change, "VScrollTemp", a);
}
EMSCRIPTEN_KEEPALIVE void tv_model_mouse_down(int button, int shift, float x, float y) {
    if (model) dispatch(model->core, FormEvent::MouseDown, "Caja", {0, button, shift, x, y});
}
EMSCRIPTEN_KEEPALIVE void tv_model_help_closed() {
    if (model) dispatch(model->core.help, FormEvent::Close, "");
}

// ---- Brismar's measurements window ---------------------------------------------

/// The measurements window's form, whether it is open and its commands, as
/// JSON.
EMSCRIPTEN_KEEPALIVE const char* tv_measures_form() {
    if (!model) return "null";
    MeasuresForm& f = model->core.measures;
    std::string o = "{";
    form(o, f);
    flag(o, "open", f.open);
    commands(o, f);
    o += '}';
    return give(std::move(o));
}
/// Places its controls in a client area of this size (twips).
EMSCRIPTEN_KEEPALIVE void tv_measures_layout(double widthTwips, double heightTwips) {
    if (model)
        model->core.measures.Layout(static_cast<float>(widthTwips),
                                    static_cast<float>(heightTwips));
}
EMSCRIPTEN_KEEPALIVE int tv_measures_button(const char* name) {
    return model && dispatch(model->core.measures, FormEvent::Click, name);
}
EMSCRIPTEN_KEEPALIVE void tv_measures_timer(const char* name) {
    if (model) dispatch(model->core.measures, FormEvent::Timer, name);
}
/// The pupil closed the window: it reads nothing until opened again.
EMSCRIPTEN_KEEPALIVE void tv_measures_closed() {
    if (model) dispatch(model->core.measures, FormEvent::Close, "");
}
/// The graph as the core draws it at this size (CSS pixels), as JSON.
EMSCRIPTEN_KEEPALIVE const char* tv_measures_graph(int width, int height) {
    if (!model) return "null";
    std::string o;
    json::drawing(o, SolubilityGraph(model->core.measures.graph, width, height));
    return give(std::move(o));
}

/// Caja's persistent picture: its pixels (0xAARRGGBB words), width and
/// height.
EMSCRIPTEN_KEEPALIVE const Rgb* tv_model_caja_pixels() {
    return model ? model->core.scene.picture.image().data() : nullptr;
}
EMSCRIPTEN_KEEPALIVE int tv_model_caja_width() {
    return model ? model->core.scene.picture.image().width() : 0;
}
EMSCRIPTEN_KEEPALIVE int tv_model_caja_height() {
    return model ? model->core.scene.picture.image().height() : 0;
}
/// Composes Caja at its size at `ratio` device pixels a CSS pixel: the count
/// of changed rectangles, read with tv_composed_*().
EMSCRIPTEN_KEEPALIVE int tv_model_caja_compose(double ratio) {
    if (!model) return 0;
    Tulvenes& t = model->core;
    const Control& caja = t.ctl(ControlId::Caja);
    return compose("Brismar/Caja", twipsToPx(caja.width), twipsToPx(caja.height), ratio, caja.back,
                   &t.scene.picture.image(), t.scene.picture.takeDrawn(), &t.scene.circles);
}
/// The visible circles of Caja from back to front into tv_circles(); their
/// count.
EMSCRIPTEN_KEEPALIVE int tv_model_circles() {
    return model ? listCircles(model->core.scene.circles) : 0;
}

// ---- Velkano ----------------------------------------------------------------

/// Makes the launcher (not yet started): pictures may be added now.
EMSCRIPTEN_KEEPALIVE void tv_launcher_make() {
    launcher = std::make_unique<Launcher>();
    for (LauncherWindow* w : launcher->app.windows()) w->measure = &measureInPage;
}

/// A picture the page decoded (RGBA bytes, as a canvas gives them).
EMSCRIPTEN_KEEPALIVE void tv_add_picture(const char* path, int width, int height,
                                         const uint8_t* rgba) {
    Image img(width, height);
    for (int i = 0; i < width * height; ++i) {
        const uint8_t* p = rgba + 4 * i;
        img.data()[i] = (Rgb(p[3]) << 24) | (rgb(p[0], p[1], p[2]) & 0xffffffu);
    }
    if (launcher) launcher->port.addPicture(path, std::move(img));
}

/// The suffix of the menu's panel pictures at a factor f ("" for the plain
/// ones).
EMSCRIPTEN_KEEPALIVE const char* tv_panel_variant(float f) {
    const char* v = PanelVariant(f);
    return v ? v : "";
}

EMSCRIPTEN_KEEPALIVE void tv_launcher_start() {
    if (launcher) launcher->app.Start();
}

/// Tells a window its outer size (twips), as the desktop's view does before
/// its load reads it.
EMSCRIPTEN_KEEPALIVE void tv_launcher_outer(const char* window, float width, float height) {
    if (LauncherWindow* w = launcherWindow(window)) {
        w->outerWidth = width;
        w->outerHeight = height;
    }
}

/// Every launcher window with its form and commands, as JSON.
EMSCRIPTEN_KEEPALIVE const char* tv_launcher_forms() {
    if (!launcher) return "null";
    std::string o = "{";
    field(o, "scaleFactor", launcher->app.ScaleFactor);
    field(o, "pointer", static_cast<int>(launcher->app.appPointer));
    key(o, "windows");
    o += '[';
    for (LauncherWindow* w : launcher->app.windows()) {
        if (o.back() != '[') o += ',';
        o += '{';
        field(o, "name", w->name);
        form(o, *w);
        field(o, "back", w->back & 0xffffffu);
        field(o, "fore", w->fore & 0xffffffu);
        flag(o, "visible", w->visible);
        flag(o, "closed", w->closed);
        flag(o, "maximized", w->maximized);
        flag(o, "hasBackImage", w->backImage != nullptr || bool(w->backImageFor));
        field(o, "font", w->font);
        field(o, "fontSize", w->fontSize);
        flag(o, "fontBold", w->fontBold);
        key(o, "pointers");
        o += '{';
        for (const auto& [name, p] : w->pointers) field(o, name.c_str(), static_cast<int>(p));
        o += '}';
        commands(o, *w);
        o += '}';
    }
    o += "]}";
    return give(std::move(o));
}

EMSCRIPTEN_KEEPALIVE void tv_launcher_event(const char* window, int kind, const char* name) {
    LauncherWindow* w = launcherWindow(window);
    if (!w) return;
    try {
        w->handle(static_cast<FormEvent>(kind), name);
    } catch (const std::exception& e) {
        // The desktop would stop here; the page says why in its console.
        EM_ASM({ console.error("Velkano: " + UTF8ToString($0)); }, e.what());
    }
}

/// The circles of a picture box of a launcher window (count; into
/// tv_circles()), -1 when it has none.
EMSCRIPTEN_KEEPALIVE int tv_launcher_circles(const char* window, const char* box) {
    LauncherWindow* w = launcherWindow(window);
    const ShapeArray* s = w ? w->shapesOf(box) : nullptr;
    return s ? listCircles(*s) : -1;
}

/// Composes a picture box of a launcher window, or the window's background
/// for a box of "" (drawn for that size), at width x height CSS pixels: the
/// count of changed rectangles, read with tv_composed_*(). A box with circles
/// is composed at `ratio`, a picture at its own pixels.
EMSCRIPTEN_KEEPALIVE int tv_launcher_compose(const char* window, const char* box, int width,
                                             int height, double ratio) {
    LauncherWindow* w = launcherWindow(window);
    if (!w) return 0;
    const std::string id = std::string(window) + "/" + box;
    if (box[0] == 0) {
        const Image* img = w->backImage;
        if (w->backImageFor) {
            // Drawn again only for another size.
            static std::map<std::string, Image> drawn;
            Image& back = drawn[id];
            if (back.isNull() || back.width() != width || back.height() != height)
                back = w->backImageFor(width, height);
            img = &back;
        }
        return compose(id, width, height, 1, w->back, img, PixelRect{}, nullptr);
    }
    const Control* c = nullptr;
    for (const Control& k : w->controls.all())
        if (k.name == box) c = &k;
    if (!c) return 0;
    if (const ShapeArray* shapes = w->shapesOf(box))
        return compose(id, width, height, ratio, c->back, nullptr, PixelRect{}, shapes);
    return compose(id, width, height, 1, c->back, w->pictureOf(box), PixelRect{}, nullptr);
}

/// The last composed frame: its size in device pixels, its pixels (bytes red,
/// green, blue, alpha) and its changed rectangles (x, y, width, height).
EMSCRIPTEN_KEEPALIVE int tv_composed_width() { return composed ? composed->frame().width() : 0; }
EMSCRIPTEN_KEEPALIVE int tv_composed_height() { return composed ? composed->frame().height() : 0; }
EMSCRIPTEN_KEEPALIVE const Rgb* tv_composed_pixels() {
    return composed ? composed->frame().data() : nullptr;
}
EMSCRIPTEN_KEEPALIVE const int32_t* tv_composed_rects() { return composedRects.data(); }

EMSCRIPTEN_KEEPALIVE const Circle* tv_circles() { return circleList.data(); }

}  // extern "C"
