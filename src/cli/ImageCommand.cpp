// tvr7-cli image: the memory image a write would send, and a raw image back into a data file.

#include <algorithm>
#include <iostream>

#include "CliSupport.h"
#include "Command.h"
#include "core/link/ImageCodec.h"
#include "core/link/LinkEngine.h"
#include "core/platform/StagedWrites.h"
#include "core/storage/DataFile.h"

namespace tvr7::cli {

namespace {

// Printed after every usage error from Image, Encode and Decode, and passed to the registration as
// the command's help text.
const char* const kUsage =
    "usage: tvr7-cli image encode IN.dat -o OUT.bin\n"
    "       tvr7-cli image decode IN.bin --band 0|1|2 -o OUT.dat\n"
    "\n"
    "encode opens IN.dat as the Open command does and writes the 1024-byte memory image that\n"
    "the write command would build from it: bytes 0..511 start as FF, so the radio's own\n"
    "identification bytes stay FF, and the rest as at program start.\n"
    "\n"
    "decode turns a 1024-byte image into a new document as the end of a read from the radio\n"
    "does, with the band code standing in for the radio's identification answer (0 = 136 -\n"
    "174 MHz, 1 = 200 - 260 MHz, 2 = 400 - 480 MHz) and without the V200 conversion, and\n"
    "saves it as Save does: OUT.dat and its flags file OUT.NVD. Setting.ini is not changed.\n";

// The image as the write command hands it to the encoder.
core::RadioImage ImageBeforeWrite() {
    // The array is zero-initialised first. ClearLowerImage then prepares the lower part, which the
    // usage text gives as bytes 0..511 set to FF, so encoding starts from the same image the write
    // command starts from.
    core::RadioImage image{};
    core::ClearLowerImage(image);
    return image;
}

// The positional arguments must be exactly "encode" and IN.dat, and --band is refused because only
// decode uses it. The file is opened as Open does and encoded into the prepared image, and the
// 1024 bytes are written out. A failed open returns 1 without a message of its own here.
int Encode(const Arguments& parsed) {
    std::optional<std::string> output = parsed.option("-o");
    if (!output || parsed.positional.size() != 2 || parsed.option("--band")) {
        return UsageError("image encode takes IN.dat -o OUT.bin", kUsage);
    }
    CliSession session;
    session.StartWithNewDocument();
    // Any question raised while opening is answered No, so the command runs with nobody at the
    // terminal.
    session.prompts.answerQuestionsWith(core::Answer::No);
    if (!core::OpenDataFile(session.document, parsed.positional[1], session.site,
                            session.launcher)) {
        return 1;
    }

    core::RadioImage image = ImageBeforeWrite();
    core::EncodeDocument(session.document, image);
    // The fixed-size image is turned into a Bytes range for the writer; a failed write is the only
    // error reported here.
    if (!core::WriteFileReplacing(*output, core::Bytes(image.begin(), image.end()))) {
        std::cerr << "tvr7-cli: cannot write " << *output << "\n";
        return 1;
    }
    return 0;
}

// Only the exact strings "0", "1" and "2" are accepted, so "02", "3" or a missing --band give
// nullopt. The digit is converted by subtracting '0', for example "2" gives 50 - 48 = 2.
std::optional<int> BandCode(const Arguments& parsed) {
    std::optional<std::string> text = parsed.option("--band");
    if (!text || (*text != "0" && *text != "1" && *text != "2")) return std::nullopt;
    return (*text)[0] - '0';
}

int Decode(const Arguments& parsed) {
    std::optional<std::string> output = parsed.option("-o");
    std::optional<int> band = BandCode(parsed);
    if (!output || parsed.positional.size() != 2 || !band) {
        return UsageError("image decode takes IN.bin --band 0|1|2 -o OUT.dat", kUsage);
    }
    core::Bytes bytes;
    // A read failure and a file of any other length, an empty one included, both get the same
    // message and status 1.
    if (!core::ReadWholeFile(parsed.positional[1], bytes) ||
        bytes.size() != core::kRadioImageSize) {
        std::cerr << "tvr7-cli: " << parsed.positional[1] << " is not a " << core::kRadioImageSize
                  << "-byte radio image\n";
        return 1;
    }
    core::RadioImage image{};
    // The size check above guarantees that the copy fills the image exactly.
    std::copy(bytes.begin(), bytes.end(), image.begin());

    CliSession session;
    session.StartWithNewDocument();
    // Receives the flags that DecodeDocument fills in and is discarded when Decode returns;
    // nothing here writes it out.
    core::InfoFlags untouchedSettingFlags;
    core::DecodeDocument(session.document, image, untouchedSettingFlags, *band);
    // SaveDataFile saves under the document's fileName, so the name has to be set before the call.
    session.document.fileName = *output;
    return core::SaveDataFile(session.document) ? 0 : 1;
}

int Image(const std::vector<std::string>& args) {
    Arguments parsed = ParseArguments(args, {"-o", "--band"});
    if (!parsed.error.empty()) return UsageError(parsed.error, kUsage);
    // With no positional argument the action is empty, which falls through to the usage error.
    std::string action = parsed.positional.empty() ? "" : parsed.positional[0];
    if (action == "encode") return Encode(parsed);
    if (action == "decode") return Decode(parsed);
    return UsageError("image takes encode or decode", kUsage);
}

const CommandRegistration kImage({"image", "a data file to a raw radio image and back", kUsage,
                                  Image});

}  // namespace

}  // namespace tvr7::cli
