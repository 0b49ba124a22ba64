// A real FLTK window over a small form of every control kind, driven with
// xdotool as a user would, and by the program through the model.
#include "window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display.h"
#include "file_chooser_texts.h"
#include "fl_headers.h"
#include "forms/form.h"
#include "forms/twips.h"
#include "item_list.h"
#include "linux_services.h"
#include "on_screen.h"
#include "zorvan/cp1251.h"
#include "zorvan/testing/temp_folder.h"

namespace forms::fltk {
namespace {

using forms::fltk::testing::missing_screen_tool;
using forms::fltk::testing::ShownForm;
using forms::fltk::testing::wait_until;
using forms::fltk::testing::xdotool;
using forms::fltk::testing::xdotool_in_background;

const unsigned char kLogoPixels[4 * 2 * 3] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9,
                                              255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9};
const forms::Picture kLogo{4, 2, kLogoPixels};

struct TestForm {
    Form form{"TestForm", zorvan::cp1251("Проверка"), 4500, 3600};
    Control& frame = form.add(Kind::Frame, "frame", nullptr, {120, 0, 2700, 2100}, "Рамка");
    Control& name = form.add(Kind::TextBox, "name", &frame, {120, 360, 1500, 285});
    Control& go = form.add(Kind::Button, "go", &frame, {1700, 360, 900, 375}, "Go");
    Control& items = form.add(Kind::ListBox, "items", &frame, {120, 840, 2400, 1100});
    Control& pick = form.add(Kind::ComboBox, "pick", nullptr, {2900, 120, 1400, 315}, " ");
    Control& caption = form.add(Kind::Label, "caption", nullptr, {2900, 600, 1400, 500});
    Control& image = form.add(Kind::Image, "image", nullptr, {2900, 1200, 900, 450});
    Control& path =
        form.add(Kind::Label, "path", nullptr, {2900, 1800, 735, 255}, zorvan::cp1251("Путь №1"));
    Control& other = form.add(Kind::TextBox, "other", nullptr, {120, 2300, 1500, 285});
    std::vector<std::string> events;

    TestForm() {
        caption.appearance.centred = true;
        caption.appearance.single_border = true;
        caption.appearance.bold = true;
        image.appearance.picture = &kLogo;
        form.set_focus_order({&name, &go, &items, &pick, &other});
        name.Change = [this] { events.push_back("Change:" + name.text()); };
        name.KeyPress = [this](int key) { events.push_back("KeyPress:" + std::to_string(key)); };
        go.Click = [this] { events.push_back("Click:go"); };
        items.Click = [this] { events.push_back("Click:" + items.selected_item()); };
        pick.Click = [this] { events.push_back("Click:pick " + pick.text()); };
        image.Click = [this] { events.push_back("Click:image"); };
    }
};

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string missing = missing_screen_tool();
        if (!missing.empty()) GTEST_SKIP() << missing;
        t.form.load();
        screen = std::make_unique<ShownForm>(t.form);
        ASSERT_TRUE(screen->ready());
    }

    void click(const Control& control, int dx, int dy) { screen->click(control, dx, dy); }
    void keys(const std::string& names) { screen->keys(names); }
    bool wait_for_events(std::size_t count) {
        return wait_until([&] { return t.events.size() >= count; });
    }
    template <class Widget>
    Widget& widget(const Control& control) {
        return screen->widget<Widget>(control);
    }

    TestForm t;
    std::unique_ptr<ShownForm> screen;
};

TEST_F(WindowTest, ProgramChangesReachTheWidgets) {
    t.name.set_text(zorvan::cp1251("Привет"));
    t.items.add_item("first");
    t.items.add_item("@b bold?");
    t.items.add_item("third");
    t.items.set_selected_index(1);
    t.pick.add_item("1");
    const std::string_view run[] = {"a/b&c", "2"};
    t.pick.add_items(run);  // after the entry there, each once
    t.caption.set_text("Label");

    EXPECT_STREQ(widget<Fl_Input>(t.name).value(), "Привет");
    auto& list = widget<ItemList>(t.items);
    EXPECT_EQ(list.rows(), 3);
    EXPECT_EQ(list.selected(), 1);
    EXPECT_EQ(list.row_text(1), "@b bold?");
    auto& combo = widget<Fl_Input_Choice>(t.pick);
    ASSERT_EQ(combo.menubutton()->size(), 4);  // three entries and the end mark
    EXPECT_STREQ(combo.menubutton()->menu()[1].label(), "a/b&&c");  // shown as "a/b&c"
    EXPECT_STREQ(screen->window().window().label(), "Проверка");
    EXPECT_STREQ(widget<Fl_Box>(t.caption).label(), "Label");

    t.items.clear();
    EXPECT_EQ(list.rows(), 0);
    EXPECT_EQ(list.selected(), -1);
    t.frame.set_enabled(false);
    EXPECT_FALSE(widget<Fl_Input>(t.name).active_r());
    EXPECT_FALSE(list.active_r());
    EXPECT_TRUE(widget<Fl_Input>(t.other).active_r());
    t.frame.set_enabled(true);
    EXPECT_TRUE(widget<Fl_Input>(t.name).active_r());
}

