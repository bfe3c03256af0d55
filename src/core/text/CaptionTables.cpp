#include "core/text/CaptionTables.h"

#include <algorithm>

namespace tvr7::core {

namespace {

std::vector<NamedCaption> MainMenuCaptions() {
    return {
        {"mnuFile", {"&File", "文件&F"}},
        {"mnuFileNew", {"&New", "新建(&N)"}},
        {"mnuFileOpen", {"&Open", "打开(&O)"}},
        {"mnuFileSave", {"&Save", "保存(&S)"}},
        {"mnuFileSaveAs", {"Save &As", "另存为(&A)"}},
        {"mnuFileImportCsv", {"&Import Channels (CSV)...", "导入信道 (CSV)(&I)..."}},
        {"mnuFileExportCsv", {"&Export Channels (CSV)...", "导出信道 (CSV)(&E)..."}},
        {"mnuFilePrint", {"&Print", "打印(&P)"}},
        {"mnuFileExit", {"E&xit", "退出(&X)"}},
        {"mnuModel", {"&Model", "机型(&M)"}},
        {"mnuModelInfo", {"&Model Information", "机型信息(&M)"}},
        {"mnuCHEdit", {"&Channel Edit", "信道编辑(&C)"}},
        {"MnuCHCut", {"Cut(&X)", "剪切(&X)"}},
        {"MnuCHCopy", {"Copy(&C)", "复制(&C)"}},
        {"MnuCHPaste", {"Paste(&V)", "粘帖(&V)"}},
        {"MnuCHDelete", {"Delete(&D)", "删除(&D)"}},
        {"mnuEdit", {"&Edit", "编辑(E)"}},
        {"mnuUndo", {"&Undo", "撤销(&U)"}},
        {"mnuRecentFiles", {"Recent &Files", "最近的文件(&F)"}},
        {"mnuRedo", {"&Redo", "重做(&R)"}},
        {"mnuChannelInfo", {"&Channel Information", "信道信息(&C)"}},
        {"mnuOptFeature", {"&Function Setup", "功能设定(&O)"}},
        {"mnuKeyAssignm", {"&Key Setting", "键设置(&K)"}},
        {"mnuScanInfo", {"&Scan Information", "扫描信息(&S)"}},
        {"mnuDTMF", {"&DTMF", "DTMF(双音多频)(&D)"}},
        {"mnuEmbeddedMsg", {"Embedded &Message", "嵌入信息(&M)"}},
        {"mnuEMG", {"&Local Message", "本机信息(&L)"}},
        {"mnuTestData", {"Test Data &Information", "测试数据(&I)"}},
        {"MnuBatch", {"&Batch ChannelEdit", "批信道编辑(&B)"}},
        {"mnuProgram", {"&Program", "编程(&P)"}},
        {"mnuReadFromRadio", {"&Read from Radio", "从对讲机读取数据(&R)"}},
        {"mnuWriteToRadio", {"&Write to Radio", "向对讲机写入数据(&W)"}},
        {"mnuCompareWithRadio", {"&Compare with Radio", "与对讲机比较(&C)"}},
        {"MnuProPassWord", {"&PassWord", "密码(&P)"}},
        {"mnuSet", {"&Setting", "设置(&S)"}},
        {"mnuComm", {"Set &COM", "串口设置(&C)"}},
        {"mnuLanguage", {"Set &Language", "语言设置(&L)"}},
        {"mnuVerifyAfterWrite", {"&Verify After Write", "写入后校验(&V)"}},
        {"mnuSerialTrace", {"Serial &Trace", "串口跟踪(&T)"}},
        {"mnuView", {"&View", "视图(&V)"}},
        {"mnuTreeView", {"Tree &View", "树视图(&V)"}},
        {"mnuViewToolbar", {"&Toolbar", "工具栏(&T)"}},
        {"mnuViewStatusBar", {"&Status Bar", "状态栏(&S)"}},
        {"mnuWindow", {"&Window", "窗口(&W)"}},
        {"mnuWindowCascade", {"&Cascade", "层叠(&C)"}},
        {"mnuCloseAll", {"Close All &Windows", "关闭所有窗口(&W)"}},
        {"mnuHelp", {"&Help", "帮助(&H)"}},
        {"mnuHelpAbout", {"&About TVR_7", "关于 TVR_7(&A)"}},
    };
}

// The batch window: its texts come from the language file; the title stands in for the
// placeholder until that window is there.
std::vector<WindowCaptions> OtherWindowCaptions() {
    return {
        {"FrmCHBatch", {"Batch ChannelEdit", "批信道编辑"}, {}},
        {"FrmCsvImport",
         {"Import Channels (CSV)", "导入信道 (CSV)"},
         {
             {"lblReplace",
              {"The rows taken replace all channels of the document; Undo brings them back.",
               "导入的行将替换文档中的全部信道；可用“撤销”恢复。"}},
             {"chkRenumber",
              {"&Renumber rows 1..16 in file order", "按文件中的顺序将行重新编号为 1..16(&R)"}},
         }},
        {"FrmCsvReport", {"Channel Import Report", "信道导入报告"}, {}},
        // The channel CSV commands' file filter and messages; %1 is the file's name.
        {"ChannelCsvCommands",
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
              {"\"%1\" belongs to the open document. Choose another name for the channel list.",
               "“%1”属于当前打开的文档。请为信道列表另选一个文件名。"}},
             {"CannotWrite",
              {"\"%1\" cannot be written. Check that the folder is writable and the disk is not "
               "full; nothing was changed.",
               "无法写入“%1”。请检查文件夹是否可写、磁盘是否已满；未做任何更改。"}},
         }},
    };
}

Caption FindIn(const std::vector<NamedCaption>& captions, std::string_view name) {
    auto found = std::find_if(captions.begin(), captions.end(),
                              [&](const NamedCaption& c) { return name == c.name; });
    return found == captions.end() ? Caption{"", ""} : found->caption;
}

}  // namespace

Caption MainWindowCaptions::menu(std::string_view name) const { return FindIn(menus, name); }

Caption WindowCaptions::control(std::string_view name) const { return FindIn(controls, name); }

const std::vector<Caption>& WindowCaptions::list(std::string_view name) const {
    static const std::vector<Caption> kNone;
    auto found = std::find_if(lists.begin(), lists.end(),
                              [&](const NamedList& l) { return name == l.name; });
    return found == lists.end() ? kNone : found->entries;
}

const WindowCaptions& CaptionTables::window(std::string_view name) const {
    static const WindowCaptions kNone{"", {"", ""}, {}, {}};
    auto found = std::find_if(windows.begin(), windows.end(),
                              [&](const WindowCaptions& w) { return name == w.window; });
    return found == windows.end() ? kNone : *found;
}

CaptionTables FillCaptionTables() {
    CaptionTables tables;
    tables.main.menus = MainMenuCaptions();
    tables.windows = OtherWindowCaptions();
    for (WindowCaptions& editor : EditorWindowCaptions()) tables.windows.push_back(editor);
    return tables;
}

std::string ToolTipText(std::string_view caption) {
    std::string text(caption);
    // "Paste(&V)" and "粘帖(&V)": the access key means nothing in a tool tip.
    for (std::size_t at = text.find("(&"); at != std::string::npos; at = text.find("(&")) {
        std::size_t close = text.find(')', at);
        if (close == std::string::npos || close > at + 3) break;
        text.erase(at, close - at + 1);
    }
    return WithoutAmpersands(text);
}

std::string WithoutAmpersands(std::string_view caption) {
    std::string text(caption);
    std::erase(text, '&');
    return text;
}

}  // namespace tvr7::core
