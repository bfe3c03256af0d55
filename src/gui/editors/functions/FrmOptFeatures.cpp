#include "gui/editors/functions/FrmOptFeatures.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "core/model/AlertKeys.h"
#include "core/model/Document.h"
#include "core/model/Frequency.h"
#include "gui/common/EditorFrame.h"
#include "gui/common/ListItems.h"
#include "gui/common/ListWheelGuard.h"
#include "gui/common/TextBoxGuard.h"
#include "gui/common/TextEscapeGuard.h"
#include "gui/common/TextKeys.h"
#include "gui/common/Twips.h"
#include "gui/common/UserEventGuard.h"

namespace tvr7::gui {

namespace {

using core::OptionFeatures;
using core::RadioFlags;

constexpr const char* kWindowName = "FrmOptFeatures";
constexpr int kLabelGapTwips = 100;
constexpr int kListWidthTwips = 1500;
constexpr int kCodeLength = 16;
constexpr int kTimeOutStepSeconds = 15;
constexpr int kTimeOutSteps = 40;
constexpr int kVoxDelaySteps = 28;

void Paint(QWidget& widget, QPalette::ColorRole role, const QBrush& brush) {
    QPalette palette = widget.palette();
    palette.setBrush(role, brush);
    widget.setPalette(palette);
}

std::vector<std::string> Numbers(int first, int last, int step = 1) {
    std::vector<std::string> items;
    for (int value = first; value <= last; value += step) items.push_back(std::to_string(value));
    return items;
}

// The code boxes take DTMF digits only; a-d are taken as A-D.
enum class CodeKey { Pass, Discard, Upper };

CodeKey ClassifyCodeKey(const QKeyEvent& key) {
    if (IsRefusedTextKey(key)) return CodeKey::Discard;
    QString text = key.text();
    if (text.isEmpty()) return CodeKey::Pass;
    char16_t c = text.at(0).unicode();
    if (c < 32 || c == 127) return CodeKey::Pass;
    if (c >= 'a' && c <= 'd') return CodeKey::Upper;
    bool allowed = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'D') || c == '*' || c == '#';
    return allowed ? CodeKey::Pass : CodeKey::Discard;
}

bool IsMiddleButtonEvent(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton;
        default:
            return false;
    }
}

}  // namespace

