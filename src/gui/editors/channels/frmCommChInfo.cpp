/*
 * Shows the channels of the current group in a table, one row per channel position, with a fixed
 * row-number column and a "More" column that opens the detail window. The table itself never
 * edits. A single floating editor is placed over the shared edit cell: Text1 for the two frequency
 * columns and a combo box for each list column, with one tone list serving both tone columns. The
 * edit cell, group and caption row live in the shared ChannelEditState, and the detail window
 * reads them, so it is redisplayed after every move. An open editor is stored when its cell is
 * left, when focus leaves it, on Enter, or on a list choice. Document changes come back through
 * the view callbacks, which refill rows from WorkingRecord.
 */
#include "gui/editors/channels/frmCommChInfo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMetaMethod>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "core/model/Document.h"
#include "core/model/Frequency.h"
#include "core/model/Numbers.h"
#include "core/model/RecordOperations.h"
#include "core/model/Tones.h"
#include "core/text/ChannelCaptions.h"
#include "gui/common/Captions.h"
#include "gui/common/CommonButtons.h"
#include "gui/common/EditorFrame.h"
#include "gui/common/ListItems.h"
#include "gui/common/ListWheelGuard.h"
#include "gui/common/Twips.h"
#include "gui/common/UserEventGuard.h"
#include "gui/editors/channels/FrequencyKeys.h"
#include "gui/editors/channels/FrmCHInfoEdit.h"

namespace tvr7::gui {

namespace {

constexpr const char* kWindowName = "frmCommChInfo";
constexpr int kGridColumnCount = 11;
// The scan list shows Add above Del; the field stores Del as 0 and Add as 1.
constexpr int kScanDel = 0;
constexpr int kScanAdd = 1;
// The design size, in twips, is converted for the window's own screen. FitListColumns may widen
// the window beyond it.
constexpr int kWindowWidthTwips = 9700;
constexpr int kWindowHeightTwips = 6200;
constexpr int kHeaderHeightTwips = 500;
constexpr int kFrequencyLength = 9;
constexpr int kToneTextLength = 5;
constexpr int kGridPointSize = 8;
constexpr int kMarginPixels = 4;
// A width of zero hides the column, so columns 7 and 8 are filled but never shown, and column
// navigation and FitListColumns both skip them.
constexpr std::array<int, kGridColumnCount> kColumnWidthsTwips{500,  1000, 1000, 1500, 1500, 1000,
                                                               1000, 0,    0,    1000, 1000};

// The number pattern "000.00000" of a typed frequency; a text that is no number stays as it is.
QString FrequencyPattern(const QString& text) {
    // Only the cell text is reformatted; SaveShowGridData still hands the text as typed to the
    // document. For example, "145.5" shows as "145.50000", while "abc" stays "abc".
    std::optional<double> value = core::ParseNumber(text.toStdString());
    return value ? Q(core::FormatFixed(*value, 3, 5)) : text;
}

// "frmCommChInfo_Combo2_KeyPress" for the list Combo2(0), and so on.
std::string ListTag(const QObject* list, const char* event) {
    // Only the part before the first underscore is kept, so "Combo4_0" and "Combo4_1" both produce
    // tags beginning "frmCommChInfo_Combo4_".
    QString array = list->objectName().section('_', 0, 0);
    return "frmCommChInfo_" + array.toStdString() + "_" + event;
}

// Columns 1 and 2 hold the receive and transmit frequencies, and both are edited with Text1.
bool IsFrequencyColumn(int column) { return column == 1 || column == 2; }

}  // namespace

frmCommChInfo::frmCommChInfo(core::Document& document, ChannelEditState& state, QWidget* parent)
    : QWidget(parent), document_(document), state_(state) {
    setObjectName("frmCommChInfo");
    // All load steps run under one guard named after the form load, so a failure in any of them is
    // reported there.
    RunGuarded(document_, "frmCommChInfo_Form_Load", [&] {
        resize(TwipsToPixels(*this, kWindowWidthTwips, kWindowHeightTwips));
        CreateControls();
        ListWheelGuard::GuardLists(*this);
        // The grid items must exist before ChangShowByLanguage writes row numbers and captions
        // into them.
        InitShowGrid();
        ChangShowByLanguage();
        Text1->clear();
        load_.RegisterView<core::ChannelGridView>(document_.views.grid, this);
        // Clears the shared open flag on unload, so other windows stop treating the grid as shown.
        load_.OnUnload([this] { state_.gridOpen = false; });
        load_.OnClose([this] {
            RunGuarded(document_, "frmCommChInfo_Form_Unload", [this] { emit showCHInfo(false); });
        });
        load_.RegisterDocumentView(document_.views, *this);
        load_.Loaded();
        // GroupChanged takes the group from Combo6, which holds only "1", and fills every row from
        // the document.
        GroupChanged();
        // The first activation then runs CellEntered once, so the caption and detail window follow
        // the starting cell.
        firstActivation_ = true;
        state_.gridOpen = true;
        // The grid starts on the receive frequency of row 1.
        MoveTo(1, 1);
        commitOnClick_ = true;
        load_.GuardTextBoxes({Text1});
    });
}

frmCommChInfo::~frmCommChInfo() = default;

// Creates a hidden in-cell list that the window filters for keys, Escape and focus loss. Fixed
// lists store on every index change through ListClicked. The editable tone list stores only on
// Enter, on focus loss, or when another cell is entered.
QComboBox* frmCommChInfo::CreateList(const char* name, bool editable) {
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    list->setEditable(editable);
    if (editable) {
        // Typed tones are taken as typed: no completion, no new list entries.
        list->setCompleter(nullptr);
        list->setInsertPolicy(QComboBox::NoInsert);
        // The typed text is capped at five characters, the length of a tone entry.
        list->lineEdit()->setMaxLength(kToneTextLength);
    } else {
        connect(list, &QComboBox::currentIndexChanged, this, &frmCommChInfo::ListClicked);
    }
    list->hide();
    list->installEventFilter(this);
    return list;
}

void frmCommChInfo::CreateControls() {
    // The column widths were made for a small dialog font; a frequency must fit its cell.
    QFont small = font();
    small.setPointSize(kGridPointSize);
    setFont(small);

    grid_ = new QTableWidget(this);
    grid_->setObjectName("Grid");
    // The grid is filtered for keys and its viewport for mouse clicks, and eventFilter tells them
    // apart by the watched object.
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);
    setFocusProxy(grid_);  // a frame that focuses the window focuses the grid

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setMaxLength(kFrequencyLength);
    Text1->setAlignment(Qt::AlignCenter);
    // Input methods are turned off, so every key typed into the frequency box reaches the key
    // filter directly.
    Text1->setAttribute(Qt::WA_InputMethodEnabled, false);
    Text1->hide();
    Text1->installEventFilter(this);

