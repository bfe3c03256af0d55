#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tvr7::core {

// One record of a CSV text: its fields, unquoted, and the line it starts on (1-based).
struct CsvRecord {
    int line = 0;
    std::vector<std::string> fields;
    // A quote left open at the end of the text, or text between a closing quote and the next
    // comma: the fields are a guess.
    bool malformed = false;
};

// Splits a CSV text as spreadsheets write it: fields separated by commas, quoted fields that
// hold commas, line ends and doubled quotes, records ended by CR LF, LF or CR. Lines of empty
// fields give no record; a UTF-8 byte-order mark at the start is dropped.
std::vector<CsvRecord> SplitCsv(std::string_view text);

// The field as a CSV text: quoted when it holds a comma, a quote or a line end.
std::string CsvField(std::string_view value);

}  // namespace tvr7::core
