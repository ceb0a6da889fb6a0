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
#include <string_view>
#include <vector>

#include "common/canvas.h"
#include "common/compositor.h"
#include "common/fonts.h"
#include "common/form.h"
#include "common/i18n.h"
#include "common/random.h"
#include "common/screenscale.h"
#include "common/shapearray.h"
#include "common/twips.h"
#include "launcher/menu.h"
#include "launcher/panels.h"
#include "launcher/velkano.h"
#include "model/texts.h"
#include "model/tulvenes.h"
#include "web/circles.h"
#include "web/contract.h"
#include "web/json.h"
#include "web/webplatform.h"

namespace {

// ---- JSON -------------------------------------------------------------------

using json::field;
using json::flag;
using json::key;

void menus(std::string& o, const std::vector<MenuItem>& items) {
    o += '[';
    for (const MenuItem& m : items) {
        if (o.back() != '[') o += ',';
        o += '{';
#define TV_PUT(name, type, value, compared) contract::put(o, #name, value);
        TV_MENU_FIELDS(TV_PUT)
#undef TV_PUT
        key(o, "children");
        menus(o, m.children);
        o += '}';
    }
    o += ']';
}

/// What the page was last sent of each form: after the first time a form
/// goes out, only what changed follows: the fields of the controls that
/// changed, the menus when any of them changed, the caption, background and
/// timers when they changed, the commands when there are any. A tick that
/// changes nothing of the form sends next to nothing.
struct Sent {
    std::vector<Control> controls;
    std::vector<MenuItem> menus;
    std::string caption, back, timers;
    /// What a program sends besides its form, as it went last.
    std::string extra;
};

// The fields compared as the lists give them, read by reference where they
// are members (no copies of strings on every tick).
#define TV_READ(T, v, compared) [](const T& v) -> decltype(auto) { return (compared); }

bool sameMenus(const std::vector<MenuItem>& a, const std::vector<MenuItem>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
#define TV_SAME(name, type, value, compared) \
    if (TV_READ(MenuItem, m, compared)(a[i]) != TV_READ(MenuItem, m, compared)(b[i])) return false;
        TV_MENU_FIELDS(TV_SAME)
#undef TV_SAME
        if (!sameMenus(a[i].children, b[i].children)) return false;
    }
    return true;
}
std::map<const Form*, Sent> sent;

/// One member, `"key":value`, as `write` puts it.
template <typename Write>
std::string member(Write write) {
    std::string m = "{";
    write(m);
    return m.substr(1);
}

/// Writes a member when `whole` or when it differs from what went last, and
/// keeps it as sent.
void putChanged(std::string& o, std::string part, std::string& was, bool whole) {
    if (!whole && part == was) return;
    if (o.back() != '{' && o.back() != '[') o += ',';
    o += part;
    was = std::move(part);
}

