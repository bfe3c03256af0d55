#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tvr7::cli {

// A subcommand of tvr7-cli. run() gets the arguments after the command name and returns the
// exit status: 0 on success, 1 on any refusal or failure.
struct Command {
    std::string name;
    std::string summary;  // one line for the command list
    std::string usage;    // the text of --help
    std::function<int(const std::vector<std::string>& args)> run;
};

std::map<std::string, Command>& CommandTable();

// Each command file holds one static registration.
struct CommandRegistration {
    explicit CommandRegistration(Command command) {
        CommandTable()[command.name] = std::move(command);
    }
};

}  // namespace tvr7::cli
