#include "computer_numbers.h"

#include "zorvan/numbers.h"
#include "zorvan/program_folder.h"
#include "zorvan/record_files.h"

namespace zorvan::server {

std::optional<int> computer_number(std::string_view text) {
    const double value = leading_number_value(text);
    // whole_number_in() rounds; a computer number must already be whole.
    if (whole_number(value) != value) return std::nullopt;
    const auto whole = whole_number_in(value, 0, 255);
    if (!whole) return std::nullopt;
    return static_cast<int>(*whole);
}

std::string findings_path(std::string_view program_folder, int computer) {
    return data_file_path(program_folder, computer_findings_name(computer));
}

}  // namespace zorvan::server
