/*
 * Draws the document's report with a QPainter on a paged device, taking its texts from each
 * section's editor window loaded hidden. Print opens the painter, runs the selected section
 * printers inside a Restore guard that puts the document and the channel edit state back
 * afterwards, and then ends the painter. The page routines share one cursor: y_ moves down by line
 * heights of the current font, StartPage opens a page lazily, and PageBreak only marks the break,
 * so newPage is called only when something is drawn after it and no blank page trails the job.
 * Control finds controls by object name and throws when one is absent, which ends the job as a
 * failure.
 */
#include "gui/print/PrintReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTableWidget>
#include <algorithm>

#include "core/model/Document.h"
#include "core/model/Frequency.h"
#include "core/model/RecordOperations.h"
#include "gui/common/Captions.h"
#include "gui/common/MainTitle.h"
#include "gui/common/ListItems.h"
#include "gui/editors/channels/ChannelEditState.h"
#include "gui/editors/channels/FrmCHInfoEdit.h"
#include "gui/editors/functions/FrmDTMF.h"
#include "gui/editors/functions/FrmEMG.h"
#include "gui/editors/functions/FrmEmbMsg.h"
#include "gui/editors/functions/FrmKeyAssignm.h"
#include "gui/editors/functions/FrmOptFeatures.h"
#include "gui/editors/functions/FrmScanInfo.h"

namespace tvr7::gui {

namespace {

// The captions of the report's own texts are looked up under this window name.
constexpr const char* kCaptionWindow = "FrmPrintList";
constexpr int kTitlePointSize = 25;
constexpr int kPointSize = 10;
constexpr int kChannelsPerPage = 8;
constexpr int kLinesPerChannel = 9;  // heading, seven lines of pairs, scan add
// The footer line sits at 97 % of the page height, and the channel scaling keeps one line free
// above it.
constexpr double kFooterPercent = 97;

// Removes mnemonic markers: a doubled "&&" is parked on a \x01 placeholder, single '&' are
// dropped, then the placeholder turns back into one '&'. For example, "Save && &Exit" becomes
// "Save \x01 &Exit", then "Save \x01 Exit", then "Save & Exit".
QString WithoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// findChild searches the whole child tree by object name; the runtime_error is caught in Print and
// makes the job fail.
template <class T = QWidget>
T& Control(QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (!found) throw std::runtime_error("no control " + name.toStdString());
    return *found;
}

// The label that names the control: the one whose buddy it is, else the one left of it in
// its grid.
QString LabelOf(QWidget& window, QWidget& control) {
    // A label whose buddy is the control wins over any layout neighbour.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() == &control) return WithoutMnemonic(label->text());
    }
    for (QGridLayout* grid : window.findChildren<QGridLayout*>()) {
        int index = grid->indexOf(&control);
        if (index < 0) continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // Only the cell directly left of the control's top-left cell is checked; when neither
        // search finds a label, the result is an empty string.
        QLayoutItem* left = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
        if (auto* label = left ? qobject_cast<QLabel*>(left->widget()) : nullptr) {
            return WithoutMnemonic(label->text());
        }
    }
    return {};
}

// What a list shows: its selection, or the grey text it shows for a value outside the list.
QString ShownText(const QComboBox& list) {
    // An editable list shows its typed text; a fixed list with no current index (-1) shows its
    // placeholder instead.
    if (list.isEditable() || list.currentIndex() >= 0) return list.currentText();
    return list.placeholderText();
}

}  // namespace

// Puts back what loading the windows hidden changed beside the pages.
struct PrintReport::Restore {
    // Members are initialised in declaration order, so listener_ captures userEvents before the
    // body clears it; quiet_ is held for the guard's whole lifetime.
    Restore(core::Document& document, ChannelEditState& state)
        : document_(document),
          state_(state),
          record_(document.WorkingRecord),
          flags_(document.workingFlags),
          views_(document.views),
          savedState_(state),
          listener_(document.userEvents),
          quiet_(document) {
        // The windows' own loading is no edit of the user's.
        document.userEvents = nullptr;
    }
    // Runs even while an exception leaves Print's try block, so the document's record, flags,
    // views, listener and the edit state are put back on failure too.
    ~Restore() {
        document_.WorkingRecord = record_;
        document_.workingFlags = flags_;
        document_.views = views_;
        document_.userEvents = listener_;
        state_ = savedState_;
    }
    // Copying is deleted because a copy would restore the saved values a second time.
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

