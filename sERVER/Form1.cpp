#include "sERVER/Form1.h"

#include <cstdint>
#include <limits>
#include <new>

#include "logo_picture.h"
#include "zorvan/cp1251.h"
#include "zorvan/file_messages.h"
#include "zorvan/line_blocks.h"
#include "zorvan/native_path.h"

namespace zorvan::server {

using forms::Kind;

namespace {

constexpr int kCyrillicCharset = 204;

// Bold 8.25-point "MS Sans Serif" with the Cyrillic character set.
void set_bold_dialog_font(forms::Appearance& look) {
    look.bold = true;
    look.points = 8.25;
    look.font_family = "MS Sans Serif";
    look.charset = kCyrillicCharset;
}

}  // namespace

// Positions and sizes in twips inside each control's container.
Form1::Form1(forms::Services& services, zorvan::Path program_folder, std::string argument_text,
             std::string logo_web_address)
    : services_(services),
      program_folder_(std::move(program_folder)),
      argument_text_(std::move(argument_text)),
      logo_address_(std::move(logo_web_address)),
      form_("Form1", "Zorvan-Server", 4290, 5490),
      Рамка1(form_.add(Kind::Frame, "Рамка1", nullptr, {120, 0, 2295, 2175},
                       cp1251("Поиск по номеру"))),
      number(form_.add(Kind::ComboBox, "number", &Рамка1, {120, 360, 855, 315}, " ")),
      find(form_.add(Kind::Button, "find", &Рамка1, {1200, 360, 975, 375}, cp1251("Искать"))),
      text(form_.add(Kind::ListBox, "text", &Рамка1, {120, 840, 2055, 1230})),
      // Reaches 60 twips past the client area's right edge and is cut off there.
      Изображение1(form_.add(Kind::Image, "Изображение1", nullptr, {2400, 360, 1950, 570})),
      Рамка2(form_.add(Kind::Frame, "Рамка2", nullptr, {2520, 1200, 1695, 975})),
      Label1(form_.add(Kind::Label, "Label1", &Рамка2, {120, 120, 1455, 495},
                       cp1251("Нет данных о компьютерах"))),
      err(form_.add(Kind::ComboBox, "err", &Рамка2, {480, 600, 735, 315})),
      frame2(form_.add(Kind::Frame, "frame2", nullptr, {120, 2160, 4095, 3255},
                       cp1251("Поиск по названию"))),
      game(form_.add(Kind::TextBox, "game", &frame2, {120, 360, 2415, 285})),
      List1(form_.add(Kind::ListBox, "List1", &frame2, {120, 720, 2415, 1425})),
      lab1(form_.add(Kind::Label, "lab1", &frame2, {120, 2280, 2415, 495})),
      find2(form_.add(Kind::Button, "find2", &frame2, {120, 2760, 2415, 375}, cp1251("Искать"))),
      Label2(form_.add(Kind::Label, "Label2", &frame2, {2640, 240, 1335, 615})),
      res(form_.add(Kind::ListBox, "res", &frame2, {2640, 960, 615, 1230})),
      l1(form_.add(Kind::Label, "l1", &frame2, {3360, 960, 615, 375})),
      l2(form_.add(Kind::Label, "l2", &frame2, {3360, 1440, 615, 375})),
      Комманда1(
          form_.add(Kind::Button, "Комманда1", &frame2, {2880, 2400, 1095, 735}, cp1251("ВЫХОД"))) {
    set_appearance();
    set_focus_order();
    wire_events();
}

void Form1::set_appearance() {
    Изображение1.appearance.picture = &logo_picture();
    for (forms::Control* label : {&Label1, &lab1, &Label2, &l1, &l2}) {
        label->appearance.centred = true;
    }
    Label2.appearance.single_border = true;
    set_bold_dialog_font(Label2.appearance);
    set_bold_dialog_font(Комманда1.appearance);
    Комманда1.appearance.underlined = true;
}

// Frames, labels and the image take no focus; the window opens in `number`.
void Form1::set_focus_order() {
    form_.set_focus_order({&number, &find, &text, &game, &List1, &find2, &Комманда1, &err, &res});
}

// Every event not wired here is ignored.
void Form1::wire_events() {
    form_.Load = [this] { Form_Load(); };
    find.Click = [this] { find_Click(); };
    number.Click = [this] { number_Click(); };
    number.KeyPress = [this](int key_code) { number_KeyPress(key_code); };
    res.Click = [this] { res_Click(); };
    text.Click = [this] { text_Click(); };
    game.Change = [this] { game_Change(); };
    game.KeyPress = [this](int key_code) { game_KeyPress(key_code); };
    List1.Click = [this] { List1_Click(); };
    find2.Click = [this] { find2_Click(); };
    Комманда1.Click = [this] { Комманда1_Click(); };
    Изображение1.Click = [this] { Изображение1_Click(); };
}

Form1::Listed Form1::list_file(forms::Control& list, const Path& path) {
    list.clear();
    Listed listed = Listed::Unreadable;
    try {
        if (list_whole_file(list, path)) listed = Listed::Whole;
    } catch (const std::bad_alloc&) {
        listed = Listed::NoMemory;
    }
    if (listed == Listed::Whole) return listed;
    list.clear();
    report_unreadable(path);
    return listed;
}

// Every line of the file into `list`; false when it cannot be opened or read.
bool Form1::list_whole_file(forms::Control& list, const zorvan::Path& path) {
    LineBlocks file;
    const LinesContaining every_line("");
    if (!file.open(path)) return false;
    reserve_lines(list, file.length().value_or(0));
    for (std::string_view lines; file.next(lines);) add_lines(list, every_line, lines);
    return !file.failed();
}

void Form1::report_unreadable(const zorvan::Path& path) {
    show_critical(unreadable_file_message(shown_path(path)));
}

// Room taken at once for the lines of a file of that length: its bytes, and
// an entry for every 16 of them (a list of longer names needs less; one of
// shorter names grows from there).
void Form1::reserve_lines(forms::Control& list, std::uint64_t length) {
    constexpr std::uint64_t kBytesPerEntry = 16;
    if (length > std::numeric_limits<std::size_t>::max()) return;
    list.reserve_items(static_cast<std::size_t>(length),
                       static_cast<std::size_t>(length / kBytesPerEntry));
}

// An empty filter takes the run whole, as it stands, in one copy; otherwise
// the lines that hold the text go in as one run of views.
void Form1::add_lines(forms::Control& list, const LinesContaining& little, std::string_view run) {
    if (little.holds_every_line()) return list.add_lines(run);
    run_lines_.clear();
    little.search(run, run_lines_);
    list.add_items(run_lines_);
}

void Form1::show_critical(std::string_view message) {
    services_.message_box.show(message, forms::Icon::Critical, "Zorvan-Server");
}

}  // namespace zorvan::server