    // The one editable list serves both tone columns, 3 and 4.
    Combo1_0 = CreateList("Combo1_0", true);
    Combo2_0 = CreateList("Combo2_0", false);
    Combo4_0 = CreateList("Combo4_0", false);
    Combo5_0 = CreateList("Combo5_0", false);
    Combo4_1 = CreateList("Combo4_1", false);
    Combo3_0 = CreateList("Combo3_0", false);
    for (const std::string& tone : core::ToneList(document_.language())) Combo1_0->addItem(Q(tone));

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->hide();
    // The group selector holds a single group and is never shown, yet GroupChanged still reads its
    // index.
    Combo6 = new QComboBox(this);
    Combo6->setObjectName("Combo6");
    Combo6->addItem("1");
    Combo6->hide();
    connect(Combo6, &QComboBox::activated, this, &frmCommChInfo::GroupChanged);

    CommandCHInfoEdit = new QPushButton(this);
    CommandCHInfoEdit->setObjectName("CommandCHInfoEdit");
    connect(CommandCHInfoEdit, &QPushButton::clicked, this,
            &frmCommChInfo::CommandCHInfoEditClicked);
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    connect(CommandClose, &QPushButton::clicked, this, &frmCommChInfo::CloseWindow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMarginPixels, kMarginPixels, kMarginPixels, kMarginPixels);
    layout->addWidget(grid_);
    AddButtonRow(*layout, {CommandCHInfoEdit, CommandClose}, false);

    // The grid reports -1 for a lost current cell, and such a change enters nothing.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0 && column >= 0) CellEntered();
    });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, &frmCommChInfo::GridDoubleClicked);
    for (QScrollBar* bar : {grid_->horizontalScrollBar(), grid_->verticalScrollBar()}) {
        // Scrolling moves the cells under a floating editor, so the editor is placed over its cell
        // again.
        connect(bar, &QScrollBar::valueChanged, this, &frmCommChInfo::KeepEditorOverItsCell);
    }
}

