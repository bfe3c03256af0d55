/*
 * Dialog that edits the document's test data table as one hexadecimal box per row, working on a
 * copy in entries_ that reaches document_.workingTestData only on OK. ShowRows writes entries_
 * into the boxes through CorrectedText, ReadRows parses the boxes back, and every text change
 * re-runs the same correction on its box. Load and Save pass through the file dialogs and the test
 * data file routines. An event filter on the boxes lets only hex digits and editing keys through,
 * upper-cases letters and selects a box's text when it gains focus. Each handler runs inside
 * RunGuarded with the caption key of its error message.
 */
#include "gui/testdata/FrmTestData.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/model/Document.h"
#include "core/storage/DocumentFileNames.h"
#include "core/storage/TestDataFiles.h"
#include "gui/common/Captions.h"
#include "gui/common/CommonButtons.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/FormRow.h"
#include "gui/common/ListItems.h"
#include "gui/common/TextKeys.h"
#include "gui/common/Twips.h"
#include "gui/common/UserEventGuard.h"

namespace tvr7::gui {

namespace {

constexpr const char* kWindowName = "FrmTestData";
// Row labels in row order, set as fixed text in every language.
constexpr std::array<const char*, FrmTestData::kRowCount> kRowLabels{
    "Freq", "PowerH", "PowerL", "VDV", "CDV",      "DDV",     "SQH",
    "SQL",  "DTX",    "DCX",    "DDX", "PGA GAIN", "GAIN TX", "VOICE GAIN TX"};
// Rows from this index on are hidden, yet ShowRows still fills them and ReadRows still reads them
// back.
constexpr int kHiddenFromRow = 12;
constexpr int kLabelGapTwips = 50;
constexpr int kBoxWidthTwips = 900;
// One-byte rows are capped at FF and two-byte rows at 400 hex.
constexpr int kOneByteLimit = 0xFF;
constexpr int kTwoByteLimit = 0x400;

// Only these two rows take values above FF.
bool IsTwoByteRow(int row) { return row == FrmTestData::kVDV || row == FrmTestData::kDTX; }

// The text as a 16-bit signed hexadecimal number; nullopt when it is none.
std::optional<int> SignedHexValue(const QString& text) {
    // At most four hex digits; values from 8000 up are read as negatives, so "FFFF" gives 65535 −
    // 65536 = −1, and empty or non-hex text gives nullopt.
    if (text.isEmpty() || text.size() > 4) return std::nullopt;
    bool ok = false;
    int value = static_cast<int>(text.toUInt(&ok, 16));
    if (!ok) return std::nullopt;
    return value >= 0x8000 ? value - 0x10000 : value;
}

}  // namespace

FrmTestData::FrmTestData(core::Document& document, const CaptionTables& captions,
                         FileDialogs& dialogs, QWidget* parent)
    : QDialog(parent), document_(document), captions_(captions), dialogs_(dialogs) {
    setObjectName(kWindowName);
    setModal(true);
    CreateControls();
    ApplyCaptions();
    entries_ = document_.workingTestData;
    RunGuarded(document_, "FrmTestData_Form_LoadError", [this] { ShowRows(); });
}

// Invalid or negative text becomes "0", and values below 100 hex are rewritten in upper case
// without leading zeros ("0a" becomes "A"). Above that, a one-byte row gets "FF" (for example,
// "1FF" gives "FF"), a two-byte row over 400 gets "400", and a two-byte value from 100 to 400 is
// returned as it stands.
QString FrmTestData::CorrectedText(int row, const QString& text) {
    std::optional<int> value = SignedHexValue(text);
    if (!value || *value < 0) return QStringLiteral("0");
    if (*value < 0x100) return QString::number(*value, 16).toUpper();
    if (!IsTwoByteRow(row)) return QString::number(kOneByteLimit, 16).toUpper();
    if (*value > kTwoByteLimit) return QString::number(kTwoByteLimit, 16).toUpper();
    return text;
}

QString FrmTestData::HexForm(std::int16_t entry) {
    // Going through uint16 turns a negative entry into its 16-bit form: −1 gives "FFFF", which
    // ShowRows then corrects to "0".
    return QString::number(static_cast<std::uint16_t>(entry), 16).toUpper();
}

void FrmTestData::CreateControls() {
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(TwipsToPixelsX(*this, kLabelGapTwips));
    for (int row = 0; row < kRowCount; ++row) {
        auto index = static_cast<size_t>(row);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(row));
        // The DTX box takes four digits and every other box three.
        box->setMaxLength(row == kDTX ? 4 : 3);
        box->setFixedWidth(TwipsToPixelsX(*this, kBoxWidthTwips));
        // The dialog filters the box's keys and focus events in eventFilter.
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, row] {
            RunGuarded(document_, "FrmTestData_Text1_ChangeError", [&] { Text1_Change(row); });
        });
        QLabel* label = AddFormRow(*rows, *box, row);
        label->setObjectName(QStringLiteral("Label1_%1").arg(row));
        if (row >= kHiddenFromRow) {
            label->hide();
            box->hide();
        }
        Label1[index] = label;
        Text1[index] = box;
    }

    auto makeButton = [this](const char* name) {
        auto* button = new QPushButton(this);
        button->setObjectName(name);
        // No button becomes the default on focus, so Enter in a box is left to FilterKey, which
        // moves the focus instead.
        button->setAutoDefault(false);
        return button;
    };
    CommandLoad = makeButton("CommandLoad");
    CommandSave = makeButton("CommandSave");
    CommandOK = makeButton("CommandOK");
    CommandCancel = makeButton("CommandCancel");
    connect(CommandLoad, &QPushButton::clicked, this, [this] {
        RunGuarded(document_, "FrmTestData_CommandLoad_ClickError",
                   [this] { CommandLoad_Click(); });
    });
    connect(CommandSave, &QPushButton::clicked, this, [this] {
        RunGuarded(document_, "FrmTestData_CommandSave_ClickError",
                   [this] { CommandSave_Click(); });
    });
    connect(CommandOK, &QPushButton::clicked, this, [this] {
        RunGuarded(document_, "FrmTestData_CommandOK_ClickError", core::steps::EditTestData(),
                   [this] { CommandOK_Click(); });
    });
    // Cancel closes without touching the document, and entries_ is dropped with the dialog.
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* files = new QVBoxLayout;
    files->addWidget(CommandLoad);
    files->addWidget(CommandSave);
    files->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(rows);
    top->addSpacing(TwipsToPixelsX(*this, 300));
    top->addLayout(files);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The dialog keeps the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmTestData::ApplyCaptions() {
    core::UiLanguage language = document_.language();
    const WindowCaptions& texts = captions_.window(kWindowName);
    setWindowTitle(Q(texts.title.in(language)));
    for (int row = 0; row < kRowCount; ++row) {
        Label1[static_cast<size_t>(row)]->setText(kRowLabels[static_cast<size_t>(row)]);
    }
    CommandLoad->setText(Q(texts.control("CommandLoad").in(language)));
    CommandSave->setText(Q(texts.control("CommandSave").in(language)));
    ApplyOkCancelCaptions(*this, captions_.common, language);
}

