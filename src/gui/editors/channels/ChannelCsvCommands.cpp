/*
 * Wraps the core's channel CSV import and export in file dialogs, checks and localised messages.
 * Export proposes a .csv name next to the document and refuses the document's own data, flags and
 * companion files. It then lets DocumentFiles approve replacing an existing file, and writes
 * through WriteFileReplacing. Import reads and checks the file first, then lets FrmCsvImport
 * choose options. It runs the conversion through the caller's ChangeRunner and then shows the
 * core's report. Message texts come from one caption table, with "%1" set to the file name.
 */
#include "gui/editors/channels/ChannelCsvCommands.h"

#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/model/ChannelCsv.h"
#include "core/platform/StagedWrites.h"
#include "core/storage/DocumentFileNames.h"
#include "gui/editors/channels/FrmCsvImport.h"
#include "gui/editors/channels/FrmCsvReport.h"

namespace tvr7::gui {

namespace {

namespace fs = std::filesystem;

// A channel list of a thousand rows is about 100 KB; anything far larger is not one.
constexpr long long kMaxCsvBytes = 1024 * 1024;

// Name of the caption table that holds every text of these commands.
const char* const kWindow = "ChannelCsvCommands";

// fs::equivalent only succeeds when both paths exist. A target that is not yet on disk is
// therefore also compared by its absolute, lexically normalised form; for example, "a/../b.csv"
// and "b.csv" taken from the same working directory match.
bool SamePath(const std::string& a, const std::string& b) {
    std::error_code error;
    if (fs::equivalent(a, b, error)) return true;
    fs::path x = fs::absolute(a, error).lexically_normal();
    fs::path y = fs::absolute(b, error).lexically_normal();
    return !error && x == y;
}

// Only the first "%1" is replaced, and with the bare file name, without folders. A text without
// "%1" comes back unchanged.
std::string Replaced(std::string text, const std::string& path) {
    std::string name = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
    std::size_t at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}

}  // namespace

ChannelCsvCommands::ChannelCsvCommands(core::Document& document, FileDialogs& dialogs,
                                       DocumentFiles& files, const CaptionTables& captions,
                                       QWidget* parent)
    : document_(document), dialogs_(dialogs), files_(files), captions_(captions), parent_(parent) {}

std::string ChannelCsvCommands::Text(const char* name) const {
    return captions_.window(kWindow).control(name).in(document_.language());
}

void ChannelCsvCommands::Tell(const char* name, const std::string& path, core::Icon icon) {
    document_.prompts().tell(Replaced(Text(name), path), icon);
}

// Examples: "/x/radio.dat" proposes "/x/radio.csv". "/x/list.CSV" has its extension lowered to
// ".csv", so it becomes "list-channels" and then "/x/list-channels.csv".
std::string ChannelCsvCommands::ProposedName() const {
    fs::path proposed(document_.fileName);
    std::string extension = proposed.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A data file that is itself named ".csv" must not be offered as the target.
    if (extension == ".csv") proposed.replace_filename(proposed.stem().string() + "-channels");
    return proposed.replace_extension(".csv").string();
}

bool ChannelCsvCommands::IsFileOfDocument(const std::string& path) const {
    // A document that was never saved counts no path as one of its own files.
    if (document_.neverSaved) return false;
    const std::string& data = document_.fileName;
    return SamePath(path, data) || SamePath(path, core::FlagsFileName(data)) ||
           SamePath(path, core::CompanionName(data));
}

// The own-file check comes before MayReplace, so the user is never asked whether to replace the
// document's own files. Nothing is converted until both checks pass.
void ChannelCsvCommands::ExportChannels() {
    std::optional<std::string> path = dialogs_.savePath(Text("Filter"), ProposedName());
    if (!path) return;
    if (IsFileOfDocument(*path)) return Tell("OwnFile", *path, core::Icon::Warning);
    // When MayReplace declines, the export ends here without a message of its own.
    if (!files_.MayReplace(document_, *path)) return;
    std::string text = core::ExportChannelsCsv(document_);
    if (!core::WriteFileReplacing(*path, core::Bytes(text.begin(), text.end()))) {
        Tell("CannotWrite", *path, core::Icon::Critical);
    }
}

// Returns the file's text, or nothing after telling the user why. The size is checked before
// reading, so a file over 1 MB is never loaded. A negative size and a failed read both report
// CannotRead. The byte count is checked again after the read because the file may have grown since
// the size was taken.
std::optional<std::string> ChannelCsvCommands::ReadCsvText(const std::string& path) {
    long long size = core::RegularFileSize(path);
    if (size > kMaxCsvBytes) {
        Tell("TooLarge", path, core::Icon::Warning);
        return std::nullopt;
    }
    core::Bytes bytes;
    if (size < 0 || !core::ReadWholeFile(path, bytes) ||
        bytes.size() > static_cast<std::size_t>(kMaxCsvBytes)) {
        Tell("CannotRead", path, core::Icon::Warning);
        return std::nullopt;
    }
    // A NUL is in no text a spreadsheet saves as CSV, but in every UTF-16 file and binary.
    if (std::find(bytes.begin(), bytes.end(), std::uint8_t{0}) != bytes.end()) {
        Tell("NotText", path, core::Icon::Warning);
        return std::nullopt;
    }
    return std::string(bytes.begin(), bytes.end());
}

// The file is read and checked before the options dialog opens. Cancelling that dialog leaves the
// document untouched.
void ChannelCsvCommands::ImportChannels(const ChangeRunner& runChange) {
    std::optional<std::string> path = dialogs_.openPath(Text("Filter"));
    if (!path) return;
    std::optional<std::string> text = ReadCsvText(*path);
    if (!text) return;
    FrmCsvImport options(*path, captions_, document_.language(), parent_);
    if (options.exec() != QDialog::Accepted) return;

    core::CsvImportOptions chosen = options.Options();
    core::CsvImportReport report;
    // The conversion runs inside runChange so it becomes one step of the document. The report is
    // captured by reference and shown after runChange returns.
    runChange([&] { report = core::ImportChannelsCsv(document_, *text, chosen); });
    FrmCsvReport shown(core::CsvReportText(report), captions_, document_.language(), parent_);
    shown.exec();
}

}  // namespace tvr7::gui
