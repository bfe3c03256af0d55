#include "core/platform/TextEncoding.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace tvr7::core {

namespace {

const char* IconvName(CodePage codePage) { return codePage == CodePage::Gbk936 ? "GBK" : "CP1252"; }

// Converts what it can; `replacement` stands for an input sequence that cannot be converted
// (empty: drop it). The input is never trusted to be well formed.
std::string Convert(std::string_view input, const char* from, const char* to,
                    std::string_view replacement) {
    const bool fromUtf8 = std::string_view(from) == "UTF-8";
    iconv_t cd = ::iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(input);
    std::string output;
    std::vector<char> buffer(4 * input.size() + 16);
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    while (inLeft > 0) {
        char* out = buffer.data();
        std::size_t outLeft = buffer.size();
        std::size_t result = ::iconv(cd, &in, &inLeft, &out, &outLeft);
        output.append(buffer.data(), buffer.size() - outLeft);
        if (result != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL (a cut multi-byte sequence): skip one input byte.
        output.append(replacement);
        do {
            ++in;
            --inLeft;
        } while (fromUtf8 && inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
    }
    ::iconv_close(cd);
    return output;
}

}  // namespace

CodePage CodePageOf(UiLanguage language) {
    return language == UiLanguage::Chinese ? CodePage::Gbk936 : CodePage::Western1252;
}

std::string ToUtf8(std::string_view bytes, CodePage codePage) {
    return Convert(bytes, IconvName(codePage), "UTF-8", "");
}

std::string FromUtf8(std::string_view utf8, CodePage codePage) {
    return Convert(utf8, "UTF-8", IconvName(codePage), "?");
}

}  // namespace tvr7::core
