/*
 * Edits the DTMF settings of the working record on three tabs: encode lists and codes, decode
 * lists and codes, and an autodial memory grid. Each list, check box and code box change runs its
 * handler through RunGuarded with the EditDtmf step, and the handler writes straight into
 * document_.WorkingRecord. ShowRecord pushes the record back into the controls with their signals
 * blocked, so showing never stores, and loading_ keeps the grid's cell-enter handler quiet while
 * building or showing again. Self ID and autodial cells are stored only on focus loss or through
 * CommitOpenEditor; the grid is edited through one line edit, Text4, laid over the cell whose
 * 1-based row is editRow_, and 0 means no cell is open.
 */
#include "gui/editors/functions/FrmDTMF.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/model/Document.h"
#include "core/text/Messages.h"
#include "core/view/DtmfTexts.h"
#include "gui/common/Captions.h"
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

// Maximum length of the four code boxes and of the autodial cell editor.
constexpr int kCodeLength = 16;
constexpr int kSelfIdLength = 10;
// A Self ID shorter than this is refused by StoreSelfId, which then puts "000" into the box.
constexpr int kSelfIdMinimum = 3;
constexpr int kLabelGapTwips = 50;
constexpr int kControlWidthTwips = 2400;
constexpr int kNumberColumnTwips = 600;
constexpr int kCodeColumnTwips = 2800;
constexpr int kEditorNarrowerTwips = 50;
// Stored group code for the list's first entry and for any text GroupCodeValue does not recognise.
constexpr std::int16_t kGroupCodeOff = 255;

// Index order matches Text1 and the code arrays in ShowRecord and Text1_Change: begin, end, stun,
// kill.
const std::array<const char*, FrmDTMF::kCodeCount> kCodeLabels{"Begin of TX code", "End of TX code",
                                                               "Stun", "Kill"};
const std::array<const char*, FrmDTMF::kCheckCount> kCheckCaptions{"DTMF Side Tone",
                                                                   "Clear to Transpond"};
const QString kGroupLetters = QStringLiteral("ABCD");

// "*" and "#" as the radio keeps them: E and F.
std::string StoredCode(const QString& shown) { return core::StoredDtmfCode(shown.toStdString()); }

QString ShownCode(const std::string& stored) { return Q(core::ShownDtmfCode(stored)); }

// Maps a group-code entry to its stored value: "*" gives 14, "#" gives 15, and "C" is found at
// index 2 of "ABCD", giving 12. The size check is needed because indexOf would also find "AB" at
// 0.
std::int16_t GroupCodeValue(const QString& text) {
    if (text == QStringLiteral("*")) return 14;
    if (text == QStringLiteral("#")) return 15;
    qsizetype letter = kGroupLetters.indexOf(text);
    return letter < 0 || text.size() != 1 ? kGroupCodeOff : static_cast<std::int16_t>(10 + letter);
}

}  // namespace

// loading_ stays true for the whole build, so the grid's current-cell signal cannot open an
// editor. The document view is registered and Loaded is called only after ShowRecord has filled
// every control.
FrmDTMF::FrmDTMF(core::Document& document, const CaptionTables& captions, QWidget* parent)
    : QWidget(parent),
      document_(document),
      texts_(captions.window("FrmDTMF")),
      captions_(captions) {
    setObjectName("FrmDTMF");
    loading_ = true;
    CreateControls();
    ListWheelGuard::GuardLists(*this);
    TextEscapeGuard::GuardTexts(*this);
    InitGrid();
    FillLists();
    ApplyCaptions();
    // The seven line edits go to the load guard: the four code boxes one at a time, then Self ID,
    // stun code and the grid editor together.
    for (QLineEdit* box : Text1) load_.GuardTextBoxes({box});
    load_.GuardTextBoxes({Text2, Text3, Text4});
    ShowRecord();
    load_.RegisterDocumentView(document_.views, *this);
    load_.Loaded();
    loading_ = false;
}

FrmDTMF::~FrmDTMF() = default;

// ---- building ----