    core::Document& document_;
    ChannelEditState& state_;
    core::RadioData record_;
    core::RadioFlags flags_;
    core::DocumentViews views_;
    ChannelEditState savedState_;
    core::UserEventListener* listener_;
    core::MessageSuppression quiet_;
};

PrintReport::PrintReport(core::Document& document, const CaptionTables& captions,
                         ChannelEditState& state)
    : document_(document), captions_(captions), state_(state) {}

PrintReport::~PrintReport() = default;

QString PrintReport::Caption(const char* name) const {
    return Q(captions_.window(kCaptionWindow).control(name).in(document_.language()));
}

QString PrintReport::OffOn(bool on) const { return Caption(on ? "On" : "Off"); }

// Print starts here.
bool PrintReport::Print(QPagedPaintDevice& device, const PrintSelection& selection) {
    device_ = &device;
    painter_ = std::make_unique<QPainter>();
    // When the device refuses the painter, nothing is drawn and the painter is dropped before
    // returning false.
    if (!painter_->begin(&device)) {
        painter_.reset();
        return false;
    }
    width_ = device.width();
    height_ = device.height();
    // The page count and break flags are reset so that a second Print on the same report starts
    // again at page 1 with no pending newPage.
    page_ = 0;
    pageOpen_ = false;
    breakPending_ = false;
    font_ = QFont();
    SetFont(kPointSize, false);
    bool completed = true;
    try {
        // Created inside the try block so its destructor restores the document before the catch
        // handler runs.
        Restore restore(document_, state_);
        using enum PrintSection;
        // The sections always print in this order, whatever order the selection holds them in.
        if (Selected(selection, Channels)) PrintChannels();
        if (Selected(selection, FunctionSetup)) PrintFunctionSetup();
        if (Selected(selection, Keys)) PrintKeys();
        if (Selected(selection, Scan)) PrintScan();
        if (Selected(selection, DTMF)) PrintDTMF();
        if (Selected(selection, EmbeddedMessage)) PrintEmbeddedMessage();
        if (Selected(selection, LocalMessage)) PrintLocalMessage();
    } catch (const std::exception&) {
        // Pages already drawn stay; the job ends as a failure.
        completed = false;
    }
    // The painter is ended even after an exception so the pages already drawn reach the device.
    bool ended = painter_->end();
    painter_.reset();
    device_ = nullptr;
    // Reset here as well, because an exception thrown in the middle of a channel page would
    // otherwise leave the shrunken scale for the next job.
    lineScale_ = 1.0;
    return completed && ended;
}

// ---- page routines ----

void PrintReport::SetFont(int pointSize, bool bold) {
    // The size is scaled by lineScale_; a scale of 0.5 turns 10 points into 5.
    font_.setPointSizeF(pointSize * lineScale_);
    font_.setBold(bold);
    painter_->setFont(font_);
}

void PrintReport::StartPage() {
    // Opening is a no-op on an open page, so every drawing routine may call it first.
    if (pageOpen_) return;
    // The device starts a new sheet only for pages after a PageBreak; the first page uses the
    // sheet the painter began on.
    if (breakPending_) device_->newPage();
    breakPending_ = false;
    pageOpen_ = true;
    ++page_;
    y_ = 0;
}

void PrintReport::NewLine(int count) {
    StartPage();
    // Line height comes from the current font, so lines after a SetFont to a larger size move
    // further down.
    y_ += count * painter_->fontMetrics().height();
}

void PrintReport::Put(double xPercent, const QString& text) {
    StartPage();
    // x is a percentage of the page width; text past the right edge is cut with an ellipsis, and
    // the width floor of 1 keeps elidedText's width positive when x lies at or past the edge.
    double x = width_ * xPercent / 100;
    QFontMetricsF metrics(painter_->font(), device_);
    QString shown = metrics.elidedText(text, Qt::ElideRight, std::max(width_ - x, 1.0));
    // y_ marks the top of the line, so the baseline is placed one ascent below it.
    painter_->drawText(QPointF(x, y_ + metrics.ascent()), shown);
}

void PrintReport::PutLine(double xPercent, const QString& text) {
    Put(xPercent, text);
    NewLine();
}

void PrintReport::Pair(double a, const QString& label, double b, const QString& value) {
    Put(a, label);
    QFontMetricsF metrics(painter_->font(), device_);
    // The label's end includes two spaces. With a width of 1000, a = 10 and a label plus spaces
    // 250 wide, labelEnd is 350, beyond b = 30 (300), so the value goes to 35 %.
    double labelEnd = width_ * a / 100 + metrics.horizontalAdvance(label + QStringLiteral("  "));
    double valueAt = std::max(width_ * b / 100, labelEnd);
    Put(valueAt * 100 / width_, value);
}

