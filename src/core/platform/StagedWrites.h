#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tvr7::core {

using Bytes = std::vector<std::uint8_t>;

// Replaces files so that a crash or a failed write never costs the previous file: every file is
// first written in full to a temporary file in its own folder, and only commit() renames the
// temporaries over their targets. Temporaries not committed are removed on destruction.
class StagedWrites {
public:
    StagedWrites() = default;
    StagedWrites(const StagedWrites&) = delete;
    StagedWrites& operator=(const StagedWrites&) = delete;
    ~StagedWrites();

    // Writes the bytes to a temporary beside the target; false when that fails.
    bool stage(const std::string& target, const Bytes& bytes);
    // Renames every staged file over its target; false when any rename fails.
    bool commit();

private:
    struct Staged {
        std::string temporary;
        std::string target;
    };
    std::vector<Staged> staged_;
};

// One file replaced as StagedWrites does; false when it could not be written.
bool WriteFileReplacing(const std::string& path, const Bytes& bytes);

// The whole file, or nothing when it cannot be read.
bool ReadWholeFile(const std::string& path, Bytes& bytes);

// The length of a regular file, or -1 when there is none.
long long RegularFileSize(const std::string& path);

}  // namespace tvr7::core
