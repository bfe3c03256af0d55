// tvr7-cli dump: a data file as JSON, exactly as stored.

#include <cstdio>
#include <iostream>

#include "CliSupport.h"
#include "Command.h"
#include "core/platform/StagedWrites.h"
#include "core/storage/DataFile.h"
#include "core/storage/DataFileLayout.h"
#include "core/storage/RecordFields.h"

namespace tvr7::cli {

namespace {

// 2019 is the data-file size that Dump enforces through kDataFileSize, and 6 is the flags-file
// size.
const char* const kUsage =
    "usage: tvr7-cli dump FILE.dat\n"
    "\n"
    "Prints the data file as JSON on stdout, as stored: no conversion and no check of the\n"
    "counts. Keys are the record's field names; all slots are listed. Text fields are given\n"
    "byte for byte, byte b as the character U+00bb. \"flags\" holds the flags file beside it\n"
    "(0, 0, 0 when it is missing or not 6 bytes long). A file that is not 2019 bytes long is\n"
    "refused.\n";

// Writes a record as indented JSON, keys in field order.
class JsonWriter {
public:
    // The writer is driven by VisitFields, which calls operator() with each field's name and value
    // in field order.
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    // first_ is reset, so the first key inside the new object gets no leading comma.
    void begin() {
        out_ << "{";
        ++depth_;
        first_ = true;
    }
    // first_ becomes false because the object just closed was a value in its parent, so the
    // parent's next key needs a comma.
    void end() {
        --depth_;
        out_ << "\n" << Indent() << "}";
        first_ = false;
    }

    void operator()(const char* name, const std::int16_t& value) {
        Key(name);
        out_ << value;
    }
    void operator()(const char* name, const std::int32_t& value) {
        Key(name);
        out_ << value;
    }

    // All N bytes are written, including any padding bytes, because nothing stops at a terminator.
    template <std::size_t N>
    void operator()(const char* name, const core::FixedText<N>& text) {
        Key(name);
        WriteBytesAsString(text.bytes.data(), N);
    }

    // Items get no keys; each goes on its own line one level deeper, and the closing bracket goes
    // back at the array's own level.
    template <class T, std::size_t N>
    void operator()(const char* name, const std::array<T, N>& items) {
        Key(name);
        out_ << "[";
        ++depth_;
        bool firstItem = true;
        for (const T& item : items) {
            out_ << (firstItem ? "\n" : ",\n") << Indent();
            firstItem = false;
            Value(item);
        }
        --depth_;
        out_ << "\n" << Indent() << "]";
    }

    // A nested record becomes a nested object under its key.
    template <class T>
    requires std::is_class_v<T>
    void operator()(const char* name, const T& record) {
        Key(name);
        Value(record);
    }

private:
    // A 16-bit integer is the only scalar that can be an array item; arrays of records go through
    // the template below.
    void Value(const std::int16_t& value) { out_ << value; }

    template <class T>
    requires std::is_class_v<T>
    void Value(const T& record) {
        begin();
        core::VisitFields(record, *this);
        end();
    }

    // Each key goes on a new line, with a comma before it unless it is the first key since
    // begin().
    void Key(const char* name) {
        out_ << (first_ ? "\n" : ",\n") << Indent() << "\"" << name << "\": ";
        first_ = false;
    }

    // Each level indents two spaces, so depth 2 gives four spaces.
    std::string Indent() const { return std::string(static_cast<std::size_t>(2 * depth_), ' '); }

    void WriteBytesAsString(const char* bytes, std::size_t size) {
        out_ << "\"";
        for (std::size_t i = 0; i < size; ++i) {
            auto b = static_cast<unsigned char>(bytes[i]);
            if (b == '"' || b == '\\') {
                out_ << '\\' << static_cast<char>(b);
            } else if (b >= 0x20 && b < 0x7F) {
                out_ << static_cast<char>(b);
            } else {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", b);
                out_ << escaped;
            }
        }
        out_ << "\"";
    }

    std::ostream& out_;
    int depth_ = 0;
    bool first_ = true;
};

int Dump(const std::vector<std::string>& args) {
    // dump takes no options, so any option is a parse error.
    Arguments parsed = ParseArguments(args, {});
    if (!parsed.error.empty()) return UsageError(parsed.error, kUsage);
    if (parsed.positional.size() != 1) return UsageError("dump takes one file", kUsage);
    const std::string& name = parsed.positional[0];
    core::Msg failure = core::Msg::FileError;
    core::Bytes bytes;
    // A file whose size can be read but is wrong gives the version error. An unreadable size, a
    // failed read or a short read gives the general file error.
    long long size = core::RegularFileSize(name);
    if (size >= 0 && size != static_cast<long long>(core::kDataFileSize)) {
        failure = core::Msg::FileVersionError;
    } else if (size >= 0 && core::ReadWholeFile(name, bytes) &&
               bytes.size() == core::kDataFileSize) {
        // The record is decoded without conversion or count checks, so its slots come out as
        // stored.
        core::RadioData record = core::DecodeRadioData(bytes);
        core::RadioFlags flags = core::ReadFlagsFile(name);
        JsonWriter json(std::cout);
        json.begin();
        core::VisitFields(record, json);
        // The flags become the last key of the top-level object, after every field of the record.
        json("flags", flags);
        json.end();
        std::cout << "\n";
        return 0;
    }
    // The failure text is looked up in the interface language, and the status is 1.
    std::cerr << core::MessageText(failure, InterfaceLanguage()) << "\n";
    return 1;
}

const CommandRegistration kDump({"dump", "print a data file as JSON", kUsage, Dump});

}  // namespace

}  // namespace tvr7::cli