/// The form as JSON members: whether it goes whole, its caption and
/// background, its controls (each whole when `whole` or the first time, else
/// only those that changed since the last call, by name with their changed
/// fields), its menus and timers (whole, when changed). True when it went
/// whole.
bool form(std::string& o, const Form& f, bool whole) {
    Sent& was = sent[&f];
    const auto& now = f.controls.all();
    if (was.controls.size() != now.size()) whole = true;
    for (size_t i = 0; !whole && i < now.size(); ++i)
        if (was.controls[i].name != now[i].name) whole = true;
    flag(o, "whole", whole);
    putChanged(o, member([&](std::string& m) { field(m, "caption", contract::shown(f.caption)); }),
               was.caption, whole);
    putChanged(o, member([&](std::string& m) { field(m, "back", f.back & 0xffffffu); }), was.back,
               whole);
    key(o, "controls");
    o += '[';
    for (size_t i = 0; i < now.size(); ++i) {
        const Control& c = now[i];
        // Compared first, written only when something of it changed: most
        // controls change on no tick.
        bool differs = whole;
#define TV_DIFFERS(name, type, value, compared) \
    differs = differs || TV_READ(Control, c, compared)(was.controls[i]) != (compared);
        TV_CONTROL_FIELDS(TV_DIFFERS)
#undef TV_DIFFERS
        if (!differs) continue;
        if (o.back() != '[') o += ',';
        o += '{';
        field(o, "name", c.name);
#define TV_PUT(name, type, value, compared)                                      \
    if (std::string_view(#name) != "name" &&                                     \
        (whole || TV_READ(Control, c, compared)(was.controls[i]) != (compared))) \
        contract::put(o, #name, value);
        TV_CONTROL_FIELDS(TV_PUT)
#undef TV_PUT
        o += '}';
        if (!whole) was.controls[i] = c;
    }
    o += ']';
    if (whole) was.controls.assign(now.begin(), now.end());
    if (whole || !sameMenus(f.menus, was.menus)) {
        key(o, "menus");
        menus(o, f.menus);
        was.menus = f.menus;
    }
    putChanged(o, member([&](std::string& m) {
                   key(m, "timers");
                   m += '{';
                   for (const auto& [name, t] : f.timers) {
                       key(m, name.c_str());
                       m += '{';
                       field(m, "interval", t->interval);
                       flag(m, "enabled", t->enabled);
                       m += '}';
                   }
                   m += '}';
               }),
               was.timers, whole);
    return whole;
}

/// The commands since the last call: always in a whole form, else only when
/// there are any.
void commands(std::string& o, Form& f, bool whole) {
    std::vector<FormCommand> list = f.takeCommands();
    if (list.empty() && !whole) return;
    key(o, "commands");
    o += '[';
    for (const FormCommand& c : list) {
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
    // The language chosen in the launcher, else the browser's.
    std::string language = i18n::startLanguage(port);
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

LauncherWindow* launcherWindow(const char* name) {
    if (!launcher) return nullptr;
    for (LauncherWindow* w : launcher->app.windows())
        if (w->name == name) return w;
    return nullptr;
}

/// The form of a window: "Brismar" (the model's main window), "frmMesures",
/// "frmAjuda", or a launcher window by its name.
Form* formNamed(const std::string& window) {
    if (model) {
        if (window == "Brismar") return &model->core;
        if (window == kMeasuresWindow) return &model->core.measures;
        if (window == kHelpWindow) return &model->core.help;
    }
    return launcherWindow(window.c_str());
}

}  // namespace

extern "C" {

// ---- The screen rule of both programs ----------------------------------------

/// The layouts' factor for a window of this outer size (twips).
EMSCRIPTEN_KEEPALIVE double tv_screen_factor(double widthTwips, double heightTwips) {
    return ScreenScale(widthTwips, heightTwips).ScaleFactor;
}

/// Where a layout of factor f starts, centred in an area of this size (twips):
/// left and top in pixels.
double centredOrigin[2];
EMSCRIPTEN_KEEPALIVE const double* tv_centred_origin(double widthTwips, double heightTwips,
                                                     double f) {
    const LayoutOrigin o = CentredOrigin(widthTwips, heightTwips, f);
    centredOrigin[0] = twipsToPx(o.left);
    centredOrigin[1] = twipsToPx(o.top);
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

/// The main window's form (whole, or what changed since the last call), its
/// commands since the last call and its help window's place, as JSON.
EMSCRIPTEN_KEEPALIVE const char* tv_model_form(int whole) {
    if (!model) return "null";
    Tulvenes& t = model->core;
    std::string o = "{";
    // Caja's control describes what the picture shows, for a screen reader.
    t.ctl(ControlId::Caja).accessibleDescription = t.CajaDescription();
    const bool all = form(o, t, whole != 0);
    // The rest changes seldom: it goes when it changed.
    putChanged(o, member([&](std::string& m) {
                   key(m, "temperatureControls");
                   m += '[';
                   for (ControlId id : kTemperatureControls) {
                       if (m.back() != '[') m += ',';
                       json::str(m, t.ctl(id).name);
                   }
                   m += ']';
                   field(m, "windowFontSize", t.windowFontSize);
                   field(m, "scaleFactor", t.world.ScaleFactor);
                   key(m, "help");
                   m += '{';
                   flag(m, "open", t.help.open);
                   // Its place and sizes in pixels.
                   field(m, "left", twipsToPx(t.help.left));
                   field(m, "top", twipsToPx(t.help.top));
                   field(m, "width", twipsToPx(t.help.width));
                   field(m, "height", twipsToPx(t.help.height));
                   const Control& text = t.help.textBox();
                   field(m, "textWidth", twipsToPx(text.width));
                   field(m, "textHeight", twipsToPx(text.height));
                   field(m, "fontSize", text.fontSize);
                   m += '}';
               }),
               sent[&t].extra, all);
    commands(o, t, all);
    o += '}';
    return give(std::move(o));
}

/// The help window's text, read when the window opens.
EMSCRIPTEN_KEEPALIVE const char* tv_model_help_text() {
    return model ? i18n::tr(model->core.help.textBox().text.c_str()) : "";
}

/// The texts of the page's own notes editor, by name, in the language in use.
EMSCRIPTEN_KEEPALIVE const char* tv_model_text(const char* name) {
    const std::string n = name;
    if (n == "menuButton") return i18n::tr(texts::kMenuButton);
    if (n == "ok") return i18n::tr(texts::kPageOk);
    if (n == "close") return i18n::tr(texts::kPageClose);
    if (n == "help") return i18n::tr(texts::kHelpCaption);
    if (n == "notesDownload") return i18n::tr(texts::kNotesDownload);
    if (n == "notesClear") return i18n::tr(texts::kNotesClear);
    if (n == "notesNotKept") return i18n::tr(texts::kNotesNotKept);
    return "";
}

/// The language a program started now would take (the launcher's kept choice,
/// else the browser's): the page fetches its catalogue first.
EMSCRIPTEN_KEEPALIVE const char* tv_start_language() {
    static std::string code;
    WebPlatform port;
    code = i18n::wantedLanguage(port);
    return code.c_str();
}

/// A compiled catalogue the page fetched (copied); 0 when it is not one.
EMSCRIPTEN_KEEPALIVE int tv_add_catalogue(const char* code, const unsigned char* bytes, int size) {
    return i18n::addCatalogue(code, std::string_view(reinterpret_cast<const char*>(bytes),
                                                     static_cast<size_t>(size)))
               ? 1
               : 0;
}

/// Moves a fixed clock on (a scene's ticks).
EMSCRIPTEN_KEEPALIVE void tv_model_advance_clock(double seconds) {
    if (model) model->port.advanceClock(seconds);
}

// ---- Any window ---------------------------------------------------------------

/// One event of a window's form, the event by its name ("click", "menu",
/// "timer", "change", "mousedown", "mousemove", "close") on the named control,
/// menu item or timer ("" for the window), with its arguments: the value of a
/// change; the button, shift keys and place (twips) of a mouse down. 1 when
/// something of the form answered it.
EMSCRIPTEN_KEEPALIVE int tv_form_event(const char* window, const char* kind, const char* name,
                                       int value, int button, int shift, float x, float y) {
    Form* f = formNamed(window);
    FormEvent e;
    if (!f || !contract::fromName(kind, e)) return 0;
    FormEventArgs a;
    a.value = value;
    a.button = button;
    a.shift = shift;
    a.x = x;
    a.y = y;
    const Dispatched d = f->dispatch(e, name, a);
    // The desktop's rule abandons only that event; the page says so in its console.
    if (d == Dispatched::Failed) {
        const std::string failed = std::string(window) + " " + name;
        EM_ASM({ console.error("an event failed: " + UTF8ToString($0)); }, failed.c_str());
    }
    return d != Dispatched::NoHandler && d != Dispatched::Dropped;
}

/// The free families each Windows family the programs name is drawn in, best
/// first, then the kind of face: {"Arial": ["Liberation Sans", ..., "sans-serif"]}.
EMSCRIPTEN_KEEPALIVE const char* tv_font_fallbacks() {
    std::string o = "{";
    for (const FontFallback& f : fontFallbacks()) {
        key(o, f.family);
        o += '[';
        for (const char* family : f.families) {
            json::str(o, family);
            o += ',';
        }
        json::str(o, f.generic);
        o += ']';
    }
    o += '}';
    return give(std::move(o));
}

/// The description of what the page reads of a form, as JSON.
EMSCRIPTEN_KEEPALIVE const char* tv_contract() { return give(contract::describe()); }

// ---- Brismar's measurements window ---------------------------------------------

/// The measurements window's form, whether it is open and its commands, as
/// JSON.
EMSCRIPTEN_KEEPALIVE const char* tv_measures_form(int whole) {
    if (!model) return "null";
    MeasuresForm& f = model->core.measures;
    std::string o = "{";
    const bool all = form(o, f, whole != 0);
    flag(o, "open", f.open);
    commands(o, f, all);
    o += '}';
    return give(std::move(o));
}
/// Places its controls in a client area of this size (twips).
EMSCRIPTEN_KEEPALIVE void tv_measures_layout(double widthTwips, double heightTwips) {
    if (model)
        model->core.measures.Layout(static_cast<float>(widthTwips),
                                    static_cast<float>(heightTwips));
}
/// The window's client area in the page (CSS pixels) by the core's rule, from
/// `count` boxes of four ints (left, top, right, bottom): the free area,
/// Caja, the solubility frame, the temperature control (an empty box where
/// there is none), then every control of the main window. The answer is four
/// ints, or none (a null pointer) when there is no room. Where the pupil left
/// the window, it goes there again.
EMSCRIPTEN_KEEPALIVE const int* tv_measures_place(const int* boxes, int count) {
    static int answer[4];
    if (!model || count < 4) return nullptr;
    auto box = [&](int i) {
        return PixelBox{boxes[4 * i], boxes[4 * i + 1], boxes[4 * i + 2], boxes[4 * i + 3]};
    };
    MainWindowBoxes around;
    around.free = box(0);
    if (box(1).valid()) around.caja = box(1);
    if (box(2).valid()) around.solubility = box(2);
    if (box(3).valid()) around.temperature = box(3);
    for (int i = 4; i < count; ++i) around.controls.push_back(box(i));
    const std::optional<PixelBox>& left = model->core.measures.place;
    const std::optional<PixelBox> p =
        left ? KeepInside(*left, around.free) : PlaceMeasuresWindow(around);
    if (!p) return nullptr;
    answer[0] = p->left;
    answer[1] = p->top;
    answer[2] = p->right;
    answer[3] = p->bottom;
    return answer;
}
/// The pupil moved or sized the window: its client area, kept while the page runs.
EMSCRIPTEN_KEEPALIVE void tv_measures_moved(int left, int top, int right, int bottom) {
    if (model) model->core.measures.place = PixelBox{left, top, right, bottom};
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
    return model ? model->core.world.scene.picture.image().data() : nullptr;
}
EMSCRIPTEN_KEEPALIVE int tv_model_caja_width() {
    return model ? model->core.world.scene.picture.image().width() : 0;
}
EMSCRIPTEN_KEEPALIVE int tv_model_caja_height() {
    return model ? model->core.world.scene.picture.image().height() : 0;
}
/// Composes Caja at its size at `ratio` device pixels a CSS pixel: the count
/// of changed rectangles, read with tv_composed_*().
EMSCRIPTEN_KEEPALIVE int tv_model_caja_compose(double ratio) {
    if (!model) return 0;
    Tulvenes& t = model->core;
    const Control& caja = t.ctl(ControlId::Caja);
    return compose("Brismar/Caja", twipsToPx(caja.width), twipsToPx(caja.height), ratio, caja.back,
                   &t.world.scene.picture.image(), t.world.scene.picture.takeDrawn(),
                   &t.world.scene.circles);
}
/// 1 while the animation's tick would change nothing until the next event:
/// the page then lets the tick's timer rest.
EMSCRIPTEN_KEEPALIVE int tv_model_at_rest() { return model && model->core.AtRest() ? 1 : 0; }
/// The visible circles of Caja from back to front into tv_circles(); their
/// count.
EMSCRIPTEN_KEEPALIVE int tv_model_circles() {
    return model ? listCircles(model->core.world.scene.circles) : 0;
}

// ---- Velkano ----------------------------------------------------------------

/// Makes the launcher (not yet started): pictures may be added now.
EMSCRIPTEN_KEEPALIVE void tv_launcher_make() {
    launcher = std::make_unique<Launcher>();
    for (LauncherWindow* w : launcher->app.windows()) w->measure = &measureInPage;
}

/// The text of a menu window's information panel ("picSobre", "picRecom") in
/// the language in use, as HTML (h3, p, ul, li, b, i), which the page shows in
/// place of the desktop's picture of it; its title, for "title".
EMSCRIPTEN_KEEPALIVE const char* tv_launcher_panel(const char* box, const char* part) {
    static std::string out;
    const InfoPanel panel =
        std::string_view(box) == "picRecom" ? InfoPanel::Recom : InfoPanel::Sobre;
    out = std::string_view(part) == "title" ? PanelTitle(panel) : PanelHtml(panel);
    return out.c_str();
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
EMSCRIPTEN_KEEPALIVE const char* tv_launcher_forms(int whole) {
    if (!launcher) return "null";
    std::string o = "{";
    field(o, "scaleFactor", launcher->app.ScaleFactor);
    field(o, "pointer", contract::nameOf(launcher->app.appPointer));
    key(o, "windows");
    o += '[';
    for (LauncherWindow* w : launcher->app.windows()) {
        if (o.back() != '[') o += ',';
        o += '{';
        field(o, "name", w->name);
        const bool all = form(o, *w, whole != 0);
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
        for (const auto& [name, p] : w->pointers) field(o, name.c_str(), contract::nameOf(p));
        o += '}';
        commands(o, *w, all);
        o += '}';
    }
    o += "]}";
    return give(std::move(o));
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