TEST_F(WindowTest, TypingReachesTheModelKeyBeforeText) {
    keys("a b Return");
    ASSERT_TRUE(wait_for_events(5));
    EXPECT_EQ(t.events, (std::vector<std::string>{"KeyPress:97", "Change:a", "KeyPress:98",
                                                  "Change:ab", "KeyPress:13"}));
    EXPECT_EQ(t.name.text(), "ab");
    EXPECT_STREQ(widget<Fl_Input>(t.name).value(), "ab");
    // Enter leaves the focus where it is, as in a Windows edit box.
    EXPECT_EQ(t.form.focus(), &t.name);
    EXPECT_EQ(Fl::focus(), &widget<Fl_Widget>(t.name));
}

TEST_F(WindowTest, ClicksReachTheModel) {
    for (const char* item : {"one", "two", "three"}) t.items.add_item(item);
    click(t.go, 10, 10);
    ASSERT_TRUE(wait_for_events(1));
    screen->click_entry(t.items, 1);
    ASSERT_TRUE(wait_for_events(2));
    screen->click_entry(t.items, 1);  // the same entry again is a click again
    ASSERT_TRUE(wait_for_events(3));
    click(t.image, 5, 5);
    ASSERT_TRUE(wait_for_events(4));
    EXPECT_EQ(t.events,
              (std::vector<std::string>{"Click:go", "Click:two", "Click:two", "Click:image"}));
    EXPECT_EQ(t.items.selected_index(), 1);
    EXPECT_EQ(t.form.focus(), &t.items);
}

// A long list: only what is in view is drawn, the keys and the wheel move
// through it, and a selection the program makes is scrolled into view.
TEST_F(WindowTest, ListKeysWheelAndProgramSelectionOnALongList) {
    const std::string long_line(256 * 1024, 'z');
    for (int i = 0; i < 100000; ++i) t.items.add_item(i == 1 ? long_line : std::to_string(i));
    auto& list = widget<ItemList>(t.items);
    EXPECT_LE(list.row_text(1).size(), static_cast<std::size_t>(list.w()));
    EXPECT_EQ(t.items.items()[1], long_line);  // the model keeps all of it

    screen->click_entry(t.items, 0);
    ASSERT_TRUE(wait_for_events(1));
    keys("Down End");
    ASSERT_TRUE(wait_for_events(3));
    EXPECT_EQ(list.selected(), 99999);
    EXPECT_GT(list.top(), 99900);
    keys("Home Page_Down");
    ASSERT_TRUE(wait_for_events(5));
    EXPECT_EQ(t.events[0], "Click:0");
    EXPECT_EQ(t.events[1], "Click:" + long_line);
    EXPECT_EQ(t.events[2], "Click:99999");
    EXPECT_EQ(t.events[3], "Click:0");
    EXPECT_GT(list.selected(), 1);  // a page down from the first
    EXPECT_EQ(t.items.selected_index(), list.selected());

    const int top = list.top();
    xdotool("mousemove --window " + screen->id() + " " + std::to_string(list.x() + 8) + " " +
            std::to_string(list.y() + 8) + " click 5");  // the wheel, down a notch
    ASSERT_TRUE(wait_until([&] { return list.top() > top; }));
    EXPECT_EQ(t.events.size(), 5u);  // scrolling picks nothing

    t.items.set_selected_index(50000);
    EXPECT_EQ(list.selected(), 50000);
    EXPECT_LT(list.top(), 50000);  // in the middle of the view
    EXPECT_GT(list.top(), 50000 - 20);
    EXPECT_TRUE(wait_until([&] { return screen->window().window().damage() == 0; }));
}

