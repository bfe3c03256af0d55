/*
 * Gathers what every tvr7-cli command shares. The program folder comes from the /proc/self/exe
 * link, and the interface language from the first non-empty locale variable. Prompts answer
 * questions on a terminal without waiting for input. CliSession sets up the program site, language
 * and document, and ParseArguments splits a command line into options and positional arguments.
 * Members of a session are built in declaration order, so the prompts, language and clock exist
 * before the document that takes them is constructed. The clone command builds a session and calls
 * StartWithNewDocument before it opens a data file.
 */
#include "CliSupport.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "core/storage/DataFile.h"
#include "core/storage/ProgramFolder.h"
#include "core/storage/TestDataFiles.h"

namespace tvr7::cli {

namespace {

std::string LocaleName() {
    // The first variable that is set and not empty wins. With LC_ALL empty and LANG set to
    // "zh_CN.UTF-8", the result is "zh_CN.UTF-8". If none is set, the empty result maps to
    // English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

// The answer that changes nothing, for a question no option answered.
core::Answer CautiousAnswer(core::Buttons buttons) {
    // An Ok-only message gives Ok, a Yes/No question gives No, and any other button set gives
    // Cancel.
    switch (buttons) {
        case core::Buttons::Ok:
            return core::Answer::Ok;
        case core::Buttons::YesNo:
            return core::Answer::No;
        default:
            return core::Answer::Cancel;
    }
}

std::string TerminalText(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Dropping every carriage return makes CRLF texts print with plain line ends on the
        // terminal.
        if (c != '\r') out += c;
    }
    return out;
}

}  // namespace

std::string ProgramFolder() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, for example when /proc is not mounted, the current working
    // directory is used instead.
    if (error) return std::filesystem::current_path().string();
    return exe.parent_path().string();
}

std::string SettingsFolder() {
    return core::SettingsFolder(ProgramFolder(), core::UserConfigFolder());
}

core::UiLanguage LanguageOfLocaleName(std::string_view localeName) {
    // This is a prefix test: "zh_CN.UTF-8" gives Chinese, while "zh_TW" or a bare "zh" give
    // English.
    return localeName.starts_with("zh_CN") ? core::UiLanguage::Chinese : core::UiLanguage::English;
}

core::UiLanguage InterfaceLanguage() { return LanguageOfLocaleName(LocaleName()); }

CliPrompts::CliPrompts(std::ostream& out) : out_(out) {}

core::Answer CliPrompts::ask(const core::Message& message) {
    out_ << TerminalText(message.text) << "\n";
    // A message with only an Ok button is shown and acknowledged without an answer line being
    // printed.
    if (message.buttons == core::Buttons::Ok) return core::Answer::Ok;
    // An answer set through answerQuestionsWith applies to every question, whatever its buttons.
    core::Answer answer = questionAnswer_.value_or(CautiousAnswer(message.buttons));
    out_ << "  -> "
         << (answer == core::Answer::Yes     ? "Yes"
             : answer == core::Answer::No    ? "No"
             : answer == core::Answer::Ok    ? "OK"
             : answer == core::Answer::Retry ? "Retry"
                                             : "Cancel")
         << "\n";
    return answer;
}

std::optional<std::string> CliPrompts::askPassword() { return password_; }

CliSession::CliSession() : prompts(std::cerr), document(prompts, language, clock) {
    site.programFolder = ProgramFolder();
    site.executableName = kProgramExecutable;
    site.versions = core::LoadVersionTable(site.programFolder);
    // The language is set only after the document exists, since it is constructed from this
    // language member.
    language.current = language.start = InterfaceLanguage();
}

void CliSession::StartWithNewDocument() {
    core::PrepareTestData(document, site.programFolder);
    core::NewDocument(document, site.programFolder);
}

std::optional<std::string> Arguments::option(const std::string& name) const {
    auto found = options.find(name);
    if (found == options.end()) return std::nullopt;
    return found->second;
}

Arguments ParseArguments(const std::vector<std::string>& args,
                         const std::set<std::string>& withValue,
                         const std::set<std::string>& switches) {
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" counts as positional. Because switches are checked before withValue, a name
        // listed in both is treated as a switch.
        if (arg.size() < 2 || arg[0] != '-') {
            parsed.positional.push_back(arg);
        } else if (switches.contains(arg)) {
            parsed.options[arg] = "";
        } else if (!withValue.contains(arg)) {
            parsed.error = "unknown option " + arg;
        } else if (i + 1 == args.size()) {
            parsed.error = "option " + arg + " needs a value";
        } else {
            // The next argument is taken as the value even if it starts with "-": "-o -x" gives -o
            // the value "-x".
            parsed.options[arg] = args[++i];
        }
        // Parsing stops at the first error. Options read before it stay in parsed, and the rest of
        // the line is left unread.
        if (!parsed.error.empty()) break;
    }
    return parsed;
}

int UsageError(const std::string& text, const std::string& usage) {
    std::cerr << "tvr7-cli: " << text << "\n" << usage;
    return 1;
}

}  // namespace tvr7::cli
