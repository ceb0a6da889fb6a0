// A form's events reach the handlers registered for them, a handler under a
// name the form does not have is caught when the form is built, and one-off
// commands wait in order until the front-end takes them.
#include "common/form.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

/// The menu bar "mnuTop" with its one item "TopLeaf".
std::vector<MenuItem> OneMenuOneItem() {
    MenuItem top;
    top.name = "mnuTop";
    MenuItem leaf;
    leaf.name = "TopLeaf";
    top.children = {leaf};
    return {top};
}

struct SmallForm : Form {
    TimerState tick{50, true};
    std::vector<std::string> ran;
    SmallForm() {
        controls.add(makeControl("lblA", ControlKind::Label, "", 0, 0, 100, 100));
        menus = OneMenuOneItem();
        timers["tmrTick"] = &tick;
        on(FormEvent::Click, "lblA", [this] { ran.push_back("click lblA"); });
        on(FormEvent::MouseMove, "", [this] { ran.push_back("move window"); });
        on(FormEvent::Menu, "TopLeaf", [this] { ran.push_back("menu TopLeaf"); });
        on(FormEvent::Timer, "tmrTick", [this] { ran.push_back("timer tmrTick"); });
    }
};

TEST(Form, EachEventReachesItsOwnHandlerAndNoOther) {
    SmallForm f;
    EXPECT_TRUE(f.handle(FormEvent::Click, "lblA"));
    EXPECT_TRUE(f.handle(FormEvent::MouseMove, ""));
    EXPECT_TRUE(f.handle(FormEvent::Menu, "TopLeaf"));
    EXPECT_TRUE(f.handle(FormEvent::Timer, "tmrTick"));
    // The same name under another kind of event, and unknown names, run nothing.
    EXPECT_FALSE(f.handle(FormEvent::MouseMove, "lblA"));
    EXPECT_FALSE(f.handle(FormEvent::Menu, "mnuTop"));
    EXPECT_FALSE(f.handle(FormEvent::Click, "lblB"));
    EXPECT_EQ(f.ran, (std::vector<std::string>{"click lblA", "move window", "menu TopLeaf",
                                               "timer tmrTick"}));
    EXPECT_TRUE(f.handles(FormEvent::Menu, "TopLeaf"));
    EXPECT_FALSE(f.handles(FormEvent::Timer, "TopLeaf"));
}

TEST(Form, AHandlerUnderANameTheFormLacksIsCaughtAtOnce) {
    SmallForm f;
    EXPECT_TRUE(f.unknownHandlerNames().empty());
    EXPECT_NO_THROW(f.checkHandlers());
    struct Case {
        FormEvent event;
        const char* name;
    };
    // The window's close is its own, under no control's name.
    f.on(FormEvent::Close, "", [] {});
    EXPECT_NO_THROW(f.checkHandlers());
    // A typo in each kind of name; a menu name is not a control's, nor back.
    for (const Case& c : {Case{FormEvent::Click, "lblAA"}, Case{FormEvent::MouseMove, "TopLeaf"},
                          Case{FormEvent::Menu, "lblA"}, Case{FormEvent::Timer, "tmrTock"},
                          Case{FormEvent::Close, "lblA"}}) {
        SmallForm g;
        g.on(c.event, c.name, [] {});
        EXPECT_EQ(g.unknownHandlerNames(), std::vector<std::string>{c.name});
        EXPECT_THROW(g.checkHandlers(), std::logic_error) << c.name;
    }
}

TEST(Form, ControlsReachedByTheirPlaceAreCheckedInTheirOrder) {
    Form f;
    f.controls.add(makeControl("lblA", ControlKind::Label, "", 0, 0, 1, 1));
    f.controls.add(makeControl("cmdB", ControlKind::Button, "", 0, 0, 1, 1));
    EXPECT_NO_THROW(f.checkControlOrder({"lblA", "cmdB"}));
    EXPECT_EQ(&f.controlAt(1), &f.controls["cmdB"]);
    EXPECT_THROW(f.checkControlOrder({"cmdB", "lblA"}), std::logic_error);
    EXPECT_THROW(f.checkControlOrder({"lblA", "cmdB", "lblC"}), std::logic_error);
}

TEST(Form, CommandsWaitInOrderUntilTaken) {
    Form f;
    EXPECT_TRUE(f.takeCommands().empty());
    f.post({FormCommand::Open, "frmAjuda"});
    f.post({FormCommand::Minimize, ""});
    f.post({FormCommand::BringToFront, "frmAjuda"});
    EXPECT_EQ(f.pendingCommands().size(), 3u);
    const std::vector<FormCommand> taken = f.takeCommands();
    EXPECT_EQ(taken, (std::vector<FormCommand>{{FormCommand::Open, "frmAjuda"},
                                               {FormCommand::Minimize, ""},
                                               {FormCommand::BringToFront, "frmAjuda"}}));
    // Each command is carried out once.
    EXPECT_TRUE(f.takeCommands().empty());
}

}  // namespace