TEST_F(WindowTest, DropDownPickSelectsAndSetsTheText) {
    t.pick.add_item("10");
    t.pick.add_item("20");
    auto& combo = widget<Fl_Input_Choice>(t.pick);
    // The drop-down list runs its own loop: the keys for its second entry wait for it.
    xdotool_in_background("sleep 1 key Down Down Return");
    click(t.pick, combo.w() - 8, combo.h() / 2);
    ASSERT_TRUE(wait_for_events(1));
    EXPECT_EQ(t.events, (std::vector<std::string>{"Click:pick 20"}));
    EXPECT_EQ(t.pick.selected_index(), 1);
    EXPECT_STREQ(combo.value(), "20");
}

TEST_F(WindowTest, EscapeKeepsTheWindowAndTabFollowsTheFocusOrder) {
    ASSERT_EQ(t.form.focus(), &t.name);
    keys("Escape Tab");
    ASSERT_TRUE(wait_until([&] { return t.form.focus() == &t.go; }));
    EXPECT_TRUE(screen->window().running());
    EXPECT_EQ(t.events, (std::vector<std::string>{"KeyPress:27"}));
    EXPECT_EQ(Fl::focus(), &widget<Fl_Widget>(t.go));

    keys("shift+Tab");
    ASSERT_TRUE(wait_until([&] { return t.form.focus() == &t.name; }));
    EXPECT_EQ(Fl::focus(), &widget<Fl_Widget>(t.name));

    // A disabled frame takes its controls out of the order.
    t.frame.set_enabled(false);
    t.form.set_focus(&t.pick);
    keys("Tab");
    ASSERT_TRUE(wait_until([&] { return t.form.focus() == &t.other; }));
    keys("Tab");
    ASSERT_TRUE(wait_until([&] { return t.form.focus() == &t.pick; }));
    EXPECT_EQ(Fl::focus(), widget<Fl_Input_Choice>(t.pick).input());
}

// The one other window FLTK shows beside the form's: a dialog it opened.
Fl_Window* dialog_beside(const Fl_Window& form_window) {
    for (Fl_Window* window = Fl::first_window(); window; window = Fl::next_window(window)) {
        if (window != &form_window) return window;
    }
    return nullptr;
}

struct Placed {
    int x = 0, y = 0, w = 0, h = 0;
    int centre_x() const { return x + w / 2; }
    int centre_y() const { return y + h / 2; }
};

Placed placed(const Fl_Window& window) {
    return {window.x(), window.y(), window.w(), window.h()};
}

TEST_F(WindowTest, MessageBoxOpensOverTheWindowAndGivesTheFocusBack) {
    t.pick.add_item("10");
    t.pick.add_item("20");
    forms::fltk::LinuxMessageBox message_box;
    Fl_Window& form_window = screen->window().window();
    Placed alert;
    std::pair<Fl_Window*, Placed*> look{&form_window, &alert};
    t.pick.Click = [&] {
        Fl::add_timeout(
            0.5,
            [](void* seen) {
                auto& [form, place] = *static_cast<std::pair<Fl_Window*, Placed*>*>(seen);
                if (Fl_Window* box = dialog_beside(*form)) *place = placed(*box);
            },
            &look);
        message_box.show("No file", forms::Icon::Critical, "Test");
        t.events.push_back("closed");
    };
    // A pick from the drop-down list with the mouse, then Enter closes the box.
    auto& combo = widget<Fl_Input_Choice>(t.pick);
    xdotool_in_background(
        "sleep 1 key Down Down Return sleep 1.5 mousemove_relative 0 0 sleep 0.1 key Return");
    click(t.pick, combo.w() - 8, combo.h() / 2);
    ASSERT_TRUE(wait_for_events(1));

    const Placed form = placed(form_window);
    ASSERT_GT(alert.w, 0) << "no message box was seen";
    EXPECT_NEAR(alert.centre_x(), form.centre_x(), 1);
    EXPECT_NEAR(alert.centre_y(), form.centre_y(), 1);

    // Typed digits go on into the box that had the focus before.
    EXPECT_EQ(Fl::focus(), combo.input());
    ASSERT_TRUE(wait_until([&] { return screen->has_keyboard(); }));
    screen->type("42");
    ASSERT_TRUE(wait_until([&] { return t.pick.text() == "2042"; })) << t.pick.text();
    EXPECT_EQ(t.form.focus(), &t.pick);
}

