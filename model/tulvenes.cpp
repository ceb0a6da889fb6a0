// The main window's core: construction and the dispatch of menu and button
// clicks to their handlers.
#include "model/tulvenes.h"

#include <stdexcept>
#include <utility>

Tulvenes::Tulvenes(Platform& p, Random& r) : World(p, r) {
    BuildDesign();
    timers = {{"tmrRellotge", &tmrRellotge}, {"Crono", &Crono}};
    RegisterHandlers();
    // A handler whose item or control is misnamed fails here, not when the
    // pupil first reaches it.
    checkHandlers();
}

MenuItem& Tulvenes::menu(const std::string& name) {
    MenuItem* item = findMenuItem(menus, name);
    if (!item) throw std::out_of_range("no menu item " + name);
    return *item;
}

void Tulvenes::RegisterHandlers() {
    using H = void (Tulvenes::*)();
    static const std::pair<const char*, H> menuHandlers[] = {
        {"ArxiuText", &Tulvenes::ArxiuText_Click},
        {"ArxiuInformExem", &Tulvenes::ArxiuInformExem_Click},
        {"ArxiuInformFitxa", &Tulvenes::ArxiuInformFitxa_Click},
        {"ArxiuSortir", &Tulvenes::ArxiuSortir_Click},
        {"AccionsInici", &Tulvenes::AccionsInici_Click},
        {"AccionsCongelar", &Tulvenes::AccionsCongelar_Click},
        {"AccionsMarcar", &Tulvenes::AccionsMarcar_Click},
        {"AccionsAgitar", &Tulvenes::AccionsAgitar_Click},
        {"EinesPsolidA", &Tulvenes::EinesPsolidA_Click},
        {"EinesPsolidD", &Tulvenes::EinesPsolidD_Click},
        {"EinesDiamAfAu", &Tulvenes::EinesDiamAfAu_Click},
        {"EinesDiamAfDi", &Tulvenes::EinesDiamAfDi_Click},
        {"EinesCrono", &Tulvenes::EinesCrono_Click},
        {"MesclaESolid1", &Tulvenes::MesclaESolid1_Click},
        {"MesclaESolid2", &Tulvenes::MesclaESolid2_Click},
        {"MesclaESolid12", &Tulvenes::MesclaESolid12_Click},
        {"MesclaS1Sol", &Tulvenes::MesclaS1Sol_Click},
        {"MesclaS1Insol", &Tulvenes::MesclaS1Insol_Click},
        {"MesclaS2Sol", &Tulvenes::MesclaS2Sol_Click},
        {"MesclaS2Insol", &Tulvenes::MesclaS2Insol_Click},
        {"MesclaDSolid", &Tulvenes::MesclaDSolid_Click},
        {"DSTipusA", &Tulvenes::DSTipusA_Click},
        {"DSTipusB", &Tulvenes::DSTipusB_Click},
        {"DSTipusC", &Tulvenes::DSTipusC_Click},
        {"DSTemp", &Tulvenes::DSTemp_Click},
        {"DSAfegir", &Tulvenes::DSAfegir_Click},
        {"FinPre", &Tulvenes::FinPre_Click},
        {"FinTeo", &Tulvenes::FinTeo_Click},
        {"FinProp", &Tulvenes::FinProp_Click},
        {"FinGuia", &Tulvenes::FinGuia_Click},
        {"mnuAjuda", &Tulvenes::mnuAjuda_Click},
        {"FinMesures", &Tulvenes::FinMesures_Click},
    };
    static const std::pair<const char*, H> buttonHandlers[] = {
        {"cmdIniciCrono", &Tulvenes::cmdIniciCrono_Click},
        {"cmdTancarCrono", &Tulvenes::cmdTancarCrono_Click},
    };
    // After each event the window shows what the experiment reported.
    auto run = [this](H h) {
        return [this, h] {
            (this->*h)();
            ShowWhatHappened();
        };
    };
    for (auto [name, h] : menuHandlers) on(FormEvent::Menu, name, run(h));
    for (auto [name, h] : buttonHandlers) on(FormEvent::Click, name, run(h));
    on(FormEvent::Timer, "Crono", run(&Tulvenes::Crono_Timer));
    // The animation tick shows what happened itself, as its last step; so
    // does the temperature's change.
    on(FormEvent::Timer, "tmrRellotge", [this] { tmrRellotge_Timer(); });
    on(FormEvent::Change, "VScrollTemp",
       [this](const FormEventArgs& a) { SetScrollTemp(a.value); });
    on(FormEvent::MouseDown, "Caja",
       [this](const FormEventArgs& a) { Caja_MouseDown(a.button, a.shift, a.x, a.y); });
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
        menuOf_[k] = findMenuItem(menus, name);
        if (!menuOf_[k]) throw std::logic_error(std::string("no menu item ") + name);
    }
    for (std::size_t k = 0; k < kControlIds; ++k) {
        const char* name = nameOf(static_cast<ControlId>(k));
        const auto place = controls.placeOf(name);
        if (!place) throw std::logic_error(std::string("no control ") + name);
        controlAt_[k] = *place;
    }
}

bool Tulvenes::onMenu(const std::string& name) {
    return dispatch(FormEvent::Menu, name) != Dispatched::NoHandler;
}

bool Tulvenes::onButton(const std::string& name) {
    return dispatch(FormEvent::Click, name) != Dispatched::NoHandler;
}
