/*
 * Keeps up to eight paths, newest first, in the settings store as keys File1 to File8 of section
 * "RecentFiles". Every change loads the whole list, edits it in memory and rewrites all eight
 * keys, so slots past the new end are blanked rather than left holding old paths.
 */
#include "core/storage/RecentFiles.h"

#include <algorithm>

namespace tvr7::core {

namespace {

constexpr const char* kSection = "RecentFiles";

std::string NameOf(std::size_t index) { return "File" + std::to_string(index + 1); }

}  // namespace

std::vector<std::string> RecentFiles::Load() const {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < kLimit; ++i) {
        std::optional<std::string> path = store_.read(kSection, NameOf(i));
        // Empty values are skipped, so a blank slot in the middle closes up instead of ending the
        // list.
        if (path && !path->empty()) paths.push_back(*path);
    }
    return paths;
}

void RecentFiles::Store(const std::vector<std::string>& paths) {
    for (std::size_t i = 0; i < kLimit; ++i) {
        store_.write(kSection, NameOf(i), i < paths.size() ? paths[i] : std::string());
    }
}

std::vector<std::string> RecentFiles::List(const std::function<bool(const std::string&)>& exists) {
    std::vector<std::string> paths = Load();
    std::size_t before = paths.size();
    std::erase_if(paths, [&](const std::string& path) { return !exists(path); });
    // The store is written only when a path was dropped, so listing alone leaves the settings
    // untouched.
    if (paths.size() != before) Store(paths);
    return paths;
}

void RecentFiles::Remember(const std::string& path) {
    std::vector<std::string> paths = Load();
    std::erase(paths, path);
    paths.insert(paths.begin(), path);
    // With eight stored, remembering a new path pushes the oldest out.
    if (paths.size() > kLimit) paths.resize(kLimit);
    Store(paths);
}

}  // namespace tvr7::core
