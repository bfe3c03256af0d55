/*
 * Edits the radio-wide option settings of the document's working record through three tables built
 * in the constructor. The first holds lists tied to option fields, each with a rule for turning
 * the selection into a number. The second holds check boxes tied either to an option or to a radio
 * flag, and the third holds two code boxes. CreateControls and LayOut build a widget and a label
 * for each entry; some are placed in a hidden panel that is still filled and stored. ShowRecord
 * displays the record with signals blocked, so showing stores nothing. A list or check change
 * stores at once, and a code box stores when it loses focus or on CommitOpenEditor.
 */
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
#include "core/view/FunctionSetupTexts.h"
#include "gui/common/CommonButtons.h"
#include "gui/common/DtmfKeyFilter.h"
#include "gui/common/EditorFrame.h"
#include "gui/common/FormRow.h"
#include "gui/common/ListItems.h"
#include "gui/common/ListWheelGuard.h"
#include "gui/common/TextEscapeGuard.h"
#include "gui/common/TextKeys.h"
#include "gui/common/Twips.h"
#include "gui/common/UserEventGuard.h"

namespace tvr7::gui {

namespace {

using core::OptionFeatures;
using core::RadioFlags;

// Key of this window in the caption tables, and also its object name.
constexpr const char* kWindowName = "FrmOptFeatures";
constexpr int kLabelGapTwips = 100;
constexpr int kListWidthTwips = 1500;
// Longest code a box accepts, the same as the 16-character field the codes are stored in.
constexpr int kCodeLength = 16;
// Time-out entries read in seconds; the record stores them in steps of this size.
constexpr int kTimeOutStepSeconds = 15;

// Replaces one colour role of a widget's palette and keeps the others.
void Paint(QWidget& widget, QPalette::ColorRole role, const QBrush& brush) {
    QPalette palette = widget.palette();
    palette.setBrush(role, brush);
    widget.setPalette(palette);
}

// Only mouse press, release and double click carry a button; every other event counts as not the
// middle button.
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
    // The rule decides how SaveOptFeat turns a list's selection into the stored number.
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
    // Each entry holds either an option member or a flag member, with the other null. The last
    // value inverts the box, so Alert Locked and Function Locked show checked when their Enabled
    // flag is 0.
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
    // codes_[0] is Begin of TX and codes_[1] is End of TX; EnablePttIdCodes depends on this order.
    codes_ = {
        {"botCode", "Begin of TX", &OptionFeatures::botCode},
        {"eotCode", "End of TX", &OptionFeatures::eotCode},
    };
    // The tables are complete before this point. Controls keep pointers into them, so the vectors
    // are not resized afterwards.
    CreateControls();
    ListWheelGuard::GuardLists(*this);
    TextEscapeGuard::GuardTexts(*this);
    // Filling, captions and showing run under one error guard; the lists are filled before
    // ShowRecord selects entries in them.
    RunGuarded(document_, "FrmOptFeatures_Form_LoadError", [this] {
        FillLists();
        ApplyCaptions();
        ShowRecord();
        for (CodeBox& code : codes_) load_.GuardTextBoxes({code.box});
        // Band extension can be changed only on a UHF band, but it is shown on any band.
        CheckOf("bandExtension").box->setEnabled(document_.band.isUhf());
    });
    load_.RegisterDocumentView(document_.views, *this);
    load_.Loaded();
}

FrmOptFeatures::~FrmOptFeatures() = default;

// ---- building ----

void FrmOptFeatures::CreateList(List& list) {
    list.box = new QComboBox(this);
    list.box->setObjectName(list.field);
    list.box->setMinimumWidth(TwipsToPixelsX(*this, kListWidthTwips));
    // The slot keeps a pointer into lists_, which stays valid only because lists_ is not resized
    // after CreateControls.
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
    // Input methods and drops are shut off, and the filter sees the box's keys, mouse and focus
    // events, so text comes in only through keys the filter passes.
    code.box->setMaxLength(kCodeLength);
    code.box->setAttribute(Qt::WA_InputMethodEnabled, false);
    code.box->setAcceptDrops(false);
    code.box->installEventFilter(this);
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
    // Every grid of the window uses the same gap between label and control.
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
        list.label = AddFormRow(*main, *list.box);
    }
    // Using rowCount() as the row appends each check below the list rows, in the control column
    // beside the labels.
    main->addWidget(CheckOf("alertLocked").box, main->rowCount(), 1);
    main->addWidget(CheckOf("bandExtension").box, main->rowCount(), 1);

