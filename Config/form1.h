#pragma once
// Форма1, the catalogue editor's window: a record is a game name, the path of a
// file that shows the game is installed and an optional second path; each one
// is appended to the games list and the scan list in the program's folder.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "forms/form.h"
#include "forms/services.h"
#include "zorvan/appended_list.h"

namespace zorvan::config {

// The second path of a record: path1 with the character at position number_text
// (counted from 1) replaced by simbol_text; path1 itself when that rule does not
// apply, and empty for an empty path1.
std::string second_path(std::string_view path1, std::string_view number_text,
                        std::string_view simbol_text);

// The Open-file dialog CD: the platform's dialog, the folder it opens in and the
// full path it reported last (empty when it was cancelled).
struct OpenFileDialog {
    forms::FileDialog& dialog;
    std::string initial_folder;
    std::string file_name;

    void show_open();
};

class Форма1 {
  public:
    Форма1(forms::Services& services, std::filesystem::path program_folder);
    Форма1(const Форма1&) = delete;
    Форма1& operator=(const Форма1&) = delete;

    forms::Form& form() { return form_; }

  private:
    forms::Services& services_;
    const std::filesystem::path program_folder_;
    forms::Form form_;

  public:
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
    // startup.cpp
    void Form_Load();
    bool Glist();
    bool open_for_appending(zorvan::AppendedList& file, const std::filesystem::path& path);

    // write_record.cpp
    void Комманда2_Click();
    bool record_is_storable();
    bool append_record(const zorvan::ScanEntry& record);

    // browse.cpp
    void Комманда1_Click();
    std::string derived_second_path();

    void show_critical(std::string_view text);

    std::filesystem::path games_list_path_;
    std::filesystem::path scan_list_path_;
    zorvan::AppendedList games_list_;
    zorvan::AppendedList scan_list_;
};

}  // namespace zorvan::config
