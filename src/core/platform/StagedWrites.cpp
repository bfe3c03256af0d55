/*
 * Replaces several files as one set. stage writes each file's bytes to a new hidden file beside
 * its target, following links, and syncs it. commit keeps hard links or copies of the files being
 * replaced and writes a journal naming every target, temporary and backup. It then renames the
 * temporaries over the targets, putting the old files back when a rename fails. A later first
 * stage of the same first file completes an interrupted commit from that journal, or removes old
 * leftovers when there is none. Call stage for every file, then commit once.
 */
#include "core/platform/StagedWrites.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>

namespace tvr7::core {

namespace fs = std::filesystem;

namespace {

// FileBehind follows at most this many links, so a loop of links ends in failure rather than going
// on forever.
constexpr int kMaxLinkHops = 40;
constexpr const char* kTemporaryMark = ".tvr7-";
constexpr const char* kJournalMark = ".tvr7-journal";
constexpr auto kAbandonedAfter = std::chrono::minutes(1);

// A write may take fewer bytes than asked, so this loops; an interrupted call is retried, and a
// zero or failed write returns false.
bool WriteAll(int fd, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool EntryExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// The file a name stands for: symbolic links followed, folder made absolute. A rename then
// replaces the linked file and leaves the link as it is.
std::optional<fs::path> FileBehind(const std::string& name) {
    std::error_code error;
    fs::path path(name);
    for (int hop = 0; fs::is_symlink(fs::symlink_status(path, error)); ++hop) {
        fs::path next = fs::read_symlink(path, error);
        if (error || hop == kMaxLinkHops) return std::nullopt;
        // A relative link is read from the link's own folder: a link in /a/b to ../x.dat leads to
        // /a/b/../x.dat.
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    fs::path canonicalFolder = fs::canonical(folder, error);
    if (error || !path.has_filename()) return std::nullopt;
    return canonicalFolder / path.filename();
}

// A hidden name in the target's folder that is never one of the user's, named after the set's
// first file so that a later start can find it: ".radio.dat.tvr7-k3Xz9qWb".
std::string HiddenName(const fs::path& target, const std::string& setName) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(kLetters) - 2);
    std::string suffix;
    for (int i = 0; i < 8; ++i) suffix += kLetters[pick(random)];
    return (target.parent_path() / ("." + setName + kTemporaryMark + suffix)).string();
}

std::string JournalName(const fs::path& firstTarget) {
    std::string name = ".";
    name += firstTarget.filename().string();
    name += kJournalMark;
    return (firstTarget.parent_path() / name).string();
}

// A new hidden file beside the target, with the target's mode and owner when it exists.
int CreateBeside(const fs::path& target, const std::string& setName, std::string& name) {
    struct stat previous {};
    bool replaces = ::stat(target.c_str(), &previous) == 0 && S_ISREG(previous.st_mode);
    // An existing regular file's permission bits are kept; a new one gets 0666, which open reduces
    // by the umask.
    mode_t mode = replaces ? (previous.st_mode & 07777) : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = HiddenName(target, setName);
        // O_EXCL never opens an existing file: a taken name draws another, up to 100 times, and
        // any other error returns -1 at once.
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd >= 0 && replaces) {
            // Owner first: a change of owner clears the set-id bits that the mode then restores.
            [[maybe_unused]] int owner = ::fchown(fd, previous.st_uid, previous.st_gid);
            ::fchmod(fd, mode);
        }
        return fd;
    }
    return -1;
}

