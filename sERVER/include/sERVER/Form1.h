#pragma once
// The census viewer's one window: its controls, its state and its reactions.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"
#include "forms/services.h"
#include "zorvan/line_search.h"
#include "zorvan/path.h"
#include "zorvan/side_thread.h"

namespace zorvan::server {

struct SecondHalf;  // of a long filter (filter.cpp)

// The address the logo opens (set when the program is built); empty: none.
std::string logo_address();

class Form1 {
  public:
    Form1(forms::Services& services, zorvan::Path program_folder, std::string argument_text,
          std::string logo_web_address = logo_address());
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    forms::Form& form() { return form_; }

  private:
    void set_appearance();
    void set_focus_order();
    void wire_events();

    // Reactions, one per wired event (startup.cpp, number_search.cpp, filter.cpp,
    // search_by_name.cpp, exit.cpp, logo.cpp).
    void Form_Load();
    void find_Click();
    void number_Click();
    void number_KeyPress(int key_code);
    void res_Click();
    void text_Click();
    void game_Change();
    void game_KeyPress(int key_code);
    void List1_Click();
    void find2_Click();
    void Комманда1_Click();
    void Изображение1_Click();

    // Steps of the reactions.
    bool take_computer_count();
    void mark_present_computers(int computer_count);
    bool fill_catalogue();
    void show_record_count(long long record_count, const std::string& games_list_name);
    void search_by_number();
    void search_by_name();
    void give_up_search(const zorvan::Path& findings);
    void filter_catalogue(const std::string& typed);
    bool start_second_half(LineBlocks& first_half, SecondHalf& second);
    void poisk(const LinesContaining& little, std::string_view big);
    // The lines of `run` that hold `little`'s text (every line, for an empty
    // text) into `list`, in one call for the whole run.
    void add_lines(forms::Control& list, const LinesContaining& little, std::string_view run);
    void reserve_lines(forms::Control& list, std::uint64_t length);
    int computer_count() const;
    // Every line of the file at `path` into `list`, in file order. A file that
    // cannot be opened or read, or not held in memory (a line of hundreds of
    // megabytes), is reported and leaves `list` empty.
    enum class Listed { Whole, Unreadable, NoMemory };
    Listed list_file(forms::Control& list, const zorvan::Path& path);
    bool list_whole_file(forms::Control& list, const zorvan::Path& path);
    void report_unreadable(const zorvan::Path& path);
    void show_critical(std::string_view message);

    forms::Services& services_;
    const zorvan::Path program_folder_;
    const std::string argument_text_;
    const std::string logo_address_;

    forms::Form form_;

  public:
    // The controls, in the order they are made (every container before its contents).
    forms::Control& Рамка1;
    forms::Control& number;
    forms::Control& find;
    forms::Control& text;
    forms::Control& Изображение1;
    forms::Control& Рамка2;
    forms::Control& Label1;
    forms::Control& err;
    forms::Control& frame2;
    forms::Control& game;
    forms::Control& List1;
    forms::Control& lab1;
    forms::Control& find2;
    forms::Control& Label2;
    forms::Control& res;
    forms::Control& l1;
    forms::Control& l2;
    forms::Control& Комманда1;

  private:
    zorvan::Path file1;  // full path of the games list
    // One flag per computer number 0..N (0 unused): its findings file was there
    // at start-up. Made once and never refreshed.
    std::vector<bool> presence_;
    std::vector<std::string_view> run_lines_;  // the lines of one run on their way into a list
    // Does the second half of a long filter while the window's thread does
    // the first; the lines it finds are kept here (CR LF after each) until
    // the first half's are listed, the room they take kept for the next.
    SideThread side_thread_;
    std::string second_half_found_;
};

}  // namespace zorvan::server
