#include "findings_file.h"

namespace zorvan::client {

bool FindingsFile::add(std::string_view game_name) {
    return file_.write_line(game_name);
}

}  // namespace zorvan::client