QComboBox* FrmDTMF::CreateList(int index) {
    // The index is both the slot in Combo1 and the selector ListField uses, so every change stores
    // through Combo1_Click(index).
    auto* list = new QComboBox(this);
    list->setObjectName(QStringLiteral("Combo1_%1").arg(index));
    list->setMinimumWidth(TwipsToPixelsX(*this, kControlWidthTwips));
    connect(list, &QComboBox::currentIndexChanged, this, [this, index] {
        RunGuarded(document_, "FrmDTMF_Combo1_Click", core::steps::EditDtmf(),
                   [&] { Combo1_Click(index); });
    });
    // FillLists and ApplyCaptions walk every slot up to kListCount, so the two pages must create
    // each list index before they run.
    Combo1[static_cast<size_t>(index)] = list;
    return list;
}

QLineEdit* FrmDTMF::CreateBox(const QString& name, int maxLength) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setMinimumWidth(TwipsToPixelsX(*this, kControlWidthTwips));
    // Typed keys pass the filter; an input method or a drop would bypass it.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->setAcceptDrops(false);
    // Key presses and focus loss of every box go through eventFilter.
    box->installEventFilter(this);
    return box;
}

// A hidden row still takes its grid row; its label and control are hidden together, yet the
// control is still shown and stored.
void FrmDTMF::AddRow(QGridLayout& layout, QLabel*& label, QWidget& control, bool hidden) {
    label = AddFormRow(layout, control);
    label->setVisible(!hidden);
    control.setVisible(!hidden);
}

QWidget* FrmDTMF::CreateEncodePage() {
    auto* page = new QWidget;
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(TwipsToPixelsX(*this, kLabelGapTwips));
    for (int index : {kSpeed, kFirstDigitTime, kFirstDigitDelay, kStarHashTone, kDCode}) {
        AddRow(*fields, listLabels_[static_cast<size_t>(index)], *CreateList(index));
    }
    // The side-tone check box has no label; it sits in the control column of a new row.
    fields->addWidget(Check1[0], fields->rowCount(), 1);
    for (int index : {0, 1}) {
        AddRow(*fields, codeLabels_[static_cast<size_t>(index)],
               *Text1[static_cast<size_t>(index)]);
    }
    // The PTT ID list is filled and shown like the others but stays hidden.
    AddRow(*fields, listLabels_[kPttId], *CreateList(kPttId), true);
    fields->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(fields);
    layout->addStretch();
    return page;
}

QWidget* FrmDTMF::CreateDecodePage() {
    auto* page = new QWidget;
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(TwipsToPixelsX(*this, kLabelGapTwips));
    AddRow(*fields, selfIdLabel_, *Text2);
    AddRow(*fields, listLabels_[kGroupCode], *CreateList(kGroupCode));
    AddRow(*fields, listLabels_[kAutoReset], *CreateList(kAutoReset));
    AddRow(*fields, listLabels_[kCallAlert], *CreateList(kCallAlert), true);
    AddRow(*fields, listLabels_[kDecodingResponse], *CreateList(kDecodingResponse));
    fields->addWidget(Check1[1], fields->rowCount(), 1);
    // Clear to Transpond keeps its row but is hidden; ShowRecord still sets it.
    Check1[1]->hide();
    for (int index : {2, 3}) {
        AddRow(*fields, codeLabels_[static_cast<size_t>(index)],
               *Text1[static_cast<size_t>(index)]);
    }
    // The stun code box and stun type list are kept up to date but not visible.
    AddRow(*fields, stunCodeLabel_, *Text3, true);
    AddRow(*fields, listLabels_[kStunType], *CreateList(kStunType), true);
    fields->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(fields);
    layout->addStretch();
    return page;
}

QWidget* FrmDTMF::CreateAutodialPage() {
    auto* page = new QWidget;
    Grid = new QTableWidget(page);
    Grid->setObjectName("Grid");
    Text4 = CreateBox("Text4", kCodeLength);
    // As a child of the viewport, the editor's geometry is in the same coordinates as
    // visualItemRect, which PlaceEditor relies on. The zero minimum width undoes CreateBox's width
    // so the editor can shrink to a cell.
    Text4->setParent(Grid->viewport());
    Text4->setMinimumWidth(0);
    Text4->hide();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Grid);
    return page;
}