// What the Open-file dialog showed when it opened, and the file to pick in it.
struct ChooserView {
    std::string filter, name;
    std::vector<std::string> files;
    std::string pick;  // empty: cancel
};

// The first widget of the kind in the dialog that `fits`.
template <class Widget>
Widget* first_in(Fl_Group& group, const std::function<bool(Widget&)>& fits = nullptr) {
    for (int i = 0; i < group.children(); ++i) {
        auto* found = dynamic_cast<Widget*>(group.child(i));
        if (found && (!fits || fits(*found))) return found;
        if (Fl_Group* inner = group.child(i)->as_group()) {
            if (Widget* deeper = first_in<Widget>(*inner, fits)) return deeper;
        }
    }
    return nullptr;
}

// Reads what the dialog shows, then picks `view.pick` in its file list as a
// click would and presses OK, or presses Cancel.
void look_and_answer(void* data) {
    auto& [form, view] = *static_cast<std::pair<Fl_Window*, ChooserView*>*>(data);
    Fl_Window* dialog = dialog_beside(*form);
    if (dialog == nullptr) return;
    auto* choice = first_in<Fl_Choice>(*dialog);
    auto* name = first_in<Fl_File_Input>(*dialog);
    auto* files = first_in<Fl_File_Browser>(*dialog);
    if (!choice || !name || !files) return dialog->hide();
    view->filter = choice->text() ? choice->text() : "";
    view->name = name->value();
    int picked = 0;
    for (int line = 1; line <= files->size(); ++line) {
        const std::string entry = files->text(line);
        if (entry.ends_with('/')) continue;  // folders
        view->files.push_back(entry);
        if (entry == view->pick) picked = line;
    }
    const std::string press = picked ? forms::fltk::kOpenButtonText : fl_cancel;
    if (picked) {
        files->select(picked);
        files->do_callback();
    }
    auto* button =
        first_in<Fl_Button>(*dialog, [&](Fl_Button& b) { return b.label() && press == b.label(); });
    if (button == nullptr) return dialog->hide();
    button->do_callback();
}

TEST_F(WindowTest, OpenFileDialogShowsItsFilterAsReadInTheInitialFolderWithNoName) {
    zorvan::testing::TempFolder games;
    for (const char* file : {"DOOM.EXE", "start.bat", "readme.txt"}) games.write(file, "x");
    const std::string foreign = "日本.exe";  // a name code page 1251 cannot hold
    zorvan::testing::write_bytes(games.fs_path() / foreign, "x");
    const forms::FileFilter programs{zorvan::cp1251("Файлы программ"), "*.exe;*.bat;*.cmd"};
    forms::fltk::LinuxFileDialog dialog;
    Fl_Window* form_window = &screen->window().window();

    ChooserView first;
    first.pick = "DOOM.EXE";
    std::pair<Fl_Window*, ChooserView*> first_look{form_window, &first};
    Fl::add_timeout(0.5, look_and_answer, &first_look);
    const forms::FileChoice doom = dialog.choose(programs, games.native());
    EXPECT_EQ(doom.path, games.path("DOOM.EXE"));
    EXPECT_FALSE(doom.unstorable);
    EXPECT_EQ(first.filter, "Файлы программ (*.exe; *.bat; *.cmd)");
    const std::string folder_only = games.path() + "/";  // the name field holds no file name
    EXPECT_EQ(first.name, folder_only);
    EXPECT_EQ(first.files, (std::vector<std::string>{foreign, "DOOM.EXE", "start.bat"}));

    ChooserView second;  // cancelled
    std::pair<Fl_Window*, ChooserView*> second_look{form_window, &second};
    Fl::add_timeout(0.5, look_and_answer, &second_look);
    const forms::FileChoice cancelled = dialog.choose(programs, games.native());
    EXPECT_EQ(cancelled.path, "");
    EXPECT_FALSE(cancelled.unstorable);
    EXPECT_EQ(second.name, folder_only) << "the last file's name came back";
    EXPECT_EQ(second.files.size(), 3u);

    ChooserView third;
    third.pick = foreign;
    std::pair<Fl_Window*, ChooserView*> third_look{form_window, &third};
    Fl::add_timeout(0.5, look_and_answer, &third_look);
    const forms::FileChoice unstorable = dialog.choose(programs, games.native());
    EXPECT_EQ(unstorable.path, "") << "a path code page 1251 cannot hold would name another file";
    EXPECT_TRUE(unstorable.unstorable);
    EXPECT_EQ(Fl::focus(), &widget<Fl_Widget>(t.name));
}

