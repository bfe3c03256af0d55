#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tvr7::core {

// INI text files read and written as the program's private-profile calls do: sections and keys
// are matched without regard to case, values are bytes of the file's code page. CR, LF and
// CR LF all end a line, whichever the file was saved with.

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

// The same two operations on the text of a file already in memory. Writing gives the new text;
// a line it adds ends as the line before it, or at the end of the file as the file's first line
// does (CR LF for a file without line breaks).
std::string ProfileStringIn(std::string_view text, std::string_view section, std::string_view key,
                            const std::string& fallback, std::size_t bufferSize);
std::string WithProfileString(std::string_view text, std::string_view section, std::string_view key,
                              std::string_view value);

}  // namespace tvr7::core