void frmCommChInfo::InitShowGrid() {
    RunGuarded(document_, "frmCommChInfo_InitShowGridError", [&] {
        // Signals are blocked while the grid is built, so setting the current cell here does not
        // run CellEntered before the window is loaded.
        QSignalBlocker blocker(grid_);
        grid_->setRowCount(kRowCount);
        grid_->setColumnCount(kGridColumnCount);
        grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid_->setSelectionMode(QAbstractItemView::SingleSelection);
        grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
        grid_->verticalHeader()->hide();
        grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // Rows are fixed at the font height plus 6 pixels, which keeps the editors' height within
        // a row.
        grid_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
        QHeaderView* header = grid_->horizontalHeader();
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
        header->setFixedHeight(TwipsToPixelsY(*this, kHeaderHeightTwips));
        header->setHighlightSections(false);
        for (int column = 0; column < kGridColumnCount; ++column) {
            int width = kColumnWidthsTwips[static_cast<size_t>(column)];
            grid_->setColumnWidth(column, TwipsToPixelsX(*this, width));
            grid_->setColumnHidden(column, width == 0);
        }
        for (int row = 0; row < kRowCount; ++row) {
            for (int column = 0; column < kGridColumnCount; ++column) {
                auto* item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                if (column == 0) {
                    // The row-number column is fixed: never current, drawn like the header.
                    item->setFlags(Qt::NoItemFlags);
                    item->setBackground(palette().button());
                    item->setForeground(palette().buttonText());
                }
                grid_->setItem(row, column, item);
            }
        }
        // Row 1, receive frequency, is the cell the grid starts on.
        grid_->setCurrentCell(0, 1);
    });
}

void frmCommChInfo::ChangShowByLanguage() {
    RunGuarded(document_, "frmCommChInfo_ChangShowByLanguage", [&] {
        core::UiLanguage language = document_.language();
        const CaptionTables& captions = ProgramCaptions();
        const WindowCaptions& texts = captions.window(kWindowName);
        const WindowCaptions& fields = core::ChannelFields();
        SetCaption();
        Label1->setText(Q(texts.control("Label1").in(language)));
        // Label1 sits to the left of Combo6 with a gap of 100 twips. Because it is placed by its
        // own width, it moves after every change of text.
        Label1->move(Combo6->x() - TwipsToPixelsX(*this, 100) - Label1->width(), Combo6->y());
        QStringList headers;
        for (const std::string& header : CaptionTexts(texts.list("columnHeaders"), language)) {
            headers << Q(header);
        }
        grid_->setHorizontalHeaderLabels(headers);
        const QString more = Q(texts.control("More").in(language));
        // Grid rows are 0-based and shown numbers are 1-based, so item row - 1 carries the number
        // row.
        for (int row = 1; row <= kRowCount; ++row) {
            grid_->item(row - 1, 0)->setText(QString::number(row));
            grid_->item(row - 1, kMoreColumn)->setText(more);
        }
        // The tone names are replaced in place for the new language, and the typed text is put
        // back. Blocked signals keep this from counting as a choice.
        const QSignalBlocker tones(Combo1_0);
        QString typed = Combo1_0->currentText();
        SetItemsInPlace(*Combo1_0, core::ToneList(language));
        Combo1_0->setEditText(typed);
        // Refilling a list moves its index, which would store a value through ListClicked. Storing
        // is turned off while the lists refill, and the earlier setting is restored afterwards.
        bool commit = commitOnClick_;
        commitOnClick_ = false;
        FillList(*Combo2_0, fields.list("txPower"), language);
        // The scan list is filled in the order Add, then Del, so an entry's place does not match
        // its stored value.
        FillList(*Combo4_0, fields.list("scanAdd"), language, {kScanAdd, kScanDel});
        FillList(*Combo5_0, fields.list("optSignal"), language);
        FillList(*Combo4_1, texts.list("pttOnOff"), language);
        FillList(*Combo3_0, fields.list("channelSpacing"), language);
        commitOnClick_ = commit;
        CommandCHInfoEdit->setText(Q(texts.control("CommandCHInfoEdit").in(language)));
        ApplyCloseHelpCaptions(*this, captions.common, language);
        // Entry texts change with the language, so the column widths are measured again after each
        // refill.
        FitListColumns();
    });
}

// Each visible list column becomes as wide as its design width or its widest entry plus two "x"
// widths, whichever is larger. The window grows or shrinks by the sum of the changes, and
// extraWidth_ carries that sum into sizeHint. For example, a 67-pixel column whose widest entry is
// 80 pixels, with 12 pixels of padding, becomes 92 pixels, and the window gains 25. The frequency
// columns have no list and are skipped.
void frmCommChInfo::FitListColumns() {
    // The widths were made for one font at one scale; every list entry must fit its column.
    const QFontMetrics metrics(grid_->font());
    const int padding = 2 * metrics.horizontalAdvance(QLatin1Char('x'));
    int added = 0;
    for (int column = 1; column < kMoreColumn; ++column) {
        QComboBox* list = ListForColumn(column);
        int width = kColumnWidthsTwips[static_cast<size_t>(column)];
        if (!list || width == 0) continue;
        int needed = TwipsToPixelsX(*this, width);
        for (int i = 0; i < list->count(); ++i) {
            needed = std::max(needed, metrics.horizontalAdvance(list->itemText(i)) + padding);
        }
        // The change is measured against the current width, not the design width, so calling this
        // again with the same entries adds nothing.
        added += needed - grid_->columnWidth(column);
        grid_->setColumnWidth(column, needed);
    }
    if (added != 0) resize(width() + added, height());
    extraWidth_ += added;
    KeepEditorOverItsCell();
}

