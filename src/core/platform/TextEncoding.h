#pragma once

#include <string>
#include <string_view>

#include "core/text/UiLanguage.h"

namespace tvr7::core {

// The single-byte and double-byte code pages that the radio's files and language files use.
enum class CodePage { Western1252, Gbk936 };

// The code page of the interface language: GBK for Chinese, Windows-1252 otherwise.
CodePage CodePageOf(UiLanguage language);

// Bytes of the code page as UTF-8; a byte sequence the code page does not know is dropped.
std::string ToUtf8(std::string_view bytes, CodePage codePage);

// UTF-8 as bytes of the code page; a character the code page lacks becomes "?".
std::string FromUtf8(std::string_view utf8, CodePage codePage);

}  // namespace tvr7::core
