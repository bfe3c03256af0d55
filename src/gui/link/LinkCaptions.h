/*
 * Declares the bilingual captions, English first and Chinese second, of the port settings,
 * progress and password dialogs, each a core::Caption constant chosen by the current language.
 */
#pragma once

#include "core/text/UiLanguage.h"

namespace tvr7::gui::linkcaption {

// The captions of the port, progress and password dialogs.
inline constexpr core::Caption kOk{"&OK", "确定(&O)"};
inline constexpr core::Caption kCancel{"&Cancel", "取消(&C)"};

inline constexpr core::Caption kComSetTitle{"Set COM", "串口设置"};
inline constexpr core::Caption kCommPort{"Comm Port", "串口"};

inline constexpr core::Caption kCompletionPercentage{"Completion percentage:", "完成进度:"};
inline constexpr core::Caption kWriteNotCancellable{"A write cannot be stopped half way.",
                                                    "写入开始后不能中途停止。"};

inline constexpr core::Caption kPassWordTitle{"Program PassWord", "编程密码"};
inline constexpr core::Caption kPassWord{"PassWord", "密码"};

}  // namespace tvr7::gui::linkcaption
