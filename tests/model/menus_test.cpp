// The main window's menu bar as designed, and the dispatch of clicks to the
// handlers, which honours the enabled state of an item and its menus.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "model/tulvenes.h"

namespace {

struct Row {
    int depth;  // 0: menu of the bar, 1: its item, 2: item of a submenu, ...
    const char* name;
    const char* caption;
    bool enabled, checked;
    const char* shortcut;
    bool hidden = false;  // shown only while its experiment is chosen
};

// The whole menu bar, depth first, left to right.
const Row kMenuBar[] = {
    {0, "mnuArxiu", "&Arxiu", true, false, ""},
    {1, "ArxiuText", "Document de text", true, false, ""},
    {1, "ArxiuInformE", "Elaborar informe (Word)", true, false, ""},
    {2, "ArxiuInformExem", "Exemple", true, false, ""},
    {2, "ArxiuInformFitxa", "Fitxa per emplenar", true, false, ""},
    {1, "ArxiuSortir", "Sortir", true, false, ""},
    {0, "mnuAccions", "A&ccions", true, false, ""},
    {1, "AccionsInici", "Tornar a situació inicial", true, false, ""},
    {1, "AccionsCongelar", "Congelar imatge", true, false, ""},
    {1, "AccionsMarcar", "Marcar/Desmarcar partícules", true, false, ""},
    {1, "AccionsAgitar", "Agitar la mescla", false, false, ""},
    {0, "mnuEines", "&Eines", true, false, ""},
    {1, "EinesPsolid", "Nombre de partícules", true, false, ""},
    {2, "EinesPsolidA", "Augmentar", true, false, ""},
    {2, "EinesPsolidD", "Disminuir", true, false, ""},
    {1, "EinesDiam", "Diàmetre", true, false, ""},
    {2, "EinesDiamAfAu", "Afinar (+)", true, false, "Ctrl+A"},
    {2, "EinesDiamAfDi", "Afinar (-)", true, false, "Ctrl+D"},
    {1, "EinesCrono", "Cronòmetre", true, false, ""},
    {0, "mnuMD", "&Mescla i dissolució", true, false, ""},
    {1, "MesclaESolid", "Escollir sòlid", true, false, ""},
    {2, "MesclaESolid1", "1", true, false, ""},
    {2, "MesclaESolid2", "2", true, false, ""},
    {2, "MesclaESolid12", "Tots dos", true, false, ""},
    {1, "MesclaSolubilitat", "Solubilitat", false, false, ""},
    {2, "MesclaS1", "1", true, false, ""},
    {3, "MesclaS1Sol", "Soluble", true, false, ""},
    {3, "MesclaS1Insol", "Insoluble", true, true, ""},
    {2, "MesclaS2", "2", true, false, ""},
    {3, "MesclaS2Sol", "Soluble", true, false, ""},
    {3, "MesclaS2Insol", "Insoluble", true, true, ""},
    {1, "MesclaDSolid", "Afegir sòlid", false, false, ""},
    {0, "mnuDSaturades", "&Dissolucions saturades", true, false, ""},
    {1, "DSTipus", "Escollir sòlid de solubilitat semblant a ", true, false, ""},
    {2, "DSTipusA", "Sulfat de coure(II) pentahidratat", true, false, ""},
    {2, "DSTipusB", "Clorur de sodi (sal comuna)", true, false, ""},
    {2, "DSTipusC", "Nitrat de potassi", true, false, ""},
    {1, "DSTemp", "Temperatura", false, false, ""},
    {1, "DSAfegir", "Afegir sòlid", false, false, ""},
    {1, "DSAigua", "Afegir &aigua", true, false, "", true},
    {1, "DSEvaporar", "E&vaporar aigua", true, false, "", true},
    {0, "mnuFinestra", "&Finestra", true, false, ""},
    {1, "FinPre", "Presentació", true, false, ""},
    {1, "FinTeo", "Introducció teòrica", true, false, ""},
    {1, "FinProp", "Propostes de treball", true, false, ""},
    {1, "FinGuia", "Guia didàctica", true, false, ""},
    {1, "FinMesures", "&Mesures", false, false, ""},
    {0, "mnuAjuda", "A&juda", true, false, ""},
};

void flatten(const std::vector<MenuItem>& items, int depth,
             std::vector<std::pair<int, const MenuItem*>>& out) {
    for (const MenuItem& m : items) {
        out.emplace_back(depth, &m);
        flatten(m.children, depth + 1, out);
    }
}

struct Model {
    FakePlatform port;
    Random rnd{5};
    Tulvenes core{port, rnd};
    void load() {
        core.ApplyScreenScale(15360);
        core.world.ApplyCalibration(std::nullopt);
        core.Load();
    }
};

}  // namespace

TEST(MenuBar, EveryItemAsDesigned) {
    Model m;
    std::vector<std::pair<int, const MenuItem*>> items;
    flatten(m.core.menus, 0, items);
    ASSERT_EQ(items.size(), std::size(kMenuBar));
    for (size_t i = 0; i < items.size(); ++i) {
        const Row& r = kMenuBar[i];
        const auto& [depth, item] = items[i];
        EXPECT_EQ(depth, r.depth) << r.name;
        EXPECT_EQ(item->name, r.name);
        EXPECT_EQ(item->caption, r.caption) << r.name;
        EXPECT_EQ(item->enabled, r.enabled) << r.name;
        EXPECT_EQ(item->checked, r.checked) << r.name;
        EXPECT_EQ(item->shortcut, r.shortcut) << r.name;
        EXPECT_EQ(item->visible, !r.hidden) << r.name;
    }
    EXPECT_EQ(m.core.menus.size(), 7u);
}

