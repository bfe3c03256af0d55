#pragma once

#include "core/text/UiLanguage.h"

namespace tvr7::core::linktext {

// Texts only the radio link shows; the shared ones are in the message table.
inline constexpr Caption kRadioKilled{"Radio is killed,can't be written!",
                                      "对讲机被遥毙，不能写入！"};
inline constexpr Caption kRadioStunned{"Radio is fainted,can't be written!",
                                       "对讲机被遥晕，不能写入！"};
inline constexpr Caption kPasswordFailure{"PassWord Failure!", "PassWord Failure!"};
inline constexpr Caption kReadProgress{"Read data from radio", "从对讲机读取数据"};
inline constexpr Caption kWriteProgress{"Write data to radio", "向对讲机写入数据"};
inline constexpr const char* kPcIs = "PC is ";
inline constexpr const char* kRadioIs = "Radio is ";

}  // namespace tvr7::core::linktext
