#include "common/ui/windowframe.h"

#include <gtest/gtest.h>

#include <QMainWindow>

#include "test_application.h"

namespace {

constexpr Qt::WindowFlags kButtons = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                     Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;

}  // namespace

TEST(TitleButtons, EachWindowManagerIsAskedForWhatTheWindowOffers) {
    struct Case {
        TitleButtons buttons;
        bool openbox;
        Qt::WindowFlags shown;  // every button hint the window asks for
        bool customized;        // the platform's usual buttons given up
        bool frameless;
        bool toolbar;
    };
    const Case cases[] = {
        {TitleButtons::All, false, {}, false, false, false},
        {TitleButtons::All, true, {}, false, false, false},
        // Close on a fixed size; Openbox leaves minimize and maximize out
        // only of a toolbar window.
        {TitleButtons::CloseOnly, false, Qt::WindowCloseButtonHint, true, false, false},
        {TitleButtons::CloseOnly, true, Qt::WindowCloseButtonHint, true, false, true},
        // No button: a caption alone, or under Openbox, which keeps close on
        // any title bar, no title bar.
        {TitleButtons::None, false, {}, true, false, false},
        {TitleButtons::None, true, {}, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.buttons) << " openbox " << c.openbox);
        const TitleBarPlan plan = titleBarPlan(c.buttons, c.openbox);
        EXPECT_EQ(plan.flags & Qt::WindowType_Mask, Qt::Window);
        EXPECT_EQ(bool(plan.flags & Qt::CustomizeWindowHint), c.customized);
        if (c.customized) {
            EXPECT_EQ(plan.flags & kButtons, c.shown);
        }
        EXPECT_EQ(bool(plan.flags & Qt::FramelessWindowHint), c.frameless);
        EXPECT_EQ(plan.toolbarType, c.toolbar);
    }
    EXPECT_TRUE(titleBarPlan(TitleButtons::CloseOnly, false).flags &
                Qt::MSWindowsFixedSizeDialogHint);
}

TEST(TitleButtons, AWindowGetsTheFlagsOfItsPlanWhereNoOpenboxRuns) {
    testapp::ensure();
    EXPECT_FALSE(windowManagerIsOpenbox());  // the offscreen platform
    QMainWindow w;
    setTitleButtons(w, TitleButtons::None);
    EXPECT_EQ(w.windowFlags(), titleBarPlan(TitleButtons::None, false).flags);
    EXPECT_FALSE(w.windowFlags() & kButtons);
}