void frmCommChInfo::SetCaption() {
    // The caption row set by CellEntered is appended to the window title.
    setWindowTitle(Q(ProgramCaptions().window(kWindowName).title.in(document_.language())) + " " +
                   QString::number(state_.captionRow) + "]");
}

QSize frmCommChInfo::sizeHint() const {
    return TwipsToPixels(*this, kWindowWidthTwips, kWindowHeightTwips) + QSize(extraWidth_, 0);
}

// Grid rows are reported 1-based here; with no current cell this gives 0.
int frmCommChInfo::currentRow() const { return grid_->currentRow() + 1; }

int frmCommChInfo::currentColumn() const { return grid_->currentColumn(); }

// A row outside the grid has no item and reads as empty text.
QString frmCommChInfo::cellText(int row, int column) const {
    QTableWidgetItem* item = grid_->item(row - 1, column);
    return item ? item->text() : QString();
}

void frmCommChInfo::SetCellText(int row, int column, const QString& text) {
    QTableWidgetItem* item = grid_->item(row - 1, column);
    if (!item) return;
    item->setText(text);
    // The tooltip shows the whole text, because narrow columns may cut off a long caption.
    item->setToolTip(text);  // the narrow columns may cut a long caption
}

void frmCommChInfo::MoveTo(int row, int column) { grid_->setCurrentCell(row - 1, column); }

// ---- filling the rows ----

void frmCommChInfo::FillRow(int row, const core::ChannelRecord& channel) {
    core::UiLanguage language = document_.language();
    // A receive-only channel, whose transmit field holds no frequency, leaves the transmit and
    // encode-tone cells empty.
    bool receiveOnly = core::IsNoFrequency(channel.txFrequency.fieldText());
    SetCellText(row, 1, Q(core::StoredToDisplay(document_, channel.rxFrequency.fieldText())));
    SetCellText(row, 2,
                receiveOnly ? QString()
                            : Q(core::StoredToDisplay(document_, channel.txFrequency.fieldText())));
    SetCellText(row, 3, Q(core::ToneTextFromCode(channel.decodeTone.fieldText(), language)));
    SetCellText(row, 4,
                receiveOnly ? QString()
                            : Q(core::ToneTextFromCode(channel.encodeTone.fieldText(), language)));
    // The list cells show the caption at the stored index, in the document's language.
    SetCellText(row, 5, Q(core::CaptionAt(core::TxPowerCaptions(language), channel.txPower)));
    SetCellText(row, 6, Q(core::CaptionAt(core::ScanAddCaptions(language), channel.scanAdd)));
    SetCellText(row, 7, Q(core::CaptionAt(core::OptSignalCaptions(language), channel.optSignal)));
    SetCellText(row, 8, Q(core::CaptionAt(core::PttIdCaptions(language), channel.pttId)));
    SetCellText(row, 9,
                Q(core::CaptionAt(core::ChannelSpacingCaptions(language), channel.channelSpacing)));
}

void frmCommChInfo::EmptyRow(int row) {
    // Columns 1 to 9 are cleared, and the row number and "More" caption stay.
    for (int column = 1; column <= 9; ++column) SetCellText(row, column, QString());
}

void frmCommChInfo::ShowAllFredata() {
    RunGuarded(document_, "frmCommChInfo_ShowAllFredata", [&] {
        const core::RadioData& record = document_.WorkingRecord;
        int first = core::ChannelNumberOf(state_.currentGroup, 1);
        // Clamping the stored count keeps a damaged count from reading past the channel array or
        // going below zero.
        int used = std::clamp<int>(record.channelCount, 0, core::kMaxChannels);
        for (int slot = 0; slot < used; ++slot) {
            const core::ChannelRecord& channel = record.channels[static_cast<size_t>(slot)];
            // The row is the channel number's offset from the group's first number. For example,
            // with a first number of 17, channel 20 lands in row 4. Channels of other groups fall
            // outside 1 to kRowCount and are skipped.
            int row = channel.channelNumber - first + 1;
            if (row >= 1 && row <= kRowCount) FillRow(row, channel);
        }
    });
}

void frmCommChInfo::SetGridData() {
    RunGuarded(document_, "frmCommChInfo_SetGridData", [&] {
        // Every row is emptied first, so positions without a channel in the record show blank.
        for (int row = 1; row <= kRowCount; ++row) EmptyRow(row);
        ShowAllFredata();
        // The open editor is then given the refreshed text of its cell.
        SetShowEditData();
    });
}

void frmCommChInfo::reShowGrid(int row) {
    RunGuarded(document_, "frmCommChInfo_reShowGrid", [&] {
        // Rows outside the grid are ignored; RedisplayRow relies on this to drop positions of
        // other groups.
        if (row < 1 || row > kRowCount) return;
        std::optional<int> slot =
            core::FindChannel(document_.WorkingRecord, state_.currentGroup, row);
        if (slot) {
            FillRow(row, document_.WorkingRecord.channels[static_cast<size_t>(*slot)]);
        } else {
            EmptyRow(row);
        }
    });
}

