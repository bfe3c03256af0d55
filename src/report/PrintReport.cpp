/*
 * Draws the document's report on a paged device. Print opens a QPainter for one job and calls each
 * selected section in a fixed order. Every section draws through the page routines, which keep a
 * vertical cursor y_ in device units. Pages open lazily: PageBreak only closes the current page,
 * and the next drawing asks for a new one. Most sections open with the page header and close with
 * the footer and a break. A page that cannot be added throws, and Print turns that into false.
 */
#include "report/PrintReport.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/model/Document.h"
#include "core/model/RadioFamily.h"
#include "core/model/RecordOperations.h"
#include "core/text/ChannelCaptions.h"
#include "core/view/ChannelTexts.h"
#include "core/view/DtmfTexts.h"
#include "core/view/FunctionSetupTexts.h"
#include "core/view/KeyTexts.h"
#include "core/view/MessageTexts.h"
#include "core/view/ScanTexts.h"

namespace tvr7::report {

namespace {

// The window in the caption tables that holds the report's own texts: its title, the Model,
// Frequency and File Name labels, Group, Channel, On and Off.
constexpr const char* kCaptionWindow = "FrmPrintList";
constexpr int kTitlePointSize = 25;
constexpr int kPointSize = 10;
constexpr int kChannelsPerPage = 8;
constexpr int kLinesPerChannel = 9;  // heading, seven lines of pairs, scan add
// Top of the footer line, as a percentage of the page height; channel lines are scaled to end
// above it.
constexpr double kFooterPercent = 97;
// What an empty channel position's lists show.
const QString kBlankItem = QStringLiteral(" ");

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A caption as a label shows it: "&" marks the access key, "&&" stands for "&".
QString WithoutMnemonic(const std::string& caption) {
    QString text = Q(caption);
    // A doubled ampersand is parked as \x01 while single ones are removed, then restored: "Save &&
    // &Exit" becomes "Save \x01 Exit", then "Save & Exit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

}  // namespace

PrintReport::PrintReport(const core::Document& document, const core::CaptionTables& captions)
    : document_(document), captions_(captions) {}

PrintReport::~PrintReport() = default;

core::UiLanguage PrintReport::Language() const { return document_.language(); }

QString PrintReport::Caption(const char* name) const {
    return Q(captions_.window(kCaptionWindow).control(name).in(Language()));
}

QString PrintReport::OffOn(bool on) const { return Caption(on ? "On" : "Off"); }

bool PrintReport::Print(QPagedPaintDevice& device, const PrintSelection& selection) {
    // device_ and painter_ exist only for the job and are cleared before returning, so the page
    // routines work only while a job runs.
    device_ = &device;
    painter_ = std::make_unique<QPainter>();
    // A device that refuses painting gives false, with no page drawn and no painter kept.
    if (!painter_->begin(&device)) {
        painter_.reset();
        return false;
    }
    width_ = device.width();
    height_ = device.height();
    // The page state starts over, so one PrintReport can print several jobs.
    page_ = 0;
    pageOpen_ = false;
    breakPending_ = false;
    font_ = QFont();
    SetFont(kPointSize, false);
    bool completed = true;
    try {
        using enum PrintSection;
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
    // The painter is ended even after a section threw, so the pages drawn up to then are finished.
    // The job counts as printed only when both the sections and end succeeded.
    bool ended = painter_->end();
    painter_.reset();
    device_ = nullptr;
    // A throw inside the channel pages can leave the scale shrunk; the next job starts at full
    // size.
    lineScale_ = 1.0;
    return completed && ended;
}

// ---- page routines ----

void PrintReport::SetFont(int pointSize, bool bold) {
    // The point size is scaled by lineScale_, so callers set the scale first and then the font; 10
    // points at a scale of 0.5 give 5.
    font_.setPointSizeF(pointSize * lineScale_);
    font_.setBold(bold);
    painter_->setFont(font_);
}

void PrintReport::StartPage() {
    if (pageOpen_) return;
    // Only a pending break asks the device for a page, so the first page of the job is the one the
    // painter already has. A refused page throws and ends Print as failed.
    if (breakPending_ && !device_->newPage()) throw std::runtime_error("no new page");
    breakPending_ = false;
    pageOpen_ = true;
    ++page_;
    y_ = 0;
}

void PrintReport::NewLine(int count) {
    StartPage();
    // Line height comes from the current font, so the step shrinks with lineScale_ and grows under
    // the title font.
    y_ += count * painter_->fontMetrics().height();
}

void PrintReport::Put(double xPercent, const QString& text) {
    StartPage();
    // The x percentage becomes device units. The text is cut with an ellipsis to the width left on
    // the line, at least one unit, and drawn with its top at y_. Put never moves the cursor.
    double x = width_ * xPercent / 100;
    QFontMetricsF metrics(painter_->font(), device_);
    QString shown = metrics.elidedText(text, Qt::ElideRight, std::max(width_ - x, 1.0));
    painter_->drawText(QPointF(x, y_ + metrics.ascent()), shown);
}

void PrintReport::PutLine(double xPercent, const QString& text) {
    Put(xPercent, text);
    NewLine();
}

void PrintReport::Pair(double a, const QString& label, double b, const QString& value) {
    Put(a, label);
    QFontMetricsF metrics(painter_->font(), device_);
    // The label's end includes two spaces of gap. With a width of 1000, a at 10 and the label plus
    // spaces 250 wide, labelEnd is 350. b at 30 gives only 300, so the value goes at 350, passed
    // to Put as 35 percent.
    double labelEnd = width_ * a / 100 + metrics.horizontalAdvance(label + QStringLiteral("  "));
    double valueAt = std::max(width_ * b / 100, labelEnd);
    Put(valueAt * 100 / width_, value);
}

void PrintReport::PrintPageHeader() {
    StartPage();
    // The header always starts 2 percent down the page, whatever the cursor held.
    y_ = height_ * 2 / 100;
    SetFont(kTitlePointSize, true);
    QString title = Caption("TVR_7 Radio Programming Information");
    double titleWidth = QFontMetricsF(painter_->font(), device_).horizontalAdvance(title);
    // Centred: the free width is halved and turned back into a percentage; a title wider than the
    // page starts at the left edge.
    PutLine(std::max(0.0, (width_ - titleWidth) / 2) * 100 / width_, title);
    NewLine();
    SetFont(kPointSize, true);
    QLocale locale = QLocale::system();
    QDateTime now = QDateTime::currentDateTime();
    PutLine(75, locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("    ") +
                    locale.toString(now.time(), QLocale::ShortFormat));
    Pair(8, Caption("Model"), 25, Q(core::family::DisplayName(document_.modelCode)));
    NewLine();
    Pair(8, Caption("Frequency"), 25, Q(document_.band.label));
    NewLine();
    Pair(8, Caption("File Name"), 25, Q(document_.fileName));
    NewLine(2);
    SetFont(kPointSize, false);
}

void PrintReport::PrintPageFooter() {
    StartPage();
    // The footer is drawn straight on the page at a fixed height, centred, and leaves the cursor
    // where it was.
    QString text = QStringLiteral("- %1 -").arg(page_);
    QFontMetricsF metrics(painter_->font(), device_);
    double x = (width_ - metrics.horizontalAdvance(text)) / 2;
    painter_->drawText(QPointF(x, height_ * kFooterPercent / 100 + metrics.ascent()), text);
}

void PrintReport::PageBreak() {
    // Only marks the break. The page is asked for when something is next drawn, so a job that ends
    // with a break adds no empty page.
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
    // A stored count outside 0 to kMaxChannels is clamped, so no slot beyond the array is read.
    int used = std::clamp<int>(record.channelCount, 0, core::kMaxChannels);
    for (int slot = 0; slot < used; ++slot) {
        numbers.push_back(record.channels[static_cast<size_t>(slot)].channelNumber);
    }
    std::sort(numbers.begin(), numbers.end());
    // With no channels the section is a single page holding only the header and footer.
    if (numbers.empty()) {
        PrintPageHeader();
        NewLine();
        PrintPageFooter();
        PageBreak();
        return;
    }
    const QString title = WithoutMnemonic(captions_.window("FrmCHInfoEdit").title.in(Language()));
    for (size_t first = 0; first < numbers.size(); first += kChannelsPerPage) {
        PrintPageHeader();
        PutLine(5, title);
        NewLine(2);
        // Eight channels take more lines than a page may hold at the report's size.
        double lineHeight = painter_->fontMetrics().height();
        double available = height_ * kFooterPercent / 100 - lineHeight - y_;
        double needed = kChannelsPerPage * kLinesPerChannel * lineHeight;
        lineScale_ = std::min(1.0, available / needed);
        SetFont(kPointSize, false);
        size_t last = std::min(numbers.size(), first + kChannelsPerPage);
        for (size_t i = first; i < last; ++i) PrintChannel(numbers[i]);
        // The scale and the font go back to full size before the footer, so footers and later
        // sections are not shrunk.
        lineScale_ = 1.0;
        SetFont(kPointSize, false);
        PrintPageFooter();
        PageBreak();
    }
}

void PrintReport::PrintChannel(int channelNumber) {
    const core::WindowCaptions& detail = captions_.window("FrmCHInfoEdit");
    core::UiLanguage language = Language();
    // Group and position come from the channel number, and the channel is found again by them; a
    // position without one prints with blank values.
    int group = core::GroupOfChannel(channelNumber);
    int position = core::PositionOfChannel(channelNumber);
    PutLine(5, QStringLiteral("%1 %2  %3 %4")
                   .arg(Caption("Group"))
                   .arg(group)
                   .arg(Caption("Channel"))
                   .arg(position));

    std::optional<int> slot = core::FindChannel(document_.WorkingRecord, group, position);
    std::optional<core::ChannelTexts> shown;
    if (slot) {
        shown = core::ShowChannelTexts(
            document_, document_.WorkingRecord.channels[static_cast<size_t>(*slot)], language);
    }
    auto label = [language](const core::Caption& caption) {
        return WithoutMnemonic(caption.in(language));
    };
    // A position without a channel shows blank lists and boxes, every check box off.
    auto list = [&shown](core::ShownList core::ChannelTexts::*field) {
        return shown ? Q(((*shown).*field).text) : kBlankItem;
    };
    auto check = [&](bool core::ChannelTexts::*field) { return OffOn(shown && (*shown).*field); };

    // The two frequencies share a line; a position without a channel shows them empty.
    Pair(10, label(detail.control("RX Frequency")), 30, shown ? Q(shown->rxFrequency) : QString());
    Pair(55, label(detail.control("TX Frequency")), 75, shown ? Q(shown->txFrequency) : QString());
    NewLine();
    using Field = core::ShownList core::ChannelTexts::*;
    // Five lines of two list fields each, with captions from the channel window; the left pair
    // prints at 10 and 30 percent, the right at 55 and 75.
    const std::array<std::array<std::pair<core::Caption, Field>, 2>, 5> rows{{
        {{{detail.control("CTCSS/DCS Decode"), &core::ChannelTexts::decodeTone},
          {detail.control("CTCSS/DCS Encode"), &core::ChannelTexts::encodeTone}}},
        {{{detail.control("TX Power"), &core::ChannelTexts::txPower},
          {detail.control("Channel Spacing"), &core::ChannelTexts::spacing}}},
        {{{detail.control("Busy Channel Lock-out"), &core::ChannelTexts::busyLockout},
          {detail.control("PTT ID"), &core::ChannelTexts::pttId}}},
        {{{detail.control("Option Signaling"), &core::ChannelTexts::optSignal},
          {detail.control("Signal Relation"), &core::ChannelTexts::signalRelation}}},
        {{{detail.control("Call 1"), &core::ChannelTexts::call1},
          {detail.control("Call 2"), &core::ChannelTexts::call2}}},
    }};
    for (const auto& [left, right] : rows) {
        Pair(10, label(left.first), 30, list(left.second));
        Pair(55, label(right.first), 75, list(right.second));
        NewLine();
    }
    Pair(10, label(detail.control("Reverse")), 30, check(&core::ChannelTexts::reverse));
    Pair(55, label(detail.control("Talk Around")), 75, check(&core::ChannelTexts::talkAround));
    NewLine();
    Pair(10, label(detail.control("Scan Add")), 30, check(&core::ChannelTexts::scanAdd));
    NewLine();
}

void PrintReport::PrintFunctionSetup() {
    core::UiLanguage language = Language();
    const core::WindowCaptions& texts = captions_.window("FrmOptFeatures");
    SectionTitle(WithoutMnemonic(texts.title.in(language)));
    // Each field's label and value come from the same core functions as the function setup window,
    // looked up by the field's name.
    auto list = [&](double a, double b, const char* field) {
        Pair(a, WithoutMnemonic(core::FunctionSetupCaption(texts, field, language)), b,
             Q(core::FunctionSetupList(document_, texts, field, language).text));
    };
    auto check = [&](double a, double b, const char* name) {
        Pair(a, WithoutMnemonic(core::FunctionSetupCaption(texts, name, language)), b,
             OffOn(core::FunctionSetupCheck(document_, name)));
    };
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
    // These labels are long, so their values start at 55 percent and still move right when a label
    // reaches past it.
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
    core::UiLanguage language = Language();
    const core::WindowCaptions& texts = captions_.window("FrmKeyAssignm");
    SectionTitle(WithoutMnemonic(texts.title.in(language)));
    // One line per programmable key, its caption named by kProgrammableKeyNames at the same index.
    for (int key = 0; key < core::kProgrammableKeyCount; ++key) {
        const char* name = core::kProgrammableKeyNames[static_cast<size_t>(key)];
        Pair(10, WithoutMnemonic(texts.control(name).in(language)), 35,
             Q(core::KeyList(document_, texts, key, language).text));
        NewLine();
    }
    PrintPageFooter();
    PageBreak();
}

void PrintReport::PrintScan() {
    core::UiLanguage language = Language();
    const core::WindowCaptions& texts = captions_.window("FrmScanInfo");
    SectionTitle(WithoutMnemonic(texts.title.in(language)));
    core::ScanTexts shown = core::ShowScanTexts(document_, texts, language);
    auto line = [this](const std::string& label, const core::ShownList& list) {
        Pair(10, WithoutMnemonic(label), 35, Q(list.text));
        NewLine();
    };
    auto time = [&](int index) {
        line(texts.control(core::kScanTimeCaptions[static_cast<size_t>(index)]).in(language),
             shown.times[static_cast<size_t>(index)]);
    };
    // In the window's order from top to bottom, the groups' priority channels last.
    line(texts.control("Priority").in(language), shown.priorityMode);
    time(0);
    time(1);
    line(texts.control("Revert Channel").in(language), shown.revertChannel);
    time(2);
    time(3);
    for (int group = 1; group <= core::kGroupCount; ++group) {
        line(core::PriorityChannelCaption(texts, group, language),
             shown.priorityChannels[static_cast<size_t>(group - 1)]);
    }
    PrintPageFooter();
    PageBreak();
}

void PrintReport::PrintDTMF() {
    core::UiLanguage language = Language();
    const core::WindowCaptions& texts = captions_.window("FrmDTMF");
    const core::DtmfSettings& dtmf = document_.WorkingRecord.dtmf;
    SectionTitle(WithoutMnemonic(texts.title.in(language)));
    auto label = [&](const char* name) {
        return WithoutMnemonic(texts.control(name).in(language));
    };
    // Speed, first digit delay, D code, "*" and "#" tone, first digit time.
    for (int index : {0, 2, 4, 3, 1}) {
        Pair(10, label(core::kDtmfListCaptions[static_cast<size_t>(index)]), 35,
             Q(core::DtmfList(document_, texts, index, language).text));
        NewLine();
    }
    // The autodial page's cell editor holds nothing until a cell is entered.
    Pair(10, Caption("Call Code"), 35, QString());
    NewLine();
    Pair(10, label("DTMF Side Tone"), 35, OffOn(dtmf.sideTone != 0));
    NewLine();
    // The begin and end codes are printed as the DTMF window shows the code fields' text.
    Pair(10, label("Begin of TX code"), 35, Q(core::ShownDtmfCode(dtmf.dtmfBotCode.fieldText())));
    NewLine();
    Pair(10, label("End of TX code"), 35, Q(core::ShownDtmfCode(dtmf.dtmfEotCode.fieldText())));
    NewLine();
    PrintPageFooter();
    PageBreak();

    // The autodial memory has a page of its own, without the page header.
    std::array<std::string, core::kAutodialRowCount> codes =
        core::AutodialCodes(document_.WorkingRecord);
    // The break just made means this StartPage opens a new page; the rows start 2 percent down, as
    // under a header.
    StartPage();
    y_ = height_ * 2 / 100;
    for (int row = 0; row < core::kAutodialRowCount; ++row) {
        Pair(10, QString::number(row + 1), 35, Q(codes[static_cast<size_t>(row)]));
        NewLine();
    }
    PrintPageFooter();
    PageBreak();
}

void PrintReport::PrintEmbeddedMessage() {
    core::UiLanguage language = Language();
    // The section carries the local message window's caption, which is the same text.
    SectionTitle(WithoutMnemonic(captions_.window("FrmEMG").title.in(language)));
    for (const std::string& line : core::EmbeddedMessageLines(document_, language)) {
        PutLine(5, Q(line));
    }
    PrintPageFooter();
    PageBreak();
}

void PrintReport::PrintLocalMessage() {
    core::UiLanguage language = Language();
    const core::WindowCaptions& texts = captions_.window("FrmEMG");
    SectionTitle(WithoutMnemonic(texts.title.in(language)));
    for (const core::LocalMessageRow& row : core::LocalMessageRows(document_, texts, language)) {
        QString text = Q(row.text);
        // Line breaks inside a message become spaces, so its row stays one printed line. CR LF is
        // replaced first, so it gives one space, not two.
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
        Pair(10, WithoutMnemonic(row.label), 35, text);
        NewLine();
    }
    PrintPageFooter();
    PageBreak();
}

}  // namespace tvr7::report