void PrintReport::PrintPageHeader() {
    StartPage();
    // The header always starts 2 % down the page, wherever the cursor was.
    y_ = height_ * 2 / 100;
    SetFont(kTitlePointSize, true);
    QString title = Caption("TVR_7 Radio Programming Information");
    double titleWidth = QFontMetricsF(painter_->font(), device_).horizontalAdvance(title);
    // Centres the title; a title wider than the page starts at the left edge.
    PutLine(std::max(0.0, (width_ - titleWidth) / 2) * 100 / width_, title);
    NewLine();
    SetFont(kPointSize, true);
    QLocale locale = QLocale::system();
    QDateTime now = QDateTime::currentDateTime();
    // The print date and time, in the system locale's short formats, at 75 % of the width.
    PutLine(75, locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("    ") +
                    locale.toString(now.time(), QLocale::ShortFormat));
    Pair(8, Caption("Model"), 25, Q(ModelDisplayName(document_.modelCode)));
    NewLine();
    Pair(8, Caption("Frequency"), 25, Q(document_.band.label));
    NewLine();
    Pair(8, Caption("File Name"), 25, Q(document_.fileName));
    NewLine(2);
    SetFont(kPointSize, false);
}

void PrintReport::PrintPageFooter() {
    StartPage();
    QString text = QStringLiteral("- %1 -").arg(page_);
    QFontMetricsF metrics(painter_->font(), device_);
    // Centred at 97 % of the page height without moving y_, so it can follow any content.
    double x = (width_ - metrics.horizontalAdvance(text)) / 2;
    painter_->drawText(QPointF(x, height_ * kFooterPercent / 100 + metrics.ascent()), text);
}

void PrintReport::PageBreak() {
    pageOpen_ = false;
    breakPending_ = true;
}

void PrintReport::SectionTitle(const QString& caption) {
    PrintPageHeader();
    PutLine(5, caption);
    NewLine(2);
}

// ---- sections ----

void PrintReport::PrintChannels() {
    const core::RadioData& record = document_.WorkingRecord;
    std::vector<int> numbers;
    // The count is clamped into 0..kMaxChannels before indexing channels.
    int used = std::clamp<int>(record.channelCount, 0, core::kMaxChannels);
    for (int slot = 0; slot < used; ++slot) {
        numbers.push_back(record.channels[static_cast<size_t>(slot)].channelNumber);
    }
    // Channels print in channel-number order, not in the order of their storage slots.
    std::sort(numbers.begin(), numbers.end());
    // With no channels, the section is one page holding only the header and the footer.
    if (numbers.empty()) {
        PrintPageHeader();
        NewLine();
        PrintPageFooter();
        PageBreak();
        return;
    }
    // One hidden detail window is reused for every channel; PrintChannel points it at each channel
    // in turn.
    FrmCHInfoEdit detail(document_, state_);
    const QString title = WithoutMnemonic(detail.windowTitle());
    for (size_t first = 0; first < numbers.size(); first += kChannelsPerPage) {
        PrintPageHeader();
        PutLine(5, title);
        NewLine(2);
        // Eight channels take more lines than a page may hold at the report's size.
        double lineHeight = painter_->fontMetrics().height();
        // The space is what remains between the cursor and one line above the footer. With a
        // height of 1000, a line height of 20 and y_ at 300, available is 970 − 20 − 300 = 650,
        // needed is 8 × 9 × 20 = 1440, and the scale is about 0.45, giving 4.5-point channel text.
        // A page with fewer than eight channels is scaled as if it held eight, and min keeps text
        // from growing past normal size.
        double available = height_ * kFooterPercent / 100 - lineHeight - y_;
        double needed = kChannelsPerPage * kLinesPerChannel * lineHeight;
        lineScale_ = std::min(1.0, available / needed);
        SetFont(kPointSize, false);
        size_t last = std::min(numbers.size(), first + kChannelsPerPage);
        for (size_t i = first; i < last; ++i) PrintChannel(detail, numbers[i]);
        // Back to full size before the footer, so the footer and any following page print at
        // normal size.
        lineScale_ = 1.0;
        SetFont(kPointSize, false);
        PrintPageFooter();
        PageBreak();
    }
}

