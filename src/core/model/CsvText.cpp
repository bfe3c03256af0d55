/*
 * Splits CSV text into records, each holding its fields, the line it started on and whether its
 * quoting was broken, and quotes single values for output. CsvSplitter makes one pass with a
 * shared position and line counter: NextRecord reads comma-separated fields until a line end, and
 * NextField hands a quoted field to QuotedPart, which may cross line ends. Blank lines yield no
 * record.
 */
#include "core/model/CsvText.h"

#include <algorithm>

namespace tvr7::core {

namespace {

class CsvSplitter {
public:
    explicit CsvSplitter(std::string_view text) : text_(text) {
        // A leading UTF-8 byte order mark is dropped so it cannot become part of the first header
        // name.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") text_.remove_prefix(3);
    }

    std::vector<CsvRecord> Split() {
        while (pos_ < text_.size()) {
            CsvRecord record = NextRecord();
            // A line of only empty fields, such as a blank line, is dropped; a malformed record is
            // kept so its problem is reported.
            bool blank = !record.malformed &&
                         std::all_of(record.fields.begin(), record.fields.end(),
                                     [](const std::string& field) { return field.empty(); });
            if (!blank) records_.push_back(std::move(record));
        }
        return std::move(records_);
    }

private:
    bool AtLineEnd() const { return text_[pos_] == '\n' || text_[pos_] == '\r'; }

    void SkipLineEnd() {
        // CR LF, a lone CR and a lone LF each end one line.
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++line_;
    }

    CsvRecord NextRecord() {
        CsvRecord record;
        // The line the record starts on, even when a quoted field spans later lines.
        record.line = line_;
        for (;;) {
            record.fields.push_back(NextField(record));
            if (pos_ >= text_.size()) break;
            if (AtLineEnd()) {
                SkipLineEnd();
                break;
            }
            // Skips the comma; a comma before a line end yields a last, empty field.
            ++pos_;  // the comma
        }
        return record;
    }

    std::string NextField(CsvRecord& record) {
        std::string field;
        bool quoted = pos_ < text_.size() && text_[pos_] == '"';
        if (quoted) {
            ++pos_;
            if (!QuotedPart(field)) record.malformed = true;
        }
        while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd()) {
            // Text after a closing quote: kept, but the row is not trustworthy.
            if (quoted) record.malformed = true;
            // Any text after the closing quote is added to the field and marks the row malformed.
            field += text_[pos_++];
        }
        return field;
    }

    // Reads up to and past the closing quote; false when the text ends first.
    bool QuotedPart(std::string& field) {
        while (pos_ < text_.size()) {
            char c = text_[pos_++];
            if (c == '"') {
                // A doubled quote inside quotes stands for one quote character.
                if (pos_ < text_.size() && text_[pos_] == '"') {
                    field += '"';
                    ++pos_;
                    continue;
                }
                return true;
            }
            // Line ends inside quotes stay in the field but are counted, CR LF once, so later
            // records keep true line numbers.
            if (c == '\n' || (c == '\r' && (pos_ >= text_.size() || text_[pos_] != '\n'))) {
                ++line_;
            }
            field += c;
        }
        return false;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::vector<CsvRecord> records_;
};

}  // namespace

std::vector<CsvRecord> SplitCsv(std::string_view text) { return CsvSplitter(text).Split(); }

std::string CsvField(std::string_view value) {
    // Example: a"b becomes "a""b", while 145.500000 is returned unchanged.
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(value);
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace tvr7::core