FrmOptFeatures::FrmOptFeatures(core::Document& document, const CaptionTables& captions,
                               QWidget* parent)
    : QWidget(parent), document_(document), captions_(captions) {
    setObjectName(kWindowName);
    using enum StoreRule;
    lists_ = {
        {"timeOutTimer", "Time Out Timer(TOT)[s]", &OptionFeatures::timeOutTimer, TimeOut},
        {"totWarningTime", "TOT Warnig Time[s]", &OptionFeatures::totWarningTime, Number},
        {"squelchLevel", "Squelch Level", &OptionFeatures::squelchLevel, Number},
        {"micSensitivity", "Mic Sensitivity", &OptionFeatures::micSensitivity, TextPosition},
        {"voicePrompt", "Voice Prompt", &OptionFeatures::voicePrompt, TextPosition},
        {"micNoiseReduction", "Mic Noise Reduction", &OptionFeatures::micNoiseReduction, Index},
        {"batterySave", "Battery Save", &OptionFeatures::batterySave, Index},
        {"tailEliminationType", "Tail Elimination Type", &OptionFeatures::tailEliminationType,
         Index},
        {"noSignallingTailElimination", "Eliminate Squelch Tail When No CTCSS/DCS Signaling",
         &OptionFeatures::noSignallingTailElimination, Index},
        {"callResponse", "Call Response", &OptionFeatures::callResponse, Index},
        {"pttIdType", "PTT ID Type", &OptionFeatures::pttIdType, TextPosition},
        {"pttIdTiming", "PTT ID", &OptionFeatures::pttIdTiming, TextPosition},
        {"voxLevel", "VOX Level", &OptionFeatures::voxLevel, Number},
        {"voxDelay", "VOX Delay Time[s]", &OptionFeatures::voxDelay, Index},
    };
    checks_ = {
        {"beep", "Beep", &OptionFeatures::beep, nullptr, false},
        {"scramblerActivation", "Scrambler Activation", &OptionFeatures::scramblerActivation,
         nullptr, false},
        {"scramblerBackup", "Scrambler Backup", &OptionFeatures::scramblerBackup, nullptr, false},
        {"alertLocked", "Alert Locked", nullptr, &RadioFlags::alertEnabled, true},
        {"functionLocked", "Function Locked", nullptr, &RadioFlags::functionEnabled, true},
        {"resetAllowed", "Reset Allowed", &OptionFeatures::resetAllowed, nullptr, false},
        {"cloneMode", "Clone Mode", &OptionFeatures::cloneMode, nullptr, false},
        {"compander", "Compander", &OptionFeatures::compander, nullptr, false},
        {"bandExtension", "Freqency Band Extension", nullptr, &RadioFlags::bandExtension, false},
        {"frequencyShow", "Frequency Show", &OptionFeatures::frequencyShow, nullptr, false},
        {"voxEnabled", "VOX Function", &OptionFeatures::voxEnabled, nullptr, false},
        {"voxCancelOperation", "Cancel Operation", &OptionFeatures::voxCancelOperation, nullptr,
         false},
        {"voxProceedTone", "VOX Proceed Tone", &OptionFeatures::voxProceedTone, nullptr, false},
    };
    codes_ = {
        {"botCode", "Begin of TX", &OptionFeatures::botCode},
        {"eotCode", "End of TX", &OptionFeatures::eotCode},
    };
    guard_ = new TextBoxGuard(this);
    CreateControls();
    ListWheelGuard::GuardLists(*this);
    TextEscapeGuard::GuardTexts(*this);
    RunGuarded(document_, "FrmOptFeatures_Form_LoadError", [this] {
        FillLists();
        ApplyCaptions();
        ShowRecord();
        for (CodeBox& code : codes_) guard_->attach(*code.box);
        CheckOf("bandExtension").box->setEnabled(document_.band.isUhf());
    });
    document_.views.Register(*this);
    loaded_ = true;
}

FrmOptFeatures::~FrmOptFeatures() { Unload(); }

// ---- building ----

void FrmOptFeatures::CreateList(List& list) {
    list.box = new QComboBox(this);
    list.box->setObjectName(list.field);
    list.box->setMinimumWidth(TwipsToPixelsX(*this, kListWidthTwips));
    list.label = new QLabel(this);
    list.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    list.label->setBuddy(list.box);
    List* target = &list;
    connect(list.box, &QComboBox::currentIndexChanged, this, [this, target] {
        RunGuarded(document_, "FrmOptFeatures_Combo_ClickError", core::steps::EditFunctionSetup(),
                   [&] { ListClicked(*target); });
    });
}

void FrmOptFeatures::CreateCheck(Check& check) {
    check.box = new QCheckBox(this);
    check.box->setObjectName(check.name);
    Check* target = &check;
    connect(check.box, &QCheckBox::toggled, this, [this, target] {
        RunGuarded(document_, "FrmOptFeatures_Check_ClickError", core::steps::EditFunctionSetup(),
                   [&] { CheckClicked(*target); });
    });
}

void FrmOptFeatures::CreateCodeBox(CodeBox& code) {
    code.box = new QLineEdit(this);
    code.box->setObjectName(code.field);
    code.box->setMaxLength(kCodeLength);
    code.box->setAttribute(Qt::WA_InputMethodEnabled, false);
    code.box->setAcceptDrops(false);
    code.box->installEventFilter(this);
    code.label = new QLabel(this);
    code.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    code.label->setBuddy(code.box);
}

void FrmOptFeatures::AddRow(QGridLayout& layout, QLabel& label, QWidget& control) {
    int row = layout.rowCount();
    layout.addWidget(&label, row, 0);
    layout.addWidget(&control, row, 1);
}