TEST(MenuBar, TheLoadDisablesTheTools) {
    Model m;
    m.load();
    EXPECT_FALSE(m.core.menu("mnuEines").enabled);
    EXPECT_FALSE(m.core.menuReachable("EinesDiamAfAu"));
    EXPECT_TRUE(m.core.menuReachable("AccionsMarcar"));
    EXPECT_FALSE(m.core.menuReachable("AccionsAgitar"));
    EXPECT_FALSE(m.core.menuReachable("MesclaS1Sol"));  // inside a disabled submenu
    EXPECT_TRUE(m.core.menuReachable("mnuAjuda"));
    EXPECT_FALSE(m.core.menuReachable("NoSuchItem"));
}

TEST(MenuDispatch, ClicksReachTheirHandlersOnlyWhenReachable) {
    Model m;
    m.load();
    Tulvenes& t = m.core;

    EXPECT_TRUE(t.onMenu("AccionsMarcar"));
    EXPECT_TRUE(t.world.MarkMode);

    // Inside a disabled menu nothing happens, not even by the shortcut.
    t.menu("mnuAccions").enabled = false;
    EXPECT_TRUE(t.onMenu("AccionsMarcar"));
    EXPECT_TRUE(t.world.MarkMode);
    t.menu("mnuAccions").enabled = true;

    // Ctrl+A while "&Eines" is disabled: the diameter stays.
    const float diam = t.world.DiamSet;
    EXPECT_TRUE(t.onMenu("EinesDiamAfAu"));
    EXPECT_EQ(t.world.DiamSet, diam);
    t.menu("mnuEines").enabled = true;
    EXPECT_TRUE(t.onMenu("EinesDiamAfAu"));
    EXPECT_GT(t.world.DiamSet, diam);

    // A disabled item. (With nothing chosen the window shows "&Eines"
    // disabled again after the step.)
    t.menu("mnuEines").enabled = true;
    t.menu("EinesCrono").enabled = false;
    EXPECT_TRUE(t.onMenu("EinesCrono"));
    EXPECT_FALSE(t.ctl("picCrono").visible);
    t.menu("EinesCrono").enabled = true;
    EXPECT_TRUE(t.onMenu("EinesCrono"));
    EXPECT_TRUE(t.ctl("picCrono").visible);

    // Submenus and unknown names have no handler.
    EXPECT_FALSE(t.onMenu("EinesDiam"));
    EXPECT_FALSE(t.onMenu("mnuAccions"));
    EXPECT_FALSE(t.onMenu("Nothing"));
}

TEST(MenuDispatch, EveryItemWithoutChildrenHasAHandler) {
    Model m;
    m.load();
    std::vector<std::pair<int, const MenuItem*>> items;
    flatten(m.core.menus, 0, items);
    // A copy of the names first: handlers rebuild parts of the menu state.
    std::vector<std::string> leaves;
    for (const auto& [depth, item] : items)
        if (item->children.empty() && item->name != "ArxiuSortir") leaves.push_back(item->name);
    for (const std::string& name : leaves) {
        // Disabled, so only the lookup is tried.
        MenuItem& item = m.core.menu(name);
        const bool was = item.enabled;
        item.enabled = false;
        EXPECT_TRUE(m.core.onMenu(name)) << name;
        m.core.menu(name).enabled = was;
    }
}

TEST(MenuDispatch, EveryHandlerNamesAnItemAControlOrATimerOfTheWindow) {
    Model m;
    EXPECT_TRUE(m.core.unknownHandlerNames().empty());
    m.load();
    EXPECT_TRUE(m.core.unknownHandlerNames().empty());
}

TEST(MenuDispatch, EveryIdStandsForItsOwnItemOrControlAndAMissingOneFailsAtOnce) {
    Model m;
    for (std::size_t k = 0; k < kMenuIds; ++k) {
        const MenuId id = static_cast<MenuId>(k);
        EXPECT_EQ(m.core.menu(id).name, nameOf(id));
        EXPECT_EQ(&m.core.menu(id), &m.core.menu(nameOf(id)));
    }
    for (std::size_t k = 0; k < kControlIds; ++k) {
        const ControlId id = static_cast<ControlId>(k);
        EXPECT_EQ(&m.core.ctl(id), &m.core.ctl(nameOf(id)));
    }
    // A design without one of them is refused when the names are resolved.
    m.core.menu(MenuId::DSAfegir).name = "DSAfegi";
    EXPECT_THROW(m.core.ResolveNames(), std::logic_error);
    m.core.menu("DSAfegi").name = "DSAfegir";
    m.core.controls = ControlSet();
    EXPECT_THROW(m.core.ResolveNames(), std::logic_error);
}

TEST(ButtonDispatch, StopwatchButtons) {
    Model m;
    m.load();
    Tulvenes& t = m.core;
    t.ctl("picCrono").visible = true;
    EXPECT_TRUE(t.onButton("cmdIniciCrono"));
    EXPECT_TRUE(t.Crono.enabled);
    EXPECT_TRUE(t.onButton("cmdTancarCrono"));
    EXPECT_FALSE(t.Crono.enabled);
    EXPECT_FALSE(t.ctl("picCrono").visible);
    // A disabled button does nothing.
    t.ctl("cmdIniciCrono").enabled = false;
    EXPECT_TRUE(t.onButton("cmdIniciCrono"));
    EXPECT_FALSE(t.Crono.enabled);
    EXPECT_FALSE(t.onButton("cmdOther"));
}
