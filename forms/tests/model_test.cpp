// The control model's event rules, driven as a user and as a program would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/form.h"
#include "zorvan/line_blocks.h"

namespace {

using forms::Control;
using forms::Form;
using forms::Kind;

// Drives the control model without a window, through the calls a program makes, such as set_text,
// and those that stand for a user, such as user_type. Results come back by two routes: handlers
// set on the controls append strings to a list of events, while this observer logs each change
// notice as the control's name and the aspect. Comparing whole lists checks the order and the
// absence of extra entries as well as the content. The entry container is also tested alone,
// against the line-splitting function.
struct Recorder : forms::Observer {
    void changed(Control& control, forms::Aspect aspect) override {
        seen.push_back(control.name() + ":" + std::string(forms::name_of(aspect)));
    }
    std::vector<std::string> seen;
};

// A fresh fixture is built for each test, so events and handlers do not carry over. Member order
// matters: the controls are references returned by form.add, so the form comes first, and the
// frame comes before the box and list that name it as parent. The button has no parent, which lets
// tests compare controls inside and outside the frame.
class ModelTest : public ::testing::Test {
  protected:
    Form form{"Form", "caption", 3000, 2000};
    Control& frame = form.add(Kind::Frame, "frame", nullptr, {0, 0, 2000, 1000});
    Control& box = form.add(Kind::TextBox, "box", &frame, {10, 10, 500, 300});
    Control& list = form.add(Kind::ListBox, "list", &frame, {10, 400, 500, 300});
    Control& button = form.add(Kind::Button, "button", nullptr, {10, 1100, 500, 300}, "OK");
    std::vector<std::string> events;

