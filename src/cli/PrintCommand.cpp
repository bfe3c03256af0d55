// tvr7-cli print: the print report of a data file as a PDF, without a display.

#include <QGuiApplication>
#include <QPdfWriter>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "CliSupport.h"
#include "Command.h"
#include "core/storage/DataFile.h"
#include "core/text/CaptionTables.h"
#include "report/PrintReport.h"

namespace tvr7::cli {

namespace {

// Printed after every usage error from Print and registered as the command's help text.
const char* const kUsage =
    "usage: tvr7-cli print FILE.dat -o OUT.pdf [--sections LIST] [--language en|zh]\n"
    "\n"
    "Opens FILE.dat as the Open command does (the question whether another program version\n"
    "should take over is answered No) and writes the print report of the program's print\n"
    "command to OUT.pdf. LIST is a comma-separated subset of\n"
    "channels,functions,keys,scan,dtmf,embedded,local (all when not given); the sections are\n"
    "printed in the program's fixed order whatever the order of the list. The language is\n"
    "the one the program would pick (zh_CN locale: Chinese) unless --language says otherwise.\n"
    "No display is needed: without QT_QPA_PLATFORM the report is made on Qt's offscreen\n"
    "platform.\n";

// Maps each list name to its PrintSection. The enum value is used as the index into
// PrintSelection, so the order of this map does not decide the printed order.
const std::map<std::string, report::PrintSection> kSectionNames = {
    {"channels", report::PrintSection::Channels},
    {"functions", report::PrintSection::FunctionSetup},
    {"keys", report::PrintSection::Keys},
    {"scan", report::PrintSection::Scan},
    {"dtmf", report::PrintSection::DTMF},
    {"embedded", report::PrintSection::EmbeddedMessage},
    {"local", report::PrintSection::LocalMessage},
};

// The sections of the list; nullopt when it names an unknown one or none.
std::optional<report::PrintSelection> SectionsOf(const std::string& list) {
    // The list is split on commas. Any unknown name, including the empty token in "scan,,keys",
    // rejects the whole list. A duplicate name just sets the same entry again. A trailing comma,
    // as in "scan,", yields no extra token and is accepted. An empty list runs the loop zero
    // times, leaves any false and gives nullopt.
    report::PrintSelection selection{};
    bool any = false;
    std::stringstream items(list);
    for (std::string name; std::getline(items, name, ',');) {
        auto found = kSectionNames.find(name);
        if (found == kSectionNames.end()) return std::nullopt;
        selection[static_cast<std::size_t>(found->second)] = true;
        any = true;
    }
    if (!any) return std::nullopt;
    return selection;
}

int Print(const std::vector<std::string>& args) {
    Arguments parsed = ParseArguments(args, {"-o", "--sections", "--language"});
    if (!parsed.error.empty()) return UsageError(parsed.error, kUsage);
    std::optional<std::string> output = parsed.option("-o");
    if (!output || parsed.positional.size() != 1) {
        return UsageError("print takes FILE.dat -o OUT.pdf", kUsage);
    }
    report::PrintSelection selection{};
    // Without --sections every section is printed.
    selection.fill(true);
    if (std::optional<std::string> list = parsed.option("--sections")) {
        std::optional<report::PrintSelection> chosen = SectionsOf(*list);
        if (!chosen) return UsageError("unknown or empty --sections list: " + *list, kUsage);
        selection = *chosen;
    }
    // Stays nullopt without --language, so the session keeps the language it picks by itself.
    std::optional<core::UiLanguage> language;
    if (std::optional<std::string> name = parsed.option("--language")) {
        if (*name == "en") {
            language = core::UiLanguage::English;
        } else if (*name == "zh") {
            language = core::UiLanguage::Chinese;
        } else {
            return UsageError("--language takes en or zh", kUsage);
        }
    }

    // Fonts need a GUI application; without a display the offscreen platform serves.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Static because QGuiApplication needs argc and argv to stay valid for as long as the
    // application object exists.
    static int argc = 1;
    static char name[] = "tvr7-cli";
    static char* argv[] = {name, nullptr};
    // Must exist before the PDF writer and the report use fonts. The platform variable above is
    // set first because the application chooses its platform when it is constructed.
    QGuiApplication application(argc, argv);

    CliSession session;
    // Both the current and the start language are set, so the override holds for everything the
    // session does.
    if (language) session.language.current = session.language.start = *language;
    session.StartWithNewDocument();
    session.prompts.answerQuestionsWith(core::Answer::No);
    if (!core::OpenDataFile(session.document, parsed.positional[0], session.site,
                            session.launcher)) {
        return 1;
    }
    // The caption tables are filled once and handed to the report together with the opened
    // document.
    core::CaptionTables captions = core::FillCaptionTables();
    QPdfWriter pdf(QString::fromStdString(*output));
    report::PrintReport report(session.document, captions);
    // A false result from the report is reported as a failure to write the output path.
    if (!report.Print(pdf, selection)) {
        std::cerr << "tvr7-cli: cannot write " << *output << "\n";
        return 1;
    }
    return 0;
}

const CommandRegistration kPrint({"print", "write the print report of a data file as PDF", kUsage,
                                  Print});

}  // namespace

}  // namespace tvr7::cli
