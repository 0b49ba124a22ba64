#include "zorvan/program_folder.h"

#include "zorvan/native_path.h"

namespace zorvan {

std::filesystem::path data_file_path(const std::filesystem::path& folder, std::string_view name) {
    std::filesystem::path::string_type path = folder.native();
    path += std::filesystem::path::preferred_separator;
    path += native_path(name).native();
    return path;
}

}  // namespace zorvan
