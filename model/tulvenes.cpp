#include "model/tulvenes.h"

Tulvenes::Tulvenes(Platform& p, Random& r) : port(p), rnd(r) {}

MenuItem& Tulvenes::menu(const std::string& name) { return *findMenuItem(menus, name); }

bool Tulvenes::onMenu(const std::string&) { return false; }

bool Tulvenes::onButton(const std::string&) { return false; }