// Closes every window beside the form's, should a dialog still be open when
// the test is done with it (a refused name opens an alert over it).
void close_dialogs(void* form_window) {
    while (Fl_Window* dialog = dialog_beside(*static_cast<Fl_Window*>(form_window))) dialog->hide();
}

// Every text the dialog shows (labels, tooltips, menu entries), and its file
// list without the folders.
struct ChooserSeen {
    std::vector<std::string> texts, files;
    int filters = 0;
    int filter_label_left = -1;  // where the filter list's label starts in the dialog
};

void read_texts(Fl_Group& group, std::vector<std::string>& texts) {
    for (int i = 0; i < group.children(); ++i) {
        Fl_Widget& child = *group.child(i);
        for (const char* text : {child.label(), child.tooltip()}) {
            if (text && *text) texts.emplace_back(text);
        }
        if (auto* menu = dynamic_cast<Fl_Menu_*>(&child)) {
            for (int item = 0; item < menu->size(); ++item) {
                if (const char* text = menu->menu()[item].label()) texts.emplace_back(text);
            }
        }
        if (Fl_Group* inner = child.as_group()) read_texts(*inner, texts);
    }
}

struct ChooserLook {
    Fl_Window* form;
    ChooserSeen seen;
    bool then_cancel = false;
};

void read_chooser(void* data) {
    auto& look = *static_cast<ChooserLook*>(data);
    Fl_Window* dialog = dialog_beside(*look.form);
    if (dialog == nullptr) return;
    read_texts(*dialog, look.seen.texts);
    if (auto* choice = first_in<Fl_Choice>(*dialog)) {
        look.seen.filters = choice->size() - 1;
        fl_font(choice->labelfont(), choice->labelsize());
        look.seen.filter_label_left = choice->x() - static_cast<int>(fl_width(choice->label()));
    }
    if (auto* files = first_in<Fl_File_Browser>(*dialog)) {
        for (int line = 1; line <= files->size(); ++line) {
            const std::string entry = files->text(line);
            if (!entry.ends_with('/')) look.seen.files.push_back(entry);
        }
        std::sort(look.seen.files.begin(), look.seen.files.end());
    }
    if (look.then_cancel) dialog->hide();
}

// The dialog reads as Russian throughout; its one filter lists, besides the
// .exe, .bat and .cmd files, the files that Linux may run, in every folder it
// shows: the first one and one it is led into by a typed path.
TEST_F(WindowTest, OpenFileDialogInRussianListsTheFilesLinuxMayRun) {
    zorvan::testing::TempFolder games;
    std::filesystem::create_directory(games.fs_path("bin"));
    struct File {
        const char* name;
        std::filesystem::perms mode;
    };
    using std::filesystem::perms;
    const File files[] = {
        {"doom", perms::owner_all | perms::group_read | perms::others_exec},
        {"notes", perms::owner_read | perms::owner_write},
        {"DOOM.EXE", perms::owner_read | perms::owner_write},
        {"run.sh", perms::owner_read | perms::owner_exec},
        {"bin/game", perms::owner_all},
        {"bin/data", perms::owner_read | perms::owner_write},
    };
    for (const File& file : files) {
        games.write(file.name, "x");
        std::filesystem::permissions(games.fs_path(file.name), file.mode);
    }
    const forms::FileFilter programs{zorvan::cp1251("Файлы программ"), "*.exe;*.bat;*.cmd"};
    forms::fltk::LinuxFileDialog dialog;
    ChooserLook opened{&screen->window().window(), {}, false};
    ChooserLook moved{&screen->window().window(), {}, true};
    Fl::add_timeout(0.5, read_chooser, &opened);
    xdotool_in_background("sleep 1 type --delay 100 '" + games.path("bin") + "/'");
    Fl::add_timeout(1 + 0.1 * (games.path("bin").size() + 1) + 1.5, read_chooser, &moved);
    EXPECT_EQ(dialog.choose(programs, games.native()).path, "");

    EXPECT_EQ(opened.seen.files, (std::vector<std::string>{"DOOM.EXE", "doom", "run.sh"}));
    EXPECT_EQ(opened.seen.filters, 1);
    EXPECT_GE(opened.seen.filter_label_left, 0) << "the filter's label is cut off";
    EXPECT_EQ(moved.seen.files, (std::vector<std::string>{"game"}));
    const std::vector<std::string>& texts = opened.seen.texts;
    const auto shows = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    for (const char* english :
         {"Show:", "Favorites", "Add to Favorites", "Manage Favorites", "Filesystems", "Preview",
          "Show hidden files", "Filename:", "OK", "Cancel", "Create a new directory."}) {
        EXPECT_FALSE(shows(english)) << english;
    }
    for (const char* russian : {"Тип файлов:", "Избранное", "Просмотр", "Показывать скрытые файлы",
                                "Имя файла:", "Открыть", "Отмена", "Создать папку"}) {
        EXPECT_TRUE(shows(russian)) << russian;
    }
}

