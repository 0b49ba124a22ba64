#include "replace_files.h"

#include "staged_file.h"
#include "zorvan/line_io.h"

namespace zorvan::report {

namespace {

using client::may_replace;
using client::StagedFile;

std::string temporary_path(const ReportFile& file) {
    return file.path + ".part";
}

bool stage(const ReportFile& file) {
    StagedFile staged;
    return may_replace(file.path) && staged.create(temporary_path(file)) &&
           staged.write_all(file.bytes) && staged.sync_and_close();
}

void remove_temporaries(const std::vector<ReportFile>& files) {
    for (const ReportFile& file : files) remove_file(temporary_path(file));
}

}  // namespace

std::optional<std::string> replace_files(const std::vector<ReportFile>& files) {
    for (const ReportFile& file : files) {
        if (stage(file)) continue;
        remove_temporaries(files);
        return file.path;
    }
    for (const ReportFile& file : files) {
        if (replace_file(temporary_path(file), file.path)) continue;
        remove_temporaries(files);
        return file.path;
    }
    return std::nullopt;
}

}  // namespace zorvan::report
