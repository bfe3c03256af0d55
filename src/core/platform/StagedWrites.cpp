#include "core/platform/StagedWrites.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace tvr7::core {

namespace {

bool WriteAll(int fd, const Bytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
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

}  // namespace

StagedWrites::~StagedWrites() {
    for (const Staged& s : staged_) ::unlink(s.temporary.c_str());
}

bool StagedWrites::stage(const std::string& target, const Bytes& bytes) {
    if (target.empty() || IsDirectory(target)) return false;
    std::string pattern = target + ".tvr7-XXXXXX";
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) return false;
    staged_.push_back({pattern, target});
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // A temporary is private to its owner; give the file the usual permissions of a document.
    ::fchmod(fd, 0644);
    return ::close(fd) == 0 && written;
}

bool StagedWrites::commit() {
    bool allRenamed = true;
    for (const Staged& s : staged_) {
        if (::rename(s.temporary.c_str(), s.target.c_str()) != 0) {
            ::unlink(s.temporary.c_str());
            allRenamed = false;
        }
    }
    staged_.clear();
    return allRenamed;
}

bool WriteFileReplacing(const std::string& path, const Bytes& bytes) {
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
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<long long>(info.st_size);
}

}  // namespace tvr7::core
