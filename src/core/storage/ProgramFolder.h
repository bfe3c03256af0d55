#pragma once

#include <string>
#include <vector>

namespace tvr7::core {

// Paths of the files the program keeps. Every location is relative to the program folder (the
// folder of the executable); Version.ini and sibling program versions lie in its parent.

// The path of a file or folder below the program folder ("language/mysetup.ini").
std::string InProgramFolder(const std::string& programFolder, const std::string& relative);

// The program folder without its last component.
std::string ParentFolder(const std::string& programFolder);

// The settings files the program writes while it runs, relative to the settings folder.
const std::vector<std::string>& UserSettingsFiles();

// The user's own configuration folder for the program: $XDG_CONFIG_HOME/TVR_7, or
// ~/.config/TVR_7; empty when neither variable is set.
std::string UserConfigFolder();

// Whether files can be created and replaced in the program folder and its language folder.
bool IsProgramFolderWritable(const std::string& programFolder);

// Where the settings files are read and written: the program folder while it is writable (a
// build tree, a copied folder), otherwise the user's configuration folder, where missing
// files are first copied from the program folder so that the installed settings are the
// starting point. The program folder when there is no configuration folder to use.
std::string SettingsFolder(const std::string& programFolder, const std::string& configFolder);
std::string SettingsFolder(const std::string& programFolder, const std::string& configFolder,
                           bool programFolderWritable);

}  // namespace tvr7::core
