// Captions of the dialogs: the language window, About, the port, progress and password dialogs
// of the radio link and the channel CSV windows.
#include "core/text/CaptionTables.h"

namespace tvr7::core {

namespace {

// Each table holds the window name, the title pair, control captions by key and, here, named
// lists. UiLanguage has English = 1 and Chinese = 2, so list entries 0 and 1 line up with the two
// languages.
WindowCaptions LanguageWindowCaptions() {
    return {"FrmSetLanguage",
            {"Set Language", "语言设置"},
            {{"Label1", {"Language Select", "语言选择"}}},
            {
                // The names of English and Chinese, by language code less one.
                {"languages", {{"English", "英语"}, {"Chinese", "中文"}}},
            }};
}

// The About table has no list part and stops after its controls. Both Version texts end in a
// space.
WindowCaptions AboutCaptions() {
    return {"FrmAbout",
            {"About TVR_7", "关于 TVR_7"},
            {
                {"Version", {"Version ", "版本 "}},
                {"lblDescription",
                 {"Programming software for TVR_7 two-way radios", "TVR_7 对讲机编程软件"}},
            }};
}

// The port dialog has a title and a single label, and no lists.
WindowCaptions PortCaptions() {
    return {"FrmComSet", {"Set COM", "串口设置"}, {{"Label1", {"Comm Port", "串口"}}}};
}

// The progress window takes its title from the operation it shows.
WindowCaptions ProgressCaptions() {
    return {"FrmProgress",
            {"", ""},
            {
                {"Label1", {"Completion percentage:", "完成进度:"}},
                {"Label3", {"A write cannot be stopped half way.", "写入开始后不能中途停止。"}},
            }};
}

WindowCaptions PassWordCaptions() {
    return {"FrmPassWord", {"Program PassWord", "编程密码"}, {{"Label1", {"PassWord", "密码"}}}};
}

// The ampersand marks the check box's access key. The Chinese text keeps the same key as "(&R)"
// after its words.
WindowCaptions CsvImportCaptions() {
    return {"FrmCsvImport",
            {"Import Channels (CSV)", "导入信道 (CSV)"},
            {
                {"lblReplace",
                 {"The rows taken replace all channels of the document; Undo brings them back.",
                  "导入的行将替换文档中的全部信道；可用“撤销”恢复。"}},
                {"chkRenumber",
                 {"&Renumber rows 1..16 in file order", "按文件中的顺序将行重新编号为 1..16(&R)"}},
            }};
}

// Title only: the control list is empty.
WindowCaptions CsvReportCaptions() {
    return {"FrmCsvReport", {"Channel Import Report", "信道导入报告"}, {}};
}

// The channel CSV commands' file filter and messages; %1 is the file's name.
WindowCaptions CsvCommandCaptions() {
    // Every message here holds %1 exactly once, in straight quotes in English and in Chinese
    // quotation marks in the Chinese text. Filter is the one entry without a placeholder.
    return {"ChannelCsvCommands",
            {"Channels (CSV)", "信道 (CSV)"},
            {
                {"Filter", {"CSV files (*.csv)", "CSV 文件 (*.csv)"}},
                {"CannotRead", {"\"%1\" cannot be read.", "无法读取“%1”。"}},
                {"NotText",
                 {"\"%1\" is not a CSV text file. Save it from the spreadsheet as CSV (UTF-8).",
                  "“%1”不是 CSV 文本文件。请在电子表格程序中将其另存为 CSV (UTF-8)。"}},
                {"TooLarge",
                 {"\"%1\" is larger than 1 MB and is no channel list.",
                  "“%1”超过 1 MB，不是信道列表。"}},
                {"OwnFile",
                 {"\"%1\" belongs to the open document. Choose another name for the channel "
                  "list.",
                  "“%1”属于当前打开的文档。请为信道列表另选一个文件名。"}},
                {"CannotWrite",
                 {"\"%1\" cannot be written. Check that the folder is writable and the disk is "
                  "not full; nothing was changed.",
                  "无法写入“%1”。请检查文件夹是否可写、磁盘是否已满；未做任何更改。"}},
            }};
}

}  // namespace

// Builds all eight dialog tables anew on each call. They are returned in this fixed order:
// language, About, port, progress, password, then the three CSV tables.
std::vector<WindowCaptions> DialogWindowCaptions() {
    return {LanguageWindowCaptions(), AboutCaptions(),     PortCaptions(),
            ProgressCaptions(),       PassWordCaptions(),  CsvImportCaptions(),
            CsvReportCaptions(),      CsvCommandCaptions()};
}

}  // namespace tvr7::core
