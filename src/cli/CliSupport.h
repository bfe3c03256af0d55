#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/Document.h"
#include "core/platform/Clock.h"
#include "core/platform/ProcessLauncher.h"
#include "core/platform/Prompts.h"
#include "core/storage/VersionTable.h"
#include "core/text/UiLanguage.h"

namespace tvr7::cli {

// The folder of the running executable, from /proc/self/exe: the program folder.
std::string ProgramFolder();
// Where the settings files are: the program folder, or the user's copies when it is read-only.
std::string SettingsFolder();

// The program's own executable name ("tvr7"), the one a hand-over starts in a sibling folder.
inline constexpr const char* kProgramExecutable = "tvr7";

// The interface language the program picks: Chinese when the locale (LC_ALL, else
// LC_MESSAGES, else LANG) is zh_CN, English otherwise.
core::UiLanguage InterfaceLanguage();
core::UiLanguage LanguageOfLocaleName(std::string_view localeName);

// Prompts for a terminal: every message goes to stderr; a question is answered with the
// answer set for it, by default the one that changes nothing (No or Cancel).
class CliPrompts : public core::Prompts {
public:
    explicit CliPrompts(std::ostream& out);

    void answerQuestionsWith(core::Answer answer) { questionAnswer_ = answer; }
    void answerPasswordWith(std::optional<std::string> password) {
        password_ = std::move(password);
    }

    core::Answer ask(const core::Message& message) override;
    std::optional<std::string> askPassword() override;

private:
    std::ostream& out_;
    std::optional<core::Answer> questionAnswer_;
    std::optional<std::string> password_;
};

// A launcher for the terminal: it starts no other program version, so the caller carries on.
class NoHandOver : public core::ProcessLauncher {
public:
    bool startDetached(const std::string&) override { return false; }
    void endThisProgram() override {}
};

// Everything a command needs to work on a document as the program does: the program folder
// with its version table, the interface language, prompts on stderr and the open document.
class CliSession {
public:
    CliSession();
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    // The document of a fresh start: test-data flag from the marker, then a new document.
    void StartWithNewDocument();

    core::ProgramSite site;
    core::LanguageState language;
    CliPrompts prompts;
    core::SystemClock clock;
    NoHandOver launcher;
    core::Document document;
};

// A command line split into positional arguments and options ("-o FILE", "--band 2").
struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
    std::string error;  // empty when the line was understood

    std::optional<std::string> option(const std::string& name) const;
    bool flag(const std::string& name) const { return options.contains(name); }
};

// Options named in `withValue` take the next argument as their value, those in `switches`
// none (their value is empty); any other argument starting with "-" is an error.
Arguments ParseArguments(const std::vector<std::string>& args,
                         const std::set<std::string>& withValue,
                         const std::set<std::string>& switches = {});

// Prints "tvr7-cli: <text>" and the usage line on stderr; returns the failure status 1.
int UsageError(const std::string& text, const std::string& usage);

}  // namespace tvr7::cli
