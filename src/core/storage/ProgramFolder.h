#pragma once

#include <string>

namespace tvr7::core {

// Paths of the files the program keeps. Every location is relative to the program folder (the
// folder of the executable); Version.ini and sibling program versions lie in its parent.

// The path of a file or folder below the program folder ("language/mysetup.ini").
std::string InProgramFolder(const std::string& programFolder, const std::string& relative);

// The program folder without its last component.
std::string ParentFolder(const std::string& programFolder);

}  // namespace tvr7::core
