// Форма1's controls, their places in twips, the focus order and the event wiring.
#include "Config/form1.h"

#include "zorvan/cp1251.h"

namespace zorvan::config {

using forms::Kind;
using zorvan::cp1251;

// Positions and sizes in twips inside each control's container.
Форма1::Форма1(forms::Services& services, zorvan::Path program_folder)
    : services_(services),
      program_folder_(std::move(program_folder)),
      form_("Форма1", "Zorvan-Configuration", 7290, 2730),
      Рамка1(form_.add(Kind::Frame, "Рамка1", nullptr, {120, 0, 4815, 2655})),
      Метка1(form_.add(Kind::Label, "Метка1", &Рамка1, {480, 240, 855, 255}, cp1251("Название"))),
      GName(form_.add(Kind::TextBox, "GName", &Рамка1, {1440, 240, 1575, 285})),
      Метка2{
          &form_.add(Kind::Label, "Метка2(0)", &Рамка1, {120, 840, 735, 255}, cp1251("Путь №1")),
          &form_.add(Kind::Label, "Метка2(1)", &Рамка1, {120, 1680, 735, 255}, cp1251("Путь №2"))},
      path1(form_.add(Kind::TextBox, "path1", &Рамка1, {840, 720, 2895, 315})),
      Комманда1(
          form_.add(Kind::Button, "Комманда1", &Рамка1, {3840, 720, 855, 375}, cp1251("Обзор..."))),
      Метка3(form_.add(Kind::Label, "Метка3", &Рамка1, {120, 1200, 1695, 255},
                       cp1251("Заменить символ №"))),
      number(form_.add(Kind::TextBox, "number", &Рамка1, {1800, 1200, 375, 285})),
      Метка4(form_.add(Kind::Label, "Метка4", &Рамка1, {2280, 1200, 255, 255}, cp1251("на"))),
      simbol(form_.add(Kind::TextBox, "simbol", &Рамка1, {2640, 1200, 375, 285})),
      path2(form_.add(Kind::TextBox, "path2", &Рамка1, {840, 1680, 2895, 315})),
      Комманда2(form_.add(Kind::Button, "Комманда2", &Рамка1, {240, 2160, 4335, 375},
                          cp1251("Записать"))),
      Рамка2(form_.add(Kind::Frame, "Рамка2", nullptr, {5040, 0, 2175, 2655},
                       cp1251("Список записей"))),
      list(form_.add(Kind::ListBox, "list", &Рамка2, {120, 240, 1935, 2205})),
      CD{services.file_dialog, {}, {}} {
    set_focus_order();
    wire_events();
}

// Frames and labels take no focus; the window opens in `GName`.
void Форма1::set_focus_order() {
    form_.set_focus_order(
        {&GName, &number, &simbol, &Комманда1, &Комманда2, &path1, &path2, &list});
}

// Every event not wired here is ignored.
void Форма1::wire_events() {
    form_.Load = [this] { Form_Load(); };
    Комманда1.Click = [this] { Комманда1_Click(); };
    Комманда2.Click = [this] { Комманда2_Click(); };
}

void Форма1::show_critical(std::string_view text) {
    services_.message_box.show(text, forms::Icon::Critical, "Zorvan-Configuration");
}

}  // namespace zorvan::config