void frmCommChInfo::SetGridDataByValue(int, int, const QString&) {}

void frmCommChInfo::ReShowChInfoByLanguage() {
    ChangShowByLanguage();
    SetGridData();
}

void frmCommChInfo::RedisplayRow(int position) {
    // Turns a channel position into a grid row of the current group, the same offset used by
    // ShowAllFredata.
    int row = position - core::ChannelNumberOf(state_.currentGroup, 1) + 1;
    reShowGrid(row);
}

void frmCommChInfo::RedisplayAll() { SetGridData(); }

void frmCommChInfo::ShowDocumentAgain() { SetGridData(); }

// ---- the in-cell editors ----

QComboBox* frmCommChInfo::ListForColumn(int column) const {
    // Columns without a list, that is the row number, the frequencies and "More", give null, and
    // callers treat that as nothing to edit.
    switch (column) {
        case 3:
        case 4:
            return Combo1_0;
        case 5:
            return Combo2_0;
        case 6:
            return Combo4_0;
        case 7:
            return Combo5_0;
        case 8:
            return Combo4_1;
        case 9:
            return Combo3_0;
        default:
            return nullptr;
    }
}

QWidget* frmCommChInfo::EditorForColumn(int column) const {
    if (IsFrequencyColumn(column)) return Text1;
    return ListForColumn(column);
}

// Text missing from a fixed list leaves its selection unchanged, while an editable list shows the
// text as typed.
void frmCommChInfo::SetListText(QComboBox& list, const QString& text) {
    int index = list.findText(text);
    if (index >= 0) {
        list.setCurrentIndex(index);
    } else if (list.isEditable()) {
        list.setEditText(text);
    }
}

void frmCommChInfo::SetShowEditData() {
    RunGuarded(document_, "frmCommChInfo_SetShowEditData", [&] {
        // The editor follows the shared edit cell, which can differ from the grid's current cell.
        int column = state_.editColumn;
        QString text = cellText(state_.editRow, column);
        if (IsFrequencyColumn(column)) {
            Text1->setText(text);
        } else if (QComboBox* list = ListForColumn(column)) {
            // Setting the list is not a user choice, so storing is suspended around it.
            bool commit = commitOnClick_;
            commitOnClick_ = false;
            SetListText(*list, text);
            commitOnClick_ = commit;
        }
    });
}

void frmCommChInfo::PlaceOverCell(QWidget& editor, int row, int column, bool cellHeight) {
    QTableWidgetItem* item = grid_->item(row - 1, column);
    QRect cell = grid_->visualItemRect(item);
    // Cell rectangles are in viewport coordinates, but the editors are children of the window, so
    // the corner is mapped.
    QPoint topLeft = grid_->viewport()->mapTo(this, cell.topLeft());
    // Text1 takes the full cell height, while a list keeps its own preferred height.
    int height = cellHeight ? cell.height() : editor.sizeHint().height();
    editor.setGeometry(topLeft.x(), topLeft.y(), cell.width(), height);
    editor.raise();
}

void frmCommChInfo::KeepEditorOverItsCell() {
    int column = state_.editColumn;
    QWidget* editor = EditorForColumn(column);
    // A hidden editor is left where it is; it will be placed again when it is next opened.
    if (!editor || !editor->isVisibleTo(this)) return;
    PlaceOverCell(*editor, state_.editRow, column, editor == Text1);
}

void frmCommChInfo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    KeepEditorOverItsCell();
}

void frmCommChInfo::EnterGridEdit() {
    RunGuarded(document_, "frmCommChInfo_EnterGridEdit", [&] {
        int row = currentRow();
        int column = currentColumn();
        // The edit cell is set before the detail window redisplays, so that window shows the
        // channel being edited.
        state_.editColumn = column;
        state_.editRow = row;
        if (state_.detailOpen && document_.views.detail) document_.views.detail->RedisplayChannel();
        grid_->scrollToItem(grid_->item(row - 1, column));
        if (IsFrequencyColumn(column)) {
            PlaceOverCell(*Text1, row, column, true);
            Text1->show();
            // Entering the transmit cell right after the receive cell of the same row, with
            // lastRow_ and lastColumn_ taken by GridDoubleClicked, starts an empty transmit cell
            // with the receive value. Escape undoes this through reShowGrid.
            bool txAfterRx = column == 2 && row == lastRow_ && lastColumn_ == 1;
            if (cellText(row, column).isEmpty() && txAfterRx) {
                SetCellText(row, 2, cellText(row, 1));
            }
            Text1->setText(cellText(row, column));
            Text1->setFocus();
            // Selecting the text lets the first typed key replace it.
            if (!Text1->text().isEmpty()) Text1->selectAll();
        } else if (QComboBox* list = ListForColumn(column)) {
            PlaceOverCell(*list, row, column, false);
            commitOnClick_ = false;
            list->show();
            SetListText(*list, cellText(row, column));
            // Filling raises the list's click whether or not the selection moved; the user's
            // first choice must store.
            commitOnClick_ = true;
            Combo1_0->setEnabled(true);
            Combo2_0->setEnabled(true);
            list->setFocus();
            if (list->isEditable()) list->lineEdit()->selectAll();
        } else if (column == kMoreColumn) {
            OpenDetailWindow();
        }
    });
}

