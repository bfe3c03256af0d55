/*
 * Turns the tvr7-radiosim argument list into an Options value and holds the help text.
 * ParseOptions walks the arguments once and takes the next argument as the value wherever an
 * option needs one. Numbers are checked through ToInt, and frame faults through ToFault. The first
 * problem ends parsing, leaving a message in error and returning no options.
 */
#include "radiosim/Options.h"

#include <charconv>

namespace tvr7::radiosim {

// Help text only. ParseOptions never reads it, so a new option needs its own branch there as well
// as a line here.
const char* const kUsage =
    "usage: tvr7-radiosim [OPTIONS]\n"
    "\n"
    "Serves a simulated TVR_7 radio on a new pseudo-terminal and prints the terminal's device\n"
    "path on the first line of its output. Runs until interrupted (Ctrl+C or SIGTERM).\n"
    "\n"
    "The radio:\n"
    "  --image FILE       load the radio's 1024-byte memory from FILE (all FF when it does not\n"
    "                     exist) and save it back after every session's end frame and on exit\n"
    "  --model CODE       model code of the identification answer (default MX7KA)\n"
    "  --band N           band code: 0 136-174, 1 200-260, 2 400-480 MHz (default 2)\n"
    "  --version VER      firmware version (default V300); a V200 radio has no memory above\n"
    "                     511 and ignores section marks\n"
    "  --killed           report the radio as killed\n"
    "  --stunned          report the radio as stunned\n"
    "  --password PW      programming password (up to 4 characters) at 492..495\n"
    "  --fleet N          N radios one after another, serial numbers SIM00001, SIM00002, ...\n"
    "                     at 448; a radio leaves once it has been written and read back, and\n"
    "                     the next one answers from the following session on; after the last\n"
    "                     the line is silent. With --image, radio k is loaded from FILE and\n"
    "                     saved to FILE.k\n"
    "  --replay TRACE     play a trace of tvr7-cli --trace back as the radio: each frame from\n"
    "                     the PC gets the answer recorded after it (the radio options and the\n"
    "                     failures below do not apply)\n"
    "\n"
    "The line and its failures (frames are counted from 1 as the radio receives them):\n"
    "  --pace             take as long as a 9600-baud line would (10 bits a byte), both ways\n"
    "  --silent N         leave the first N program commands unanswered\n"
    "  --drop N           leave the answer to frame N out\n"
    "  --truncate N:K     send only the first K bytes of the answer to frame N\n"
    "  --extend N:K       send K extra bytes after the answer to frame N\n"
    "  --noise N:K        send K bytes of noise before the answer to frame N\n"
    "  --readdress N:A    the data answer to frame N names address A instead of the one asked\n"
    "                     for\n"
    "  --corrupt ADDRESS  spoil the byte at ADDRESS in memory right after a data frame wrote\n"
    "                     it, so that only reading it back shows the difference\n"
    "  --version-at N:VER from frame N on, be a radio of firmware version VER (another radio\n"
    "                     answering the retry)\n"
    "\n"
    "Other:\n"
    "  --link PATH        also make PATH a symbolic link to the pseudo-terminal\n"
    "  --verbose          log every frame received on standard error\n"
    "  --stats            after each session's end frame, print the bytes received and sent\n"
    "                     on standard error\n"
    "  --help             this text\n";

namespace {

// Parses a whole decimal int: from_chars must succeed and consume every character. So "12" passes,
// while "", " 12", "+12" and "12x" fail. A leading minus is accepted and left to the callers'
// range checks.
bool ToInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Fills a Fault from "N", or from "N:K" when a count is needed. The frame number must be at least
// 1 and K at least 0; for example, "3:2" gives frame 3 and 2 bytes. The kind is set even when
// parsing fails.
bool ToFault(const std::string& text, FaultKind kind, bool withCount, Fault& fault) {
    fault.kind = kind;
    if (!withCount) return ToInt(text, fault.frameNumber) && fault.frameNumber > 0;
    std::size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    return ToInt(text.substr(0, colon), fault.frameNumber) && fault.frameNumber > 0 &&
           ToInt(text.substr(colon + 1), fault.bytes) && fault.bytes >= 0;
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the following argument as the value and moves the loop index past it, so a value
        // is never read again as an option. If no argument is left, it sets error.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        // Flags may be repeated harmlessly. Single-value options keep the last value given, while
        // --corrupt, --version-at and the frame faults add one entry each time they are used.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--pace") {
            options.pace = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--stats") {
            options.stats = true;
        } else if (arg == "--killed") {
            options.settings.killed = true;
        } else if (arg == "--stunned") {
            options.settings.stunned = true;
        } else if (arg == "--image") {
            if (!value(options.imagePath)) return std::nullopt;
        } else if (arg == "--replay") {
            if (!value(options.replayPath)) return std::nullopt;
        } else if (arg == "--fleet") {
            if (!value(text)) return std::nullopt;
            // A fleet count must be at least 1. The default of 0 in Options means a single radio
            // that never leaves.
            if (!ToInt(text, options.fleet) || options.fleet <= 0) {
                error = "--fleet needs a count of radios";
                return std::nullopt;
            }
        } else if (arg == "--corrupt") {
            int address = 0;
            if (!value(text)) return std::nullopt;
            // The address must lie inside the radio image, which is checked against
            // kRadioImageSize.
            if (!ToInt(text, address) || address < 0 ||
                address >= static_cast<int>(core::kRadioImageSize)) {
                error = "--corrupt needs an address from 0 to 1023";
                return std::nullopt;
            }
            options.corruptAfterWrite.push_back(address);
        } else if (arg == "--link") {
            if (!value(options.linkPath)) return std::nullopt;
        } else if (arg == "--password") {
            if (!value(text)) return std::nullopt;
            // The password is stored as given. Its length is checked only after all arguments are
            // read, so only the last --password is checked.
            options.password = text;
        } else if (arg == "--model") {
            if (!value(options.settings.modelCode)) return std::nullopt;
        } else if (arg == "--version") {
            if (!value(options.settings.firmwareVersion)) return std::nullopt;
        } else if (arg == "--band") {
            int band = 0;
            if (!value(text)) return std::nullopt;
            // The band code is only range-checked to fit in one byte, so any value from 0 to 255
            // is passed on.
            if (!ToInt(text, band) || band < 0 || band > 255) {
                error = "--band needs a number from 0 to 255";
                return std::nullopt;
            }
            options.settings.bandCode = static_cast<std::uint8_t>(band);
        } else if (arg == "--silent") {
            if (!value(text)) return std::nullopt;
            // A count of 0 is allowed and silences nothing.
            if (!ToInt(text, options.silentProgramCommands) || options.silentProgramCommands < 0) {
                error = "--silent needs a count";
                return std::nullopt;
            }
        } else if (arg == "--version-at") {
            if (!value(text)) return std::nullopt;
            VersionChange change;
            const std::size_t colon = text.find(':');
            // Needs a positive frame number before the colon and a non-empty version after it.
            // "5:" and ":V200" both fail, and the version text itself is not checked.
            if (colon == std::string::npos || !ToInt(text.substr(0, colon), change.frameNumber) ||
                change.frameNumber <= 0 || colon + 1 == text.size()) {
                error = "--version-at needs FRAME:VERSION";
                return std::nullopt;
            }
            change.version = text.substr(colon + 1);
            options.versionChanges.push_back(change);
        } else if (arg == "--drop" || arg == "--truncate" || arg == "--extend" ||
                   arg == "--noise" || arg == "--readdress") {
            if (!value(text)) return std::nullopt;
            // The option name picks the kind; anything not matched by the four named checks is
            // --noise.
            const FaultKind kind = arg == "--drop"        ? FaultKind::Drop
                                   : arg == "--truncate"  ? FaultKind::Truncate
                                   : arg == "--extend"    ? FaultKind::Extend
                                   : arg == "--readdress" ? FaultKind::Readdress
                                                          : FaultKind::Noise;
            Fault fault;
            // Only --drop takes a bare frame number. The others need FRAME:K, and for --readdress,
            // K is the address, stored in the fault's bytes field.
            if (!ToFault(text, kind, kind != FaultKind::Drop, fault)) {
                error = arg + (kind == FaultKind::Drop        ? " needs a frame number"
                               : kind == FaultKind::Readdress ? " needs FRAME:ADDRESS"
                                                              : " needs FRAME:BYTES");
                return std::nullopt;
            }
            options.faults.push_back(fault);
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    // Checked after the loop, so it applies whatever order the options come in.
    // SimulatedRadio::kPasswordLength sets the limit that the message calls 4.
    if (options.password && options.password->size() > SimulatedRadio::kPasswordLength) {
        error = "--password takes at most 4 characters";
        return std::nullopt;
    }
    return options;
}

}  // namespace tvr7::radiosim