QGroupBox* FrmOptFeatures::CreateFrame(const char* name) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(name);
    return frame;
}

void FrmOptFeatures::CreateControls() {
    for (List& list : lists_) CreateList(list);
    for (Check& check : checks_) CreateCheck(check);
    for (CodeBox& code : codes_) CreateCodeBox(code);
    FrameVOX = CreateFrame("FrameVOX");
    FramePttId = CreateFrame("FramePttId");
    FrameMode = CreateFrame("FrameMode");
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    connect(CommandClose, &QPushButton::clicked, this, [this] { CloseClicked(); });
    LayOut();
}

void FrmOptFeatures::LayOut() {
    const int labelGap = TwipsToPixelsX(*this, kLabelGapTwips);
    auto grid = [labelGap] {
        auto* layout = new QGridLayout;
        layout->setHorizontalSpacing(labelGap);
        return layout;
    };

    QGridLayout* main = grid();
    for (const char* field :
         {"timeOutTimer", "totWarningTime", "squelchLevel", "voicePrompt", "batterySave",
          "tailEliminationType", "noSignallingTailElimination"}) {
        List& list = ListOf(field);
        AddRow(*main, *list.label, *list.box);
    }
    main->addWidget(CheckOf("alertLocked").box, main->rowCount(), 1);
    main->addWidget(CheckOf("bandExtension").box, main->rowCount(), 1);

    QGridLayout* vox = grid();
    vox->addWidget(CheckOf("voxEnabled").box, 0, 0, 1, 2);
    AddRow(*vox, *ListOf("voxLevel").label, *ListOf("voxLevel").box);
    AddRow(*vox, *ListOf("voxDelay").label, *ListOf("voxDelay").box);
    vox->addWidget(CheckOf("voxCancelOperation").box, vox->rowCount(), 0, 1, 2);
    vox->addWidget(CheckOf("voxProceedTone").box, vox->rowCount(), 0, 1, 2);
    vox->setRowStretch(vox->rowCount(), 1);
    FrameVOX->setLayout(vox);

    // What the window carries without showing it.
    hiddenControls_ = new QWidget(this);
    hiddenControls_->setObjectName("hiddenControls");
    QGridLayout* hidden = grid();
    for (const char* field : {"micSensitivity", "micNoiseReduction", "callResponse"}) {
        List& list = ListOf(field);
        list.box->setParent(hiddenControls_);
        list.label->setParent(hiddenControls_);
        AddRow(*hidden, *list.label, *list.box);
    }
    for (const char* name : {"beep", "scramblerActivation", "scramblerBackup", "functionLocked",
                             "resetAllowed", "compander", "frequencyShow"}) {
        CheckOf(name).box->setParent(hiddenControls_);
        hidden->addWidget(CheckOf(name).box, hidden->rowCount(), 1);
    }
    QGridLayout* ptt = grid();
    AddRow(*ptt, *ListOf("pttIdType").label, *ListOf("pttIdType").box);
    AddRow(*ptt, *ListOf("pttIdTiming").label, *ListOf("pttIdTiming").box);
    for (CodeBox& code : codes_) AddRow(*ptt, *code.label, *code.box);
    FramePttId->setLayout(ptt);
    FramePttId->setParent(hiddenControls_);
    hidden->addWidget(FramePttId, hidden->rowCount(), 0, 1, 2);
    auto* mode = new QVBoxLayout;
    mode->addWidget(CheckOf("cloneMode").box);
    FrameMode->setLayout(mode);
    FrameMode->setParent(hiddenControls_);
    hidden->addWidget(FrameMode, hidden->rowCount(), 0, 1, 2);
    hiddenControls_->setLayout(hidden);
    hiddenControls_->hide();

    auto* columns = new QHBoxLayout;
    columns->addLayout(main);
    columns->addSpacing(labelGap * 2);
    columns->addWidget(FrameVOX, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(hiddenControls_);
    AddButtonRow(*layout, {CommandClose});
}

FrmOptFeatures::List& FrmOptFeatures::ListOf(std::string_view field) {
    return *std::find_if(lists_.begin(), lists_.end(),
                         [field](const List& list) { return field == list.field; });
}

FrmOptFeatures::Check& FrmOptFeatures::CheckOf(std::string_view name) {
    return *std::find_if(checks_.begin(), checks_.end(),
                         [name](const Check& check) { return name == check.name; });
}

std::vector<std::string> FrmOptFeatures::ListCaptions(std::string_view field) const {
    std::vector<std::string> items;
    for (const Caption& entry : captions_.window(kWindowName).list(field)) {
        items.push_back(entry.in(document_.language()));
    }
    return items;
}

void FrmOptFeatures::FillLists() {
    std::string off = captions_.window(kWindowName).control("Off").in(document_.language());
    std::vector<std::string> timeOut{off};
    for (const std::string& seconds :
         Numbers(kTimeOutStepSeconds, kTimeOutSteps * kTimeOutStepSeconds, kTimeOutStepSeconds)) {
        timeOut.push_back(seconds);
    }
    std::vector<std::string> voxDelay;
    for (int step = 0; step < kVoxDelaySteps; ++step) {
        voxDelay.push_back(QString::number((3 + step) / 10.0, 'f', 1).toStdString());
    }
    const std::vector<std::pair<const char*, std::vector<std::string>>> items{
        {"timeOutTimer", timeOut},       {"totWarningTime", Numbers(5, 10)},
        {"squelchLevel", Numbers(0, 9)}, {"voxLevel", Numbers(1, 9)},
        {"voxDelay", voxDelay},
    };
    for (List& list : lists_) {
        const QSignalBlocker blocker(list.box);
        auto fixed = std::find_if(items.begin(), items.end(),
                                  [&](const auto& entry) { return entry.first == list.field; });
        SetItemsInPlace(*list.box, fixed != items.end() ? fixed->second : ListCaptions(list.field));
    }
}

void FrmOptFeatures::ApplyCaptions() {
    core::UiLanguage language = document_.language();
    const WindowCaptions& texts = captions_.window(kWindowName);
    setWindowTitle(Q(texts.title.in(language)));
    for (List& list : lists_) list.label->setText(Q(texts.control(list.caption).in(language)));
    for (Check& check : checks_) check.box->setText(Q(texts.control(check.caption).in(language)));
    for (CodeBox& code : codes_) code.label->setText(Q(texts.control(code.caption).in(language)));
    FrameVOX->setTitle(Q(texts.control("VOX Setting").in(language)));
    FramePttId->setTitle(Q(texts.control("PTT ID").in(language)));
    FrameMode->setTitle(Q(texts.control("Mode").in(language)));
    CommandClose->setText(Q(captions_.common.close.in(language)));
}

// ---- showing the record ----

bool FrmOptFeatures::NotInComboList(const QComboBox& list, int index) {
    return index > list.count() - 1;
}

void FrmOptFeatures::ShowEntry(List& list, int entry) {
    // A value without an entry shows nothing and stays stored until the user picks one.
    const QSignalBlocker blocker(list.box);
    list.box->setCurrentIndex(entry >= 0 && entry < list.box->count() ? entry : -1);
}

void FrmOptFeatures::ShowCheck(Check& check, bool on) {
    const QSignalBlocker blocker(check.box);
    check.box->setChecked(on);
}

void FrmOptFeatures::ShowRecord() {
    const OptionFeatures& options = document_.WorkingRecord.options;
    const RadioFlags& flags = document_.workingFlags;
    auto entryOfText = [](const List& list, int value) {
        return list.box->findText(QString::number(value));
    };
    auto itemAtOrFirst = [](const List& list, int index) {
        return index >= 0 && index < list.box->count() ? index : 0;
    };

    List& timeOut = ListOf("timeOutTimer");
    ShowEntry(timeOut,
              options.timeOutTimer > 0 ? entryOfText(timeOut, options.timeOutTimer * 15) : 0);
    List& warning = ListOf("totWarningTime");
    ShowEntry(warning, std::max(entryOfText(warning, options.totWarningTime), 0));
    List& squelch = ListOf("squelchLevel");
    ShowEntry(squelch, entryOfText(squelch, options.squelchLevel));
    ShowEntry(ListOf("micSensitivity"), options.micSensitivity);
    ShowEntry(ListOf("voicePrompt"), options.voicePrompt);
    for (const char* field : {"micNoiseReduction", "batterySave", "noSignallingTailElimination",
                              "tailEliminationType"}) {
        List& list = ListOf(field);
        ShowEntry(list, itemAtOrFirst(list, options.*list.member));
    }

    for (Check& check : checks_) {
        if (check.option && check.option != &OptionFeatures::voxEnabled) {
            ShowCheck(check, options.*check.option != 0);
        } else if (check.flag && check.flag != &RadioFlags::bandExtension) {
            ShowCheck(check, (flags.*check.flag != 0) != check.inverted);
        }
    }

    for (const char* field : {"pttIdType", "pttIdTiming"}) {
        List& list = ListOf(field);
        int index = options.*list.member;
        ShowEntry(list, NotInComboList(*list.box, index) || index < 0 ? 0 : index);
    }
    EnablePttIdCodes(options.pttIdTiming);
    for (CodeBox& code : codes_) {
        code.box->setText(Q((options.*code.member).fieldText()));
    }

    ShowCheck(CheckOf("voxEnabled"), options.voxEnabled != 0);
    EnableVOX(options.voxEnabled != 0 ? 1 : 0);
    List& voxLevel = ListOf("voxLevel");
    ShowEntry(voxLevel, itemAtOrFirst(voxLevel, options.voxLevel - 1));
    ShowEntry(ListOf("voxDelay"), options.voxDelay);
    ShowEntry(ListOf("callResponse"), options.callResponse > 5 ? 0 : options.callResponse);
    ShowCheck(CheckOf("bandExtension"), flags.bandExtension != 0);
}

// ---- storing ----

void FrmOptFeatures::SaveOptFeat(const List& list) {
    int entry = list.box->currentIndex();
    if (entry < 0) return;
    OptionFeatures options = document_.WorkingRecord.options;
    std::int16_t& field = options.*list.member;
    switch (list.rule) {
        case StoreRule::TimeOut:
            field = static_cast<std::int16_t>(
                entry == 0 ? 0 : list.box->currentText().toInt() / kTimeOutStepSeconds);
            break;
        case StoreRule::Number:
            field = static_cast<std::int16_t>(list.box->currentText().toInt());
            break;
        case StoreRule::TextPosition: {
            std::vector<std::string> texts = ListCaptions(list.field);
            auto found =
                std::find(texts.begin(), texts.end(), list.box->currentText().toStdString());
            if (found == texts.end()) return;
            field = static_cast<std::int16_t>(found - texts.begin());
            break;
        }
        case StoreRule::Index:
            field = static_cast<std::int16_t>(entry);
            break;
    }
    document_.WorkingRecord.options = options;
    if (list.member == &OptionFeatures::pttIdTiming) EnablePttIdCodes(field);
}

void FrmOptFeatures::SaveOptFeat(const Check& check) {
    std::int16_t value = check.box->isChecked() ? 1 : 0;
    if (check.option) {
        OptionFeatures options = document_.WorkingRecord.options;
        options.*check.option = value;
        document_.WorkingRecord.options = options;
        if (check.option == &OptionFeatures::voxEnabled) EnableVOX(value);
        return;
    }
    RadioFlags& flags = document_.workingFlags;
    std::int16_t old = flags.*check.flag;
    flags.*check.flag = check.inverted ? static_cast<std::int16_t>(1 - value) : value;
    if (check.flag == &RadioFlags::alertEnabled) core::ApplyAlertKeyRule(document_);
    // The transmit limit follows the flag; an unchanged flag leaves the channels alone.
    if (check.flag == &RadioFlags::bandExtension && old != flags.bandExtension) {
        core::RecheckTxFrequencies(document_);
    }
}

void FrmOptFeatures::SaveOptFeat(const CodeBox& code) {
    std::string text = code.box->text().left(kCodeLength).toStdString();
    OptionFeatures options = document_.WorkingRecord.options;
    // Leaving a box unchanged keeps the field's own padding, so the document stays unmodified.
    if ((options.*code.member).fieldText() == text) return;
    (options.*code.member).assign(text);
    document_.WorkingRecord.options = options;
}

void FrmOptFeatures::PaintEnabled(QWidget& control, bool enabled) {
    control.setEnabled(enabled);
    Paint(control, QPalette::Base, enabled ? QBrush(Qt::white) : palette().window());
}

void FrmOptFeatures::EnableVOX(int on) {
    bool enabled = on == 1;
    PaintEnabled(*ListOf("voxLevel").box, enabled);
    PaintEnabled(*ListOf("voxDelay").box, enabled);
    CheckOf("voxCancelOperation").box->setEnabled(enabled);
    CheckOf("voxProceedTone").box->setEnabled(enabled);
}

void FrmOptFeatures::EnablePttIdCodes(int timing) {
    PaintEnabled(*codes_[0].box, timing == 0 || timing == 2);
    PaintEnabled(*codes_[1].box, timing == 1 || timing == 2);
}

// ---- user events ----

void FrmOptFeatures::ListClicked(List& list) { SaveOptFeat(list); }

void FrmOptFeatures::CheckClicked(Check& check) { SaveOptFeat(check); }

void FrmOptFeatures::CommitOpenEditor() {
    RunGuarded(document_, "FrmOptFeatures_Text_ValidateError", core::steps::EditFunctionSetup(),
               [this] {
                   QWidget* focus = QApplication::focusWidget();
                   for (const CodeBox& code : codes_) {
                       if (focus == code.box) SaveOptFeat(code);
                   }
               });
}

bool FrmOptFeatures::HandleCodeKey(QLineEdit& box, const QKeyEvent& key) {
    if (IsEnterKey(key)) {
        focusNextChild();
        return true;
    }
    switch (ClassifyCodeKey(key)) {
        case CodeKey::Pass:
            return false;
        case CodeKey::Upper:
            box.insert(key.text().toUpper());
            return true;
        case CodeKey::Discard:
            return true;
    }
    return true;
}

bool FrmOptFeatures::eventFilter(QObject* watched, QEvent* event) {
    for (const CodeBox& code : codes_) {
        if (watched != code.box) continue;
        if (IsMiddleButtonEvent(*event)) {
            return true;  // pasting the selection would pass by the key filter
        }
        if (event->type() == QEvent::KeyPress) {
            bool handled = false;
            RunGuarded(
                document_, "FrmOptFeatures_Text_KeyPressError", core::steps::EditFunctionSetup(),
                [&] { handled = HandleCodeKey(*code.box, *static_cast<QKeyEvent*>(event)); });
            if (handled) return true;
        } else if (event->type() == QEvent::FocusOut &&
                   static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            RunGuarded(document_, "FrmOptFeatures_Text_LostFocusError",
                       core::steps::EditFunctionSetup(), [&] { SaveOptFeat(code); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmOptFeatures::CloseClicked() { CloseEditorWindow(*this); }

void FrmOptFeatures::Unload() {
    if (!loaded_) return;
    loaded_ = false;
    document_.views.Unregister(*this);
    for (CodeBox& code : codes_) guard_->detach(*code.box);
}

void FrmOptFeatures::closeEvent(QCloseEvent* event) {
    Unload();
    event->accept();
}

}  // namespace tvr7::gui
