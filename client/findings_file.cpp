#include "findings_file.h"

#include "zorvan/line_writer.h"

namespace zorvan::client {

bool FindingsFile::add(std::string_view game_name) {
    return file_.write(game_name) && file_.write(kLineEnd);
}

}  // namespace zorvan::client
