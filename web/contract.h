#pragma once
// What the page reads of a form, described once: each field of a control and
// of a menu item with its TypeScript type, and the enums by their names. The
// JSON writer walks these lists, and tv_contract() hands them to the browser
// tests, which check the page's interfaces (web/src/common/form.ts) against
// them field by field.
#include <string>
#include <type_traits>
#include <utility>

#include "common/controls.h"
#include "common/form.h"
#include "common/i18n.h"
#include "common/twips.h"
#include "launcher/window.h"
#include "web/json.h"

// X(json name, TypeScript type, value of the control `c`, what tells that it
// changed). Places and sizes go as twips and as the pixels the desktop shows
// them at, rounded by the core's one rule. Texts go in the language in use and
// are compared in the core's words: the same words translate the same.
#define TV_CONTROL_FIELDS(X)                                                         \
    X(name, "string", c.name, c.name)                                                \
    X(kind, "ControlKind", c.kind, c.kind)                                           \
    X(container, "string", c.container, c.container)                                 \
    X(left, "number", c.left, c.left)                                                \
    X(top, "number", c.top, c.top)                                                   \
    X(width, "number", c.width, c.width)                                             \
    X(height, "number", c.height, c.height)                                          \
    X(leftPx, "number", twipsToPx(c.left), c.left)                                   \
    X(topPx, "number", twipsToPx(c.top), c.top)                                      \
    X(widthPx, "number", twipsToPx(c.width), c.width)                                \
    X(heightPx, "number", twipsToPx(c.height), c.height)                             \
    X(text, "string", contract::shownText(c), contract::textKey(c))                  \
    X(visible, "boolean", c.visible, c.visible)                                      \
    X(enabled, "boolean", c.enabled, c.enabled)                                      \
    X(font, "string", c.font, c.font)                                                \
    X(fontSize, "number", c.fontSize, c.fontSize)                                    \
    X(bold, "boolean", c.bold, c.bold)                                               \
    X(italic, "boolean", c.italic, c.italic)                                         \
    X(fore, "number", c.fore & 0xffffffu, c.fore & 0xffffffu)                        \
    X(back, "number", c.back & 0xffffffu, c.back & 0xffffffu)                        \
    X(hasBack, "boolean", c.hasBack, c.hasBack)                                      \
    X(align, "Align", c.align, c.align)                                              \
    X(autoSize, "boolean", c.autoSize, c.autoSize)                                   \
    X(wordWrap, "boolean", c.wordWrap, c.wordWrap)                                   \
    X(border, "boolean", c.border, c.border)                                         \
    X(multiLine, "boolean", c.multiLine, c.multiLine)                                \
    X(verticalScrollBar, "boolean", c.verticalScrollBar, c.verticalScrollBar)        \
    X(readOnly, "boolean", c.readOnly, c.readOnly)                                   \
    X(min, "number", c.min, c.min)                                                   \
    X(max, "number", c.max, c.max)                                                   \
    X(value, "number", c.value, c.value)                                             \
    X(accessibleName, "string", contract::shown(c.accessibleName), c.accessibleName) \
    X(accessibleDescription, "string", contract::shown(c.accessibleDescription),     \
      c.accessibleDescription)

// X(json name, TypeScript type, value of the menu item `m`, what tells that it
// changed); its children follow as "children", a list of the same.
#define TV_MENU_FIELDS(X)                                       \
    X(name, "string", m.name, m.name)                           \
    X(caption, "string", contract::shown(m.caption), m.caption) \
    X(enabled, "boolean", m.enabled, m.enabled)                 \
    X(checked, "boolean", m.checked, m.checked)                 \
    X(visible, "boolean", m.visible, m.visible)                 \
    X(shortcut, "string", m.shortcut, m.shortcut)