// Stores the value of the open editor into the document, at the shared edit cell and group. Only
// an editor that is still visible stores, so CancelCellEdit, which hides first, stores nothing.
// With hide false, as a list choice passes, the editor stays open.
void frmCommChInfo::SaveShowGridData(bool hide) {
    if (saving_) return;  // a warning shown by the store takes the focus from the editor
    saving_ = true;
    // The step names the channel position of the edit cell, taken before anything changes.
    const core::StepName step =
        core::steps::EditChannel(core::ChannelNumberOf(state_.currentGroup, state_.editRow));
    RunGuarded(document_, "frmCommChInfo_SaveShowGridData", step, [&] {
        int row = state_.editRow;
        int column = state_.editColumn;
        // The grid column number is used directly as the channel field code.
        auto code = static_cast<core::ChannelFieldCode>(column);
        if (IsFrequencyColumn(column) && Text1->isVisibleTo(this)) {
            QString text = Text1->text();
            // The cell shows the formatted number at once, while the document receives the text as
            // typed.
            SetCellText(row, column, FrequencyPattern(text));
            core::SetChannelField(document_, state_.currentGroup, row, code, text.toStdString(),
                                  hide);
        } else if (QComboBox* list = ListForColumn(column); list && list->isVisibleTo(this)) {
            QString text = list->currentText();
            SetCellText(row, column, text);
            core::SetChannelField(document_, state_.currentGroup, row, code, text.toStdString(),
                                  hide);
        }
        if (hide) {
            if (QWidget* editor = EditorForColumn(column)) editor->hide();
        }
    });
    saving_ = false;
}

void frmCommChInfo::CommitOpenEditor() { SaveShowGridData(true); }

// ---- moving about ----

bool frmCommChInfo::FlexConcludeRx() {
    // Returns true when the current row has a receive frequency. Otherwise the edit cell and the
    // grid move to that row's receive column, the caller opens nothing, and the user must give a
    // receive frequency first.
    bool hasRx = false;
    RunGuarded(document_, "frmCommChInfo_FlexConcludeRx", [&] {
        int row = currentRow();
        hasRx = !cellText(row, 1).isEmpty();
        if (hasRx) return;
        state_.editColumn = 1;
        state_.editRow = row;
        MoveTo(row, 1);
    });
    return hasRx;
}

void frmCommChInfo::GridNextLine() {
    RunGuarded(document_, "frmCommChInfo_GridNextLine", [&] {
        // Past the last row, navigation wraps to row 1.
        int row = currentRow() >= kRowCount ? 1 : currentRow() + 1;
        MoveTo(row, currentColumn());
        grid_->setFocus();
    });
}

void frmCommChInfo::GridNextCol(int from) {
    RunGuarded(document_, "rmCommChInfo_GridNextCol", [&] {
        // With a negative argument the step starts from the current column. Recursion passes the
        // column just skipped.
        int next = (from < 0 ? currentColumn() : from) + 1;
        // Leaving the decode-tone column while the current cell is empty jumps past the encode
        // tone to column 5.
        if (next == 4 && cellText(currentRow(), currentColumn()).isEmpty()) next = 5;
        if (next < kMoreColumn) {
            // Hidden columns are skipped by recursion. For example, from column 6 the step tries
            // 7, which is hidden, then 8, which is also hidden, and lands on 9.
            if (grid_->isColumnHidden(next) || grid_->columnWidth(next) == 0) {
                GridNextCol(next);
            } else {
                MoveTo(currentRow(), next);
            }
        } else {
            // Column 1 is only a step on the way to the next row.
            if (currentColumn() != 1) state_.skipEnterCell = true;
            MoveTo(currentRow(), 1);
            GridNextLine();
        }
        grid_->setFocus();
    });
}

void frmCommChInfo::CellEntered() {
    if (state_.skipEnterCell) {
        state_.skipEnterCell = false;
        return;
    }
    // The open editor is stored at the old edit cell before the edit row moves. The edit column
    // changes only in EnterGridEdit.
    SaveShowGridData(true);
    state_.captionRow = state_.editRow = currentRow();
    SetCaption();
    if (state_.detailOpen && document_.views.detail) document_.views.detail->RedisplayChannel();
}

