// The main window's core: construction, and the table that sends each event
// of its controls, menu items and timers to a rule of the World or to a
// command of the window.
#include "model/tulvenes.h"

#include <functional>
#include <stdexcept>
#include <utility>

Tulvenes::Tulvenes(Platform& p, Random& r) : port(p), world(p, r) {
    BuildDesign();
    timers = {{"tmrRellotge", &tmrRellotge}, {"Crono", &Crono}};
    RegisterHandlers();
    // A handler whose item or control is misnamed fails here, not when the
    // pupil first reaches it.
    checkHandlers();
}

// Searches the menu tree on each call and throws for an unknown name, so the reference returned is
// always to a real item.
MenuItem& Tulvenes::menu(const std::string& name) {
    MenuItem* item = findMenuItem(menus, name);
    if (!item) throw std::out_of_range("no menu item " + name);
    return *item;
}

void Tulvenes::RegisterHandlers() {
    // The experiment's commands are the World's rules.
    World& w = world;
    const std::pair<MenuId, std::function<void()>> rules[] = {
        {MenuId::AccionsInici, [&w] { w.Reset(); }},
        {MenuId::AccionsCongelar, [&w] { w.ToggleFreeze(); }},
        {MenuId::AccionsMarcar, [&w] { w.ToggleMarks(); }},
        {MenuId::AccionsAgitar, [&w] { w.Stir(); }},
        {MenuId::EinesPsolidA, [&w] { w.EdgeUp(); }},
        {MenuId::EinesPsolidD, [&w] { w.EdgeDown(); }},
        {MenuId::EinesDiamAfAu, [&w] { w.DiamUp(); }},
        {MenuId::EinesDiamAfDi, [&w] { w.DiamDown(); }},
        {MenuId::EinesCrono, [&w] { w.stopwatch.Show(); }},
        {MenuId::MesclaESolid1, [&w] { w.ChooseSolid(1); }},
        {MenuId::MesclaESolid2, [&w] { w.ChooseSolid(2); }},
        {MenuId::MesclaESolid12, [&w] { w.ChooseSolid(3); }},
        {MenuId::MesclaS1Sol, [&w] { w.SetSolubility(1, kSoluble); }},
        {MenuId::MesclaS1Insol, [&w] { w.SetSolubility(1, kInsoluble); }},
        {MenuId::MesclaS2Sol, [&w] { w.SetSolubility(2, kSoluble); }},
        {MenuId::MesclaS2Insol, [&w] { w.SetSolubility(2, kInsoluble); }},
        {MenuId::MesclaDSolid, [&w] { w.DropSolids(); }},
        {MenuId::DSTipusA, [&w] { w.ChooseSalt(1); }},
        {MenuId::DSTipusB, [&w] { w.ChooseSalt(2); }},
        {MenuId::DSTipusC, [&w] { w.ChooseSalt(3); }},
        {MenuId::DSTemp, [&w] { w.ShowTemperature(); }},
        {MenuId::DSAfegir, [&w] { w.AddSalt(); }},
        {MenuId::DSAigua, [&w] { w.lab.changeWater(w, +1); }},
        {MenuId::DSEvaporar, [&w] { w.lab.changeWater(w, -1); }},
    };
    // The window's own: documents, reports, help and the measurements.
    using H = void (Tulvenes::*)();
    static const std::pair<MenuId, H> windowHandlers[] = {
        {MenuId::ArxiuText, &Tulvenes::ArxiuText_Click},
        {MenuId::ArxiuInformExem, &Tulvenes::ArxiuInformExem_Click},
        {MenuId::ArxiuInformFitxa, &Tulvenes::ArxiuInformFitxa_Click},
        {MenuId::ArxiuSortir, &Tulvenes::ArxiuSortir_Click},
        {MenuId::FinPre, &Tulvenes::FinPre_Click},
        {MenuId::FinTeo, &Tulvenes::FinTeo_Click},
        {MenuId::FinProp, &Tulvenes::FinProp_Click},
        {MenuId::FinGuia, &Tulvenes::FinGuia_Click},
        {MenuId::mnuAjuda, &Tulvenes::mnuAjuda_Click},
        {MenuId::FinMesures, &Tulvenes::FinMesures_Click},
    };
    // After each event the window shows what the experiment reported.
    auto run = [this](std::function<void()> rule) {
        return [this, rule = std::move(rule)] {
            rule();
            ShowWhatHappened();
        };
    };
    for (const auto& [id, rule] : rules) on(FormEvent::Menu, nameOf(id), run(rule));
    for (const auto& entry : windowHandlers) {
        const H h = entry.second;
        on(FormEvent::Menu, nameOf(entry.first), run([this, h] { (this->*h)(); }));
    }
    on(FormEvent::Click, nameOf(ControlId::cmdIniciCrono), run([&w] { w.stopwatch.StartStop(); }));
    on(FormEvent::Click, nameOf(ControlId::cmdTancarCrono), run([&w] { w.stopwatch.Close(); }));
    on(FormEvent::Timer, "Crono", run([&w] { w.stopwatch.Tick(); }));
    // The animation tick shows what happened itself, as its last step; so
    // does the temperature's change.
    on(FormEvent::Timer, "tmrRellotge", [this] { tmrRellotge_Timer(); });
    on(FormEvent::Change, nameOf(ControlId::VScrollTemp),
       [this](const FormEventArgs& a) { SetScrollTemp(a.value); });
    on(FormEvent::MouseDown, nameOf(ControlId::Caja),
       [&w](const FormEventArgs& a) { w.MarkAt(a.x, a.y); });
    // The main window closes only as the program ends: its windows go with it.
    on(FormEvent::Close, "", [this] {
        if (help.open) help.handle(FormEvent::Close, "");
        if (measures.open) measures.handle(FormEvent::Close, "");
    });
}

const char* nameOf(MenuId id) {
    static const char* const names[] = {
#define TULVENES_NAME(n) #n,
        TULVENES_MENU_ITEMS(TULVENES_NAME)
#undef TULVENES_NAME
    };
    // The enumerator's value is the index, with no range check: the ids must count from 0 in the
    // order of the list macro.
    return names[static_cast<std::size_t>(id)];
}

const char* nameOf(ControlId id) {
    static const char* const names[] = {
#define TULVENES_NAME(n) #n,
        TULVENES_CONTROLS(TULVENES_NAME)
#undef TULVENES_NAME
    };
    return names[static_cast<std::size_t>(id)];
}

void Tulvenes::ResolveNames() {
    for (std::size_t k = 0; k < kMenuIds; ++k) {
        const char* name = nameOf(static_cast<MenuId>(k));
        // This keeps a pointer into the menu tree, so adding or removing items later could leave
        // it dangling; the names would then have to be resolved again.
        menuOf_[k] = findMenuItem(menus, name);
        if (!menuOf_[k]) throw std::logic_error(std::string("no menu item ") + name);
    }
    for (std::size_t k = 0; k < kControlIds; ++k) {
        const char* name = nameOf(static_cast<ControlId>(k));
        const auto place = controls.placeOf(name);
        if (!place) throw std::logic_error(std::string("no control ") + name);
        // An index, unlike a pointer, stays good when more controls are appended, but not when
        // earlier ones are removed or reordered.
        controlAt_[k] = *place;
    }
}

bool Tulvenes::onMenu(const std::string& name) {
    return dispatch(FormEvent::Menu, name) != Dispatched::NoHandler;
}

bool Tulvenes::onButton(const std::string& name) {
    return dispatch(FormEvent::Click, name) != Dispatched::NoHandler;
}
