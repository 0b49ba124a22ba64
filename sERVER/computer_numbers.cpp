#include "computer_numbers.h"

#include "zorvan/program_folder.h"
#include "zorvan/record_files.h"

namespace zorvan::server {

std::string findings_path(std::string_view program_folder, int computer) {
    return data_file_path(program_folder, computer_findings_name(computer));
}

}  // namespace zorvan::server
