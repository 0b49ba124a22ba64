#pragma once
// Putting the report files in place whole: each is written under a temporary
// name beside it and renamed over the old one only when every file is
// complete on the disk, so a failure leaves the old report files as they were.
#include <optional>
#include <string>
#include <vector>

namespace zorvan::report {

struct ReportFile {
    std::string path;  // code page 1251
    std::string bytes;
};

// Empty when every file is in place; else the path of the first that failed.
std::optional<std::string> replace_files(const std::vector<ReportFile>& files);

}  // namespace zorvan::report