void FrmDTMF::CreateControls() {
    for (int i = 0; i < kCheckCount; ++i) {
        auto* check = new QCheckBox(this);
        check->setObjectName(QStringLiteral("Check1_%1").arg(i));
        connect(check, &QCheckBox::toggled, this, [this, i] {
            RunGuarded(document_, "FrmDTMF_Check1_Click", core::steps::EditDtmf(),
                       [&] { Check1_Click(i); });
        });
        Check1[static_cast<size_t>(i)] = check;
    }
    for (int i = 0; i < kCodeCount; ++i) {
        QLineEdit* box = CreateBox(QStringLiteral("Text1_%1").arg(i), kCodeLength);
        connect(box, &QLineEdit::textChanged, this, [this, i] {
            RunGuarded(document_, "FrmDTMF_Text1_Change", core::steps::EditDtmf(),
                       [&] { Text1_Change(i); });
        });
        Text1[static_cast<size_t>(i)] = box;
    }
    // Self ID has no change handler; it is stored only through StoreSelfId. Both this digits-only
    // validator and FilterKey's digit mode limit what reaches it.
    Text2 = CreateBox("Text2", kSelfIdLength);
    Text2->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Text2));
    Text3 = CreateBox("Text3", kSelfIdLength);
    connect(Text3, &QLineEdit::textChanged, this, [this] {
        RunGuarded(document_, "FrmDTMF_Text3_Change", core::steps::EditDtmf(),
                   [&] { Text3_Change(); });
    });

    // The pages are built first because the autodial page creates Text4, which the shared
    // validator below needs.
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    SSTab1->addTab(CreateEncodePage(), QString());
    SSTab1->addTab(CreateDecodePage(), QString());
    SSTab1->addTab(CreateAutodialPage(), QString());
    // One DTMF validator, owned by the window, serves the four code boxes, the stun code and the
    // grid editor.
    QValidator* codes = NewDtmfValidator(this);
    for (QLineEdit* box : Text1) box->setValidator(codes);
    Text3->setValidator(codes);
    Text4->setValidator(codes);

    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    connect(CommandClose, &QPushButton::clicked, this, [this] { CloseEditorWindow(*this); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    AddButtonRow(*layout, {CommandClose}, false);
}

void FrmDTMF::InitGrid() {
    // Blocked so setting up rows and items emits no cell or item signals.
    const QSignalBlocker blocker(Grid);
    Grid->setRowCount(kAutodialRows);
    Grid->setColumnCount(2);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->verticalHeader()->hide();
    Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row is one text line plus 6 pixels high, fixed.
    Grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->horizontalHeader()->setHighlightSections(false);
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->setColumnWidth(0, TwipsToPixelsX(*this, kNumberColumnTwips));
    Grid->setColumnWidth(1, TwipsToPixelsX(*this, kCodeColumnTwips));
    for (int row = 0; row < kAutodialRows; ++row) {
        // The number column is fixed: never current, drawn like the header.
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setFlags(Qt::NoItemFlags);
        number->setTextAlignment(Qt::AlignCenter);
        number->setBackground(palette().button());
        number->setForeground(palette().buttonText());
        Grid->setItem(row, 0, number);
        Grid->setItem(row, 1, new QTableWidgetItem);
    }
    // The minimum size fits both columns, the header and every row, so the grid does not need to
    // scroll at its smallest.
    int frame = 2 * Grid->frameWidth();
    Grid->setMinimumSize(
        Grid->columnWidth(0) + Grid->columnWidth(1) + frame,
        Grid->horizontalHeader()->sizeHint().height() + kAutodialRows * Grid->rowHeight(0) + frame);
    // No cell is current at first, so the first click on a code cell emits currentCellChanged and
    // opens the editor.
    Grid->setCurrentCell(-1, -1);
    Grid->installEventFilter(this);
    // The grid reports 0-based rows while EnterCell takes 1-based ones, so row 0 opens editRow_ 1.
    // The cleared position (-1, -1) is ignored.
    connect(Grid, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (loading_ || row < 0 || column < 0) return;
        RunGuarded(document_, "FrmDTMF_Grid_EnterCell", core::steps::EditDtmf(),
                   [&] { EnterCell(row + 1, column); });
    });
    // Scrolling moves the open cell, so the editor is placed over it again.
    for (QScrollBar* bar : {Grid->horizontalScrollBar(), Grid->verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, &FrmDTMF::PlaceEditor);
    }
}

// Blocked so filling a list does not store its new current entry.
void FrmDTMF::FillLists() {
    for (int index = 0; index < kListCount; ++index) {
        QComboBox& list = *Combo1[static_cast<size_t>(index)];
        const QSignalBlocker blocker(&list);
        SetItemsInPlace(list, core::DtmfListItems(texts_, index, document_.language()));
    }
}

