#include "zorvan/program_folder.h"

#include "zorvan/native_path.h"

namespace zorvan {

Path data_file_path(const Path& folder, std::string_view name) {
    return folder.joined(native_path(name).native());
}

}  // namespace zorvan
