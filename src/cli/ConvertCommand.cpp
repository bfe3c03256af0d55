// tvr7-cli convert: opens a data file as Open does and saves it as Save As does.

#include "CliSupport.h"
#include "Command.h"
#include "core/storage/DataFile.h"

namespace tvr7::cli {

namespace {

const char* const kUsage =
    "usage: tvr7-cli convert IN.dat -o OUT.dat\n"
    "\n"
    "Opens IN.dat as the Open command does, with every check and the conversion of files of\n"
    "the older radio variant (model MX7KB); the question whether another program version\n"
    "should take over is answered No. Then saves the document as Save As does: OUT.dat and\n"
    "its flags file OUT.NVD.\n";

// -o is the only option that takes a value, and exactly one positional, IN.dat, is allowed.
int Convert(const std::vector<std::string>& args) {
    Arguments parsed = ParseArguments(args, {"-o"});
    if (!parsed.error.empty()) return UsageError(parsed.error, kUsage);
    std::optional<std::string> output = parsed.option("-o");
    if (!output || parsed.positional.size() != 1) {
        return UsageError("convert takes IN.dat -o OUT.dat", kUsage);
    }

    CliSession session;
    session.StartWithNewDocument();
    // Questions are answered No before the open, so a question the open asks does not wait for a
    // terminal.
    session.prompts.answerQuestionsWith(core::Answer::No);
    if (!core::OpenDataFile(session.document, parsed.positional[0], session.site,
                            session.launcher)) {
        // A failed open gives status 1, and no output is written.
        return 1;
    }
    // Only the file name changes, so the document opened above is saved as it stands under
    // OUT.dat.
    session.document.fileName = *output;
    return core::SaveDataFile(session.document) ? 0 : 1;
}

const CommandRegistration kConvert({"convert", "open a data file and save it again", kUsage,
                                    Convert});

}  // namespace

}  // namespace tvr7::cli
