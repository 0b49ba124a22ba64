#pragma once
// Форма1, the catalogue editor's one window: its controls, its state and its
// reactions. A record is a game name, the path of a file that shows the game is
// installed and an optional second path; each one is appended to the games list
// and the scan list in the program's folder.
#include <array>
#include <string>
#include <string_view>

#include "browse.h"
#include "forms/form.h"
#include "forms/services.h"
#include "zorvan/appended_list.h"
#include "zorvan/path.h"

namespace zorvan::config {

class Форма1 {
  public:
    Форма1(forms::Services& services, zorvan::Path program_folder);
    Форма1(const Форма1&) = delete;
    Форма1& operator=(const Форма1&) = delete;

    forms::Form& form() { return form_; }

  private:
    void set_focus_order();
    void wire_events();

    // Reactions, one per wired event (startup.cpp, browse.cpp, write_record.cpp).
    void Form_Load();
    void Комманда1_Click();
    void Комманда2_Click();

    // Steps of the reactions.
    bool Glist();
    bool open_for_appending(zorvan::AppendedList& file, const zorvan::Path& path);
    std::string derived_second_path();
    bool record_is_storable();
    bool save_record_or_warn(const zorvan::ScanEntry& record);
    void show_critical(std::string_view text);

    forms::Services& services_;
    const zorvan::Path program_folder_;

    forms::Form form_;

  public:
    // The controls, in the order they are made (every container before its contents).
    forms::Control& Рамка1;
    forms::Control& Метка1;
    forms::Control& GName;
    std::array<forms::Control*, 2> Метка2;
    forms::Control& path1;
    forms::Control& Комманда1;
    forms::Control& Метка3;
    forms::Control& number;
    forms::Control& Метка4;
    forms::Control& simbol;
    forms::Control& path2;
    forms::Control& Комманда2;
    forms::Control& Рамка2;
    forms::Control& list;
    OpenFileDialog CD;

  private:
    zorvan::Path games_list_path_;
    zorvan::Path scan_list_path_;
    // Held open for appending from start-up until the program ends.
    zorvan::AppendedList games_list_;
    zorvan::AppendedList scan_list_;
};

}  // namespace zorvan::config