std::string FrmTestData::FileFilter() const {
    // The filter reads as the translated caption followed by " (*.ted)".
    return captions_.window(kWindowName).control("Test Data File").in(document_.language()) +
           " (*.ted)";
}

void FrmTestData::ShowRows() {
    for (int row = 0; row < kRowCount; ++row) {
        // Each entry is shown through HexForm and then corrected for its row.
        Text1[static_cast<size_t>(row)]->setText(
            CorrectedText(row, HexForm(entries_[static_cast<size_t>(row)])));
    }
}

void FrmTestData::ReadRows() {
    for (int row = 0; row < kRowCount; ++row) {
        auto index = static_cast<size_t>(row);
        std::optional<int> value = SignedHexValue(Text1[index]->text());
        // Text that does not parse is stored as 0.
        entries_[index] = static_cast<std::int16_t>(value.value_or(0));
    }
}

void FrmTestData::Text1_Change(int row) {
    QLineEdit& box = *Text1[static_cast<size_t>(row)];
    QString corrected = CorrectedText(row, box.text());
    // Setting the text fires textChanged again, but correcting a corrected text gives the same
    // text, so the second pass ends without a change.
    if (corrected != box.text()) box.setText(corrected);
}

bool FrmTestData::FilterKey(QLineEdit& box, const QKeyEvent& key) {
    // Returning true lets the key through and false swallows it; a refused key is swallowed, and
    // Enter moves to the next box and is swallowed as well.
    if (IsRefusedTextKey(key)) return false;
    if (IsEnterKey(key)) {
        focusNextChild();
        return false;
    }
    QString text = key.text();
    if (text.isEmpty()) return true;  // arrows, Home, Delete and the like
    char16_t code = text.at(0).unicode();
    // Control characters such as Backspace pass through to the box.
    if (code < 32 || code == 127) return true;
    QChar upper = text.at(0).toUpper();
    bool hexDigit = (upper >= '0' && upper <= '9') || (upper >= 'A' && upper <= 'F');
    if (!hexDigit) return false;
    // An upper-case digit or letter passes through; a lower-case letter is swallowed and its
    // upper-case form inserted instead, so typing 'a' puts "A" in the box.
    if (upper == text.at(0)) return true;
    box.insert(QString(upper));
    return false;
}

bool FrmTestData::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Only the Text1 boxes are filtered; every other event goes on to the base filter.
    if (box && std::find(Text1.begin(), Text1.end(), box) != Text1.end()) {
        if (event->type() == QEvent::KeyPress &&
            !FilterKey(*box, *static_cast<QKeyEvent*>(event))) {
            return true;
        }
        // After the click that entered the box has placed the cursor.
        if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

void FrmTestData::CommandLoad_Click() {
    std::optional<std::string> path = dialogs_.openPath(FileFilter());
    if (!path) return;
    // The file is read into a copy so that a failed read leaves entries_ and the boxes as they
    // were.
    core::TestDataTable loaded = entries_;
    if (!core::ReadTestDataFile(*path, loaded)) return;
    entries_ = loaded;
    ShowRows();
}

void FrmTestData::CommandSave_Click() {
    // The boxes are read first, so the file holds what they show, even before OK; the preset name
    // comes from the document's file name.
    ReadRows();
    std::optional<std::string> path =
        dialogs_.savePath(FileFilter(), core::CompanionName(document_.fileName));
    if (!path) return;
    core::WriteTestDataFile(*path, entries_);
}

void FrmTestData::CommandOK_Click() {
    // The boxes are read into entries_ before the table is handed to the document and the dialog
    // closes as accepted.
    ReadRows();
    document_.workingTestData = entries_;
    accept();
}

}  // namespace tvr7::gui
