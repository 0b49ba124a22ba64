#include "zorvan/program_folder.h"

namespace zorvan {

std::string data_file_path(std::string_view folder, std::string_view name) {
    std::string path(folder);
    path += kPathSeparator;
    path += name;
    return path;
}

}  // namespace zorvan
