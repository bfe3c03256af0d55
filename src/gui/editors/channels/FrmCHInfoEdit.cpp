/*
 * Edits one channel of the current group: Combo1 picks a position, two boxes hold the RX and TX
 * frequencies, the Combo2 lists hold the other fields and three checks hold flags. SetGridEditData
 * reads the channel at that position from the working record and fills every control while
 * commitOnClick_ is false, so filling stores nothing. Afterwards a list choice or a check stores
 * at once through core::SetChannelField, while the frequency boxes and the typed tone lists store
 * on Enter, on losing focus, or from CommitOpenEditor. Key and focus events reach the handlers
 * through eventFilter, and most handlers run inside RunGuarded under the routine name and the edit
 * step of the shown channel.
 */
#include "gui/editors/channels/FrmCHInfoEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "core/model/Document.h"
#include "core/model/Frequency.h"
#include "core/model/RecordOperations.h"
#include "core/model/Tones.h"
#include "core/text/ChannelCaptions.h"
#include "core/view/ChannelTexts.h"
#include "gui/common/Captions.h"
#include "gui/common/CommonButtons.h"
#include "gui/common/EditorFrame.h"
#include "gui/common/FormRow.h"
#include "gui/common/ListItems.h"
#include "gui/common/ListWheelGuard.h"
#include "gui/common/Twips.h"
#include "gui/common/UserEventGuard.h"
#include "gui/editors/channels/FrequencyKeys.h"

namespace tvr7::gui {

namespace {

using core::ChannelFieldCode;

// Key used to look up this window's captions.
constexpr const char* kWindowName = "FrmCHInfoEdit";
constexpr int kFrequencyLength = 9;
// Longest text the two typed tone lists accept.
constexpr int kToneTextLength = 5;
constexpr int kLabelGapTwips = 100;
constexpr int kColumnGapTwips = 400;
// Each column of the form: label, control, and the gap before the next column.
constexpr int kColumnStride = 3;
constexpr int kListWidthTwips = 1900;
const QColor kDarkBlue(0, 0, 128);
// A single space, the only item of each list at an empty position; ListClicked skips it, so it is
// never stored.
const QString kBlankItem = QStringLiteral(" ");

// The field each list stores, and whether it stores its text or its list position.
ChannelFieldCode CodeOfList(int index) {
    // Indexes not named in a case, such as 3 and 8, fall through to CallCode2.
    switch (index) {
        case 0:
            return ChannelFieldCode::DecodeTone;
        case 1:
            return ChannelFieldCode::EncodeTone;
        case 2:
            return ChannelFieldCode::OptSignal;
        case 4:
            return ChannelFieldCode::TxPower;
        case 5:
            return ChannelFieldCode::ChannelSpacing;
        case 6:
            return ChannelFieldCode::BusyLockout;
        case 7:
            return ChannelFieldCode::PttId;
        case 9:
            return ChannelFieldCode::SignalRelation;
        case 10:
            return ChannelFieldCode::CallCode1;
        default:
            return ChannelFieldCode::CallCode2;
    }
}

// Indexes 9 and above store the chosen item's position; the lower ones store the item's text.
bool StoresListPosition(int index) { return index >= 9; }

const WindowCaptions& Texts() { return ProgramCaptions().window(kWindowName); }

// Index 2, index 7 and every index from 9 up get dark-blue text.
bool IsDarkBlue(int index) { return index == 2 || index == 7 || index >= 9; }

// Sets the one role in every colour group, so an enabled and a disabled control get the same
// brush.
void Paint(QWidget& widget, QPalette::ColorRole role, const QBrush& brush) {
    QPalette palette = widget.palette();
    palette.setBrush(role, brush);
    widget.setPalette(palette);
}

void UseDarkBlue(QWidget& widget) {
    // Only while enabled: a disabled control keeps the style's grey.
    QPalette palette = widget.palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setBrush(group, role, kDarkBlue);
        }
    }
    widget.setPalette(palette);
}

}  // namespace

