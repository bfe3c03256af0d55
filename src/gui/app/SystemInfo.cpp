/*
 * Reports the system locale as one of two locale identifiers, and reads a binary table file of
 * fixed size.
 */
#include "gui/app/SystemInfo.h"

#include <QLocale>
#include <fstream>
#include <iterator>

namespace tvr7::gui {

namespace {
constexpr std::uint32_t kEnglishUsLocaleId = 0x409;
}

std::uint32_t SystemLocaleId() {
    QLocale system = QLocale::system();
    // Both the language and the territory must match; Chinese in any other territory gets the
    // English identifier.
    bool chinesePrc = system.language() == QLocale::Chinese && system.territory() == QLocale::China;
    return chinesePrc ? 0x804 : kEnglishUsLocaleId;
}

std::optional<std::vector<std::uint8_t>> ReadDecTable(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes(kDecTableSize);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A short file fails as a whole: if fewer than kDecTableSize bytes are read, the result is
    // nullopt rather than a padded table. Bytes past that size are never read.
    if (file.gcount() != static_cast<std::streamsize>(bytes.size())) return std::nullopt;
    return bytes;
}

}  // namespace tvr7::gui