    QGridLayout* vox = grid();
    // The VOX switch spans both columns at the top; the stretch row after the last check keeps the
    // rows packed at the top of the frame.
    vox->addWidget(CheckOf("voxEnabled").box, 0, 0, 1, 2);
    for (const char* field : {"voxLevel", "voxDelay"}) {
        List& list = ListOf(field);
        list.label = AddFormRow(*vox, *list.box);
    }
    vox->addWidget(CheckOf("voxCancelOperation").box, vox->rowCount(), 0, 1, 2);
    vox->addWidget(CheckOf("voxProceedTone").box, vox->rowCount(), 0, 1, 2);
    vox->setRowStretch(vox->rowCount(), 1);
    FrameVOX->setLayout(vox);

    // What the window carries without showing it.
    hiddenControls_ = new QWidget(this);
    // Controls moved here keep their values and signals and are filled and stored like the shown
    // ones; only the panel is hidden, at the end.
    hiddenControls_->setObjectName("hiddenControls");
    QGridLayout* hidden = grid();
    for (const char* field : {"micSensitivity", "micNoiseReduction", "callResponse"}) {
        List& list = ListOf(field);
        list.box->setParent(hiddenControls_);
        list.label = AddFormRow(*hidden, *list.box);
    }
    for (const char* name : {"beep", "scramblerActivation", "scramblerBackup", "functionLocked",
                             "resetAllowed", "compander", "frequencyShow"}) {
        CheckOf(name).box->setParent(hiddenControls_);
        hidden->addWidget(CheckOf(name).box, hidden->rowCount(), 1);
    }
    QGridLayout* ptt = grid();
    for (const char* field : {"pttIdType", "pttIdTiming"}) {
        List& list = ListOf(field);
        list.label = AddFormRow(*ptt, *list.box);
    }
    // Each code box gets its own labelled row under the PTT ID lists.
    for (CodeBox& code : codes_) code.label = AddFormRow(*ptt, *code.box);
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

    // Each list and each check is placed in exactly one grid, and each list got its label from
    // AddFormRow; ApplyCaptions relies on every label being set.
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
    // Linear search by field name; callers pass only names from the lists_ table, and the result
    // is dereferenced directly.
    return *std::find_if(lists_.begin(), lists_.end(),
                         [field](const List& list) { return field == list.field; });
}

FrmOptFeatures::Check& FrmOptFeatures::CheckOf(std::string_view name) {
    // Same search over checks_; only names from that table are passed.
    return *std::find_if(checks_.begin(), checks_.end(),
                         [name](const Check& check) { return name == check.name; });
}

std::vector<std::string> FrmOptFeatures::ListCaptions(std::string_view field) const {
    // Caption texts of a list's entries in the document's language; the TextPosition rule stores a
    // selection's position among these.
    return CaptionTexts(captions_.window(kWindowName).list(field), document_.language());
}

void FrmOptFeatures::FillLists() {
    for (List& list : lists_) {
        // Signals are blocked so that refilling does not store a selection through
        // currentIndexChanged.
        const QSignalBlocker blocker(list.box);
        SetItemsInPlace(*list.box, core::FunctionSetupItems(captions_.window(kWindowName),
                                                            list.field, document_.language()));
    }
}

void FrmOptFeatures::ApplyCaptions() {
    core::UiLanguage language = document_.language();
    const WindowCaptions& texts = captions_.window(kWindowName);
    setWindowTitle(Q(texts.title.in(language)));
    for (List& list : lists_) {
        // A list's caption goes on the label AddFormRow made, while a check carries its caption on
        // the box itself.
        list.label->setText(Q(core::FunctionSetupCaption(texts, list.field, language)));
    }
    for (Check& check : checks_) {
        check.box->setText(Q(core::FunctionSetupCaption(texts, check.name, language)));
    }
    for (CodeBox& code : codes_) code.label->setText(Q(texts.control(code.caption).in(language)));
    FrameVOX->setTitle(Q(texts.control("VOX Setting").in(language)));
    FramePttId->setTitle(Q(texts.control("PTT ID").in(language)));
    FrameMode->setTitle(Q(texts.control("Mode").in(language)));
    ApplyCloseHelpCaptions(*this, captions_.common, language);
}

