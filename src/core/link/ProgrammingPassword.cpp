/*
 * Cleans the password the user typed, and takes the radio's stored password out of its answer for
 * address 480.
 */
#include "core/link/ProgrammingPassword.h"

namespace tvr7::core {

void ProgrammingPassword::Remember(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    remembered_ = std::string(text);
}

std::string RadioPasswordOf(const Bytes& answer) {
    constexpr std::size_t kFirst = 16;
    constexpr std::size_t kLast = 19;
    std::string password;
    // Answer bytes 16 to 19 are data bytes 12 to 15 behind the 4-byte header; a shorter answer
    // just yields fewer characters.
    for (std::size_t i = kFirst; i <= kLast && i < answer.size(); ++i) {
        // Both 00 and FF end the password, so a 00 or FF in byte 16 gives an empty string.
        if (answer[i] == 0x00 || answer[i] == 0xFF) break;
        password.push_back(static_cast<char>(answer[i]));
    }
    return password;
}

}  // namespace tvr7::core