void SyncFolder(const fs::path& file) {
    int fd = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Hidden files of a set whose process was killed before its journal was written. Only old ones:
// a younger one may belong to a save that another instance is making right now.
void RemoveAbandoned(const fs::path& first) {
    std::string prefix = ".";
    prefix += first.filename().string();
    prefix += kTemporaryMark;
    std::error_code error;
    auto now = fs::file_time_type::clock::now();
    for (const fs::directory_entry& entry : fs::directory_iterator(first.parent_path(), error)) {
        std::string name = entry.path().filename().string();
        // Exactly eight letters after the prefix: the journal, with seven letters after the mark,
        // and all other names are left alone.
        if (!name.starts_with(prefix) || name.size() != prefix.size() + 8) continue;
        if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
        auto written = entry.last_write_time(error);
        if (!error && now - written > kAbandonedAfter) fs::remove(entry.path(), error);
    }
}

// A path a journal may name: a hidden file of ours beside its target.
bool IsOursBeside(const fs::path& file, const fs::path& target) {
    // FinishInterrupted renames or removes only paths passing this test, so a journal cannot make
    // it touch a file without the mark or in another folder.
    std::string name = file.filename().string();
    return file.parent_path() == target.parent_path() && name.starts_with(".") &&
           name.find(kTemporaryMark) != std::string::npos;
}

std::vector<std::string> JournalFields(const std::string& journal) {
    Bytes bytes;
    std::vector<std::string> fields;
    if (!ReadWholeFile(journal, bytes)) return fields;
    std::string field;
    for (std::uint8_t byte : bytes) {
        if (byte == 0) {
            fields.push_back(field);
            field.clear();
        } else {
            field += static_cast<char>(byte);
        }
    }
    return fields;
}

}  // namespace

StagedWrites::~StagedWrites() { discard(); }

bool StagedWrites::stage(const std::string& target, const Bytes& bytes) {
    if (target.empty() || IsDirectory(target)) return false;
    // Only the first stage of a set looks for an interrupted commit, and only for one whose first
    // file is this target.
    if (staged_.empty()) FinishInterrupted(target);
    std::optional<fs::path> file = FileBehind(target);
    if (!file) return false;
    std::string temporary;
    int fd =
        CreateBeside(*file, staged_.empty() ? file->filename().string() : firstName(), temporary);
    if (fd < 0) return false;
    // Recorded before the bytes are written, so a failed write still leaves the temporary for
    // discard to remove.
    staged_.push_back({temporary, file->string(), {}});
    bool written =
        WriteAll(fd, reinterpret_cast<const char*>(bytes.data()), bytes.size()) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

bool StagedWrites::commit() {
    if (staged_.empty()) return true;
    // All checks and the synced journal come before the first rename: a failure here leaves every
    // target untouched.
    if (!targetsDistinct() || !keepPrevious() || !writeJournal()) {
        discard();
        return false;
    }
    std::size_t renamed = 0;
    while (renamed < staged_.size() &&
           ::rename(staged_[renamed].temporary.c_str(), staged_[renamed].target.c_str()) == 0) {
        ++renamed;
        if (afterRename) afterRename(renamed);
    }
    bool allRenamed = renamed == staged_.size();
    if (allRenamed) {
        SyncFolder(staged_.front().target);
        // After the renames the temporary names no longer exist; emptying them leaves discard only
        // the backups and the journal.
        for (Staged& s : staged_) s.temporary.clear();
    } else {
        // Only the first `renamed` targets were replaced; the rest still hold their previous
        // files.
        putBackPrevious(renamed);
    }
    discard();
    return allRenamed;
}

bool StagedWrites::targetsDistinct() const {
    // Targets are compared as FileBehind wrote them, so two names linked to one file count as the
    // same target.
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        for (std::size_t j = i + 1; j < staged_.size(); ++j) {
            if (staged_[i].target == staged_[j].target) return false;
        }
    }
    return true;
}

// Hard links to the files about to be replaced, so that a failed rename can put them back.
bool StagedWrites::keepPrevious() {
    for (Staged& s : staged_) {
        // A target that does not exist yet gets no backup; putting back then removes the new file.
        if (!EntryExists(s.target)) continue;
        for (int attempt = 0; attempt < 100 && s.backup.empty(); ++attempt) {
            std::string name = HiddenName(s.target, firstName());
            // A hard link shares the old file's content, so after the rename over the target it
            // stays reachable under the hidden name.
            if (::link(s.target.c_str(), name.c_str()) == 0) {
                s.backup = name;
            } else if (errno != EEXIST) {
                // A file system without hard links keeps a copy instead.
                std::error_code error;
                if (!fs::copy_file(s.target, name, error)) return false;
                s.backup = name;
            }
        }
        if (s.backup.empty()) return false;
    }
    return true;
}