void frmCommChInfo::GridDoubleClicked() {
    // Remembers the previous edit cell so that EnterGridEdit can tell a step from receive to
    // transmit.
    lastRow_ = state_.editRow;
    lastColumn_ = state_.editColumn;
    SaveShowGridData(true);
    int row = currentRow();
    int column = currentColumn();
    // Columns 7 and 8 are hidden, so a request for them goes to the spacing column.
    if (column == 7 || column == 8) {
        column = 9;
        MoveTo(row, column);
    }
    // Every editable column after the receive frequency needs that frequency first.
    if (column >= 2 && column <= 9 && !FlexConcludeRx()) return;
    // An encode tone without a transmit frequency sends the edit to the transmit column instead.
    if (column == 4 && cellText(row, 2).isEmpty()) {
        state_.editColumn = 2;
        state_.editRow = row;
        MoveTo(row, 2);
    }
    EnterGridEdit();
}

void frmCommChInfo::GroupChanged() {
    // Entering column 1 stores the open editor under the old group, before currentGroup changes.
    MoveTo(currentRow(), 1);
    CellEntered();
    state_.currentGroup = Combo6->currentIndex() + 1;
    SetGridData();
    if (state_.detailOpen && document_.views.detail) document_.views.detail->RedisplayChannel();
}

void frmCommChInfo::ListClicked() {
    // While storing is off, a single change is swallowed and storing is turned back on. The fill
    // in EnterGridEdit turns it on again itself.
    if (commitOnClick_) {
        SaveShowGridData(false);
    } else {
        commitOnClick_ = true;
    }
}

// ---- keys and focus ----

bool frmCommChInfo::Text1KeyPress(const QKeyEvent& key) {
    // Returns whether the key is swallowed. Enter on an empty receive frequency goes to the next
    // row, while Enter elsewhere steps to the next column and stores through CellEntered. Other
    // keys are kept or dropped by IsDiscardedFrequencyKey.
    bool discard = false;
    RunGuarded(document_, "rmCommChInfo_Text1_KeyPress", [&] {
        if (IsEnterKey(key)) {
            int column = currentColumn();
            if (column == 1 && Text1->text().isEmpty()) {
                GridNextLine();
            } else if (column >= 1 && column <= 9) {
                GridNextCol(column);
            }
            discard = true;
            return;
        }
        discard = IsDiscardedFrequencyKey(key);
    });
    return discard;
}

void frmCommChInfo::TypeIntoCell(const QKeyEvent& key) {
    // A character typed on a cell starts its editor with that character; cells without a text
    // editor take none (the view's own search would jump to another row).
    int column = currentColumn();
    QComboBox* list = ListForColumn(column);
    bool takesText = IsFrequencyColumn(column) || (list && list->isEditable());
    if (!takesText || (IsFrequencyColumn(column) && IsDiscardedFrequencyKey(key))) return;
    // The editor opens by the double-click path, so the receive-first rule applies. If that rule
    // moves the edit away, no editor is visible and the key is dropped.
    GridDoubleClicked();
    // A copy of the key is sent to the opened editor after clearing it, so the typed character
    // replaces the old value.
    QKeyEvent typed(QEvent::KeyPress, key.key(), key.modifiers(), key.text());
    if (Text1->isVisibleTo(this) && Text1->hasFocus()) {
        Text1->clear();
        QCoreApplication::sendEvent(Text1, &typed);
    } else if (QComboBox* open = ListForColumn(state_.editColumn);
               open && open->isEditable() && open->isVisibleTo(this)) {
        open->lineEdit()->clear();
        QCoreApplication::sendEvent(open->lineEdit(), &typed);
    }
}

void frmCommChInfo::CancelCellEdit(QObject* editor) {
    RunGuarded(document_, "frmCommChInfo_CancelCellEdit", [&] {
        auto* widget = qobject_cast<QWidget*>(editor);
        if (!widget || !widget->isVisibleTo(this)) return;
        // Hidden first, so that losing the focus stores nothing.
        widget->hide();
        grid_->setFocus();
        // The cell is rebuilt from the document, which drops any text the editor put there, such
        // as a receive value copied into the transmit cell.
        reShowGrid(state_.editRow);
    });
}

bool frmCommChInfo::ListKeyPress(QObject* list, const QKeyEvent& key) {
    // Only Enter is swallowed; every other key goes on to the list.
    if (!IsEnterKey(key)) return false;
    RunGuarded(document_, ListTag(list, "KeyPress"), [&] {
        int column = currentColumn();
        if (column >= 1 && column <= 9) GridNextCol(column);
    });
    return true;
}

