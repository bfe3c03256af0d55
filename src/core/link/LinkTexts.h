#pragma once

#include "core/text/UiLanguage.h"

namespace tvr7::core::linktext {

// Captions only the radio link shows; its messages are in the message table.
inline constexpr Caption kReadProgress{"Read data from radio", "从对讲机读取数据"};
inline constexpr Caption kWriteProgress{"Write data to radio", "向对讲机写入数据"};
inline constexpr const char* kPcIs = "PC is ";
inline constexpr const char* kRadioIs = "Radio is ";

}  // namespace tvr7::core::linktext
