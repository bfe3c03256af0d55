#pragma once

#include <cstddef>
#include <string>

namespace tvr7::core {

// INI text files read and written as the program's private-profile calls do: sections and keys
// are matched without regard to case, values are bytes of the file's code page.

// The value of the key, blanks around it removed (and one pair of enclosing quotes), cut to
// bufferSize - 1 bytes; `fallback` when the file, section or key is missing.
std::string ReadProfileString(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& fallback,
                              std::size_t bufferSize);

// Sets the key to the value: the key's line is rewritten in place, or a line is added at the
// end of its section, or the section is added at the end of the file; every other byte of the
// file stays as it was. Creates the file when missing; false when it cannot be written.
bool WriteProfileString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value);

}  // namespace tvr7::core
