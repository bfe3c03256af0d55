#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/Document.h"

namespace tvr7::core {

// Channels as CSV in the column layout of CHIRP's generic files, so that channel plans move
// between this program, spreadsheets and other programming tools. Our channel fields without a
// CHIRP column follow CHIRP's columns under their own names.

struct CsvImportOptions {
    // Number the rows that can be taken 1..16 in file order instead of by their Location.
    bool renumber = false;
};

enum class CsvSkipReason {
    Malformed,
    Location,  // not 1..16, or a location an earlier row already took
    Mode,
    OutOfBand,
    ToneNotInLists,
    BeyondSixteen,
};

struct CsvTakenRow {
    int line = 0;
    int position = 0;
    std::string note;  // what the row said that the channel could not keep; usually empty
};

struct CsvSkippedRow {
    int line = 0;
    CsvSkipReason reason = CsvSkipReason::Malformed;
    std::string detail;
};

struct CsvImportReport {
    // Set when the text as a whole is unusable (no header, no Frequency column); then the
    // document is unchanged.
    std::string error;
    std::vector<CsvTakenRow> taken;
    std::vector<CsvSkippedRow> skipped;
};

// The header and one line per used channel in slot order, lines ended with CR LF.
std::string ExportChannelsCsv(const Document& document);

// Replaces the channels of the working record with the rows that can be taken, in one step, and
// rechecks the priority channels. Nothing changes when no row can be taken, so a wrong file
// never empties the document.
CsvImportReport ImportChannelsCsv(Document& document, std::string_view text,
                                  const CsvImportOptions& options);

// The band index (0..2) of the new document that could take the earliest row of the text;
// nullopt when no band could take any row.
std::optional<int> CsvBandOfFirstUsableRow(std::string_view text, const CsvImportOptions& options);

// The report for a person: one line for the taken rows, one line per skipped row.
std::string CsvReportText(const CsvImportReport& report);

}  // namespace tvr7::core