// ---- showing the record ----

bool FrmOptFeatures::NotInComboList(const QComboBox& list, int index) {
    // With 3 entries, index 3 or more is outside; a negative index is not counted as outside here.
    return index > list.count() - 1;
}

void FrmOptFeatures::ShowEntry(List& list, int entry) {
    // A value without an entry shows nothing and stays stored until the user picks one.
    const QSignalBlocker blocker(list.box);
    // An out-of-range entry, such as 5 in a four-entry list, selects nothing (-1).
    list.box->setCurrentIndex(entry >= 0 && entry < list.box->count() ? entry : -1);
}

void FrmOptFeatures::ShowCheck(Check& check, bool on) {
    const QSignalBlocker blocker(check.box);
    check.box->setChecked(on);
}

void FrmOptFeatures::ShowRecord() {
    auto show = [this](const char* field) {
        // Each list asks the core which entry, among the entries in the current language, matches
        // the stored value.
        std::vector<std::string> items =
            core::FunctionSetupItems(captions_.window(kWindowName), field, document_.language());
        ShowEntry(ListOf(field), core::FunctionSetupEntry(document_, field, items));
    };
    for (const char* field : {"timeOutTimer", "totWarningTime", "squelchLevel", "micSensitivity",
                              "voicePrompt", "micNoiseReduction", "batterySave",
                              "noSignallingTailElimination", "tailEliminationType"}) {
        show(field);
    }
    for (Check& check : checks_) {
        // voxEnabled and bandExtension are skipped here and shown further down.
        if (check.option == &OptionFeatures::voxEnabled ||
            check.flag == &RadioFlags::bandExtension) {
            continue;
        }
        ShowCheck(check, core::FunctionSetupCheck(document_, check.name));
    }
    show("pttIdType");
    show("pttIdTiming");
    const OptionFeatures& options = document_.WorkingRecord.options;
    // The code boxes are enabled from the stored timing before their texts are filled.
    EnablePttIdCodes(options.pttIdTiming);
    for (CodeBox& code : codes_) {
        code.box->setText(Q((options.*code.member).fieldText()));
    }

    ShowCheck(CheckOf("voxEnabled"), core::FunctionSetupCheck(document_, "voxEnabled"));
    // Any nonzero stored value counts as on, while EnableVOX enables only for exactly 1.
    EnableVOX(options.voxEnabled != 0 ? 1 : 0);
    show("voxLevel");
    show("voxDelay");
    show("callResponse");
    ShowCheck(CheckOf("bandExtension"), core::FunctionSetupCheck(document_, "bandExtension"));
}

// ---- storing ----

