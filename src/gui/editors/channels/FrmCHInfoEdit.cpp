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
#include "gui/common/EditorFrame.h"
#include "gui/common/ListItems.h"
#include "gui/common/ListWheelGuard.h"
#include "gui/common/TextBoxGuard.h"
#include "gui/common/Twips.h"
#include "gui/common/UserEventGuard.h"
#include "gui/editors/channels/ChannelWindowCaptions.h"
#include "gui/editors/channels/FrequencyKeys.h"

namespace tvr7::gui {

namespace {

using core::ChannelFieldCode;

constexpr int kFrequencyLength = 9;
constexpr int kToneTextLength = 5;
constexpr int kLabelGapTwips = 100;
constexpr int kColumnGapTwips = 400;
constexpr int kListWidthTwips = 1900;
const QColor kDarkBlue(0, 0, 128);
const QString kBlankItem = QStringLiteral(" ");

// The field each list stores, and whether it stores its text or its list position.
ChannelFieldCode CodeOfList(int index) {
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

bool StoresListPosition(int index) { return index >= 9; }

bool IsDarkBlue(int index) { return index == 2 || index == 7 || index >= 9; }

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

FrmCHInfoEdit::FrmCHInfoEdit(core::Document& document, ChannelEditState& state, QWidget* parent)
    : QWidget(parent), document_(document), state_(state) {
    setObjectName("FrmCHInfoEdit");
    guard_ = new TextBoxGuard(this);
    commitOnClick_ = true;
    CreateControls();
    ListWheelGuard::GuardLists(*this);
    guard_->attach(*Text1);
    guard_->attach(*Text2);
    FillChannelList();
    ApplyCaptions();
    SetGridEditData(true);
    state_.detailOpen = true;
    document_.views.detail = this;
    document_.views.Register(*this);
    loaded_ = true;
}

FrmCHInfoEdit::~FrmCHInfoEdit() { Unload(); }

QComboBox* FrmCHInfoEdit::CreateList(int index, bool editable) {
    auto* list = new QComboBox(this);
    list->setObjectName(QStringLiteral("Combo2_%1").arg(index));
    list->setEditable(editable);
    list->setMinimumWidth(TwipsToPixelsX(*this, kListWidthTwips));
    if (editable) {
        list->setCompleter(nullptr);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->lineEdit()->setMaxLength(kToneTextLength);
        // Choosing the entry already selected is a click as well.
        connect(list, &QComboBox::activated, this, [this, index] { OnListClicked(index); });
    }
    connect(list, &QComboBox::currentIndexChanged, this, [this, index] { OnListClicked(index); });
    list->installEventFilter(this);
    Combo2[static_cast<size_t>(index)] = list;
    return list;
}

void FrmCHInfoEdit::AddRow(QGridLayout& layout, int row, int column, QLabel*& label,
                           QWidget& control) {
    label = new QLabel(this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout.addWidget(label, row, column * 3);
    layout.addWidget(&control, row, column * 3 + 1);
}

void FrmCHInfoEdit::CreateControls() {
    // Created in the order Tab and Enter walk through them.
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->installEventFilter(this);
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
    for (int index : kListIndexes) CreateList(index, index == kDecode || index == kEncode);
    for (int i = 0; i < kCheckCount; ++i) {
        auto* check = new QCheckBox(this);
        check->setObjectName(QStringLiteral("Check1_%1").arg(i));
        check->installEventFilter(this);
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
    fields->setColumnMinimumWidth(2, TwipsToPixelsX(*this, kColumnGapTwips));
    AddRow(*fields, 0, 0, labelChannel_, *Combo1);
    AddRow(*fields, 1, 0, labelRx_, *Text1);
    AddRow(*fields, 2, 0, labelTx_, *Text2);
    auto label = [this](int index) -> QLabel*& { return listLabels_[static_cast<size_t>(index)]; };
    auto list = [this](int index) -> QComboBox& { return *Combo2[static_cast<size_t>(index)]; };
    AddRow(*fields, 3, 0, label(kDecode), list(kDecode));
    AddRow(*fields, 4, 0, label(kEncode), list(kEncode));
    AddRow(*fields, 5, 0, label(kTxPower), list(kTxPower));
    AddRow(*fields, 6, 0, label(kSpacing), list(kSpacing));
    AddRow(*fields, 7, 0, label(kBusyLockout), list(kBusyLockout));
    AddRow(*fields, 0, 1, label(kOptSignal), list(kOptSignal));
    AddRow(*fields, 1, 1, label(kPttId), list(kPttId));
    AddRow(*fields, 2, 1, label(kSignalRelation), list(kSignalRelation));
    AddRow(*fields, 3, 1, label(kCall1), list(kCall1));
    AddRow(*fields, 4, 1, label(kCall2), list(kCall2));
    for (int i = 0; i < kCheckCount; ++i) {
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
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void FrmCHInfoEdit::FillChannelList() {
    const QSignalBlocker blocker(Combo1);
    Combo1->clear();
    for (int position = 1; position <= core::kPositionsPerGroup; ++position) {
        Combo1->addItem(QString::number(position));
    }
}

void FrmCHInfoEdit::ApplyCaptions() {
    core::UiLanguage language = document_.language();
    setWindowTitle(Q(DetailCaptions::kTitle.in(language)));
    labelChannel_->setText(Q(DetailCaptions::kChannel.in(language)));
    labelRx_->setText(Q(DetailCaptions::kRxFrequency.in(language)));
    labelTx_->setText(Q(DetailCaptions::kTxFrequency.in(language)));
    const std::array<std::pair<int, core::Caption>, 10> listCaptions{{
        {kDecode, DetailCaptions::kDecode},
        {kEncode, DetailCaptions::kEncode},
        {kOptSignal, DetailCaptions::kOptSignal},
        {kTxPower, DetailCaptions::kTxPower},
        {kSpacing, DetailCaptions::kSpacing},
        {kBusyLockout, DetailCaptions::kBusyLockout},
        {kPttId, DetailCaptions::kPttId},
        {kSignalRelation, DetailCaptions::kSignalRelation},
        {kCall1, DetailCaptions::kCall1},
        {kCall2, DetailCaptions::kCall2},
    }};
    for (const auto& [index, caption] : listCaptions) {
        listLabels_[static_cast<size_t>(index)]->setText(Q(caption.in(language)));
    }
    Check1[0]->setText(Q(DetailCaptions::kScanAdd.in(language)));
    Check1[1]->setText(Q(DetailCaptions::kReverse.in(language)));
    Check1[2]->setText(Q(DetailCaptions::kTalkAround.in(language)));
    CommandClose->setText(Q(kCloseCaption.in(language)));
}

void FrmCHInfoEdit::ReShowByLanguage() {
    ApplyCaptions();
    SetGridEditData(true);
}

int FrmCHInfoEdit::SelectedPosition() const { return Combo1->currentIndex() + 1; }

// ---- showing a channel ----

void FrmCHInfoEdit::SetGridEditData(bool followGrid) {
    if (followGrid) {
        const QSignalBlocker blocker(Combo1);
        if (state_.editRow >= 1 && state_.editRow <= Combo1->count()) {
            Combo1->setCurrentIndex(state_.editRow - 1);
        }
    } else {
        state_.editRow = SelectedPosition();
    }
    // Filling the controls raises their click handlers; none of them may store.
    commitOnClick_ = false;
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
    Paint(list, QPalette::Base, enabled ? Text1->palette().base() : palette().window());
    list.setEnabled(enabled);
}

void FrmCHInfoEdit::ShowListValue(QComboBox& list, const std::vector<std::string>& items,
                                  const std::vector<std::string>& captions, int value) {
    SetListEnabled(list, true);
    SetItemsInPlace(list, items);
    if (value >= 0 && value < list.count()) {
        list.setPlaceholderText(QString());
        list.setCurrentIndex(value);
        return;
    }
    // A stored value the list cannot offer is shown by its caption and stays stored.
    list.setCurrentIndex(-1);
    list.setPlaceholderText(Q(core::CaptionAt(captions, value)));
}

void FrmCHInfoEdit::ShowChannel(core::ChannelRecord& channel) {
    core::UiLanguage language = document_.language();
    auto list = [this](int index) -> QComboBox& { return *Combo2[static_cast<size_t>(index)]; };
    auto itemAtOrFirst = [](const std::vector<std::string>& items, int value) {
        return value >= 0 && value < static_cast<int>(items.size()) ? value : 0;
    };

    Text1->setText(Q(core::StoredToDisplay(document_, channel.rxFrequency.fieldText())));
    Paint(*Text2, QPalette::Base, Text1->palette().base());
    Text2->setEnabled(true);
    Text2->setText(Q(core::StoredToDisplay(document_, channel.txFrequency.fieldText())));

    for (int index : {kDecode, kEncode}) {
        QComboBox& tones = list(index);
        SetListEnabled(tones, true);
        SetItemsInPlace(tones, core::ToneList(language));
        const auto& code = index == kDecode ? channel.decodeTone : channel.encodeTone;
        QString text = Q(core::ToneTextFromCode(code.fieldText(), language));
        int entry = tones.findText(text);
        if (entry >= 0) {
            tones.setCurrentIndex(entry);
        } else {
            tones.setEditText(text);
        }
    }
    ShowListValue(list(kOptSignal), DetailCaptions::OptSignalItems(language),
                  core::OptSignalCaptions(language), channel.optSignal);
    bool decodeSet = list(kDecode).currentText() != Q(core::NoneCaption(language));
    bool optSet = list(kOptSignal).currentText() != Q(core::OptSignalCaptions(language)[0]);

    ShowListValue(list(kTxPower), core::TxPowerCaptions(language), {}, channel.txPower);
    ShowListValue(list(kSpacing), core::ChannelSpacingCaptions(language), {},
                  channel.channelSpacing);
    int lockout = channel.busyLockout;
    if (lockout > 1 + (decodeSet ? 1 : 0) + (optSet ? 1 : 0)) lockout = 0;
    ShowListValue(list(kBusyLockout), DetailCaptions::BusyLockoutItems(language, decodeSet),
                  core::BusyLockoutCaptions(language), lockout);

    std::vector<std::string> ptt = core::PttIdCaptions(language);
    ShowListValue(list(kPttId), ptt, {}, itemAtOrFirst(ptt, channel.pttId));
    std::vector<std::string> relation = DetailCaptions::SignalRelationItems(language);
    ShowListValue(list(kSignalRelation), relation, {},
                  itemAtOrFirst(relation, channel.signalRelation));
    std::vector<std::string> calls = DetailCaptions::CallItems(language);
    ShowListValue(list(kCall1), calls, {}, itemAtOrFirst(calls, channel.callCode1));
    ShowListValue(list(kCall2), calls, {}, itemAtOrFirst(calls, channel.callCode2));

    const std::array<std::int16_t, kCheckCount> flags{channel.scanAdd, channel.reverse,
                                                      channel.talkAround};
    for (int i = 0; i < kCheckCount; ++i) {
        Check1[static_cast<size_t>(i)]->setEnabled(true);
        Check1[static_cast<size_t>(i)]->setChecked(flags[static_cast<size_t>(i)] != 0);
    }
    if (Text2->text().isEmpty()) {
        Check1[1]->setEnabled(false);
        Check1[1]->setChecked(false);
    }
}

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

core::StepName FrmCHInfoEdit::EditStep() const {
    return core::steps::EditChannel(core::ChannelNumberOf(state_.currentGroup, SelectedPosition()));
}

// ---- storing ----

void FrmCHInfoEdit::StoreFrequency(QLineEdit& box) {
    // A warning shown by the store takes the focus, which must not store a second time.
    if (storing_) return;
    const QScopedValueRollback storing(storing_, true);
    ChannelFieldCode code =
        &box == Text1 ? ChannelFieldCode::RxFrequency : ChannelFieldCode::TxFrequency;
    core::SetChannelField(document_, state_.currentGroup, SelectedPosition(), code,
                          box.text().toStdString(), true);
    SetGridEditData(false);
}

void FrmCHInfoEdit::StoreListText(int index) {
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
    auto code = static_cast<ChannelFieldCode>(static_cast<int>(ChannelFieldCode::ScanAdd) + index);
    core::SetChannelField(document_, state_.currentGroup, SelectedPosition(), code, checked ? 1 : 0,
                          true);
    // Reverse and Talk Around exclude each other.
    if (index == 1 && checked) Check1[2]->setChecked(false);
    if (index == 2 && checked) Check1[1]->setChecked(false);
}

void FrmCHInfoEdit::ChannelSelected() { SetGridEditData(false); }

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
    if (key.key() == Qt::Key_Escape && (frequencyBox || toneBox)) {
        // Back to what is stored, in every box of the channel.
        SetGridEditData(false);
        if (frequencyBox) static_cast<QLineEdit*>(watched)->selectAll();
        return true;
    }
    if (IsEnterKey(key)) {
        if (frequencyBox) StoreFrequency(*static_cast<QLineEdit*>(watched));
        focusNextChild();
        return true;
    }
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
        if (watched == list && list->isEnabled()) StoreListText(index);
    }
}

void FrmCHInfoEdit::HandleFocusIn(QObject* watched) {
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
            if (handled) return true;
            break;
        }
        case QEvent::FocusOut:
            RunGuarded(document_, "FrmCHInfoEdit_LostFocus", EditStep(),
                       [&] { HandleFocusLost(watched, *static_cast<QFocusEvent*>(event)); });
            break;
        case QEvent::FocusIn:
            HandleFocusIn(watched);
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void FrmCHInfoEdit::OnListClicked(int index) {
    RunGuarded(document_, "FrmCHInfoEdit_Combo2_Click", EditStep(), [&] { ListClicked(index); });
}

void FrmCHInfoEdit::Unload() {
    if (!loaded_) return;
    loaded_ = false;
    guard_->detach(*Text1);
    guard_->detach(*Text2);
    state_.detailOpen = false;
    if (document_.views.detail == this) document_.views.detail = nullptr;
    document_.views.Unregister(*this);
}

void FrmCHInfoEdit::closeEvent(QCloseEvent* event) {
    Unload();
    event->accept();
}

}  // namespace tvr7::gui
