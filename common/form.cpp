#include "common/form.h"

#include <stdexcept>

void Form::on(FormEvent e, std::string name, std::function<void()> handler) {
    handlers_[{e, std::move(name)}] = std::move(handler);
}

bool Form::handles(FormEvent e, const std::string& name) const {
    return handlers_.count({e, name}) != 0;
}

bool Form::handle(FormEvent e, const std::string& name) {
    auto it = handlers_.find({e, name});
    if (it == handlers_.end()) return false;
    it->second();
    return true;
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
    const std::vector<Control>& all = controls.all();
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