bool StagedWrites::writeJournal() {
    std::string fields;
    for (const Staged& s : staged_) {
        // Three NUL-ended fields per file: target, temporary, backup; the backup is empty for a
        // new target.
        fields += s.target + '\0' + s.temporary + '\0' + s.backup + '\0';
    }
    fs::path first(staged_.front().target);
    std::string temporary;
    int fd = CreateBeside(first, firstName(), temporary);
    if (fd < 0) return false;
    bool written = WriteAll(fd, fields.data(), fields.size()) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    journal_ = JournalName(first);
    // Written under a hidden name and then renamed, so the journal name shows either a whole
    // journal or none.
    if (!written || ::rename(temporary.c_str(), journal_.c_str()) != 0) {
        ::unlink(temporary.c_str());
        journal_.clear();
        return false;
    }
    SyncFolder(first);
    return true;
}

void StagedWrites::putBackPrevious(std::size_t renamed) {
    for (std::size_t i = 0; i < renamed; ++i) {
        Staged& s = staged_[i];
        // A target that had no file before is removed; otherwise the backup is renamed back and
        // its name emptied, so discard does not try to remove it.
        if (s.backup.empty()) {
            ::unlink(s.target.c_str());
        } else if (::rename(s.backup.c_str(), s.target.c_str()) == 0) {
            s.backup.clear();
        }
        s.temporary.clear();
    }
}

void StagedWrites::discard() {
    for (const Staged& s : staged_) {
        if (!s.temporary.empty()) ::unlink(s.temporary.c_str());
    }
    for (const Staged& s : staged_) {
        if (!s.backup.empty()) ::unlink(s.backup.c_str());
    }
    // Last: while the journal is there, a restart may still complete the set.
    if (!journal_.empty()) ::unlink(journal_.c_str());
    journal_.clear();
    staged_.clear();
}

std::string StagedWrites::firstName() const {
    return fs::path(staged_.front().target).filename().string();
}

void StagedWrites::FinishInterrupted(const std::string& firstTarget) {
    std::optional<fs::path> first = FileBehind(firstTarget);
    if (!first) return;
    std::string journal = JournalName(*first);
    if (!EntryExists(journal)) {
        RemoveAbandoned(*first);
        return;
    }
    std::vector<std::string> fields = JournalFields(journal);
    // Every temporary was complete before the journal was written: the new set wins.
    for (std::size_t i = 0; i + 2 < fields.size(); i += 3) {
        fs::path target(fields[i]);
        fs::path temporary(fields[i + 1]);
        if (IsOursBeside(temporary, target) && EntryExists(temporary)) {
            ::rename(temporary.c_str(), target.c_str());
        }
    }
    // Backups go only after every rename and the journal last, so a stop in here is finished the
    // same way at the next start.
    for (std::size_t i = 0; i + 2 < fields.size(); i += 3) {
        fs::path backup(fields[i + 2]);
        if (!fields[i + 2].empty() && IsOursBeside(backup, fs::path(fields[i]))) {
            ::unlink(backup.c_str());
        }
    }
    ::unlink(journal.c_str());
}

bool WriteFileReplacing(const std::string& path, const Bytes& bytes) {
    // A one-file set; if staging fails, the destructor discards what was made.
    StagedWrites writes;
    return writes.stage(path, bytes) && writes.commit();
}

bool ReadWholeFile(const std::string& path, Bytes& bytes) {
    if (IsDirectory(path)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    Bytes content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    bytes = std::move(content);
    return true;
}

long long RegularFileSize(const std::string& path) {
    struct stat info {};
    // Links are followed; -1 for a missing path or anything but a regular file.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<long long>(info.st_size);
}

}  // namespace tvr7::core