void frmCommChInfo::EditorFocusLost(QObject* editor, const QFocusEvent& focus) {
    // The list's own drop-down and a switch to another program are not a leaving.
    if (focus.reason() == Qt::PopupFocusReason || QApplication::focusWidget() == nullptr) return;
    if (editor == Text1) {
        // The frequency box stores only while it is still shown, so a box hidden by Escape stores
        // nothing.
        if (Text1->isVisibleTo(this)) SaveShowGridData(true);
        return;
    }
    auto* list = qobject_cast<QComboBox*>(editor);
    // A disabled or hidden list has nothing open to store.
    if (!list || !list->isEnabled() || !list->isVisibleTo(this)) return;
    RunGuarded(document_, ListTag(list, "Validate"), [&] { SaveShowGridData(true); });
}

bool frmCommChInfo::eventFilter(QObject* watched, QEvent* event) {
    // The grid's own keys come first: Enter opens the editor of the current cell, and a typed
    // character opens it with that character.
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (IsEnterKey(key)) {
            EnterGridEdit();
            return true;
        }
        if (IsTypedCharacter(key)) {
            TypeIntoCell(key);
            return true;
        }
    }
    // Escape in any editor cancels the edit and is not passed on, so the list drops nothing.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        (watched == Text1 || qobject_cast<QComboBox*>(watched))) {
        CancelCellEdit(watched);
        return true;
    }
    if (watched == grid_->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) afterDoubleClick_ = false;
        if (event->type() == QEvent::MouseButtonDblClick) afterDoubleClick_ = true;
        if (event->type() == QEvent::MouseButtonRelease) {
            // A click on the grid counts, unless it ends the double-click that opened an editor.
            if (afterDoubleClick_) {
                afterDoubleClick_ = false;
            } else {
                CellEntered();
            }
        }
        // Mouse events are passed on, so the grid still moves its current cell and sends
        // double-clicks.
        return QWidget::eventFilter(watched, event);
    }
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        return Text1KeyPress(*static_cast<QKeyEvent*>(event));
    }
    if (qobject_cast<QComboBox*>(watched) && event->type() == QEvent::KeyPress) {
        return ListKeyPress(watched, *static_cast<QKeyEvent*>(event));
    }
    // Focus loss is only observed; the editor still receives it.
    if (event->type() == QEvent::FocusOut &&
        (watched == Text1 || qobject_cast<QComboBox*>(watched))) {
        EditorFocusLost(watched, *static_cast<QFocusEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

// ---- the window ----

void frmCommChInfo::OpenDetailWindow() {
    // When another window handles detailRequested, it shows the detail window. Otherwise this
    // window creates its own top-level one on first use and brings it to the front after that.
    if (isSignalConnected(QMetaMethod::fromSignal(&frmCommChInfo::detailRequested))) {
        emit detailRequested();
        return;
    }
    if (!ownDetail_) {
        ownDetail_ = new FrmCHInfoEdit(document_, state_, this);
        ownDetail_->setWindowFlag(Qt::Window);
        ownDetail_->setAttribute(Qt::WA_DeleteOnClose);
    }
    ownDetail_->show();
    ownDetail_->raise();
    ownDetail_->activateWindow();
}

void frmCommChInfo::CommandCHInfoEditClicked() {
    RunGuarded(document_, "frmCommChInfo_CommandCHInfoEdit_Click", [&] {
        // The open editor is stored first, so the detail window shows the value just typed.
        SaveShowGridData(true);
        OpenDetailWindow();
    });
}

void frmCommChInfo::FormActivate() {
    // Activations during loading are ignored.
    if (!load_.loaded()) return;
    if (firstActivation_) {
        firstActivation_ = false;
        // The first activation enters the starting cell once, which sets the caption and
        // redisplays the detail window.
        CellEntered();
    }
    emit showCHInfo(true);
}

void frmCommChInfo::FormDeactivate() {
    if (load_.loaded()) emit showCHInfo(false);
}

void frmCommChInfo::HookSubWindow() {
    // Inside an MDI frame the widget receives no window activation of its own, so the frame's
    // active-state changes take its place.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!frame) return;
    connect(frame, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
                bool was = before.testFlag(Qt::WindowActive);
                bool is = now.testFlag(Qt::WindowActive);
                // Only changes of the active state count: gaining it activates the form, and
                // losing it deactivates it.
                if (is && !was) FormActivate();
                if (was && !is) FormDeactivate();
            });
}

bool frmCommChInfo::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ParentChange:
            // A new parent may be an MDI frame, so the hook is set up again.
            HookSubWindow();
            break;
        case QEvent::WindowActivate:
            // As a top-level window the widget receives its own activation, which does the same as
            // the frame hook.
            if (isWindow()) FormActivate();
            break;
        case QEvent::WindowDeactivate:
            if (isWindow()) FormDeactivate();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void frmCommChInfo::CloseWindow() { CloseEditorWindow(*this); }

}  // namespace tvr7::gui
