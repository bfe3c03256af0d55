// tvr7-cli csv: the channels of a data file to a CSV file in CHIRP's layout, and back.

#include <iostream>

#include "CliSupport.h"
#include "Command.h"
#include "core/model/Band.h"
#include "core/model/ChannelCsv.h"
#include "core/platform/StagedWrites.h"
#include "core/storage/DataFile.h"

namespace tvr7::cli {

namespace {

const char* const kUsage =
    "usage: tvr7-cli csv export FILE.dat -o OUT.csv\n"
    "       tvr7-cli csv import IN.csv [--into BASE.dat] [--renumber] -o OUT.dat\n"
    "\n"
    "export opens FILE.dat as the Open command does and writes its channels in the columns of\n"
    "CHIRP's generic CSV files, followed by columns named after the channel fields CHIRP has\n"
    "no column for.\n"
    "\n"
    "import reads the rows of IN.csv (columns found by their header name, in any order) into\n"
    "the channels of BASE.dat, opened as Open does, or of a new document of the band that\n"
    "holds the first row that can be taken. The row's Location is the channel position;\n"
    "--renumber numbers the rows that can be taken 1..16 in file order instead. The channels\n"
    "taken replace all channels of the document, which is saved as Save As does: OUT.dat and\n"
    "its flags file OUT.NVD. Every row is reported on stderr: the channel it became, or why it\n"
    "was skipped (malformed, location, mode, out of band, tone not in our lists, beyond\n"
    "sixteen). When no row can be taken nothing is written and the status is 1.\n";

// positional[0] is the word "export", so FILE.dat is positional[1] and exactly two positionals are
// needed. --into and --renumber belong to import, so export refuses them when they are present at
// all.
int Export(const Arguments& parsed) {
    std::optional<std::string> output = parsed.option("-o");
    if (!output || parsed.positional.size() != 2 || parsed.flag("--into") ||
        parsed.flag("--renumber")) {
        return UsageError("csv export takes FILE.dat -o OUT.csv", kUsage);
    }
    CliSession session;
    session.StartWithNewDocument();
    // Questions are answered No before the open, as the Open command would be answered here.
    session.prompts.answerQuestionsWith(core::Answer::No);
    if (!core::OpenDataFile(session.document, parsed.positional[1], session.site,
                            session.launcher)) {
        return 1;
    }
    // The whole CSV text is built in memory first and then written in one call, which replaces any
    // existing OUT.csv.
    std::string text = core::ExportChannelsCsv(session.document);
    if (!core::WriteFileReplacing(*output, core::Bytes(text.begin(), text.end()))) {
        std::cerr << "tvr7-cli: cannot write " << *output << "\n";
        return 1;
    }
    return 0;
}

// The document the rows go into: BASE.dat, or a new one of the band of the first usable row.
bool OpenTarget(CliSession& session, const Arguments& parsed, const std::string& text,
                const core::CsvImportOptions& options) {
    // With --into, the base file decides the document and its band. Its questions are answered No,
    // as for export.
    if (std::optional<std::string> base = parsed.option("--into")) {
        session.StartWithNewDocument();
        session.prompts.answerQuestionsWith(core::Answer::No);
        return core::OpenDataFile(session.document, *base, session.site, session.launcher);
    }
    // The band comes from the first row that the same import options could take. When no row can
    // be taken, band 2 is used, so a document still exists for the report.
    std::optional<int> band = core::CsvBandOfFirstUsableRow(text, options);
    session.document.SetBand(core::BandLabel(band.value_or(2)));
    session.StartWithNewDocument();
    return true;
}

// positional[1] is the CSV, because positional[0] is the word "import".
int Import(const Arguments& parsed) {
    std::optional<std::string> output = parsed.option("-o");
    if (!output || parsed.positional.size() != 2) {
        return UsageError("csv import takes IN.csv [--into BASE.dat] [--renumber] -o OUT.dat",
                          kUsage);
    }
    core::Bytes bytes;
    // The CSV is read before any session exists, because the band of a new document depends on its
    // rows.
    if (!core::ReadWholeFile(parsed.positional[1], bytes)) {
        std::cerr << "tvr7-cli: cannot read " << parsed.positional[1] << "\n";
        return 1;
    }
    std::string text(bytes.begin(), bytes.end());
    core::CsvImportOptions options;
    // --renumber is the only import option that changes which rows are taken and where they go.
    options.renumber = parsed.flag("--renumber");

    CliSession session;
    if (!OpenTarget(session, parsed, text, options)) return 1;
    // The report is printed whether or not anything was taken, so every row's fate shows on
    // stderr.
    core::CsvImportReport report = core::ImportChannelsCsv(session.document, text, options);
    std::cerr << core::CsvReportText(report);
    // On a report error, or when zero rows were taken, nothing is saved and the status is 1, even
    // though the document may already hold the base file.
    if (!report.error.empty() || report.taken.empty()) {
        std::cerr << "tvr7-cli: no channel taken from " << parsed.positional[1] << "; " << *output
                  << " not written\n";
        return 1;
    }
    session.document.fileName = *output;
    return core::SaveDataFile(session.document) ? 0 : 1;
}

int Csv(const std::vector<std::string>& args) {
    // Both -o and --into take values, and --renumber is a bare flag. The action word is the first
    // positional.
    Arguments parsed = ParseArguments(args, {"-o", "--into"}, {"--renumber"});
    if (!parsed.error.empty()) return UsageError(parsed.error, kUsage);
    // With no positional, the action is empty, which matches neither word and gives the usage
    // error.
    std::string action = parsed.positional.empty() ? "" : parsed.positional[0];
    if (action == "export") return Export(parsed);
    if (action == "import") return Import(parsed);
    return UsageError("csv takes export or import", kUsage);
}

const CommandRegistration kCsv({"csv", "channels to a CHIRP-style CSV file and back", kUsage, Csv});

}  // namespace

}  // namespace tvr7::cli
