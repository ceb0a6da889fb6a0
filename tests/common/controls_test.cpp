#include "common/controls.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ControlSet, FindsByNameInCreationOrder) {
    ControlSet set;
    set.add({.name = "Caja", .kind = ControlKind::PictureBox, .left = 1320});
    set.add({.name = "txtTemp", .kind = ControlKind::TextBox});
    // The subscript gives a reference to the stored control, so this write is seen by later
    // lookups. Unlike std::map, it throws for an unknown name and does not insert one.
    set["txtTemp"].text = "20";
    EXPECT_TRUE(set.has("Caja"));
    EXPECT_FALSE(set.has("lblNada"));
    EXPECT_EQ(set["Caja"].left, 1320);
    EXPECT_EQ(set["txtTemp"].text, "20");
    ASSERT_EQ(set.all().size(), 2u);
    EXPECT_EQ(set.all()[0].name, "Caja");
    EXPECT_THROW(set["lblNada"], std::out_of_range);

    // A second add under the same name replaces the control in its place.
    set.add({.name = "Caja", .kind = ControlKind::PictureBox, .left = 1000});
    ASSERT_EQ(set.all().size(), 2u);
    EXPECT_EQ(set.all()[0].left, 1000);
    EXPECT_EQ(set["txtTemp"].text, "20");
    EXPECT_EQ(set.placeOf("Caja"), 0u);
    EXPECT_EQ(set.placeOf("txtTemp"), 1u);
    EXPECT_EQ(set.placeOf("lblNada"), std::nullopt);
}

TEST(ControlSet, ReferencesSurviveLaterAdds) {
    // Built by appending: g++ 12 at -O2 warns falsely (-Wrestrict) about
    // "c" + std::to_string(i).
    auto nameOf = [](int i) {
        std::string name = "c";
        name += std::to_string(i);
        return name;
    };
    ControlSet set;
    // The reference the first add returns is still the control after many
    // more adds, as a window's design holds it while it adds the next ones.
    Control& first = set.add({.name = nameOf(0)});
    const Control* place = &first;
    for (int i = 1; i < 50; ++i) set.add({.name = nameOf(i)});
    first.text = "still here";
    EXPECT_EQ(&set[nameOf(0)], place);
    EXPECT_EQ(set[nameOf(0)].text, "still here");
    for (int i = 0; i < 50; ++i) EXPECT_EQ(set[nameOf(i)].name, nameOf(i));
}

TEST(Menus, FindMenuItemSearchesTheWholeTree) {
    std::vector<MenuItem> menus{
        {.name = "mnuArxiu",
         .caption = "&Arxiu",
         .children = {{.name = "ArxiuText"},
                      {.name = "ArxiuInformE", .children = {{.name = "ArxiuInformExem"}}}}},
        {.name = "mnuAjuda", .caption = "A&juda"}};
    // ASSERT stops the test here on null, since the next line dereferences the same result.
    ASSERT_NE(findMenuItem(menus, "ArxiuInformExem"), nullptr);
    findMenuItem(menus, "ArxiuInformExem")->enabled = false;
    // Reading the flag by its path 0, 1, 0 shows that the search returned the item itself and not
    // a copy.
    EXPECT_FALSE(menus[0].children[1].children[0].enabled);
    EXPECT_EQ(findMenuItem(menus, "mnuAjuda"), &menus[1]);
    EXPECT_EQ(findMenuItem(menus, "Res"), nullptr);
    const auto& constMenus = menus;
    EXPECT_EQ(findMenuItem(constMenus, "ArxiuText"), &menus[0].children[0]);
}
