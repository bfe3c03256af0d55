// tvr7-cli new: a new document, built and saved as the program does.

#include "CliSupport.h"
#include "Command.h"
#include "core/model/Band.h"
#include "core/storage/DataFile.h"
#include "core/storage/StartupSettings.h"

namespace tvr7::cli {

namespace {

const char* const kUsage =
    "usage: tvr7-cli new [--band 0|1|2] -o OUT.dat\n"
    "\n"
    "Builds a new document as the program does at start-up (model MX7KA, the start-up data\n"
    "file of the band from Init/) and saves it as Save does: OUT.dat and its flags file\n"
    "OUT.NVD. Bands: 0 = 136 - 174 MHz, 1 = 200 - 260 MHz, 2 = 400 - 480 MHz (default).\n";

// Without --band the value "2" is used. Any other text than the three digits gives nullopt, and
// the accepted text is converted with SettingInteger.
std::optional<int> BandArgument(const Arguments& parsed) {
    std::string text = parsed.option("--band").value_or("2");
    if (text != "0" && text != "1" && text != "2") return std::nullopt;
    return core::SettingInteger(text);
}

int New(const std::vector<std::string>& args) {
    Arguments parsed = ParseArguments(args, {"--band", "-o"});
    if (!parsed.error.empty()) return UsageError(parsed.error, kUsage);
    std::optional<std::string> output = parsed.option("-o");
    // new takes no positional arguments; the output comes only from -o.
    if (!output || !parsed.positional.empty()) return UsageError("new takes -o OUT.dat", kUsage);
    std::optional<int> band = BandArgument(parsed);
    if (!band) return UsageError("--band is 0, 1 or 2", kUsage);

    CliSession session;
    // The band is set before StartWithNewDocument so that the start-up build uses that band's
    // start-up data file; setting it afterwards would leave the document built for the band it had
    // before.
    session.document.SetBand(core::BandLabel(*band));
    session.StartWithNewDocument();
    session.document.fileName = *output;
    return core::SaveDataFile(session.document) ? 0 : 1;
}

const CommandRegistration kNew({"new", "save a new document", kUsage, New});

}  // namespace

}  // namespace tvr7::cli