void PrintReport::PrintChannel(FrmCHInfoEdit& detail, int channelNumber) {
    int group = core::GroupOfChannel(channelNumber);
    int position = core::PositionOfChannel(channelNumber);
    // The shared edit state is pointed at this channel before the detail window is refilled;
    // Restore puts it back when the report ends.
    state_.currentGroup = group;
    state_.editRow = position;
    detail.SetGridEditData(true);

    PutLine(5, QStringLiteral("%1 %2  %3 %4")
                   .arg(Caption("Group"))
                   .arg(group)
                   .arg(Caption("Channel"))
                   .arg(position));
    auto list = [&](int index) -> QComboBox& {
        return Control<QComboBox>(detail, QStringLiteral("Combo2_%1").arg(index));
    };
    auto listPair = [&](double a, double b, int index) {
        QComboBox& box = list(index);
        Pair(a, LabelOf(detail, box), b, ShownText(box));
    };
    auto check = [&](int index) -> QCheckBox& {
        return Control<QCheckBox>(detail, QStringLiteral("Check1_%1").arg(index));
    };
    // When the channel's slot cannot be found, both frequency values print empty.
    std::optional<int> slot = core::FindChannel(document_.WorkingRecord, group, position);
    const core::ChannelRecord* channel =
        slot ? &document_.WorkingRecord.channels[static_cast<size_t>(*slot)] : nullptr;
    auto frequency = [&](bool rx) {
        if (!channel) return QString();
        const auto& stored = rx ? channel->rxFrequency : channel->txFrequency;
        return Q(core::StoredToDisplay(document_, stored.fieldText()));
    };
    Pair(10, LabelOf(detail, Control(detail, "Text1")), 30, frequency(true));
    Pair(55, LabelOf(detail, Control(detail, "Text2")), 75, frequency(false));
    NewLine();
    // Pairs of Combo2_ indices for the left and right columns; for example, {2, 9} puts Combo2_2
    // at 10 % and Combo2_9 at 55 %. Together with the heading, the frequency line and the two
    // check lines, a channel takes nine lines, the count kLinesPerChannel assumes.
    const std::array<std::pair<int, int>, 5> rows{{{0, 1}, {4, 5}, {6, 7}, {2, 9}, {10, 11}}};
    for (auto [left, right] : rows) {
        listPair(10, 30, left);
        listPair(55, 75, right);
        NewLine();
    }
    Pair(10, WithoutMnemonic(check(1).text()), 30, OffOn(check(1).isChecked()));
    Pair(55, WithoutMnemonic(check(2).text()), 75, OffOn(check(2).isChecked()));
    NewLine();
    Pair(10, WithoutMnemonic(check(0).text()), 30, OffOn(check(0).isChecked()));
    NewLine();
}

void PrintReport::PrintFunctionSetup() {
    // Constructing the window fills its controls from the document; the names below are the
    // controls' object names.
    FrmOptFeatures window(document_, captions_);
    SectionTitle(WithoutMnemonic(window.windowTitle()));
    auto list = [&](double a, double b, const char* field) {
        auto& box = Control<QComboBox>(window, field);
        Pair(a, LabelOf(window, box), b, ShownText(box));
    };
    auto check = [&](double a, double b, const char* name) {
        auto& box = Control<QCheckBox>(window, name);
        Pair(a, WithoutMnemonic(box.text()), b, OffOn(box.isChecked()));
    };
    // Three lines, each with two lists side by side.
    const std::array<std::pair<const char*, const char*>, 3> listLines{{
        {"timeOutTimer", "totWarningTime"},
        {"squelchLevel", "voicePrompt"},
        {"callResponse", "micNoiseReduction"},
    }};
    for (auto [left, right] : listLines) {
        list(10, 35, left);
        list(55, 75, right);
        NewLine();
    }
    list(10, 35, "batterySave");
    NewLine();
    for (const char* name : {"alertLocked", "bandExtension", "resetAllowed"}) {
        check(10, 35, name);
        NewLine();
    }
    // These lists each take a line of their own, with the value at 55 %, or further right when the
    // label is longer.
    for (const char* field : {"tailEliminationType", "noSignallingTailElimination"}) {
        list(10, 55, field);
        NewLine();
    }
    check(10, 35, "voxEnabled");
    NewLine();
    list(10, 35, "voxLevel");
    list(55, 75, "voxDelay");
    NewLine();
    check(10, 35, "voxCancelOperation");
    check(55, 75, "voxProceedTone");
    NewLine();
    PrintPageFooter();
    PageBreak();
}