    void SetUp() override {
        // The text is read when the handler runs, so the recorded string shows that the new text
        // is already in place when Change is raised.
        box.Change = [this] { events.push_back("Change:" + box.text()); };
        box.KeyPress = [this](int key) { events.push_back("KeyPress:" + std::to_string(key)); };
        list.Click = [this] { events.push_back("Click:" + list.selected_item()); };
        button.Click = [this] { events.push_back("Click:button"); };
    }
};

// The second "a" equals the text already there and raises nothing, while emptying the box is a
// change like any other.
TEST_F(ModelTest, ProgramTextRaisesChangeOnlyOnRealChange) {
    box.set_text("a");
    box.set_text("a");
    box.set_text("");
    button.set_text("Cancel");  // captions raise nothing
    EXPECT_EQ(events, (std::vector<std::string>{"Change:a", "Change:"}));
}

// Each character makes a pair: KeyPress with its code, 97 for 'a', and then Change with the text
// so far. Key 13 gives a KeyPress alone.
TEST_F(ModelTest, TypingRaisesKeyPressBeforeEachCharacterArrives) {
    box.user_type("ab");
    box.user_key(13);
    EXPECT_EQ(events, (std::vector<std::string>{"KeyPress:97", "Change:a", "KeyPress:98",
                                                "Change:ab", "KeyPress:13"}));
    EXPECT_EQ(box.text(), "ab");
}

// Enter, Escape and Backspace are keys: they reach KeyPress and never become text.
TEST_F(ModelTest, TypedKeysAreKeysNotText) {
    box.user_type("7\r");
    EXPECT_EQ(box.text(), "7");
    // The literal is in two parts because a hex escape takes in every hex digit after it, so
    // "\x1b8" would be read as one escape. Starting from "7", the 8 gives "78", two backspaces
    // empty the box, and the third finds nothing to delete: it raises KeyPress:8 without a Change.
    box.user_type(
        "\x1b"
        "8\b\b\b");
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(events,
              (std::vector<std::string>{"KeyPress:55", "Change:7", "KeyPress:13", "KeyPress:27",
                                        "KeyPress:56", "Change:78", "KeyPress:8", "Change:7",
                                        "KeyPress:8", "Change:", "KeyPress:8"}));
}

// Each row a call the control's kind never honours; none may pass unnoticed.
TEST_F(ModelTest, CallsAKindNeverHonoursAreRefused) {
    Control& image = form.add(Kind::Image, "image", nullptr, {0, 0, 100, 100});
    struct Row {
        const char* call;
        std::function<void()> make;
    };
    // The calls are wrapped in lambdas so that each one runs inside EXPECT_THROW, not while the
    // table is built.
    const Row rows[] = {
        {"entry for a button", [&] { button.add_item("x"); }},
        {"clearing a text box", [&] { box.clear(); }},
        {"selection in a button", [&] { button.set_selected_index(0); }},
        {"user choice in a text box", [&] { box.user_select(0); }},
        {"typed text for a button", [&] { button.user_set_text("x"); }},
        {"typing into a list box", [&] { list.user_type("x"); }},
        {"text for a list box", [&] { list.set_text("x"); }},
        {"text for an image", [&] { image.set_text("x"); }},
    };
    for (const Row& row : rows) {
        EXPECT_THROW(row.make(), forms::Misuse) << row.call;
    }
    // A refused call must leave the control as it was, with no entry or text stored before the
    // throw.
    EXPECT_TRUE(button.items().empty());
    EXPECT_EQ(list.text(), "");
    // EXPECT_THROW checks only the type, so the message is caught by hand; the first row has
    // already shown that this call throws.
    try {
        button.add_item("x");
    } catch (const forms::Misuse& misuse) {
        EXPECT_EQ(std::string(misuse.what()), "add_item is never honoured by Button button");
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(ModelTest, ListSelectionFromProgramRaisesClickButClearingDoesNot) {
    list.add_item("x");
    list.add_item("y");
    list.set_selected_index(1);
    // Selecting the entry that is already selected raises Click again, unlike setting an equal
    // text, which raises no Change.
    list.set_selected_index(1);
    list.clear();
    list.set_selected_index(0);  // out of range after clearing: ignored
    EXPECT_EQ(events, (std::vector<std::string>{"Click:y", "Click:y"}));
    EXPECT_EQ(list.selected_index(), -1);
}

// Being usable depends on the parent as well: the box keeps its own enabled flag but stops taking
// input with its frame. The button lies outside the frame, so its click is the one event recorded.
TEST_F(ModelTest, DisabledFrameBlocksUserActionsInsideIt) {
    list.add_item("x");
    frame.set_enabled(false);
    box.user_type("a");
    list.user_select(0);
    button.user_click();
    EXPECT_FALSE(box.usable());
    EXPECT_TRUE(box.enabled());
    EXPECT_EQ(events, (std::vector<std::string>{"Click:button"}));
    box.set_text("program");  // the program may still change it
    EXPECT_EQ(events.back(), "Change:program");
}

TEST_F(ModelTest, HandlerMayRebuildItsOwnListAndEndTheProgram) {
    list.add_item("x");
    list.Click = [this] {
        list.Click = nullptr;  // the running handler is a copy
        list.clear();
        list.add_item("rebuilt");
        form.end();
    };
    list.user_select(0);
    EXPECT_EQ(list.items(), std::vector<std::string>{"rebuilt"});
    // The form has ended, so this click no longer reaches the button's handler, which would have
    // recorded an event.
    button.user_click();
    EXPECT_TRUE(events.empty());
}

TEST_F(ModelTest, UnstorableFlagFollowsTheLastEdit) {
    box.user_set_text("?", forms::Unstorable::Yes);
    EXPECT_TRUE(box.holds_unstorable());
    box.user_set_text("?", forms::Unstorable::No);
    EXPECT_FALSE(box.holds_unstorable());
    box.user_set_text("b?", forms::Unstorable::Yes);
    // The text is the same as before, yet setting it from the program still clears the flag.
    box.set_text("b?");
    EXPECT_FALSE(box.holds_unstorable());
}

// Moving on wraps at both ends: with the list disabled, focus goes from box to button, back to
// box, and backwards from box to button again.
TEST_F(ModelTest, FocusFollowsOrderAndSkipsDisabledControls) {
    form.set_focus_order({&box, &list, &button});
    form.load();
    EXPECT_EQ(form.focus(), &box);
    list.set_enabled(false);
    form.focus_next();
    EXPECT_EQ(form.focus(), &button);
    form.focus_next();
    EXPECT_EQ(form.focus(), &box);
    form.focus_next(forms::Direction::Backwards);
    EXPECT_EQ(form.focus(), &button);
    form.set_focus(&list);  // disabled: refused
    EXPECT_EQ(form.focus(), &button);
}

// Clearing a list with a selection gives one notice, with no separate Selection, and disabling the
// frame gives none for the controls inside it.
TEST_F(ModelTest, ObserverSeesProgramChanges) {
    Recorder recorder;
    form.set_observer(&recorder);
    box.set_text("t");
    list.add_item("x");
    list.set_selected_index(0);
    list.clear();
    frame.set_enabled(false);
    EXPECT_EQ(recorder.seen,
              (std::vector<std::string>{"box:Text", "list:ItemsAdded", "list:Selection",
                                        "list:ItemsCleared", "frame:Enabled"}));
}

// A run of entries arrives after those there, in order, with one notice;
// an empty run changes nothing and tells nothing.
TEST_F(ModelTest, RunOfEntriesIsAddedInOneCallWithOneNotice) {
    // Four calls give three notices, since the empty run is silent. The second use of the run
    // shows that repeated entries are kept.
    Recorder recorder;
    form.set_observer(&recorder);
    list.add_item("Doom");
    const std::string_view run[] = {"Quake", "", "Герои"};
    list.add_items(run);
    list.add_items({});
    list.add_items(run);
    EXPECT_EQ(list.items(),
              (std::vector<std::string>{"Doom", "Quake", "", "Герои", "Quake", "", "Герои"}));
    EXPECT_EQ(recorder.seen,
              (std::vector<std::string>{"list:ItemsAdded", "list:ItemsAdded", "list:ItemsAdded"}));
    EXPECT_THROW(button.add_items(run), forms::Misuse);
    EXPECT_TRUE(events.empty());  // adding raises no Click
}

// A run of a file's lines goes in as the run stands, with one notice; its
// entries are the lines the line rules cut, after those already there.
TEST_F(ModelTest, RunOfLinesIsAddedInOneCallWithOneNotice) {
    Recorder recorder;
    form.set_observer(&recorder);
    list.add_item("Doom");
    list.add_lines("Quake\r\n\r\nГерои");
    list.add_lines("");
    // The run ended without a line break, so this shows that the next entry starts fresh and is
    // not joined to that last line.
    list.add_item("Tetris");
    EXPECT_EQ(list.items(), (std::vector<std::string>{"Doom", "Quake", "", "Герои", "Tetris"}));
    EXPECT_EQ(recorder.seen,
              (std::vector<std::string>{"list:ItemsAdded", "list:ItemsAdded", "list:ItemsAdded"}));
    EXPECT_THROW(button.add_lines("Doom\r\n"), forms::Misuse);
}

// Wherever a terminator falls against the 64-byte spans and the 4 KiB pieces
// the ends are looked for in, the entries are the lines split_lines() cuts.
TEST(ListItems, RunOfLinesGivesTheLinesTheLineRulesCut) {
    // The lengths put a terminator on a boundary counted from the run's start: after 63 letters
    // the CR is the last byte of the first 64 and its LF opens the next span. After 4095 letters
    // the same happens at 4096 bytes.
    const std::string line63(63, 'a'), line4095(4095, 'b');
    const struct {
        const char* name;
        std::string run;
    } cases[] = {
        {"CR LF, lone CR, LF inside a line", "Doom\r\nQua\nke\rГерои\r\n"},
        {"empty lines only", "\r\n\r\r\n\r"},
        {"last line unended", "Doom\r\nQuake"},
        {"one line unended", "Doom"},
        {"CR LF over a span's end", line63 + "\r\n" + line63 + "\r\n"},
        {"CR LF over a piece's end", line4095 + "\r\nDoom\r\n"},
        {"lone CR at a piece's end", line4095 + "\rx\r\n"},
        {"a CR in every byte", std::string(10000, '\r')},
        {"CR LF in every two bytes",
         [] {
             std::string run;
             for (int i = 0; i < 5000; ++i) run += "\r\n";
             return run;
         }()},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> cut;
        zorvan::split_lines(c.run, cut);
        forms::Items items;
        // The entries on either side show that a run neither merges with its neighbours nor loses
        // its first or last line.
        items.push_back("before");
        items.append_lines(c.run);
        items.push_back("after");
        std::vector<std::string> expected{"before"};
        expected.insert(expected.end(), cut.begin(), cut.end());
        expected.push_back("after");
        EXPECT_EQ(items, expected) << c.name;
        items.clear();
        items.append_lines(c.run);  // into the memory kept
        EXPECT_EQ(std::vector<std::string_view>(items.begin(), items.end()), cut) << c.name;
    }
}

// Both events already see " 1", so the text is set before either is raised, and Change comes
// before Click.
TEST(ComboBoxModel, ChoosingAnEntrySetsTextThenRaisesClick) {
    Form form{"Form", "", 1000, 1000};
    Control& combo = form.add(Kind::ComboBox, "combo", nullptr, {0, 0, 500, 300}, " ");
    std::vector<std::string> events;
    combo.Change = [&] { events.push_back("Change:" + combo.text()); };
    combo.Click = [&] { events.push_back("Click:" + combo.text()); };
    combo.add_item(" 1");
    combo.add_item(" 2");
    combo.set_selected_index(1);  // a program selection in a combo box raises nothing
    combo.user_select(0);
    EXPECT_EQ(events, (std::vector<std::string>{"Change: 1", "Click: 1"}));
}

// Empty entries count wherever they stand, including at the very end, and after clearing nothing
// of the earlier entries shows through.
TEST(ListItems, EntriesComeBackInOrderEmptyOnesIncludedAfterRefilling) {
    forms::Items items;
    for (const char* entry : {"Doom", "", "Герои", ""}) items.push_back(entry);
    EXPECT_EQ(items, (std::vector<std::string>{"Doom", "", "Герои", ""}));
    EXPECT_EQ(items[0], "Doom");
    EXPECT_EQ(items.back(), "");
    items.clear();
    EXPECT_TRUE(items.empty());
    items.push_back("Quake");
    EXPECT_EQ(std::vector<std::string_view>(items.begin(), items.end()),
              std::vector<std::string_view>{"Quake"});
}

}  // namespace
