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

// The main window: every menu and menu item by object name, in menu order.
struct MainWindowCaptions {
    std::vector<NamedCaption> menus;
    Caption treeRoot{"TVR-7", "TVR-7"};
    Caption closeTree{"Close", "关闭"};

    // The caption of the named menu or item; an empty pair when the name is unknown.
    Caption menu(std::string_view name) const;
};

// Texts of windows that are not there yet in this build; each names the window it stands for.
struct PlaceholderCaptions {
    Caption notThere{"This window is not available yet.", "此窗口尚未提供。"};
    Caption commandNotThere{"This command is not available yet.", "此命令尚未提供。"};
};

// Compare with Radio's window, and the messages of Verify After Write and Serial Trace.
struct RadioToolCaptions {
    Caption compareTitle{"Compare with Radio", "与对讲机比较"};
    Caption compareHeading{
        "Fields in which the radio differs from the document (document -> radio):",
        "对讲机与文档不同的字段（文档 -> 对讲机）："};
    Caption compareSame{"The radio holds the same data as the document.",
                        "对讲机中的数据与文档相同。"};
    Caption writeUnconfirmed{"Write failed: the radio does not hold what was written.",
                             "写入失败：对讲机中的数据与写入的数据不同。"};
    // Follows the first lines of a long list of differing fields; %1 is the count left out.
    Caption moreFields{"... and %1 more fields", "……另有 %1 个字段"};
    Caption writeNotVerified{"The write could not be verified: the radio was not read back.",
                             "无法校验写入：未能读回对讲机中的数据。"};
    Caption traceNotOpened{"Cannot write the trace file:", "无法写入跟踪文件："};
    Caption traceFileType{"Trace File", "跟踪文件"};
    Caption traceCutShort{
        "The trace file took no more bytes (is the disk full?); the serial "
        "trace is off now. It ends early:",
        "跟踪文件无法再写入（磁盘已满？），串口跟踪已关闭。文件不完整："};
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
    MainWindowCaptions main;
    PlaceholderCaptions placeholder;
    RadioToolCaptions radioTools;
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
