#pragma once

// The caption tables: every text a window shows, in English and Chinese, in one style. A window
// takes its block by name (`window`), then its controls' captions by name (`control`) and its
// value lists by field (`list`); the buttons every window has come from `CommonCaptions`.

#include <string>
#include <string_view>
#include <vector>

#include "core/text/UiLanguage.h"

namespace tvr7::core {

// A caption that belongs to a control or menu item, addressed by the control's object name.
struct NamedCaption {
    const char* name;
    Caption caption;
    // The window shows this caption blank in one language on purpose.
    bool blankAllowed = false;
};

// Captions several windows share.
struct CommonCaptions {
    Caption close{"&Close", "关闭(&C)"};
    Caption help{"&Help", "帮助(&H)"};
    Caption ok{"&OK", "确定(&O)"};
    Caption cancel{"&Cancel", "取消(&C)"};
    Caption fileName{"File Name", "文件名"};
    Caption port{"COM", "通信口"};
    Caption yes{"&Yes", "是(&Y)"};
    Caption no{"&No", "否(&N)"};
    Caption retry{"&Retry", "重试(&R)"};
};

// The entries of a value list, indexed by the stored value.
struct NamedList {
    const char* name;
    std::vector<Caption> entries;
};

// The captions of one window of the system: its title, its controls by object name (or, where
// the window names none, by the English caption) and its value lists by field name. A block
// that is no window of its own (the channel fields' lists) has no title.
struct WindowCaptions {
    const char* window;  // the window's class name
    Caption title;
    std::vector<NamedCaption> controls;
    std::vector<NamedList> lists = {};

    // The named caption; an empty pair, recorded as missing, when the window has none.
    Caption control(std::string_view name) const;
    // The named list; empty, and recorded as missing, when the window has none of that name.
    const std::vector<Caption>& list(std::string_view name) const;
};

// Every caption table of the program, filled once at start-up and never changed afterwards.
struct CaptionTables {
    CommonCaptions common;
    std::vector<WindowCaptions> windows;

    // The captions of the named window; a window with no captions when the name is unknown.
    const WindowCaptions& window(std::string_view name) const;
};

CaptionTables FillCaptionTables();

// The tables as the program has them: filled at the first call, never changed afterwards. For
// those that are handed no tables: the channel field rules, the channel and link windows.
const CaptionTables& ProgramCaptions();

// The function editors, model information, test data and print list windows.
std::vector<WindowCaptions> EditorWindowCaptions();
// The channel grid, the channel edit window and the channel fields' value lists.
std::vector<WindowCaptions> ChannelWindowCaptions();
// The dialogs: language, About, port, progress, password and the CSV windows.
std::vector<WindowCaptions> DialogWindowCaptions();

// The entries' texts in the language, in list order; with codes, the entries at those codes
// (a code outside the list gives none).
std::vector<std::string> CaptionTexts(const std::vector<Caption>& entries, UiLanguage language);
std::vector<std::string> CaptionTexts(const std::vector<Caption>& entries, UiLanguage language,
                                      const std::vector<int>& codes);

// Every lookup since the last call that found no caption, or one blank in a language it must
// be shown in, as "window: name". The program shows such a caption empty; tests expect none.
std::vector<std::string> TakeCaptionMisses();

// A menu caption as a tool tip shows it: without its access key.
std::string ToolTipText(std::string_view caption);

// The caption with every "&" removed, as the tree shows menu captions.
std::string WithoutAmpersands(std::string_view caption);

}  // namespace tvr7::core