namespace {

// A form with a scroll bar, a picture box, a button and a menu item that can
// each be disabled, recording what their events carry.
struct EventForm : Form {
    std::vector<std::string> ran;
    EventForm() {
        controls.add(makeControl("VScroll", ControlKind::VScrollBar, "", 0, 0, 100, 100));
        controls.add(makeControl("picBox", ControlKind::PictureBox, "", 0, 0, 100, 100));
        controls.add(makeControl("cmdGo", ControlKind::Button, "", 0, 0, 100, 100));
        menus = OneMenuOneItem();
        on(FormEvent::Change, "VScroll",
           [this](const FormEventArgs& a) { ran.push_back("change " + std::to_string(a.value)); });
        on(FormEvent::MouseDown, "picBox", [this](const FormEventArgs& a) {
            ran.push_back("down " + std::to_string(a.button) + " " + std::to_string(a.shift) + " " +
                          std::to_string(int(a.x)) + " " + std::to_string(int(a.y)));
        });
        on(FormEvent::Click, "cmdGo", [this] { ran.push_back("click"); });
        on(FormEvent::Menu, "TopLeaf", [this] { ran.push_back("menu"); });
        on(FormEvent::Close, "", [this] { ran.push_back("close"); });
        checkHandlers();
    }
};

TEST(FormDispatch, EventsCarryTheirValuesAndDisabledPartsRefuseThem) {
    EventForm f;
    FormEventArgs change;
    change.value = 35;
    EXPECT_EQ(f.dispatch(FormEvent::Change, "VScroll", change), Dispatched::Ran);
    EXPECT_EQ(f.dispatch(FormEvent::MouseDown, "picBox", {0, 2, 1, 1500, 750}), Dispatched::Ran);
    EXPECT_EQ(f.dispatch(FormEvent::Click, "cmdGo"), Dispatched::Ran);
    EXPECT_EQ(f.dispatch(FormEvent::Menu, "TopLeaf"), Dispatched::Ran);
    EXPECT_EQ(f.dispatch(FormEvent::Close, ""), Dispatched::Ran);
    EXPECT_EQ(f.ran, (std::vector<std::string>{"change 35", "down 2 1 1500 750", "click", "menu",
                                               "close"}));

    // A disabled control, a disabled item and an item inside a disabled or
    // hidden menu refuse; nothing runs.
    f.ran.clear();
    f.controls["VScroll"].enabled = false;
    f.controls["cmdGo"].enabled = false;
    EXPECT_EQ(f.dispatch(FormEvent::Change, "VScroll", change), Dispatched::Refused);
    EXPECT_EQ(f.dispatch(FormEvent::Click, "cmdGo"), Dispatched::Refused);
    f.menus[0].children[0].enabled = false;
    EXPECT_EQ(f.dispatch(FormEvent::Menu, "TopLeaf"), Dispatched::Refused);
    f.menus[0].children[0].enabled = true;
    f.menus[0].enabled = false;
    EXPECT_EQ(f.dispatch(FormEvent::Menu, "TopLeaf"), Dispatched::Refused);
    f.menus[0].enabled = true;
    f.menus[0].visible = false;
    EXPECT_EQ(f.dispatch(FormEvent::Menu, "TopLeaf"), Dispatched::Refused);
    EXPECT_TRUE(f.ran.empty());

    // Names nothing answers: unknown, a menu without a handler, another kind.
    EXPECT_EQ(f.dispatch(FormEvent::Menu, "mnuTop"), Dispatched::NoHandler);
    EXPECT_EQ(f.dispatch(FormEvent::Click, "picBox"), Dispatched::NoHandler);
    EXPECT_EQ(f.dispatch(FormEvent::Timer, "tmrNone"), Dispatched::NoHandler);
}

TEST(FormDispatch, OneEventAtATimeAndAFailingHandlerAbandonsOnlyItsOwn) {
    EventForm f;
    Dispatched inner = Dispatched::Ran;
    // A handler that delivers another event (as a nested message loop would):
    // the nested one is dropped.
    f.on(FormEvent::Click, "cmdGo", [&] { inner = f.dispatch(FormEvent::Menu, "TopLeaf"); });
    EXPECT_EQ(f.dispatch(FormEvent::Click, "cmdGo"), Dispatched::Ran);
    EXPECT_EQ(inner, Dispatched::Dropped);
    EXPECT_TRUE(f.ran.empty());

    // A handler that throws: only its event fails, and the next one runs.
    f.on(FormEvent::Click, "cmdGo", [] { throw std::runtime_error("no reading"); });
    EXPECT_EQ(f.dispatch(FormEvent::Click, "cmdGo"), Dispatched::Failed);
    EXPECT_EQ(f.dispatch(FormEvent::Menu, "TopLeaf"), Dispatched::Ran);
    EXPECT_EQ(f.ran, (std::vector<std::string>{"menu"}));
}

TEST(FormDispatch, AHandlersExceptionMayGoOnAndACloseHandlerMayKeepTheWindow) {
    EventForm f;
    f.onFailure = HandlerFailure::Propagate;
    f.on(FormEvent::Click, "cmdGo", [] { throw std::runtime_error("no reading"); });
    EXPECT_THROW(f.dispatch(FormEvent::Click, "cmdGo"), std::runtime_error);
    // The guard is cleared on the way out.
    EXPECT_EQ(f.dispatch(FormEvent::Menu, "TopLeaf"), Dispatched::Ran);

    // A close the handler keeps open is refused, once: the next is granted.
    bool keep = true;
    f.on(FormEvent::Close, "", [&] {
        if (keep) f.keepOpen();
    });
    EXPECT_EQ(f.dispatch(FormEvent::Close, ""), Dispatched::Refused);
    keep = false;
    EXPECT_EQ(f.dispatch(FormEvent::Close, ""), Dispatched::Ran);
    // keepOpen() answers only a Close.
    f.on(FormEvent::Click, "cmdGo", [&] { f.keepOpen(); });
    EXPECT_EQ(f.dispatch(FormEvent::Click, "cmdGo"), Dispatched::Ran);
    EXPECT_EQ(f.dispatch(FormEvent::Close, ""), Dispatched::Ran);
}

}  // namespace