void FrmDTMF::ApplyCaptions() {
    core::UiLanguage language = document_.language();
    auto text = [&](const char* name) { return Q(texts_.control(name).in(language)); };
    setWindowTitle(Q(texts_.title.in(language)));
    SSTab1->setTabText(0, text("Encode"));
    SSTab1->setTabText(1, text("Decode"));
    SSTab1->setTabText(2, text("Autodial Memory"));
    for (int index = 0; index < kListCount; ++index) {
        listLabels_[static_cast<size_t>(index)]->setText(
            text(core::kDtmfListCaptions[static_cast<size_t>(index)]));
    }
    for (int index = 0; index < kCodeCount; ++index) {
        codeLabels_[static_cast<size_t>(index)]->setText(
            text(kCodeLabels[static_cast<size_t>(index)]));
    }
    for (int index = 0; index < kCheckCount; ++index) {
        Check1[static_cast<size_t>(index)]->setText(
            text(kCheckCaptions[static_cast<size_t>(index)]));
    }
    selfIdLabel_->setText(text("Self ID"));
    stunCodeLabel_->setText(text("Stun Code"));
    Grid->setHorizontalHeaderLabels({text("No."), text("Autodial Memory")});
    ApplyCloseHelpCaptions(*this, captions_.common, language);
}

// ---- showing ----

std::int16_t& FrmDTMF::ListField(int index) const {
    // DtmfListField gives a pointer to one int16 member of the DTMF settings; the returned
    // reference lets Combo1_Click write the field in place.
    return document_.WorkingRecord.dtmf.*core::DtmfListField(index);
}

void FrmDTMF::SelectList(int index, int entry) {
    QComboBox& list = *Combo1[static_cast<size_t>(index)];
    const QSignalBlocker blocker(&list);
    // An entry outside the list, such as a stored value no item matches, clears the selection;
    // Combo1_Click ignores index -1.
    list.setCurrentIndex(entry >= 0 && entry < list.count() ? entry : -1);
}

void FrmDTMF::SetCheck(int index, bool checked) {
    QCheckBox& check = *Check1[static_cast<size_t>(index)];
    const QSignalBlocker blocker(&check);
    check.setChecked(checked);
}

void FrmDTMF::ShowRecord() {
    core::DtmfSettings& dtmf = document_.WorkingRecord.dtmf;
    // In this order: the lists with a fallback first, then those without one.
    for (int index : {kSpeed, kFirstDigitTime, kStarHashTone, kDCode, kAutoReset, kDecodingResponse,
                      kFirstDigitDelay, kGroupCode, kCallAlert, kStunType, kPttId}) {
        // The items are built again for each list so DtmfListEntry can match the stored value
        // against their text.
        std::vector<std::string> items = core::DtmfListItems(texts_, index, document_.language());
        SelectList(index, core::DtmfListEntry(dtmf, index, items));
    }

    SetCheck(0, dtmf.sideTone != 0);
    SetCheck(1, dtmf.clearToTranspond != 0);

    const std::array<const core::FixedText<16>*, kCodeCount> codes{
        &dtmf.dtmfBotCode, &dtmf.dtmfEotCode, &dtmf.remoteStunCode, &dtmf.remoteKillCode};
    for (int index = 0; index < kCodeCount; ++index) {
        QLineEdit& box = *Text1[static_cast<size_t>(index)];
        const QSignalBlocker blocker(&box);
        box.setText(ShownCode(codes[static_cast<size_t>(index)]->fieldText()));
    }
    // Not blocked because Self ID has no change handler; surrounding whitespace of the stored text
    // is dropped.
    Text2->setText(Q(dtmf.selfId.fieldText()).trimmed());
    {
        const QSignalBlocker blocker(Text3);
        Text3->setText(Q(dtmf.stunCode.fieldText()));
    }
    ShowAutodial();
}

// The open cell is forgotten and its editor hidden before showing, so a pending autodial edit is
// never stored over the record just loaded. loading_ is restored on return.
void FrmDTMF::ShowDocumentAgain() {
    editRow_ = 0;
    Text4->hide();
    const QScopedValueRollback loading(loading_, true);
    ShowRecord();
}

