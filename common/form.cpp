#include "common/form.h"

#include <exception>
#include <stdexcept>

void Form::on(FormEvent e, std::string name, std::function<void()> handler) {
    handlers_[{e, std::move(name)}] = [h = std::move(handler)](const FormEventArgs&) { h(); };
}

void Form::on(FormEvent e, std::string name, std::function<void(const FormEventArgs&)> handler) {
    handlers_[{e, std::move(name)}] = std::move(handler);
}

bool Form::handles(FormEvent e, const std::string& name) const {
    return handlers_.count({e, name}) != 0;
}

bool Form::handle(FormEvent e, const std::string& name, const FormEventArgs& args) {
    auto it = handlers_.find({e, name});
    if (it == handlers_.end()) return false;
    it->second(args);
    return true;
}

namespace {

// The chain of items from a top-level menu down to the named item.
bool findPath(const std::vector<MenuItem>& items, const std::string& name,
              std::vector<const MenuItem*>& path) {
    for (const MenuItem& m : items) {
        path.push_back(&m);
        if (m.name == name || findPath(m.children, name, path)) return true;
        path.pop_back();
    }
    return false;
}

// Clears the flag however the handler ends.
struct Busy {
    bool& flag;
    explicit Busy(bool& f) : flag(f) { flag = true; }
    ~Busy() { flag = false; }
};

}  // namespace

bool Form::menuReachable(const std::string& name) const {
    std::vector<const MenuItem*> path;
    if (!findPath(menus, name, path)) return false;
    for (const MenuItem* m : path)
        if (!m->enabled || !m->visible) return false;
    return true;
}

Dispatched Form::dispatch(FormEvent e, const std::string& name, const FormEventArgs& args) {
    if (busy_) return Dispatched::Dropped;
    if (!handles(e, name)) return Dispatched::NoHandler;
    switch (e) {
        case FormEvent::Menu:
            if (!findMenuItem(menus, name)) return Dispatched::NoHandler;
            // Not even its shortcut chooses a disabled item.
            if (!menuReachable(name)) return Dispatched::Refused;
            break;
        case FormEvent::Click:
        case FormEvent::Change:
            if (controls.has(name) && !controls[name].enabled) return Dispatched::Refused;
            break;
        case FormEvent::MouseMove:
        case FormEvent::Timer:
        case FormEvent::Close:
        case FormEvent::MouseDown:
            break;
    }
    Busy busy(busy_);
    keepOpen_ = false;
    try {
        handle(e, name, args);
    } catch (const std::exception&) {
        if (onFailure == HandlerFailure::Propagate) throw;
        return Dispatched::Failed;
    }
    if (e == FormEvent::Close && keepOpen_) return Dispatched::Refused;
    return Dispatched::Ran;
}

std::vector<std::string> Form::unknownHandlerNames() const {
    std::vector<std::string> unknown;
    for (const auto& [key, handler] : handlers_) {
        const auto& [event, name] = key;
        bool known = false;
        switch (event) {
            case FormEvent::Menu:
                known = findMenuItem(menus, name) != nullptr;
                break;
            case FormEvent::Timer:
                known = timers.count(name) != 0;
                break;
            case FormEvent::Click:
            case FormEvent::MouseMove:
            case FormEvent::Change:
            case FormEvent::MouseDown:
                known = name.empty() || controls.has(name);
                break;
            case FormEvent::Close:
                known = name.empty();
                break;
        }
        if (!known) unknown.push_back(name);
    }
    return unknown;
}

void Form::checkHandlers() const {
    const std::vector<std::string> unknown = unknownHandlerNames();
    if (!unknown.empty())
        throw std::logic_error("a handler names no part of the form: " + unknown[0]);
}

void Form::checkControlOrder(std::initializer_list<const char*> names) const {
    const auto& all = controls.all();
    std::size_t k = 0;
    for (const char* name : names) {
        if (k >= all.size() || all[k].name != name)
            throw std::logic_error(std::string("control out of its place: ") + name);
        ++k;
    }
}

std::vector<FormCommand> Form::takeCommands() {
    std::vector<FormCommand> taken(commands_.begin(), commands_.end());
    commands_.clear();
    return taken;
}