void FrmOptFeatures::SaveOptFeat(const List& list) {
    int entry = list.box->currentIndex();
    // With no entry selected (-1), nothing is stored.
    if (entry < 0) return;
    // The options are changed on a copy and assigned back whole, so the TextPosition case can
    // still return before the assignment and leave the record unchanged.
    OptionFeatures options = document_.WorkingRecord.options;
    std::int16_t& field = options.*list.member;
    switch (list.rule) {
        case StoreRule::TimeOut:
            // Entry 0 stores 0 whatever its text; any other entry's number is divided by 15, so an
            // entry reading 180 stores 12.
            field = static_cast<std::int16_t>(
                entry == 0 ? 0 : list.box->currentText().toInt() / kTimeOutStepSeconds);
            break;
        case StoreRule::Number:
            // The entry text itself is the value; QString::toInt gives 0 for text that is not a
            // number.
            field = static_cast<std::int16_t>(list.box->currentText().toInt());
            break;
        case StoreRule::TextPosition: {
            // The stored value is the selection's position among the caption texts; a text that is
            // not found stores nothing.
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
    // A new PTT ID timing enables or disables the code boxes at once.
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
    // Inverted boxes store the opposite, so checking Alert Locked stores alertEnabled as 0.
    flags.*check.flag = check.inverted ? static_cast<std::int16_t>(1 - value) : value;
    // ApplyAlertKeyRule runs on every store of this flag, whether or not its value changed.
    if (check.flag == &RadioFlags::alertEnabled) core::ApplyAlertKeyRule(document_);
    // The transmit limit follows the flag; an unchanged flag leaves the channels alone.
    if (check.flag == &RadioFlags::bandExtension && old != flags.bandExtension) {
        core::RecheckTxFrequencies(document_);
    }
}

void FrmOptFeatures::SaveOptFeat(const CodeBox& code) {
    // Text past 16 characters is cut off before it is compared and stored.
    std::string text = code.box->text().left(kCodeLength).toStdString();
    OptionFeatures options = document_.WorkingRecord.options;
    // Leaving a box unchanged keeps the field's own padding, so the document stays unmodified.
    if ((options.*code.member).fieldText() == text) return;
    (options.*code.member).assign(text);
    document_.WorkingRecord.options = options;
}

void FrmOptFeatures::PaintEnabled(QWidget& control, bool enabled) {
    control.setEnabled(enabled);
    // Enabled boxes get a white base, and disabled ones take the window's background brush.
    Paint(control, QPalette::Base, enabled ? QBrush(Qt::white) : palette().window());
}

void FrmOptFeatures::EnableVOX(int on) {
    // Only exactly 1 enables; ShowRecord passes 0 or 1.
    bool enabled = on == 1;
    PaintEnabled(*ListOf("voxLevel").box, enabled);
    PaintEnabled(*ListOf("voxDelay").box, enabled);
    CheckOf("voxCancelOperation").box->setEnabled(enabled);
    CheckOf("voxProceedTone").box->setEnabled(enabled);
}

void FrmOptFeatures::EnablePttIdCodes(int timing) {
    // Timing 0 enables only the Begin of TX code, 1 only End of TX, and 2 both; any other value
    // disables both.
    PaintEnabled(*codes_[0].box, timing == 0 || timing == 2);
    PaintEnabled(*codes_[1].box, timing == 1 || timing == 2);
}

// ---- user events ----

void FrmOptFeatures::ListClicked(List& list) { SaveOptFeat(list); }

void FrmOptFeatures::CheckClicked(Check& check) { SaveOptFeat(check); }

void FrmOptFeatures::CommitOpenEditor() {
    RunGuarded(document_, "FrmOptFeatures_Text_ValidateError", core::steps::EditFunctionSetup(),
               [this] {
                   // Only the code box holding focus is stored; the other boxes were stored when
                   // they lost focus.
                   QWidget* focus = QApplication::focusWidget();
                   for (const CodeBox& code : codes_) {
                       if (focus == code.box) SaveOptFeat(code);
                   }
               });
}

bool FrmOptFeatures::HandleCodeKey(QLineEdit& box, const QKeyEvent& key) {
    // Enter moves focus on, so the box loses focus and stores its code through eventFilter's
    // FocusOut branch.
    if (IsEnterKey(key)) {
        focusNextChild();
        return true;
    }
    // Other keys go to the DTMF filter, whose result says whether the key is consumed.
    return FilterDtmfKey(box, key);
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
            // A handled key is consumed; any other key reaches the box as usual.
            if (handled) return true;
        } else if (event->type() == QEvent::FocusOut &&
                   static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            // Focus lost to a popup, such as the box's context menu, does not store; any other
            // loss of focus stores the code.
            RunGuarded(document_, "FrmOptFeatures_Text_LostFocusError",
                       core::steps::EditFunctionSetup(), [&] { SaveOptFeat(code); });
        }
    }
    // Events not consumed above, including those of other watched objects, go on to the base
    // filter.
    return QWidget::eventFilter(watched, event);
}

void FrmOptFeatures::CloseClicked() { CloseEditorWindow(*this); }

}  // namespace tvr7::gui