// Row r of the grid shows entry r of AutodialCodes; the grid has no item-change handler, so
// setting the text stores nothing.
void FrmDTMF::ShowAutodial() {
    std::array<std::string, core::kAutodialRowCount> codes =
        core::AutodialCodes(document_.WorkingRecord);
    for (int row = 0; row < kAutodialRows; ++row) {
        Grid->item(row, 1)->setText(Q(codes[static_cast<size_t>(row)]));
    }
}

// ---- storing ----

void FrmDTMF::Combo1_Click(int index) {
    QComboBox& list = *Combo1[static_cast<size_t>(index)];
    int entry = list.currentIndex();
    // Index -1 means no selection, as SelectList leaves it for an unmatched value; nothing is
    // stored then.
    if (entry < 0) return;
    std::int16_t& field = ListField(index);
    if (index == kFirstDigitDelay) {
        field = static_cast<std::int16_t>(entry == 0 ? 0 : list.currentText().toInt() / 100);
    } else if (index == kGroupCode) {
        field = entry == 0 ? kGroupCodeOff : GroupCodeValue(list.currentText());
    } else {
        field = static_cast<std::int16_t>(entry);
    }
}

void FrmDTMF::Check1_Click(int index) {
    core::DtmfSettings& dtmf = document_.WorkingRecord.dtmf;
    std::int16_t& field = index == 0 ? dtmf.sideTone : dtmf.clearToTranspond;
    field = Check1[static_cast<size_t>(index)]->isChecked() ? 1 : 0;
}

void FrmDTMF::Text1_Change(int index) {
    core::DtmfSettings& dtmf = document_.WorkingRecord.dtmf;
    // Same order as kCodeLabels, so box i writes code i.
    const std::array<core::FixedText<16>*, kCodeCount> codes{
        &dtmf.dtmfBotCode, &dtmf.dtmfEotCode, &dtmf.remoteStunCode, &dtmf.remoteKillCode};
    // StoredCode turns "*" and "#" into E and F before the text is assigned.
    codes[static_cast<size_t>(index)]->assign(
        StoredCode(Text1[static_cast<size_t>(index)]->text()));
}

void FrmDTMF::Text3_Change() {
    // The radio's own stun code keeps "*" and "#" as typed.
    document_.WorkingRecord.dtmf.stunCode.assignValueThenNul(Text3->text().toStdString());
}

// Three or more characters are stored as typed. Shorter text raises a critical message and puts
// "000" in the box; that is stored only when StoreSelfId runs again.
void FrmDTMF::StoreSelfId() {
    // The message box takes the focus, which must not store a second time.
    if (storing_) return;
    const QScopedValueRollback storing(storing_, true);
    QString text = Text2->text();
    if (text.size() >= kSelfIdMinimum) {
        document_.WorkingRecord.dtmf.selfId.assign(text.toStdString());
        return;
    }
    std::string invalid = core::MessageText(core::Msg::InvalidDataTitle, document_.language());
    document_.prompts().tell(invalid, core::Icon::Critical, invalid);
    Text2->setText(QStringLiteral("000"));
}

// Any open cell is stored first, whichever cell is entered next. Only the code column opens the
// editor, with the cell's text.
void FrmDTMF::EnterCell(int row, int column) {
    if (editRow_ != 0) StoreAutodial();
    if (column != 1) return;
    editRow_ = row;
    editColumn_ = column;
    Text4->setText(Grid->item(row - 1, 1)->text());
    PlaceEditor();
    Text4->show();
    // The editor takes the focus, so its later focus loss stores the cell.
    Text4->setFocus();
}

// Covers the cell of the open row, narrower by kEditorNarrowerTwips but at least one pixel wide,
// and raised above the grid's other children.
void FrmDTMF::PlaceEditor() {
    if (editRow_ == 0) return;
    QRect cell = Grid->visualItemRect(Grid->item(editRow_ - 1, editColumn_));
    int narrower = TwipsToPixelsX(*this, kEditorNarrowerTwips);
    Text4->setGeometry(cell.x(), cell.y(), std::max(cell.width() - narrower, 1), cell.height());
    Text4->raise();
}

