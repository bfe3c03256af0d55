#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tvr7::core {

using Bytes = std::vector<std::uint8_t>;

// Replaces a set of files together, so that neither a failure nor a killed process costs the
// previous set or leaves old and new mixed. Each file is first written in full to a hidden
// temporary beside its target; commit() then renames all of them, and puts back the previous
// files when any rename fails. While the renames run, a journal beside the first target lists
// them, so that FinishInterrupted completes a set that a killed process left half renamed.
// A target that is a symbolic link is written through to the file it points at, and a
// replaced file keeps its mode and, where the system allows, its owner. Temporaries not
// committed are removed on destruction.
class StagedWrites {
public:
    StagedWrites() = default;
    StagedWrites(const StagedWrites&) = delete;
    StagedWrites& operator=(const StagedWrites&) = delete;
    ~StagedWrites();

    // Writes the bytes to a temporary beside the target; false when that fails.
    bool stage(const std::string& target, const Bytes& bytes);
    // Renames every staged file over its target; false, with every target as it was, when any
    // of them cannot be replaced.
    bool commit();

    // Completes the set whose first target is `firstTarget` when a process was killed while
    // renaming it, and removes the hidden files that a set killed earlier left behind once
    // they are a minute old.
    static void FinishInterrupted(const std::string& firstTarget);

    // Runs after each rename of commit() with the count renamed so far; tests stop a process
    // there.
    static inline std::function<void(std::size_t)> afterRename;

private:
    struct Staged {
        std::string temporary;
        std::string target;
        std::string backup;
    };
    std::string firstName() const;
    bool targetsDistinct() const;
    bool keepPrevious();
    bool writeJournal();
    void putBackPrevious(std::size_t renamed);
    void discard();

    std::vector<Staged> staged_;
    std::string journal_;
};

// One file replaced as StagedWrites does; false when it could not be written.
bool WriteFileReplacing(const std::string& path, const Bytes& bytes);

// The whole file, or nothing when it cannot be read.
bool ReadWholeFile(const std::string& path, Bytes& bytes);

// The length of a regular file, or -1 when there is none.
long long RegularFileSize(const std::string& path);

}  // namespace tvr7::core