// Controls must exist before the guards and the channel list are set up; the captions come before
// the first fill, which follows the grid's row.
FrmCHInfoEdit::FrmCHInfoEdit(core::Document& document, ChannelEditState& state, QWidget* parent)
    : QWidget(parent), document_(document), state_(state) {
    setObjectName("FrmCHInfoEdit");
    commitOnClick_ = true;
    CreateControls();
    ListWheelGuard::GuardLists(*this);
    load_.GuardTextBoxes({Text1, Text2});
    FillChannelList();
    ApplyCaptions();
    SetGridEditData(true);
    state_.detailOpen = true;
    // detailOpen stays true for the form's whole life and is cleared only on unload.
    load_.OnUnload([this] { state_.detailOpen = false; });
    load_.RegisterView<core::ChannelDetailView>(document_.views.detail, this);
    load_.RegisterDocumentView(document_.views, *this);
    load_.Loaded();
}

FrmCHInfoEdit::~FrmCHInfoEdit() = default;

QComboBox* FrmCHInfoEdit::CreateList(int index, bool editable) {
    auto* list = new QComboBox(this);
    list->setObjectName(QStringLiteral("Combo2_%1").arg(index));
    list->setEditable(editable);
    list->setMinimumWidth(TwipsToPixelsX(*this, kListWidthTwips));
    if (editable) {
        // No completer and no insertion, so typed tone text stays in the edit line and is read
        // through currentText when it is stored.
        list->setCompleter(nullptr);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->lineEdit()->setMaxLength(kToneTextLength);
        // Choosing the entry already selected is a click as well.
        connect(list, &QComboBox::activated, this, [this, index] { OnListClicked(index); });
    }
    connect(list, &QComboBox::currentIndexChanged, this, [this, index] { OnListClicked(index); });
    list->installEventFilter(this);
    // Combo2 is indexed by list index, so each index in kListIndexes must be inside the array.
    Combo2[static_cast<size_t>(index)] = list;
    return list;
}

void FrmCHInfoEdit::CreateControls() {
    // Created in the order Tab and Enter walk through them.
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->installEventFilter(this);
    // Unlike the other handlers, a new position runs without an edit step.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        RunGuarded(document_, "FrmCHInfoEdit_Combo1_Click", [this] { ChannelSelected(); });
    });
    for (QLineEdit** box : {&Text1, &Text2}) {
        *box = new QLineEdit(this);
        (*box)->setObjectName(box == &Text1 ? "Text1" : "Text2");
        (*box)->setMaxLength(kFrequencyLength);
        (*box)->setAttribute(Qt::WA_InputMethodEnabled, false);
        (*box)->installEventFilter(this);
    }
    // Only the decode and encode tone lists accept typed text.
    for (int index : kListIndexes) CreateList(index, index == kDecode || index == kEncode);
    for (int i = 0; i < kCheckCount; ++i) {
        auto* check = new QCheckBox(this);
        check->setObjectName(QStringLiteral("Check1_%1").arg(i));
        check->installEventFilter(this);
        // toggled also fires on setChecked from the code, which is why CheckClicked first tests
        // commitOnClick_.
        connect(check, &QCheckBox::toggled, this, [this, i](bool on) {
            RunGuarded(document_, "FrmCHInfoEdit_Check1_Click", EditStep(),
                       [&] { CheckClicked(i, on); });
        });
        Check1[static_cast<size_t>(i)] = check;
    }
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    connect(CommandClose, &QPushButton::clicked, this, [this] { CloseEditorWindow(*this); });

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(TwipsToPixelsX(*this, kLabelGapTwips));
    // Column 2 is the gap between the left label and control pair (columns 0 and 1) and the right
    // pair starting at kColumnStride.
    fields->setColumnMinimumWidth(2, TwipsToPixelsX(*this, kColumnGapTwips));
    labelChannel_ = AddFormRow(*fields, *Combo1, 0, 0);
    labelRx_ = AddFormRow(*fields, *Text1, 1, 0);
    labelTx_ = AddFormRow(*fields, *Text2, 2, 0);
    auto label = [this](int index) -> QLabel*& { return listLabels_[static_cast<size_t>(index)]; };
    auto list = [this](int index) -> QComboBox& { return *Combo2[static_cast<size_t>(index)]; };
    label(kDecode) = AddFormRow(*fields, list(kDecode), 3, 0);
    label(kEncode) = AddFormRow(*fields, list(kEncode), 4, 0);
    label(kTxPower) = AddFormRow(*fields, list(kTxPower), 5, 0);
    label(kSpacing) = AddFormRow(*fields, list(kSpacing), 6, 0);
    label(kBusyLockout) = AddFormRow(*fields, list(kBusyLockout), 7, 0);
    label(kOptSignal) = AddFormRow(*fields, list(kOptSignal), 0, kColumnStride);
    label(kPttId) = AddFormRow(*fields, list(kPttId), 1, kColumnStride);
    label(kSignalRelation) = AddFormRow(*fields, list(kSignalRelation), 2, kColumnStride);
    label(kCall1) = AddFormRow(*fields, list(kCall1), 3, kColumnStride);
    label(kCall2) = AddFormRow(*fields, list(kCall2), 4, kColumnStride);
    for (int i = 0; i < kCheckCount; ++i) {
        // The right column's lists take rows 0 to 4, so the checks go below them from row 5.
        fields->addWidget(Check1[static_cast<size_t>(i)], 5 + i, 4);
    }
    for (int index : kListIndexes) {
        if (!IsDarkBlue(index)) continue;
        UseDarkBlue(*listLabels_[static_cast<size_t>(index)]);
        UseDarkBlue(*Combo2[static_cast<size_t>(index)]);
    }
    UseDarkBlue(*Check1[0]);
    SetTabOrder();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    AddButtonRow(*layout, {CommandClose});
}

