#include "program_files.h"

#include <dirent.h>
#include <sys/stat.h>

namespace forms::fltk {

std::vector<std::string> program_files(const std::string& folder) {
    std::vector<std::string> names;
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) return names;
    const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
    while (const dirent* entry = readdir(listing)) {
        struct stat file {};
        const std::string name = entry->d_name;
        if (stat((prefix + name).c_str(), &file) != 0 || !S_ISREG(file.st_mode)) continue;
        if ((file.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0) names.push_back(name);
    }
    closedir(listing);
    return names;
}

}  // namespace forms::fltk