namespace contract {

/// The core's Catalan words as the page shows them, in the language in use.
inline std::string shown(const std::string& catalan) { return i18n::tr(catalan.c_str()); }
/// Whether a control shows its text as typed: a box the pupil types into.
inline bool typed(const Control& c) {
    return c.kind == ControlKind::TextBox && !c.readOnly && !c.multiLine;
}
/// A control's text as shown; a box the pupil types into holds what is typed.
inline std::string shownText(const Control& c) { return typed(c) ? c.text : shown(c.text); }
/// What decides the text shown, in the core's words.
inline std::pair<const std::string&, bool> textKey(const Control& c) { return {c.text, typed(c)}; }

inline const char* nameOf(ControlKind k) {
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
inline const char* nameOf(Align a) {
    switch (a) {
        case Align::Left:
            return "left";
        case Align::Right:
            return "right";
        case Align::Center:
            return "center";
    }
    return "left";
}
inline const char* nameOf(Pointer p) {
    switch (p) {
        case Pointer::Default:
            return "default";
        case Pointer::Arrow:
            return "arrow";
        case Pointer::Cross:
            return "cross";
        case Pointer::PointingHand:
            return "hand";
        case Pointer::Hourglass:
            return "hourglass";
        case Pointer::Custom:
            return "custom";
    }
    return "default";
}
inline const char* nameOf(FormEvent e) {
    switch (e) {
        case FormEvent::Click:
            return "click";
        case FormEvent::MouseMove:
            return "mousemove";
        case FormEvent::Menu:
            return "menu";
        case FormEvent::Timer:
            return "timer";
        case FormEvent::Close:
            return "close";
        case FormEvent::Change:
            return "change";
        case FormEvent::MouseDown:
            return "mousedown";
    }
    return "click";
}

/// Every value of an enum, in order, for the description and for reading a
/// name back.
template <typename E>
constexpr int kCount = 0;
template <>
constexpr int kCount<ControlKind> = 7;
template <>
constexpr int kCount<Align> = 3;
template <>
constexpr int kCount<Pointer> = 6;
template <>
constexpr int kCount<FormEvent> = 7;

/// The enum value of this name; false when none has it.
template <typename E>
bool fromName(const std::string& name, E& out) {
    for (int i = 0; i < kCount<E>; ++i)
        if (name == nameOf(static_cast<E>(i))) {
            out = static_cast<E>(i);
            return true;
        }
    return false;
}

inline void put(std::string& o, const char* k, const std::string& v) { json::field(o, k, v); }
inline void put(std::string& o, const char* k, bool v) { json::flag(o, k, v); }
template <typename T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
template <Number T>
void put(std::string& o, const char* k, T v) {
    json::field(o, k, static_cast<double>(v));
}
inline void put(std::string& o, const char* k, ControlKind v) { json::field(o, k, nameOf(v)); }
inline void put(std::string& o, const char* k, Align v) { json::field(o, k, nameOf(v)); }

template <typename E>
void enumNames(std::string& o, const char* k) {
    json::key(o, k);
    o += '[';
    for (int i = 0; i < kCount<E>; ++i) {
        if (i) o += ',';
        json::str(o, nameOf(static_cast<E>(i)));
    }
    o += ']';
}

/// The description itself: {"ControlData": {field: type}, "MenuData": {...},
/// "enums": {name: [values]}}.
inline std::string describe() {
    std::string o = "{";
#define TV_TYPE(name, type, ...) json::field(o, #name, type);
    json::key(o, "ControlData");
    o += '{';
    TV_CONTROL_FIELDS(TV_TYPE)
    o += '}';
    json::key(o, "MenuData");
    o += '{';
    TV_MENU_FIELDS(TV_TYPE)
    json::field(o, "children", "MenuData[]");
    o += '}';
#undef TV_TYPE
    json::key(o, "enums");
    o += '{';
    enumNames<ControlKind>(o, "ControlKind");
    enumNames<Align>(o, "Align");
    enumNames<Pointer>(o, "Pointer");
    enumNames<FormEvent>(o, "FormEvent");
    o += "}}";
    return o;
}

}  // namespace contract
