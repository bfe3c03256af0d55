/*
 * Dispatches tvr7-cli's first argument to the command of that name in CommandTable. The help forms
 * are handled before any command runs, and everything after the command name is passed on as the
 * command's arguments.
 */
#include <iostream>

#include "Command.h"

namespace tvr7::cli {

// A function-local static, so the table is built on first use. It exists whenever a registration
// or main reaches it, whatever order the files' objects are initialised in.
std::map<std::string, Command>& CommandTable() {
    static std::map<std::string, Command> table;
    return table;
}

namespace {

void PrintCommands(std::ostream& out) {
    out << "usage: tvr7-cli COMMAND [ARGS]   (tvr7-cli COMMAND --help for one command)\n\n";
    for (const auto& [name, command] : CommandTable()) {
        out << "  " << name << "\t" << command.summary << "\n";
    }
}

bool WantsHelp(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") return true;
    }
    return false;
}

}  // namespace

}  // namespace tvr7::cli

int main(int argc, char** argv) {
    using namespace tvr7::cli;
    // With no command, the list goes to stderr with status 1; an explicit --help or -h prints it
    // to stdout with status 0.
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        PrintCommands(argc < 2 ? std::cerr : std::cout);
        return argc < 2 ? 1 : 0;
    }
    auto found = CommandTable().find(argv[1]);
    if (found == CommandTable().end()) {
        std::cerr << "tvr7-cli: unknown command '" << argv[1] << "'\n";
        PrintCommands(std::cerr);
        return 1;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    // --help or -h anywhere among the command's arguments prints its usage instead of running it,
    // even when it appears as an option's value.
    if (WantsHelp(args)) {
        std::cout << found->second.usage;
        return 0;
    }
    return found->second.run(args);
}
