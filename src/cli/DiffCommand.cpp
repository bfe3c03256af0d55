// tvr7-cli diff: what differs between two documents, each a data file, a raw image or a radio.

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <memory>

#include "CliSupport.h"
#include "Command.h"
#include "CommandRadioLink.h"
#include "core/link/ImageCodec.h"
#include "core/link/RadioComparison.h"
#include "core/model/RecordDiff.h"
#include "core/platform/StagedWrites.h"
#include "core/storage/DataFile.h"

namespace tvr7::cli {

namespace {

const char* const kUsage =
    "usage: tvr7-cli diff A B [--json] [--band 0|1|2] [--band-a N] [--band-b N]\n"
    "                     [--password PW] [--retries N] [--trace FILE]\n"
    "\n"
    "Compares two documents field by field and prints one line per differing field on\n"
    "stdout, A's value first: \"channel 3 rxFrequency: 446.00625 -> 446.01875\". Each side\n"
    "is a data file (opened as the Open command does), a 1024-byte raw image (decoded as a\n"
    "read does, with the band code of --band, or --band-a / --band-b for one side), or\n"
    "radio:PORT, a radio read as the Read command does (nothing is written to it).\n"
    "When a side is a radio or an image, a data file on the other side is compared as the\n"
    "radio would hold it (encoded as a write would send it and decoded again), so fields a\n"
    "radio does not keep are left out. --json prints the differences as JSON instead.\n"
    "--password, --retries and --trace are those of read. The status is 0 when the two\n"
    "are equal, 1 when they differ and 2 on an error.\n";

// These are the exit statuses of diff: 0 for equal documents, 1 for a difference and 2 for any
// error, including usage errors.
constexpr int kEqual = 0;
constexpr int kDiffer = 1;
constexpr int kError = 2;

constexpr const char* kRadioPrefix = "radio:";

enum class SideKind { DataFile, Image, Radio };

// One side of the comparison, in a session of its own.
struct Side {
    std::string name;
    SideKind kind = SideKind::DataFile;
    std::optional<int> band;
    std::unique_ptr<CliSession> session;
};

// Both an absent option and a bad value return nullopt; only `error` tells them apart. Only the
// exact texts "0", "1" and "2" pass, so "02" or " 1" are refused, and the digit becomes its
// number.
std::optional<int> BandOption(const Arguments& parsed, const std::string& name,
                              std::string& error) {
    std::optional<std::string> text = parsed.option(name);
    if (!text) return std::nullopt;
    if (*text != "0" && *text != "1" && *text != "2") {
        error = name + " takes 0, 1 or 2";
        return std::nullopt;
    }
    return (*text)[0] - '0';
}

SideKind KindOf(const std::string& name) {
    // rfind at position 0 is a starts-with test: "radio:COM3" is a radio side.
    if (name.rfind(kRadioPrefix, 0) == 0) return SideKind::Radio;
    // Only a file of exactly the raw-image size counts as an image. Anything else, including a
    // name whose size cannot be read, goes the data-file way.
    return core::RegularFileSize(name) == static_cast<long long>(core::kRadioImageSize)
               ? SideKind::Image
               : SideKind::DataFile;
}

bool LoadImage(Side& side) {
    core::Bytes bytes;
    // The size is checked again after the read, because the file may have changed since KindOf
    // looked at it.
    if (!core::ReadWholeFile(side.name, bytes) || bytes.size() != core::kRadioImageSize) {
        std::cerr << "tvr7-cli: cannot read " << side.name << "\n";
        return false;
    }
    if (!side.band) {
        std::cerr << "tvr7-cli: " << side.name << " is a raw image: give its band with --band\n";
        return false;
    }
    // The image is zero-initialized and then filled with all of the file's bytes, since the size
    // matches exactly.
    core::RadioImage image{};
    std::copy(bytes.begin(), bytes.end(), image.begin());
    // The decode writes setting flags here. They are discarded, so reading an image changes no
    // stored settings.
    core::InfoFlags untouchedSettingFlags;
    core::MessageSuppression quiet(side.session->document);
    core::DecodeDocument(side.session->document, image, untouchedSettingFlags, *side.band);
    return true;
}

// `options` is a copy, so setting the port here leaves the shared options alone.
// "radio:/dev/ttyUSB0" gives the port "/dev/ttyUSB0", while a bare "radio:" gives an empty port
// and is refused.
bool LoadRadio(Side& side, RadioOptions options) {
    options.port = side.name.substr(std::string(kRadioPrefix).size());
    if (options.port.empty()) {
        std::cerr << "tvr7-cli: " << side.name << " names no port\n";
        return false;
    }
    // The link keeps references to this copy of the options and to the side's session; both
    // outlive it. The document it reads stays in the session after the link is gone.
    CommandRadioLink link(*side.session, options);
    return link.FindPort() && link.Read();
}

bool Load(Side& side, const RadioOptions& options) {
    // Every kind starts from a fresh document whose questions are answered No.
    side.session = std::make_unique<CliSession>();
    side.session->StartWithNewDocument();
    side.session->prompts.answerQuestionsWith(core::Answer::No);
    switch (side.kind) {
        case SideKind::Image:
            return LoadImage(side);
        case SideKind::Radio:
            return LoadRadio(side, options);
        case SideKind::DataFile:
            // A data file leaves the switch and is opened below, as Open does.
            break;
    }
    return core::OpenDataFile(side.session->document, side.name, side.session->site,
                              side.session->launcher);
}

// A data file compared with a radio or an image is taken as the radio would hold it after a
// write of it, so fields a radio does not keep are left out.
std::vector<core::FieldChange> Compare(const Side& a, const Side& b) {
    const core::Document& first = a.session->document;
    const core::Document& second = b.session->document;
    const bool aFile = a.kind == SideKind::DataFile;
    const bool bFile = b.kind == SideKind::DataFile;
    // When both sides are files, or both are images or radios, they are compared field by field as
    // they stand.
    if (aFile == bFile) return core::DiffDocuments(first, second);
    if (aFile) return core::CompareWithRadio(first, second);
    std::vector<core::FieldChange> changes = core::CompareWithRadio(second, first);
    // CompareWithRadio always takes the file first, so when the file is B each change is swapped
    // back, keeping A's value first.
    for (core::FieldChange& change : changes) std::swap(change.before, change.after);
    return changes;
}

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20 || b >= 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", b);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// With no changes, the output is {"equal": true, "differences": []} spread over three lines.
void PrintJson(const std::vector<core::FieldChange>& changes) {
    std::cout << "{\n  \"equal\": " << (changes.empty() ? "true" : "false")
              << ",\n  \"differences\": [";
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const core::FieldChange& c = changes[i];
        std::cout << (i == 0 ? "\n" : ",\n") << "    {\"field\": " << JsonString(c.field)
                  << ", \"a\": " << JsonString(c.before) << ", \"b\": " << JsonString(c.after)
                  << "}";
    }
    std::cout << (changes.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

int Diff(const std::vector<std::string>& args) {
    Arguments parsed =
        ParseArguments(args, RadioOptionNames({"--band", "--band-a", "--band-b"}), {"--json"});
    // UsageError's own return value is dropped, so every usage error exits with 2, the error
    // status of diff.
    auto usageError = [](const std::string& text) {
        UsageError(text, kUsage);
        return kError;
    };
    if (!parsed.error.empty()) return usageError(parsed.error);
    if (parsed.positional.size() != 2) return usageError("diff takes two sides, A and B");

    std::string error;
    // A bad value in --band, --band-a or --band-b leaves `error` set, and the check after the loop
    // catches it. With --band 1 --band-b 0, side A uses band 1 and side B band 0.
    std::optional<int> band = BandOption(parsed, "--band", error);
    std::array<Side, 2> sides;
    const std::array<const char*, 2> sideBands = {"--band-a", "--band-b"};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        sides[i].name = parsed.positional[i];
        sides[i].kind = KindOf(sides[i].name);
        std::optional<int> own = BandOption(parsed, sideBands[i], error);
        sides[i].band = own ? own : band;
    }
    if (!error.empty()) return usageError(error);

    RadioOptions options;
    options.port = "radio";  // each radio side names its own port
    options.password = parsed.option("--password");
    options.trace = parsed.option("--trace");
    // The count is checked by RadioOptionsOf on arguments that hold only --retries and a dummy
    // --port, so the port check passes and only the count can fail.
    if (std::optional<std::string> retries = parsed.option("--retries")) {
        Arguments retryOnly;
        retryOnly.options = {{"--port", "radio"}, {"--retries", *retries}};
        std::optional<RadioOptions> checked = RadioOptionsOf(retryOnly, error);
        if (!checked) return usageError(error);
        options.retries = checked->retries;
    }
    // The count is only compared with zero, so one radio side or two make no difference here.
    const bool radios = std::count_if(sides.begin(), sides.end(),
                                      [](const Side& s) { return s.kind == SideKind::Radio; }) > 0;

    std::unique_ptr<CommandEventLoop> loop;
    // The event loop is made only when a radio is involved. It is made before any side loads and
    // lasts until Diff returns.
    if (radios) loop = std::make_unique<CommandEventLoop>();
    for (Side& side : sides) {
        // The sides load in order, A then B. The first failure ends the command with status 2, and
        // B is not loaded when A fails.
        if (!Load(side, options)) return kError;
        // Two radios go into one trace.
        if (side.kind == SideKind::Radio) options.appendTrace = true;
    }
    const std::vector<core::FieldChange> changes = Compare(sides[0], sides[1]);
    if (parsed.option("--json")) {
        PrintJson(changes);
    } else {
        for (const core::FieldChange& change : changes) {
            std::cout << core::DescribeChange(change) << "\n";
        }
    }
    // Whether the output is JSON or text, the status depends only on whether any change was found.
    return changes.empty() ? kEqual : kDiffer;
}

const CommandRegistration kDiff({"diff", "compare two documents (files, images or radios)", kUsage,
                                 Diff});

}  // namespace

}  // namespace tvr7::cli
