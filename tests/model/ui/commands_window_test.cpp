// The simulation commands through the main window: the diameter's shortcuts
// and a click on Caja while marking.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <optional>
#include <string>

#include "commands_fixture.h"
#include "common/numbers.h"
#include "fake_platform.h"
#include "model/tulvenes.h"
#include "model/ui/mainwindow.h"
#include "test_application.h"

namespace {

using namespace commands_fixture;

void application() { testapp::ensure(); }

TEST(CommandsWindow, DiameterShortcutsLiveOnlyWhileToolsAndItemAreEnabled) {
    application();
    Model m(kEdge4);
    MainWindow w(m.t);
    QAction* up = w.action("EinesDiamAfAu");
    QAction* down = w.action("EinesDiamAfDi");
    ASSERT_TRUE(up && down);
    EXPECT_EQ(up->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(down->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));

    // At start "&Eines" is closed: neither shortcut can fire.
    EXPECT_FALSE(up->isEnabled() || down->isEnabled());
    up->trigger();
    EXPECT_EQ(m.t.world.DiamSet, 64.0f);

    w.menuClicked("MesclaESolid1");
    ASSERT_TRUE(up->isEnabled() && down->isEnabled());
    up->trigger();
    EXPECT_EQ(m.t.world.DiamSet, num::F(64 * 1.01));

    // At the end of the band the item closes itself, and with it its key.
    for (int k = 0; k < 12; ++k) up->trigger();
    EXPECT_FALSE(up->isEnabled());
    EXPECT_TRUE(down->isEnabled());

    w.menuClicked("MesclaDSolid");
    EXPECT_FALSE(down->isEnabled());
    const float size = m.t.world.DiamSet;
    down->trigger();
    EXPECT_EQ(m.t.world.DiamSet, size);
}

TEST(CommandsWindow, AClickOnCajaMarksTheParticleUnderThePointer) {
    application();
    Model m(kEdge4);
    MainWindow w(m.t);
    w.menuClicked("MesclaESolid1");
    w.menuClicked("AccionsMarcar");
    for (int i = 0; i < kSlots; ++i)
        m.t.world.particles.ScrLeft[i] = m.t.world.particles.ScrTop[i] = -100000;
    // Slot 4's square: 1500..1576.8 twips across, 3000..3076.8 down, so the
    // pixel (102, 202), at 1530 and 3030 twips, lies inside.
    m.t.world.particles.ScrLeft[4] = 1500;
    m.t.world.particles.ScrTop[4] = 3000;
    const QPointF at(102, 202);
    QMouseEvent press(QEvent::MouseButtonPress, at, w.caja()->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.caja(), &press);
    EXPECT_TRUE(sameRgb(m.t.world.scene.circles[4].fill, kRed));
    EXPECT_TRUE(sameRgb(m.t.world.scene.circles[4].border, kBlack));
}

}  // namespace
