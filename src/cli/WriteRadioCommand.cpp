// tvr7-cli write: opens a data file as Open does and writes it to a radio.

#include <iostream>

#include "CliSupport.h"
#include "Command.h"
#include "CommandRadioLink.h"
#include "core/storage/DataFile.h"

namespace tvr7::cli {

namespace {

const char* const kUsage =
    "usage: tvr7-cli write --port PORT IN.dat [--password PW] [--retries N] [--no-verify]\n"
    "                      [--trace FILE]\n"
    "\n"
    "Opens IN.dat as the Open command does and writes it to the radio on PORT "
    "(COM3, or a\n"
    "device path) as the Write command does. The write question is answered "
    "OK, the retry\n"
    "question OK up to N times (default 0) and then Cancel, the version "
    "question No, and the\n"
    "password dialog with PW (Cancel without --password). Messages and "
    "progress percentages\n"
    "go to stderr; the status is 0 on success.\n"
    "\n"
    "After the write the radio is read back and every byte the write sent (the radio's own\n"
    "identification bytes excepted) is compared; a difference fails the write and each\n"
    "differing field is named. --no-verify skips the read-back. --trace writes every byte\n"
    "both ways to FILE, one frame a line with its time in seconds (\">\" sent, \"<\" received).\n";

// Opens IN.dat, writes it, and then by default reads the radio back to compare. The status is 1
// for any failure along that path.
int Write(const std::vector<std::string>& args) {
    Arguments parsed = ParseArguments(args, RadioOptionNames({}), {"--no-verify"});
    if (!parsed.error.empty()) return UsageError(parsed.error, kUsage);
    std::string error;
    std::optional<RadioOptions> options = RadioOptionsOf(parsed, error);
    if (!options) return UsageError(error, kUsage);
    if (parsed.positional.size() != 1) return UsageError("write takes one IN.dat", kUsage);

    CommandEventLoop loop;
    CliSession session;
    session.StartWithNewDocument();
    // The document is opened before the link is built, so the engine is handed a document already
    // holding the file's contents.
    if (!core::OpenDataFile(session.document, parsed.positional[0], session.site,
                            session.launcher)) {
        return 1;
    }
    CommandRadioLink link(session, *options);
    if (!link.FindPort()) return 1;
    if (!link.Write()) return 1;
    // With --no-verify a successful write ends here with status 0 and no read-back.
    if (parsed.option("--no-verify")) return 0;
    // nullopt means the read-back itself failed. A result that is not confirmed means bytes
    // differed, and ReportUnconfirmedWrite reports them.
    std::optional<core::WriteVerification> verification = link.VerifyWrite();
    if (!verification) {
        std::cerr << "tvr7-cli: the radio could not be read back to verify the write\n";
        return 1;
    }
    if (!verification->confirmed()) {
        ReportUnconfirmedWrite(*verification);
        return 1;
    }
    std::cerr << "Write verified.\n";
    return 0;
}

const CommandRegistration kWrite({"write", "write a data file to a radio", kUsage, Write});

}  // namespace

}  // namespace tvr7::cli