void PrintReport::PrintKeys() {
    FrmKeyAssignm window(document_, captions_);
    SectionTitle(WithoutMnemonic(window.windowTitle()));
    // The four key lists, Combo1_0 to Combo1_3, one per line.
    for (int key = 0; key < 4; ++key) {
        auto& box = Control<QComboBox>(window, QStringLiteral("Combo1_%1").arg(key));
        Pair(10, LabelOf(window, box), 35, ShownText(box));
        NewLine();
    }
    PrintPageFooter();
    PageBreak();
}

void PrintReport::PrintScan() {
    FrmScanInfo window(document_, captions_);
    SectionTitle(WithoutMnemonic(window.windowTitle()));
    // A fixed set of lists first, then one Combo2_ list per group, each on its own line.
    QStringList names{"Combo1", "Combo3_0", "Combo3_1", "Combo4", "Combo3_2", "Combo3_3"};
    for (int group = 0; group < core::kGroupCount; ++group) {
        names << QStringLiteral("Combo2_%1").arg(group);
    }
    for (const QString& name : names) {
        auto& box = Control<QComboBox>(window, name);
        Pair(10, LabelOf(window, box), 35, ShownText(box));
        NewLine();
    }
    PrintPageFooter();
    PageBreak();
}

void PrintReport::PrintDTMF() {
    FrmDTMF window(document_, captions_);
    SectionTitle(WithoutMnemonic(window.windowTitle()));
    // The Combo1_ lists named by these FrmDTMF indices, printed in this order.
    for (int index : {FrmDTMF::kSpeed, FrmDTMF::kFirstDigitDelay, FrmDTMF::kDCode,
                      FrmDTMF::kStarHashTone, FrmDTMF::kFirstDigitTime}) {
        auto& box = Control<QComboBox>(window, QStringLiteral("Combo1_%1").arg(index));
        Pair(10, LabelOf(window, box), 35, ShownText(box));
        NewLine();
    }
    // The call code's label comes from the report's own captions, not from the window.
    Pair(10, Caption("Call Code"), 35, Control<QLineEdit>(window, "Text4").text());
    NewLine();
    auto& sideTone = Control<QCheckBox>(window, "Check1_0");
    Pair(10, WithoutMnemonic(sideTone.text()), 35, OffOn(sideTone.isChecked()));
    NewLine();
    for (const char* name : {"Text1_0", "Text1_1"}) {
        auto& box = Control<QLineEdit>(window, name);
        Pair(10, LabelOf(window, box), 35, box.text());
        NewLine();
    }
    PrintPageFooter();
    PageBreak();

    // The autodial memory has a page of its own, without the page header.
    auto& grid = Control<QTableWidget>(window, "Grid");
    // Opens the next page, since the previous PageBreak is pending, and starts 2 % down with no
    // header.
    StartPage();
    y_ = height_ * 2 / 100;
    for (int row = 0; row < grid.rowCount(); ++row) {
        QTableWidgetItem* number = grid.item(row, 0);
        QTableWidgetItem* code = grid.item(row, 1);
        // A grid cell without an item prints as an empty string.
        Pair(10, number ? number->text() : QString(), 35, code ? code->text() : QString());
        NewLine();
    }
    PrintPageFooter();
    PageBreak();
}

void PrintReport::PrintEmbeddedMessage() {
    // The section carries the local message window's caption, which is the same text.
    QString title = WithoutMnemonic(FrmEMG(document_, captions_).windowTitle());
    // The two message boxes print as plain lines at 5 %.
    FrmEmbMsg window(document_, captions_);
    SectionTitle(title);
    for (const char* name : {"Text1", "Text2"}) {
        PutLine(5, Control<QLineEdit>(window, name).text());
    }
    PrintPageFooter();
    PageBreak();
}

void PrintReport::PrintLocalMessage() {
    FrmEMG window(document_, captions_);
    SectionTitle(WithoutMnemonic(window.windowTitle()));
    for (const FrmEMG::Row& row : window.Rows()) {
        QString text = row.text;
        // CRLF is replaced first so that it becomes a single space: "A\r\nB" gives "A B", not "A
        // B"; a lone \r is left as it is.
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
        Pair(10, WithoutMnemonic(row.caption), 35, text);
        NewLine();
    }
    PrintPageFooter();
    PageBreak();
}

}  // namespace tvr7::gui
