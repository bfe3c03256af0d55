// tvr7-cli write: opens a data file as Open does and writes it to a radio.

#include <QCoreApplication>

#include "CliSupport.h"
#include "Command.h"
#include "RadioLink.h"
#include "core/storage/DataFile.h"

namespace tvr7::cli {

namespace {

const char* const kUsage =
    "usage: tvr7-cli write --port PORT IN.dat [--password PW] [--retries N]\n"
    "\n"
    "Opens IN.dat as the Open command does and writes it to the radio on PORT "
    "(COM3, or a\n"
    "device path) as the Write command does. The write question is answered "
    "OK, the retry\n"
    "question OK up to N times (default 0) and then Cancel, the version "
    "question No, and the\n"
    "password dialog with PW (Cancel without --password). Messages and "
    "progress percentages\n"
    "go to stderr; the status is 0 on success.\n";

int Write(const std::vector<std::string>& args) {
    Arguments parsed = ParseArguments(args, {"--port", "--password", "--retries"});
    if (!parsed.error.empty()) return UsageError(parsed.error, kUsage);
    std::string error;
    std::optional<RadioOptions> options = RadioOptionsOf(parsed, error);
    if (!options) return UsageError(error, kUsage);
    if (parsed.positional.size() != 1) return UsageError("write takes one IN.dat", kUsage);

    CommandEventLoop loop;
    CliSession session;
    session.StartWithNewDocument();
    if (!core::OpenDataFile(session.document, parsed.positional[0], session.site,
                            session.launcher)) {
        return 1;
    }
    RadioLink link(session, *options);
    if (!link.FindPort()) return 1;
    return link.Write() ? 0 : 1;
}

const CommandRegistration kWrite({"write", "write a data file to a radio", kUsage, Write});

}  // namespace

}  // namespace tvr7::cli
