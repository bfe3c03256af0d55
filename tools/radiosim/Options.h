#pragma once

#include <optional>
#include <string>
#include <vector>

#include "radiosim/SimulatedRadio.h"

namespace tvr7::radiosim {

// The command line of tvr7-radiosim.
struct Options {
    std::string imagePath;  // memory loaded from and saved to this file; empty: all FF
    std::string linkPath;   // a symbolic link to the pseudo-terminal, made at start
    std::optional<std::string> password;  // replaces what the memory holds at 492..495
    RadioSettings settings;
    int silentProgramCommands = 0;
    std::vector<Fault> faults;
    std::vector<VersionChange> versionChanges;
    std::vector<int> corruptAfterWrite;
    int fleet = 0;           // radios one after another; 0: one radio for good
    std::string replayPath;  // a trace of tvr7-cli to play back instead of a radio
    bool pace = false;
    bool verbose = false;
    bool stats = false;  // byte counts of each session on stderr
    bool help = false;
};

// The options, or the reason they are wrong in `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;

}  // namespace tvr7::radiosim