void FrmCHInfoEdit::SetTabOrder() {
    // Down the left column, then down the right one.
    std::vector<QWidget*> order{Combo1, Text1, Text2};
    for (int index : {kDecode, kEncode, kTxPower, kSpacing, kBusyLockout, kOptSignal, kPttId,
                      kSignalRelation, kCall1, kCall2}) {
        order.push_back(Combo2[static_cast<size_t>(index)]);
    }
    for (QCheckBox* check : Check1) order.push_back(check);
    order.push_back(CommandClose);
    // Chains each widget to the next, so Tab follows the vector's order.
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void FrmCHInfoEdit::FillChannelList() {
    // Blocked so that refilling does not run ChannelSelected and overwrite state_.editRow.
    const QSignalBlocker blocker(Combo1);
    Combo1->clear();
    // Item index is position minus one; SelectedPosition adds the one back.
    for (int position = 1; position <= core::kPositionsPerGroup; ++position) {
        Combo1->addItem(QString::number(position));
    }
}

void FrmCHInfoEdit::ApplyCaptions() {
    core::UiLanguage language = document_.language();
    const WindowCaptions& texts = Texts();
    auto text = [&](const char* name) { return Q(texts.control(name).in(language)); };
    setWindowTitle(Q(texts.title.in(language)));
    labelChannel_->setText(text("Channel"));
    labelRx_->setText(text("RX Frequency"));
    labelTx_->setText(text("TX Frequency"));
    const std::array<std::pair<int, const char*>, 10> listCaptions{{
        {kDecode, "CTCSS/DCS Decode"},
        {kEncode, "CTCSS/DCS Encode"},
        {kOptSignal, "Option Signaling"},
        {kTxPower, "TX Power"},
        {kSpacing, "Channel Spacing"},
        {kBusyLockout, "Busy Channel Lock-out"},
        {kPttId, "PTT ID"},
        {kSignalRelation, "Signal Relation"},
        {kCall1, "Call 1"},
        {kCall2, "Call 2"},
    }};
    for (const auto& [index, caption] : listCaptions) {
        listLabels_[static_cast<size_t>(index)]->setText(text(caption));
    }
    // Check order 0 Scan Add, 1 Reverse, 2 Talk Around must match the flags in ShowChannel and the
    // ScanAdd + index code in CheckClicked.
    Check1[0]->setText(text("Scan Add"));
    Check1[1]->setText(text("Reverse"));
    Check1[2]->setText(text("Talk Around"));
    ApplyCloseHelpCaptions(*this, ProgramCaptions().common, language);
}

// The shown item texts depend on the language, so the channel is filled again.
void FrmCHInfoEdit::ReShowByLanguage() {
    ApplyCaptions();
    SetGridEditData(true);
}

// Item 0 gives position 1; with no item selected (-1) this gives 0.
int FrmCHInfoEdit::SelectedPosition() const { return Combo1->currentIndex() + 1; }

// ---- showing a channel ----

void FrmCHInfoEdit::SetGridEditData(bool followGrid) {
    if (followGrid) {
        const QSignalBlocker blocker(Combo1);
        // A row outside 1..count leaves Combo1 on the position it already shows.
        if (state_.editRow >= 1 && state_.editRow <= Combo1->count()) {
            Combo1->setCurrentIndex(state_.editRow - 1);
        }
    } else {
        state_.editRow = SelectedPosition();
    }
    // Filling the controls raises their click handlers; none of them may store.
    commitOnClick_ = false;
    // No result means the position holds no channel, shown as an empty form.
    std::optional<int> slot =
        core::FindChannel(document_.WorkingRecord, state_.currentGroup, SelectedPosition());
    if (slot) {
        ShowChannel(document_.WorkingRecord.channels[static_cast<size_t>(*slot)]);
    } else {
        ShowEmptyPosition();
    }
    commitOnClick_ = true;
}

void FrmCHInfoEdit::SetListEnabled(QComboBox& list, bool enabled) {
    // Enabled lists take the frequency box's base colour and disabled ones the window colour, so a
    // disabled list looks blank rather than white.
    Paint(list, QPalette::Base, enabled ? Text1->palette().base() : palette().window());
    list.setEnabled(enabled);
}

void FrmCHInfoEdit::ShowListValue(QComboBox& list, const core::ShownList& shown) {
    SetListEnabled(list, true);
    SetItemsInPlace(list, shown.items);
    if (shown.selected >= 0) {
        list.setPlaceholderText(QString());
        list.setCurrentIndex(shown.selected);
        return;
    }
    // A stored value the list cannot offer is shown by its caption and stays stored.
    list.setCurrentIndex(-1);
    list.setPlaceholderText(Q(shown.text));
}

void FrmCHInfoEdit::ShowChannel(const core::ChannelRecord& channel) {
    core::ChannelTexts shown = core::ShowChannelTexts(document_, channel, document_.language());
    auto list = [this](int index) -> QComboBox& { return *Combo2[static_cast<size_t>(index)]; };

    Text1->setText(Q(shown.rxFrequency));
    // ShowEmptyPosition disables and greys the TX box, so a filled channel must turn it back on.
    Paint(*Text2, QPalette::Base, Text1->palette().base());
    Text2->setEnabled(true);
    Text2->setText(Q(shown.txFrequency));

    for (auto [index, tone] :
         {std::pair{kDecode, &shown.decodeTone}, {kEncode, &shown.encodeTone}}) {
        QComboBox& tones = list(index);
        SetListEnabled(tones, true);
        SetItemsInPlace(tones, tone->items);
        // The tone lists can be typed into, so a tone they do not offer goes into the edit line
        // instead of the placeholder.
        if (tone->selected >= 0) {
            tones.setCurrentIndex(tone->selected);
        } else {
            tones.setEditText(Q(tone->text));
        }
    }
    ShowListValue(list(kOptSignal), shown.optSignal);
    ShowListValue(list(kTxPower), shown.txPower);
    ShowListValue(list(kSpacing), shown.spacing);
    ShowListValue(list(kBusyLockout), shown.busyLockout);
    ShowListValue(list(kPttId), shown.pttId);
    ShowListValue(list(kSignalRelation), shown.signalRelation);
    ShowListValue(list(kCall1), shown.call1);
    ShowListValue(list(kCall2), shown.call2);

    const std::array<bool, kCheckCount> flags{shown.scanAdd, shown.reverse, shown.talkAround};
    for (int i = 0; i < kCheckCount; ++i) {
        Check1[static_cast<size_t>(i)]->setEnabled(true);
        Check1[static_cast<size_t>(i)]->setChecked(flags[static_cast<size_t>(i)]);
    }
    // Reverse was enabled by the loop above; the shown channel decides whether it stays enabled.
    Check1[1]->setEnabled(shown.reverseEnabled);
}

// Each list is left holding only the blank item and is disabled; HandleFocusLost skips disabled
// lists, so none is stored on leaving.
void FrmCHInfoEdit::ShowEmptyPosition() {
    Text1->clear();
    Text2->clear();
    Text2->setEnabled(false);
    Paint(*Text2, QPalette::Base, palette().window());
    for (int index : kListIndexes) {
        QComboBox& list = *Combo2[static_cast<size_t>(index)];
        list.clear();
        list.setPlaceholderText(QString());
        list.addItem(kBlankItem);
        list.setCurrentIndex(0);
        SetListEnabled(list, false);
    }
    for (QCheckBox* check : Check1) {
        check->setChecked(false);
        check->setEnabled(false);
    }
}

void FrmCHInfoEdit::RedisplayChannel() { SetGridEditData(true); }

void FrmCHInfoEdit::ShowDocumentAgain() { SetGridEditData(true); }

// Step name built from the group and position currently shown.
core::StepName FrmCHInfoEdit::EditStep() const {
    return core::steps::EditChannel(core::ChannelNumberOf(state_.currentGroup, SelectedPosition()));
}

// ---- storing ----

void FrmCHInfoEdit::StoreFrequency(QLineEdit& box) {
    // A warning shown by the store takes the focus, which must not store a second time.
    if (storing_) return;
    // Resets storing_ on every way out of the function, including an exception from the store.
    const QScopedValueRollback storing(storing_, true);
    ChannelFieldCode code =
        &box == Text1 ? ChannelFieldCode::RxFrequency : ChannelFieldCode::TxFrequency;
    // After storing, the form is filled again from the record, so the box shows the text as stored
    // and the other controls follow.
    core::SetChannelField(document_, state_.currentGroup, SelectedPosition(), code,
                          box.text().toStdString(), true);
    SetGridEditData(false);
}

void FrmCHInfoEdit::StoreListText(int index) {
    // Lists that store a position have already stored on the click, so leaving them stores
    // nothing.
    if (storing_ || StoresListPosition(index)) return;
    const QScopedValueRollback storing(storing_, true);
    QComboBox& list = *Combo2[static_cast<size_t>(index)];
    core::SetChannelField(document_, state_.currentGroup, SelectedPosition(), CodeOfList(index),
                          list.currentText().toStdString(), true);
}

void FrmCHInfoEdit::ListClicked(int index) {
    if (!commitOnClick_) return;
    QComboBox& list = *Combo2[static_cast<size_t>(index)];
    QString text = list.currentText();
    // Empty text covers a list with no selection, and the blank item covers an empty position;
    // neither is written.
    if (text.isEmpty() || text == kBlankItem) return;
    if (StoresListPosition(index)) {
        core::SetChannelField(document_, state_.currentGroup, SelectedPosition(), CodeOfList(index),
                              list.currentIndex(), true);
    } else {
        core::SetChannelField(document_, state_.currentGroup, SelectedPosition(), CodeOfList(index),
                              text.toStdString(), true);
    }
}

void FrmCHInfoEdit::CheckClicked(int index, bool checked) {
    if (!commitOnClick_) return;
    // Check 0, 1 and 2 map to ScanAdd, ScanAdd + 1 and ScanAdd + 2, so the enum must keep that
    // order.
    auto code = static_cast<ChannelFieldCode>(static_cast<int>(ChannelFieldCode::ScanAdd) + index);
    core::SetChannelField(document_, state_.currentGroup, SelectedPosition(), code, checked ? 1 : 0,
                          true);
    // Reverse and Talk Around exclude each other.
    if (index == 1 && checked) Check1[2]->setChecked(false);
    // Unchecking the other box raises its toggled signal, which stores 0 for it through this same
    // function.
    if (index == 2 && checked) Check1[1]->setChecked(false);
}

void FrmCHInfoEdit::ChannelSelected() { SetGridEditData(false); }

// Only the box holding focus still has unstored text; the clicked lists and checks have stored
// already.
void FrmCHInfoEdit::CommitOpenEditor() {
    RunGuarded(document_, "FrmCHInfoEdit_Validate", EditStep(), [this] {
        QWidget* focus = QApplication::focusWidget();
        if (focus == Text1 || focus == Text2) {
            StoreFrequency(*static_cast<QLineEdit*>(focus));
            return;
        }
        for (int index : kListIndexes) {
            if (focus == Combo2[static_cast<size_t>(index)]) StoreListText(index);
        }
    });
}

// ---- keys and focus ----

bool FrmCHInfoEdit::HandleKeyPress(QObject* watched, const QKeyEvent& key) {
    bool frequencyBox = watched == Text1 || watched == Text2;
    bool toneBox = watched == Combo2[kDecode] || watched == Combo2[kEncode];
    // Escape is taken only in a frequency box or a tone list; in the others it passes on.
    if (key.key() == Qt::Key_Escape && (frequencyBox || toneBox)) {
        // Back to what is stored, in every box of the channel.
        SetGridEditData(false);
        if (frequencyBox) static_cast<QLineEdit*>(watched)->selectAll();
        return true;
    }
    // Enter stores a frequency box itself; for any other control only the focus moves.
    if (IsEnterKey(key)) {
        if (frequencyBox) StoreFrequency(*static_cast<QLineEdit*>(watched));
        focusNextChild();
        return true;
    }
    // Other keys are swallowed only in a frequency box and only when IsDiscardedFrequencyKey
    // rejects them.
    return frequencyBox && IsDiscardedFrequencyKey(key);
}

void FrmCHInfoEdit::HandleFocusLost(QObject* watched, const QFocusEvent& focus) {
    // The list's own drop-down and a switch to another program are not a leaving.
    if (focus.reason() == Qt::PopupFocusReason || QApplication::focusWidget() == nullptr) return;
    if (watched == Text1 || watched == Text2) {
        StoreFrequency(*static_cast<QLineEdit*>(watched));
        return;
    }
    for (int index : kListIndexes) {
        QComboBox* list = Combo2[static_cast<size_t>(index)];
        // A disabled list shows an empty position, and storing its text would create a field where
        // there is no channel.
        if (watched == list && list->isEnabled()) StoreListText(index);
    }
}

void FrmCHInfoEdit::HandleFocusIn(QObject* watched) {
    // The RX text copied into an empty TX box is only text until the box is left or Enter stores
    // it.
    if (watched == Text2 && Text2->text().isEmpty()) Text2->setText(Text1->text());
    if (watched == Text1 || watched == Text2) {
        static_cast<QLineEdit*>(watched)->selectAll();
    }
}

bool FrmCHInfoEdit::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            bool handled = false;
            RunGuarded(document_, "FrmCHInfoEdit_KeyPress", EditStep(),
                       [&] { handled = HandleKeyPress(watched, *static_cast<QKeyEvent*>(event)); });
            // A handled key stops here and never reaches the control.
            if (handled) return true;
            break;
        }
        case QEvent::FocusOut:
            RunGuarded(document_, "FrmCHInfoEdit_LostFocus", EditStep(),
                       [&] { HandleFocusLost(watched, *static_cast<QFocusEvent*>(event)); });
            break;
        case QEvent::FocusIn:
            // Focus entry only copies and selects text, so it runs outside RunGuarded.
            HandleFocusIn(watched);
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void FrmCHInfoEdit::OnListClicked(int index) {
    // Called from the list signals, so ListClicked's own commitOnClick_ test keeps filling from
    // storing.
    RunGuarded(document_, "FrmCHInfoEdit_Combo2_Click", EditStep(), [&] { ListClicked(index); });
}

}  // namespace tvr7::gui
