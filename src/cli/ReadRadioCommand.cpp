// tvr7-cli read: reads a radio into a new document, as the Read command does,
// and saves it.

#include <fstream>
#include <iostream>

#include "CliSupport.h"
#include "Command.h"
#include "CommandRadioLink.h"
#include "core/storage/DataFile.h"

namespace tvr7::cli {

namespace {

const char* const kUsage =
    "usage: tvr7-cli read --port PORT -o OUT.dat "
    "[--password PW] [--retries N] [--image OUT.bin]\n"
    "                     [--trace FILE]\n"
    "\n"
    "Reads the radio on PORT (COM3, or a device path "
    "such as the simulated radio's\n"
    "pseudo-terminal) into a new document, as the Read "
    "command does, and saves it as Save As\n"
    "does: OUT.dat and its flags file. The read "
    "question is answered OK, the retry question OK\n"
    "up to N times (default 0) and then Cancel, the "
    "version question No, and the password\n"
    "dialog with PW (Cancel without --password). "
    "--image also keeps the 1024-byte image\n"
    "received. Messages and progress percentages go to "
    "stderr; the status is 0 on success.\n"
    "--trace writes every byte both ways to FILE, one frame a line with its time in\n"
    "seconds (\">\" sent, \"<\" received).\n";

// Truncates any existing file. Any failure to open or write the stream makes the result false.
bool SaveImage(const std::string& path, const core::RadioImage& image) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.size()));
    return static_cast<bool>(out);
}

int Read(const std::vector<std::string>& args) {
    // RadioOptionNames adds the shared radio options to the command's own -o and --image.
    Arguments parsed = ParseArguments(args, RadioOptionNames({"-o", "--image"}));
    if (!parsed.error.empty()) return UsageError(parsed.error, kUsage);
    std::string error;
    std::optional<RadioOptions> options = RadioOptionsOf(parsed, error);
    if (!options) return UsageError(error, kUsage);
    std::optional<std::string> output = parsed.option("-o");
    if (!output || !parsed.positional.empty()) return UsageError("read takes -o OUT.dat", kUsage);

    // The event loop object is created before the link, because the link's port and timers run on
    // it.
    CommandEventLoop loop;
    CliSession session;
    session.StartWithNewDocument();
    CommandRadioLink link(session, *options);
    // The short-circuit skips the read when the port cannot be resolved; both failures return 1.
    if (!link.FindPort() || !link.Read()) return 1;
    // The image is saved before the document, so a failed image write leaves OUT.dat unsaved.
    if (std::optional<std::string> imagePath = parsed.option("--image")) {
        if (!SaveImage(*imagePath, link.image())) {
            std::cerr << "tvr7-cli: cannot write " << *imagePath << "\n";
            return 1;
        }
    }
    session.document.fileName = *output;
    return core::SaveDataFile(session.document) ? 0 : 1;
}

const CommandRegistration kRead({"read", "read a radio into a data file", kUsage, Read});

}  // namespace

}  // namespace tvr7::cli
