#pragma once

#include <string>
#include <string_view>

#include "core/platform/SerialLine.h"

namespace tvr7::core {

// The programming password the user entered in this run; never stored in a file.
class ProgrammingPassword {
public:
    const std::string& remembered() const { return remembered_; }
    // What the password dialog's OK stores: trailing blanks removed, cut at the first NUL.
    void Remember(std::string_view text);

private:
    std::string remembered_;
};

// The radio's password from its answer for address 480: data bytes 12..15, up to the first
// 00 or FF byte.
std::string RadioPasswordOf(const Bytes& answer);

}  // namespace tvr7::core
