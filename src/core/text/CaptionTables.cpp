/*
 * Builds the program's caption tables and looks captions up by window, control and list name.
 * FillCaptionTables joins the blocks defined here with those of EditorWindowCaptions,
 * ChannelWindowCaptions and DialogWindowCaptions, and ProgramCaptions builds the result once in a
 * function-local static. Every lookup is a linear search by name that takes the first match; one
 * that finds nothing, or a caption blank in a language, is added to a process-wide, mutex-guarded
 * set that TakeCaptionMisses hands out and empties. ToolTipText and WithoutAmpersands strip access
 * keys from menu captions.
 */
#include "core/text/CaptionTables.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <utility>

namespace tvr7::core {

namespace {

// Names are compared case-sensitively, so entries spelled with a capital M ("MnuCHCut",
// "MnuBatch") are found only under that exact spelling.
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

// The main window: every menu and menu item by object name, in menu order, and the tree's root
// and close button. Its title is made from the document (MainTitle).
WindowCaptions MainWindowCaptions() {
    std::vector<NamedCaption> controls = MainMenuCaptions();
    // The tree's root reads the same in both languages, so it passes the blank check.
    controls.push_back({"treeRoot", {"TVR-7", "TVR-7"}});
    controls.push_back({"closeTree", {"Close", "关闭"}});
    // The title is an empty pair; window() checks a title only when its English text is set, so
    // this block records no miss for it.
    return {"frmMain", {"", ""}, std::move(controls)};
}

// Texts of windows and commands that are not there yet in this build.
WindowCaptions PlaceholderCaptions() {
    return {"FrmPlaceholder",
            {"", ""},
            {
                {"notThere", {"This window is not available yet.", "此窗口尚未提供。"}},
                {"commandNotThere", {"This command is not available yet.", "此命令尚未提供。"}},
            }};
}

// Compare with Radio's window, and the messages of Verify After Write and Serial Trace, which
// have no window of their own.
WindowCaptions RadioToolCaptions() {
    return {"RadioTools",
            {"", ""},
            {
                {"compareTitle", {"Compare with Radio", "与对讲机比较"}},
                {"compareHeading",
                 {"Fields in which the radio differs from the document (document -> radio):",
                  "对讲机与文档不同的字段（文档 -> 对讲机）："}},
                {"compareSame",
                 {"The radio holds the same data as the document.", "对讲机中的数据与文档相同。"}},
                {"writeUnconfirmed",
                 {"Write failed: the radio does not hold what was written.",
                  "写入失败：对讲机中的数据与写入的数据不同。"}},
                // Follows the first lines of a long list of differing fields; %1 is the count
                // left out.
                {"moreFields", {"... and %1 more fields", "……另有 %1 个字段"}},
                {"writeNotVerified",
                 {"The write could not be verified: the radio was not read back.",
                  "无法校验写入：未能读回对讲机中的数据。"}},
                {"traceNotOpened", {"Cannot write the trace file:", "无法写入跟踪文件："}},
                {"traceFileType", {"Trace File", "跟踪文件"}},
                {"traceCutShort",
                 {"The trace file took no more bytes (is the disk full?); the serial trace is "
                  "off now. It ends early:",
                  "跟踪文件无法再写入（磁盘已满？），串口跟踪已关闭。文件不完整："}},
            }};
}

// The batch window: its texts come from the language file; the title stands in for the
// placeholder until that window is there.
WindowCaptions BatchCaptions() { return {"FrmCHBatch", {"Batch ChannelEdit", "批信道编辑"}, {}}; }

// The mutex guards the set against concurrent lookups; the set keeps each distinct miss once,
// however often it repeats, and in sorted order.
struct MissLog {
    std::mutex lock;
    std::set<std::string> misses;
};

// A function-local static is built on first use, so recording a miss never depends on the order in
// which statics are set up.
MissLog& Misses() {
    static MissLog log;
    return log;
}

void RecordMiss(std::string_view window, std::string_view name, std::string_view what) {
    MissLog& log = Misses();
    std::lock_guard<std::mutex> held(log.lock);
    // For window "frmMain", name "mnuFoo" and what " (missing)" the entry is "frmMain: mnuFoo
    // (missing)"; the suffix carries its own leading space.
    log.misses.insert(std::string(window) + ": " + std::string(name) + std::string(what));
}

// A null pointer and an empty string both count as blank.
bool IsBlank(const char* text) { return text == nullptr || *text == '\0'; }

void CheckShown(std::string_view window, std::string_view name, const Caption& caption) {
    // Either language blank is enough: a caption with English text and an empty Chinese text is
    // recorded too.
    if (IsBlank(caption.english) || IsBlank(caption.chinese)) RecordMiss(window, name, " (blank)");
}

Caption FindIn(const std::vector<NamedCaption>& captions, std::string_view window,
               std::string_view name) {
    // The first entry with the name wins, so a later duplicate in the same block is never found.
    auto found = std::find_if(captions.begin(), captions.end(),
                              [&](const NamedCaption& c) { return name == c.name; });
    if (found == captions.end()) {
        RecordMiss(window, name, " (missing)");
        // The empty pair lets the caller go on and show an empty text instead of failing.
        return Caption{"", ""};
    }
    // Entries marked blankAllowed skip the blank check but are still returned as they are.
    if (!found->blankAllowed) CheckShown(window, name, found->caption);
    return found->caption;
}

}  // namespace

Caption WindowCaptions::control(std::string_view name) const {
    return FindIn(controls, window, name);
}

const std::vector<Caption>& WindowCaptions::list(std::string_view name) const {
    // The static empty vector gives the caller a reference that stays valid after the call.
    static const std::vector<Caption> kNone;
    auto found = std::find_if(lists.begin(), lists.end(),
                              [&](const NamedList& l) { return name == l.name; });
    if (found == lists.end()) {
        RecordMiss(window, name, " (missing list)");
        return kNone;
    }
    // Every entry of the list is checked; since misses are kept in a set, several blank entries in
    // one list leave a single "window: name (blank)" record.
    for (const Caption& entry : found->entries) CheckShown(window, name, entry);
    return found->entries;
}

const WindowCaptions& CaptionTables::window(std::string_view name) const {
    // The static empty block keeps the returned reference valid; its own lookups then record
    // misses under window "".
    static const WindowCaptions kNone{"", {"", ""}, {}, {}};
    auto found = std::find_if(windows.begin(), windows.end(),
                              [&](const WindowCaptions& w) { return name == w.window; });
    if (found == windows.end()) {
        // Here the name goes in the window slot with an empty name, so an unknown "Foo" is
        // recorded as "Foo: (missing window)".
        RecordMiss(name, "", "(missing window)");
        return kNone;
    }
    // A title with English text but a blank Chinese text is recorded as "name: title (blank)".
    if (!IsBlank(found->title.english)) CheckShown(name, "title", found->title);
    return *found;
}

CaptionTables FillCaptionTables() {
    CaptionTables tables;
    // The blocks defined here come first; since window() takes the first match, a later block with
    // the same window name would never be found.
    tables.windows = {MainWindowCaptions(), PlaceholderCaptions(), RadioToolCaptions(),
                      BatchCaptions()};
    // The elements of an initializer list are const, so each vector of blocks is copied into
    // blocks before its entries are moved into the table.
    for (auto blocks : {EditorWindowCaptions(), ChannelWindowCaptions(), DialogWindowCaptions()}) {
        for (WindowCaptions& block : blocks) tables.windows.push_back(std::move(block));
    }
    return tables;
}

const CaptionTables& ProgramCaptions() {
    // A function-local static is initialised once, even with concurrent first calls; every later
    // call returns the same tables.
    static const CaptionTables tables = FillCaptionTables();
    return tables;
}

// One text per entry, in list order, so a stored value still indexes the result.
std::vector<std::string> CaptionTexts(const std::vector<Caption>& entries, UiLanguage language) {
    std::vector<std::string> texts;
    texts.reserve(entries.size());
    for (const Caption& entry : entries) texts.push_back(entry.in(language));
    return texts;
}

// With three entries and codes {0, 1, 5}, the result holds the texts of entries 0 and 1: a code
// that is negative or past the end adds nothing, and the order follows the codes.
std::vector<std::string> CaptionTexts(const std::vector<Caption>& entries, UiLanguage language,
                                      const std::vector<int>& codes) {
    std::vector<std::string> texts;
    for (int code : codes) {
        if (code >= 0 && code < static_cast<int>(entries.size())) {
            texts.push_back(entries[static_cast<size_t>(code)].in(language));
        }
    }
    return texts;
}

// The misses are copied out in sorted order and the set emptied under one lock, so no miss
// recorded meanwhile is lost or handed out twice.
std::vector<std::string> TakeCaptionMisses() {
    MissLog& log = Misses();
    std::lock_guard<std::mutex> held(log.lock);
    std::vector<std::string> misses(log.misses.begin(), log.misses.end());
    log.misses.clear();
    return misses;
}

// Each round searches again from the start, since erasing shifts the text.
std::string ToolTipText(std::string_view caption) {
    std::string text(caption);
    // "Paste(&V)" and "粘帖(&V)": the access key means nothing in a tool tip.
    for (std::size_t at = text.find("(&"); at != std::string::npos; at = text.find("(&")) {
        // For "Paste(&V)", "(&" lies at 5 and ")" at 8; 8 is not past 5 + 3, so the four bytes
        // "(&V)" go and "Paste" is left.
        std::size_t close = text.find(')', at);
        // A "(&" with no ")" or with more than one byte before it ends the loop; WithoutAmpersands
        // still drops its "&", so "Import (&Channels)" becomes "Import (Channels)".
        if (close == std::string::npos || close > at + 3) break;
        text.erase(at, close - at + 1);
    }
    return WithoutAmpersands(text);
}

std::string WithoutAmpersands(std::string_view caption) {
    std::string text(caption);
    // std::erase removes every "&", not only the first.
    std::erase(text, '&');
    return text;
}

}  // namespace tvr7::core