// A path typed into the name box at a person's pace, then Enter: the
// chooser's completion in each folder passed on the way must not change it.
// A path without its first '/' is taken in the folder the dialog opened in.
TEST_F(WindowTest, OpenFileDialogGivesThePathTypedIntoItsNameBox) {
    zorvan::testing::TempFolder room;
    for (const char* file : {"games-a/doom.exe", "games-b/doom.exe", "games/tools/setup.exe",
                             "games/doom2.exe", "games/doom.exe", "games/dune.exe"}) {
        std::filesystem::create_directories(room.fs_path(file).parent_path());
        room.write(file, "x");
    }
    const forms::FileFilter programs{zorvan::cp1251("Файлы программ"), "*.exe;*.bat;*.cmd"};
    forms::fltk::LinuxFileDialog dialog;
    for (const std::string& typed : {room.path("games/doom.exe"), std::string("games/dune.exe")}) {
        // The keys wait for the dialog, which runs a loop of its own.
        xdotool_in_background("sleep 1 type --delay 120 --args 1 '" + typed + "' key Return");
        Fl::add_timeout(1 + 0.12 * typed.size() + forms::fltk::testing::kPatience, close_dialogs,
                        &screen->window().window());
        const forms::FileChoice chosen = dialog.choose(programs, room.native());
        Fl::remove_timeout(close_dialogs);
        const std::string whole = typed.starts_with('/') ? typed : room.path(typed);
        EXPECT_EQ(chosen.path, whole);
    }
}

// The share of dark pixels in a part of the window as drawn on the screen.
double ink_in(Fl_Window& window, int x, int y, int w, int h) {
    wait_until([&] { return window.damage() == 0; });
    XSync(fl_display, False);
    window.make_current();
    std::unique_ptr<uchar[]> pixels(fl_read_image(nullptr, x, y, w, h));
    int dark = 0;
    for (int i = 0; i < w * h; ++i) dark += pixels[3 * i] < 128;
    return static_cast<double>(dark) / (w * h);
}

TEST_F(WindowTest, LabelCaptionStaysOnOneLineWhereItFits) {
    // On one line "№1" stands right of the word in the first line; wrapped,
    // that part of the first line would be empty. Text never inks most of it.
    const Fl_Widget& label = widget<Fl_Widget>(t.path);
    fl_font(label.labelfont(), label.labelsize());
    const int word = static_cast<int>(fl_width("Путь "));
    ASSERT_LT(word, label.w());
    const double ink = ink_in(screen->window().window(), label.x() + word, label.y(),
                              label.w() - word, fl_height());
    EXPECT_GT(ink, 0);
    EXPECT_LT(ink, 0.5);
}

TEST_F(WindowTest, WindowIsAFixedDialogOutOfTheTaskBar) {
    const int dpi = forms::fltk::screen_dpi();
    const int width = forms::twips_to_pixels(4500, dpi), height = forms::twips_to_pixels(3600, dpi);
    EXPECT_EQ(screen->window().window().w(), width);
    EXPECT_EQ(screen->window().window().h(), height);

    std::string properties;
    if (FILE* xprop = popen(("xprop -id " + screen->id()).c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, xprop)) properties += buffer;
        pclose(xprop);
    }
    const std::string size = std::to_string(width) + " by " + std::to_string(height);
    EXPECT_NE(properties.find("_NET_WM_WINDOW_TYPE_DIALOG"), std::string::npos) << properties;
    EXPECT_NE(properties.find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos);
    EXPECT_NE(properties.find("program specified minimum size: " + size), std::string::npos);
    EXPECT_NE(properties.find("program specified maximum size: " + size), std::string::npos);
}

}  // namespace
}  // namespace forms::fltk
