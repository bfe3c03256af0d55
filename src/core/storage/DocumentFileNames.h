#pragma once

#include <string>

namespace tvr7::core {

// The files that travel with a data file, in its folder: a name ending in ".dat" (any case)
// has that extension replaced ("radio.dat" pairs with "radio.NVD" and "radio.ted"); any other
// name keeps its full name and gains the extension ("site1" pairs with "site1.NVD").

// The 6-byte flags file of a data file.
std::string FlagsFileName(const std::string& dataFileName);

// The ".ted" test-data companion of a data file.
std::string CompanionName(const std::string& dataFileName);

// True when the name is the flags file (or, with test data on, the companion) of another data
// file beside it: saving a document there would destroy that file's partner.
bool IsPartnerFileName(const std::string& dataFileName, bool testDataEnabled);

}  // namespace tvr7::core