// The memory is a packed array of dtmfMemoryCount entries, each holding its grid row number. The
// entry for this row is updated, or removed when the text is empty, or a new one is appended. With
// entries for rows 2, 5 and 9, clearing row 5 moves row 9's entry into slot 1 and leaves the count
// at 2.
void FrmDTMF::StoreAutodial() {
    if (editRow_ == 0) return;
    int row = editRow_;
    QString text = Text4->text();
    Grid->item(row - 1, 1)->setText(text);

    core::RadioData& record = document_.WorkingRecord;
    // A stored count outside 0 to kMaxDtmfMemories is clamped, so the search never reads past the
    // array.
    int count = std::clamp<int>(record.dtmfMemoryCount, 0, core::kMaxDtmfMemories);
    auto begin = record.dtmfMemory.begin();
    auto found = std::find_if(begin, begin + count, [row](const core::DtmfMemoryEntry& entry) {
        return entry.number == row;
    });
    if (found != begin + count) {
        if (text.isEmpty()) {
            std::move(found + 1, begin + count, found);
            record.dtmfMemoryCount = static_cast<std::int16_t>(count - 1);
        } else {
            // Codes stored here are converted like the code boxes: "*" and "#" become E and F.
            found->digits.assignValueThenNul(StoredCode(text));
        }
        return;
    }
    // An empty cell that had no entry stays without one; a full memory takes no more.
    if (text.isEmpty() || count >= core::kMaxDtmfMemories) return;
    core::DtmfMemoryEntry& added = record.dtmfMemory[static_cast<size_t>(count)];
    added.number = static_cast<std::int16_t>(row);
    added.digits.assignValueThenNul(StoredCode(text));
    record.dtmfMemoryCount = static_cast<std::int16_t>(count + 1);
}

// Does nothing before the window has loaded. Self ID is stored only while it has the focus, since
// on losing focus it was already stored.
void FrmDTMF::CommitOpenEditor() {
    if (!load_.loaded()) return;
    if (QApplication::focusWidget() == Text2) {
        RunGuarded(document_, "FrmDTMF_Text2_Validate", core::steps::EditDtmf(),
                   [&] { StoreSelfId(); });
    }
    // An open autodial cell is stored even when the editor does not have the focus.
    if (editRow_ != 0)
        RunGuarded(document_, "FrmDTMF_Text4_Validate", core::steps::EditDtmf(),
                   [&] { StoreAutodial(); });
}

// ---- keys and focus ----

bool FrmDTMF::FilterKey(QLineEdit& box, const QKeyEvent& key, Keys keys) {
    if (IsRefusedTextKey(key)) return true;
    if (IsEnterKey(key)) {
        focusNextChild();
        return true;
    }
    if (keys == Keys::Code) return FilterDtmfKey(box, key);
    const QString text = key.text();
    if (text.isEmpty()) return false;
    // Other shortcuts (select all, undo) are no typing.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    for (QChar c : text) {
        char16_t code = c.unicode();
        if (code < 32 || code == 127) continue;  // other control keys pass
        if (!c.isDigit()) return true;
    }
    return false;
}

bool FrmDTMF::eventFilter(QObject* watched, QEvent* event) {
    // Only Self ID filters digits; every other box, including the grid editor, filters DTMF codes.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        bool handled = false;
        Keys keys = box == Text2 ? Keys::Digits : Keys::Code;
        RunGuarded(document_, "FrmDTMF_KeyPress",
                   [&] { handled = FilterKey(*box, *static_cast<QKeyEvent*>(event), keys); });
        if (handled) return true;
    }
    // Enter on the grid opens the current cell, as a click does, and is consumed so the table does
    // not act on it.
    if (watched == Grid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            Grid->currentRow() >= 0) {
            RunGuarded(document_, "FrmDTMF_Grid_EnterCell", core::steps::EditDtmf(),
                       [&] { EnterCell(Grid->currentRow() + 1, Grid->currentColumn()); });
            return true;
        }
    }
    // After loading, losing the focus stores Self ID or the open autodial cell. The event is still
    // passed on, not consumed.
    if (load_.loaded() && event->type() == QEvent::FocusOut) {
        if (watched == Text2) {
            RunGuarded(document_, "FrmDTMF_Text2_LostFocus", core::steps::EditDtmf(),
                       [&] { StoreSelfId(); });
        } else if (watched == Text4 && editRow_ != 0) {
            RunGuarded(document_, "FrmDTMF_Text4_LostFocus", core::steps::EditDtmf(),
                       [&] { StoreAutodial(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tvr7::gui
