/*
 * The batch channel dialog. A range area picks the channels, an edit frame holds the settings to
 * write, and a setup frame chooses which functions the edit frame offers. CommandFun swaps the two
 * frames in one shared place. The offered functions live in the shared BatchFunctionSet; each
 * setup tick writes its byte and saves the set at once, and the edit rows show or hide by those
 * bytes. Apply normalises the offered boxes, reads every control into BatchParameters and passes
 * them, with a clock-seeded random source, to core::BatchApply as one named document step.
 */
#include "gui/editors/channels/FrmCHBatch.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <random>

#include "core/model/Document.h"
#include "core/model/Frequency.h"
#include "core/model/Numbers.h"
#include "core/model/Tones.h"
#include "core/storage/LanguageText.h"
#include "gui/common/ListItems.h"
#include "gui/common/ListWheelGuard.h"
#include "gui/common/TextEscapeGuard.h"
#include "gui/common/Twips.h"
#include "gui/common/UserEventGuard.h"
#include "gui/editors/channels/FrequencyKeys.h"

namespace tvr7::gui {

namespace {

using core::BatchFunction;

// At 96 dpi this gap is (100 × 96 + 720) / 1440 = 7 pixels.
constexpr int kLabelGapTwips = 100;
const QColor kDarkBlue(0, 0, 128);

// Each offered function: its byte of the set and the index of its setup box and row caption.
struct FunctionBox {
    int byte;
    int box;
};
// Bytes and boxes do not run in step: byte 4 uses box 6, and byte 13 uses box 14. Boxes above 10
// (14, 17 and 18) have a setup check but no Label3 row caption, because their edit rows are single
// checkboxes.
constexpr std::array<FunctionBox, 11> kFunctionBoxes = {{{0, 0},
                                                         {1, 1},
                                                         {2, 2},
                                                         {3, 3},
                                                         {4, 6},
                                                         {6, 8},
                                                         {7, 9},
                                                         {8, 10},
                                                         {13, 14},
                                                         {16, 17},
                                                         {17, 18}}};

// Check2 box i and Label3 caption i both read key 29010 + i, so a row caption matches its setup
// check.
constexpr int kSetupKeyBase = 29010;
constexpr int kIncrementKey = 29040;
constexpr int kDecrementKey = 29041;

// The list of Combo1(i) as language keys, item k = stored value k.
std::vector<int> ListKeys(int index) {
    // Lists 0 and 1 hold tones and are filled from core::ToneList instead. Index 3 and any other
    // unlisted index give an empty list.
    switch (index) {
        case 2:
            return {15044, 15046};
        case 4:
            return {15030, 15037, 15038, 15039};
        case 5:
            return {15042, 15040};
        case 6:
            return {15030, 15031, 15032};
        default:
            return {};
    }
}

// The row caption index (and language key offset) of a list.
int RowOfList(int index) { return index + 4; }

// The boxes that accept digits only; the others accept a decimal point as well.
bool DigitsOnly(int text2Index) { return text2Index >= 5; }
// These are the two step boxes that core::CapStep limits while typing: box 1 in the receive row
// and box 4 in the transmit start line.
bool IsStepBox(int text2Index) { return text2Index == 1 || text2Index == 4; }

// With Ctrl held and no clipboard sequence, the key passes before the frequency rule can see its
// control character. For example, Ctrl+A passes, Ctrl+V is dropped, and "." is dropped from Text1
// and from Text2 boxes 5 and 6.
bool IsDiscardedKey(const QKeyEvent& event, bool digitsOnly) {
    bool control = event.modifiers().testFlag(Qt::ControlModifier);
    bool clipboard = event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut) ||
                     event.matches(QKeySequence::Copy);
    // Other control keys (select all, undo) are not characters: they pass.
    if (control && !clipboard) return false;
    if (IsDiscardedFrequencyKey(event)) return true;
    return digitsOnly && event.text() == QStringLiteral(".");
}

void UseDarkBlue(QWidget& widget) {
    QPalette palette = widget.palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, kDarkBlue);
    }
    widget.setPalette(palette);
}

// A hidden row keeps its space in the layout, so hiding one function's row leaves the other rows
// where they are.
void KeepPlaceWhenHidden(QWidget& widget) {
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
}

// Empty or unparsable text reads as 0.
double Number(const QLineEdit* box) {
    return core::ParseNumber(box->text().toStdString()).value_or(0.0);
}

// The value is truncated toward zero, so "16.9" reads as 16.
int WholeNumber(const QLineEdit* box) { return static_cast<int>(Number(box)); }

}  // namespace

// The controls must exist before the guards scan the window for lists and text boxes. setupMode_
// is cleared before the captions are set, so the edit frame shows first. SetShowData's setText and
// setChecked calls already fire the connected handlers, which set the starting enabled states.
FrmCHBatch::FrmCHBatch(core::Document& document, const core::LanguageState& language,
                       std::string programFolder, core::BatchFunctionSet& functions,
                       QWidget* parent)
    : QDialog(parent),
      document_(document),
      language_(language),
      programFolder_(std::move(programFolder)),
      functions_(functions) {
    setObjectName("FrmCHBatch");
    setModal(true);
    CreateControls();
    ListWheelGuard::GuardLists(*this);
    TextEscapeGuard::GuardTexts(*this);
    setupMode_ = false;
    InitShowList();
    ChangShowByLanguage();
    SetShowData();
}

// ---------------------------------------------------------------- building the window

QLineEdit* FrmCHBatch::CreateText(const QString& name, int maxLength, int widthChars) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    // The width fits widthChars + 2 zeros in the box's font; for example, 3 characters make room
    // for "00000".
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(widthChars + 2, u'0')));
    // Every text box reports to this dialog's eventFilter, which handles Enter, key refusal and
    // focus.
    box->installEventFilter(this);
    return box;
}

QRadioButton* FrmCHBatch::CreateOption(const QString& name, QButtonGroup*& group) {
    // The group is created on the first call; passing the same pointer again adds the option to
    // that exclusive group.
    if (!group) group = new QButtonGroup(this);
    auto* option = new QRadioButton(this);
    option->setObjectName(name);
    group->addButton(option);
    return option;
}

QCheckBox* FrmCHBatch::CreateCheck(const QString& name) {
    auto* box = new QCheckBox(this);
    box->setObjectName(name);
    return box;
}

QComboBox* FrmCHBatch::CreateList(int index) {
    auto* list = new QComboBox(this);
    list->setObjectName(QStringLiteral("Combo1_%1").arg(index));
    list->setEditable(false);
    return list;
}

QLabel* FrmCHBatch::CreateLabel(const QString& name) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    return label;
}

// A caption that ends a fixed distance left of its box.
QWidget* FrmCHBatch::Labelled(QLabel* label, QWidget* box) {
    // setBuddy lets the caption's mnemonic move the focus to the box.
    auto* pair = new QWidget(this);
    pair->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(TwipsToPixelsX(*this, kLabelGapTwips));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    layout->addWidget(label);
    layout->addWidget(box);
    label->setBuddy(box);
    return pair;
}

// When Option1[1] is checked, the two Text1 boxes give the first and last channel that
// ReadParameters reads; otherwise both stay at the BatchParameters defaults.
QWidget* FrmCHBatch::CreateRangeArea() {
    auto* area = new QFrame(this);
    area->setObjectName("FrameRange");
    area->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QGridLayout(area);
    QButtonGroup* group = nullptr;
    Label1 = CreateLabel("Label1");
    Option1[0] = CreateOption("Option1_0", group);
    Option1[1] = CreateOption("Option1_1", group);
    Text1[0] = CreateText("Text1_0", 3, 3);
    Text1[1] = CreateText("Text1_1", 3, 3);
    Label2 = CreateLabel("Label2");
    Label5 = CreateLabel("Label5");
    Label5->setWordWrap(true);
    Check4 = CreateCheck("Check4");
    auto* fromTo = new QHBoxLayout;
    fromTo->addWidget(Option1[1]);
    fromTo->addWidget(Text1[0]);
    fromTo->addWidget(Label2);
    fromTo->addWidget(Text1[1]);
    fromTo->addStretch();
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(Option1[0], 1, 0);
    layout->addLayout(fromTo, 1, 1);
    layout->addWidget(Label5, 2, 0, 1, 2);
    layout->addWidget(Check4, 3, 0, 1, 2);
    for (int i = 0; i < 2; ++i) {
        // Only the option being turned on runs the handler, so one click runs Option1_Click once
        // even though the other option toggles off as well.
        connect(Option1[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) Guarded("Option1_Click", [this] { Option1_Click(); });
        });
        // Text1_Change rewrites the text through core::RangeData. Its setText raises textChanged
        // again, and that repeat stops once the text is already in normal form.
        connect(Text1[i], &QLineEdit::textChanged, this,
                [this, i] { Guarded("Text1_Change", [this, i] { Text1_Change(i); }); });
    }
    return area;
}

QFrame* FrmCHBatch::CreateEditFrame() {
    auto* frame = new QFrame(this);
    frame->setObjectName("FrameEdit");
    frame->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < kTextCount; ++i) {
        bool frequency = i == 0 || i == 3;
        // Maximum lengths: frequency boxes 0 and 3 take 9, offset box 2 takes 8, digit boxes 5 and
        // 6 take 2, and step boxes 1 and 4 take 6.
        int length = frequency ? 9 : (i == 2 ? 8 : (DigitsOnly(i) ? 2 : 6));
        Text2[i] = CreateText(QStringLiteral("Text2_%1").arg(i), length, length);
        connect(Text2[i], &QLineEdit::textChanged, this,
                [this, i] { Guarded("Text2_Change", [this, i] { Text2_Change(i); }); });
    }
    for (int i = 0; i < 7; ++i) Label4[i] = CreateLabel(QStringLiteral("Label4_%1").arg(i));
    for (const FunctionBox& f : kFunctionBoxes) {
        // Row captions are created only for boxes up to 10 (0 to 3, 6 and 8 to 10); the other
        // Label3 slots stay empty.
        if (f.box <= 10) Label3[f.box] = CreateLabel(QStringLiteral("Label3_%1").arg(f.box));
    }
    QButtonGroup* g2 = nullptr;
    QButtonGroup* g3 = nullptr;
    QButtonGroup* g4 = nullptr;
    QButtonGroup* g5 = nullptr;
    QButtonGroup* g9 = nullptr;
    QButtonGroup* g10 = nullptr;
    for (int i = 0; i < 2; ++i) {
        Option2[i] = CreateOption(QStringLiteral("Option2_%1").arg(i), g2);
        Option4[i] = CreateOption(QStringLiteral("Option4_%1").arg(i), g4);
        Option5[i] = CreateOption(QStringLiteral("Option5_%1").arg(i), g5);
        Option9[i] = CreateOption(QStringLiteral("Option9_%1").arg(i), g9);
        Option10[i] = CreateOption(QStringLiteral("Option10_%1").arg(i), g10);
    }
    for (int i = 0; i < 3; ++i) {
        Option3[i] = CreateOption(QStringLiteral("Option3_%1").arg(i), g3);
        Check3[i] = CreateCheck(QStringLiteral("Check3_%1").arg(i));
        connect(Option3[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) Guarded("Option3_Click", [this] { Option3_Click(); });
        });
        connect(Check3[i], &QCheckBox::toggled, this,
                [this, i] { Guarded("Check3_Click", [this, i] { Check3_Click(i); }); });
    }
    // Combo1 slot 3 is never created, so code that walks all of Combo1 must skip null.
    for (int i : {0, 1, 2, 4, 5, 6}) Combo1[i] = CreateList(i);
    for (int i : {0, 3, 4}) {
        Check1[i] = CreateCheck(QStringLiteral("Check1_%1").arg(i));
        connect(Check1[i], &QCheckBox::toggled, this,
                [this, i] { Guarded("Check1_Click", [this, i] { Check1_Click(i); }); });
    }

    // row registers its holder in rows_ under the function's byte, so ShowRow can hide the whole
    // row. line builds an unregistered sub-line for twoLines.
    auto row = [this](int byte, std::initializer_list<QWidget*> widgets) {
        auto* holder = new QWidget(this);
        auto* layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w : widgets) layout->addWidget(w);
        layout->addStretch();
        KeepPlaceWhenHidden(*holder);
        rows_[byte] = holder;
        return holder;
    };
    auto twoLines = [this](int byte, QWidget* first, QWidget* second) {
        auto* holder = new QWidget(this);
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(first);
        layout->addWidget(second);
        KeepPlaceWhenHidden(*holder);
        rows_[byte] = holder;
        return holder;
    };
    auto line = [this](std::initializer_list<QWidget*> widgets) {
        auto* holder = new QWidget(this);
        auto* layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w : widgets) layout->addWidget(w);
        layout->addStretch();
        return holder;
    };

    int r = 0;
    grid->addWidget(Label3[0], r, 0);
    grid->addWidget(row(0, {Labelled(Label4[0], Text2[0]), Labelled(Label4[1], Text2[1]),
                            Option2[0], Option2[1]}),
                    r++, 1);
    grid->addWidget(Label3[1], r, 0, Qt::AlignTop);
    grid->addWidget(twoLines(1, line({Option3[0], Option3[1], Text2[2], Option4[0], Option4[1]}),
                             line({Option3[2], Text2[3], Labelled(Label4[2], Text2[4]), Option5[0],
                                   Option5[1]})),
                    r++, 1);
    grid->addWidget(Label3[2], r, 0);
    grid->addWidget(row(2, {Check3[0], Labelled(Label4[3], Combo1[0]),
                            Labelled(Label4[4], Text2[5]), Option9[0], Option9[1]}),
                    r++, 1);
    grid->addWidget(Label3[3], r, 0, Qt::AlignTop);
    grid->addWidget(twoLines(3, line({Check3[1], Check3[2]}),
                             line({Labelled(Label4[5], Combo1[1]), Labelled(Label4[6], Text2[6]),
                                   Option10[0], Option10[1]})),
                    r++, 1);
    // List 2 goes to byte 4, and lists 4, 5 and 6 go to bytes 6, 7 and 8. Their captions, from
    // RowOfList, are 6, 8, 9 and 10, which matches kFunctionBoxes.
    for (int list : {2, 4, 5, 6}) {
        int byte = list == 2 ? 4 : list + 2;
        grid->addWidget(Label3[RowOfList(list)], r, 0);
        grid->addWidget(row(byte, {Combo1[list]}), r++, 1);
    }
    auto* checks = new QHBoxLayout;
    // Bytes 13, 16 and 17 each get a one-checkbox row with no Label3 caption.
    checks->addWidget(row(13, {Check1[0]}));
    checks->addWidget(row(16, {Check1[3]}));
    checks->addWidget(row(17, {Check1[4]}));
    checks->addStretch();
    grid->addLayout(checks, r++, 0, 1, 2);
    // The stretch row below the last row keeps the rows at the top when the frame is taller than
    // they need.
    grid->setRowStretch(r, 1);
    grid->setColumnStretch(1, 1);
    for (const FunctionBox& f : kFunctionBoxes) {
        // Row captions keep their place when hidden too, so the caption column stays aligned.
        if (f.box <= 10) KeepPlaceWhenHidden(*Label3[f.box]);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Label3[8], Combo1[4], Check1[0]}) {
        UseDarkBlue(*w);
    }
    return frame;
}

QFrame* FrmCHBatch::CreateSetupFrame() {
    auto* frame = new QFrame(this);
    frame->setObjectName("FrameSetup");
    frame->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QGridLayout(frame);
    int i = 0;
    for (const FunctionBox& f : kFunctionBoxes) {
        QCheckBox* box = CreateCheck(QStringLiteral("Check2_%1").arg(f.box));
        Check2[f.box] = box;
        int byte = f.byte;
        // The byte is captured, not the box; Check2_Click finds the box again through
        // kFunctionBoxes.
        connect(box, &QCheckBox::toggled, this,
                [this, byte] { Guarded("Check2_Click", [this, byte] { Check2_Click(byte); }); });
        // Boxes fill six-row columns, so the 11 checks take rows 0–5 of column 0 and rows 0–4 of
        // column 1; the buttons go in row 6.
        layout->addWidget(box, i % 6, i / 6);
        ++i;
    }
    CommandSelAll = new QPushButton(this);
    CommandSelAll->setObjectName("CommandSelAll");
    CommandSelNone = new QPushButton(this);
    CommandSelNone->setObjectName("CommandSelNone");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CommandSelAll);
    buttons->addWidget(CommandSelNone);
    buttons->addStretch();
    layout->addLayout(buttons, 6, 0, 1, 2);
    layout->setRowStretch(7, 1);
    connect(CommandSelAll, &QPushButton::clicked, this,
            [this] { Guarded("CommandSelAll_Click", [this] { CommandSelAll_Click(true); }); });
    connect(CommandSelNone, &QPushButton::clicked, this,
            [this] { Guarded("CommandSelNone_Click", [this] { CommandSelAll_Click(false); }); });
    return frame;
}

void FrmCHBatch::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRangeArea());
    // Both frames take the same place; one of them shows.
    auto* frames = new QGridLayout;
    editFrame_ = CreateEditFrame();
    setupFrame_ = CreateSetupFrame();
    frames->addWidget(editFrame_, 0, 0);
    frames->addWidget(setupFrame_, 0, 0);
    layout->addLayout(frames, 1);
    CommandApply = new QPushButton(this);
    CommandApply->setObjectName("CommandApply");
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    CommandFun = new QPushButton(this);
    CommandFun->setObjectName("CommandFun");
    // Enter belongs to the boxes; no button of the window is pressed by it.
    for (QPushButton* b : {CommandApply, CommandClose, CommandFun, CommandSelAll, CommandSelNone}) {
        b->setAutoDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CommandFun);
    buttons->addStretch();
    buttons->addWidget(CommandApply);
    buttons->addWidget(CommandClose);
    layout->addLayout(buttons);
    connect(CommandApply, &QPushButton::clicked, this, [this] {
        // The range is read before the guarded call so the step name can carry first and last.
        // CommandApply_Click reads all the parameters again after normalising the boxes.
        core::BatchParameters range = ReadParameters();
        RunGuarded(document_, "FrmCHBatch_CommandApply_ClickError",
                   core::steps::ApplyBatch(range.first, range.last),
                   [this] { CommandApply_Click(); });
    });
    connect(CommandClose, &QPushButton::clicked, this,
            [this] { Guarded("CommandClose_Click", [this] { CommandClose_Click(); }); });
    connect(CommandFun, &QPushButton::clicked, this,
            [this] { Guarded("CommandFun_Click", [this] { CommandFun_Click(); }); });
}

// ---------------------------------------------------------------- window methods

QString FrmCHBatch::Text(int key) const {
    return Q(core::LanguageText(programFolder_, language_, key));
}

// The error tag is "FrmCHBatch_" + routine + "Error", for example "FrmCHBatch_Check2_ClickError".
// No step name is given.
void FrmCHBatch::Guarded(const char* routine, const std::function<void()>& handler) {
    RunGuarded(document_, std::string("FrmCHBatch_") + routine + "Error", handler);
}

void FrmCHBatch::InitShowList() {
    for (int i : {0, 1}) {
        // Both tone lists are filled from core::ToneList in the current language.
        std::vector<std::string> tones = core::ToneList(language_.current);
        SetItemsInPlace(*Combo1[i], tones);
    }
    for (int i : {2, 4, 5, 6}) {
        std::vector<std::string> items;
        for (int key : ListKeys(i))
            items.push_back(core::LanguageText(programFolder_, language_, key));
        SetItemsInPlace(*Combo1[i], items);
    }
}

// Besides the captions, this sets which frame shows from setupMode_, so running it again keeps the
// current mode.
void FrmCHBatch::ChangShowByLanguage() {
    setWindowTitle(Text(29000));
    Label1->setText(Text(29001));
    Option1[0]->setText(Text(29002));
    Option1[1]->setText(Text(29003));
    Label2->setText(Text(29004));
    Label5->setText(Text(29009));
    Check4->setText(Text(29099));
    CommandFun->setText(Text(setupMode_ ? 29006 : 29005));
    editFrame_->setVisible(!setupMode_);
    setupFrame_->setVisible(setupMode_);
    CommandApply->setText(Text(29007));
    CommandClose->setText(Text(29008));
    CommandSelAll->setText(Text(29045));
    CommandSelNone->setText(Text(29046));
    for (const FunctionBox& f : kFunctionBoxes) {
        Check2[f.box]->setText(Text(kSetupKeyBase + f.box));
        if (f.box <= 10) Label3[f.box]->setText(Text(kSetupKeyBase + f.box));
    }
    Check1[0]->setText(Text(29024));
    Check1[3]->setText(Text(29027));
    Check1[4]->setText(Text(29028));
    // The four increment/decrement pairs share keys 29040 and 29041; Option4 has captions of its
    // own.
    for (auto* group : {&Option2, &Option5, &Option9, &Option10}) {
        (*group)[0]->setText(Text(kIncrementKey));
        (*group)[1]->setText(Text(kDecrementKey));
    }
    Option3[0]->setText(Text(29052));
    Option3[1]->setText(Text(29053));
    Option3[2]->setText(Text(29050));
    Option4[0]->setText(Text(29042));
    Option4[1]->setText(Text(29043));
    Check3[0]->setText(Text(29044));
    Check3[1]->setText(Text(29044));
    Check3[2]->setText(Text(29052));
    // Label4 3 to 6 reuse keys 29055 and 29056, because the decode and encode lines have the same
    // two captions.
    const int label4Keys[] = {29050, 29051, 29054, 29055, 29056, 29055, 29056};
    for (int i = 0; i < 7; ++i) Label4[i]->setText(Text(label4Keys[i]));
}

void FrmCHBatch::SetShowData() {
    for (const FunctionBox& f : kFunctionBoxes) {
        // Ticking a box here fires Check2_Click, which writes the same byte back and saves the
        // set.
        Check2[f.box]->setChecked(functions_[static_cast<std::size_t>(f.byte)] != 0);
    }
    ShowBatchFun();
    // Both frequency boxes start at the band's lower edge. The step and offset boxes start at
    // zero, and the decode and encode boxes start at "0".
    std::string lower = core::FormatFixed(document_.band.lower, 1, 5);
    const char* defaults[] = {"", "0", "0.00000", "", "0", "0", "0"};
    for (int i = 0; i < kTextCount; ++i) {
        Text2[i]->setText(i == 0 || i == 3 ? Q(lower) : QString::fromLatin1(defaults[i]));
    }
    // The range boxes start at 1 and 16, although they stay disabled until Option1[1] is chosen.
    Text1[0]->setText("1");
    Text1[1]->setText("16");
    Check3[2]->setChecked(true);
    // Checking the first option of each group fires its toggled handler, which leaves the range,
    // offset and start boxes disabled.
    for (auto* first :
         {Option1[0], Option2[0], Option3[0], Option4[0], Option5[0], Option9[0], Option10[0]}) {
        first->setChecked(true);
    }
    for (QComboBox* list : Combo1) {
        if (list) list->setCurrentIndex(0);
    }
}

void FrmCHBatch::ShowBatchFun() {
    for (const FunctionBox& f : kFunctionBoxes) {
        ShowRow(f.byte, functions_[static_cast<std::size_t>(f.byte)] != 0);
    }
}

void FrmCHBatch::ShowRow(int byte, bool show) {
    // The row and every Label3 caption of the byte are hidden or shown together; a byte with no
    // row only has its caption changed.
    if (auto row = rows_.find(byte); row != rows_.end()) row->second->setVisible(show);
    for (const FunctionBox& f : kFunctionBoxes) {
        if (f.byte == byte && f.box <= 10) Label3[f.box]->setVisible(show);
    }
}

void FrmCHBatch::CommitOpenEditor() {
    for (int i = 0; i < kTextCount; ++i) {
        // The focused box is normalised as if it had lost focus.
        if (Text2[i]->hasFocus()) NormaliseText2(i);
    }
}

// ---------------------------------------------------------------- events

void FrmCHBatch::Option1_Click() {
    bool range = Option1[1]->isChecked();
    Text1[0]->setEnabled(range);
    Text1[1]->setEnabled(range);
    Check4->setEnabled(range);
}

void FrmCHBatch::Option3_Click() {
    // Option3[1] enables only the offset controls and Option3[2] only the start and step controls;
    // Option3[0] disables both.
    bool offset = Option3[1]->isChecked();
    bool start = Option3[2]->isChecked();
    Text2[2]->setEnabled(offset);
    for (QRadioButton* o : Option4) o->setEnabled(offset);
    Text2[3]->setEnabled(start);
    Text2[4]->setEnabled(start);
    for (QRadioButton* o : Option5) o->setEnabled(start);
}

void FrmCHBatch::Check3_Click(int index) {
    auto enableEncode = [this](bool on) {
        Combo1[1]->setEnabled(on);
        Text2[6]->setEnabled(on);
        for (QRadioButton* o : Option10) o->setEnabled(on);
    };
    // A ticked Check3[0] disables the manual decode entry. Encode entry is enabled only while
    // neither Check3[1] nor Check3[2] is ticked. Check3[2], read as "encode same as decode", also
    // disables Check3[1].
    if (index == 0) {
        bool manual = !Check3[0]->isChecked();
        Combo1[0]->setEnabled(manual);
        Text2[5]->setEnabled(manual);
        for (QRadioButton* o : Option9) o->setEnabled(manual);
    } else if (index == 1) {
        enableEncode(!Check3[1]->isChecked() && !Check3[2]->isChecked());
    } else {
        bool same = Check3[2]->isChecked();
        Check3[1]->setEnabled(!same);
        enableEncode(!same && !Check3[1]->isChecked());
    }
}

void FrmCHBatch::Check1_Click(int index) {
    // Talk around and reverse exclude each other.
    if (index == 3 && Check1[3]->isChecked()) Check1[4]->setChecked(false);
    if (index == 4 && Check1[4]->isChecked()) Check1[3]->setChecked(false);
}

void FrmCHBatch::Check2_Click(int byte) {
    for (const FunctionBox& f : kFunctionBoxes) {
        if (f.byte != byte) continue;
        bool on = Check2[f.box]->isChecked();
        // Each tick writes its byte and shows or hides that row at once, before the set is saved.
        functions_[static_cast<std::size_t>(byte)] = on ? 1 : 0;
        ShowRow(byte, on);
    }
    // Every tick saves the set, including the ticks made by SetShowData and by the select all and
    // select none buttons.
    core::SaveBatchFunctionSet(programFolder_, functions_);  // a failure is not worth a message
}

void FrmCHBatch::Text1_Change(int index) {
    QString normal = Q(core::RangeData(Text1[index]->text().toStdString()));
    if (Text1[index]->text() != normal) Text1[index]->setText(normal);
}

void FrmCHBatch::Text2_Change(int index) {
    // Only the step boxes are changed while typing; the other Text2 boxes are normalised on Enter,
    // on focus-out and on Apply.
    if (!IsStepBox(index)) return;
    QString capped = Q(core::CapStep(Text2[index]->text().toStdString()));
    if (Text2[index]->text() != capped) Text2[index]->setText(capped);
}

void FrmCHBatch::NormaliseText2(int index) {
    std::string text = Text2[index]->text().toStdString();
    std::string normal;
    // Box 0 is the receive frequency and box 3 the transmit frequency. Boxes 5 and 6 use "0" as
    // their default. Boxes 1, 2 and 4, offset included, go through StepData.
    switch (index) {
        case 0:
            normal = core::EntryToDisplay(document_, text, core::FrequencyKind::Receive, false);
            break;
        case 3:
            normal = core::EntryToDisplay(document_, text, core::FrequencyKind::Transmit, false);
            break;
        case 5:
        case 6:
            normal = core::DefaultData(text, "0");
            break;
        default:
            normal = core::StepData(text);
            break;
    }
    if (Text2[index]->text() != Q(normal)) Text2[index]->setText(Q(normal));
}

void FrmCHBatch::CommandFun_Click() {
    // Only visibility and the button caption change; no control's value is reset.
    setupMode_ = !setupMode_;
    editFrame_->setVisible(!setupMode_);
    setupFrame_->setVisible(setupMode_);
    CommandFun->setText(Text(setupMode_ ? 29006 : 29005));
}

void FrmCHBatch::CommandSelAll_Click(bool tick) {
    // Each check that changes state fires Check2_Click, so one click can save the set up to 11
    // times.
    for (auto& [box, check] : Check2) check->setChecked(tick);
}

core::BatchParameters FrmCHBatch::ReadParameters() const {
    core::BatchParameters p;
    // With Option1[0] checked, first and last keep the BatchParameters defaults.
    if (Option1[1]->isChecked()) {
        p.first = WholeNumber(Text1[0]);
        p.last = WholeNumber(Text1[1]);
    }
    p.clearOutside = Check4->isChecked();
    p.rxStart = Number(Text2[0]);
    p.rxStep = Number(Text2[1]);
    p.rxDown = Option2[1]->isChecked();
    p.txMode = Option3[1]->isChecked()   ? core::BatchTxMode::Offset
               : Option3[2]->isChecked() ? core::BatchTxMode::Start
                                         : core::BatchTxMode::Default;
    p.txOffset = Number(Text2[2]);
    p.offsetMinus = Option4[1]->isChecked();
    p.txStart = Number(Text2[3]);
    p.txStep = Number(Text2[4]);
    p.txDown = Option5[1]->isChecked();
    p.decode = {Check3[0]->isChecked(), Combo1[0]->currentIndex(), WholeNumber(Text2[5]),
                Option9[1]->isChecked()};
    p.encodeSameAsDecode = Check3[2]->isChecked();
    p.encode = {Check3[1]->isChecked(), Combo1[1]->currentIndex(), WholeNumber(Text2[6]),
                Option10[1]->isChecked()};
    // List indices are the stored values, since item k of every Combo1 list is value k.
    p.power = Combo1[2]->currentIndex();
    p.ptt = Combo1[4]->currentIndex();
    p.spacing = Combo1[5]->currentIndex();
    p.lockout = Combo1[6]->currentIndex();
    p.scan = Check1.at(0)->isChecked() ? 1 : 0;
    p.talk = Check1.at(3)->isChecked() ? 1 : 0;
    p.rev = Check1.at(4)->isChecked() ? 1 : 0;
    return p;
}

void FrmCHBatch::CommandApply_Click() {
    auto on = [this](BatchFunction f) { return core::Offers(functions_, f); };
    std::vector<int> boxes;
    // Only the boxes of offered functions are normalised, and the transmit boxes only for the
    // chosen mode. This happens before ReadParameters, so the parameters use normalised text.
    if (on(BatchFunction::RxFrequency)) boxes.insert(boxes.end(), {0, 1});
    if (on(BatchFunction::TxFrequency) && Option3[1]->isChecked()) boxes.push_back(2);
    if (on(BatchFunction::TxFrequency) && Option3[2]->isChecked())
        boxes.insert(boxes.end(), {3, 4});
    if (on(BatchFunction::Decode)) boxes.push_back(5);
    if (on(BatchFunction::Encode)) boxes.push_back(6);
    for (int box : boxes) NormaliseText2(box);
    // Seeded once per apply, from the clock.
    std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    core::BatchApply(document_, functions_, ReadParameters(), [&] { return uniform(generator); });
}

void FrmCHBatch::CommandClose_Click() { close(); }

bool FrmCHBatch::eventFilter(QObject* watched, QEvent* event) {
    auto index = [&](const auto& boxes) {
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            if (boxes[static_cast<std::size_t>(i)] == watched) return i;
        }
        return -1;
    };
    int text1 = index(Text1);
    int text2 = index(Text2);
    // Only Text1 and Text2 boxes are handled here; every other watched object goes to QDialog's
    // filter.
    if (text1 < 0 && text2 < 0) return QDialog::eventFilter(watched, event);
    auto* box = static_cast<QLineEdit*>(watched);
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            // Enter normalises a Text2 box, moves the focus on and is consumed, so it neither
            // accepts the dialog nor reaches the box.
            if (IsEnterKey(key)) {
                if (text2 >= 0) Guarded("Text2_KeyPress", [&] { NormaliseText2(text2); });
                focusNextChild();
                return true;
            }
            // Text1 boxes count as digits-only, like Text2 boxes 5 and 6.
            return IsDiscardedKey(key, text1 >= 0 || DigitsOnly(text2));
        }
        case QEvent::FocusIn:
            // selectAll is deferred to the next turn of the event loop, so the mouse press that
            // gave the focus does not clear the selection right after.
            if (text2 >= 0) QTimer::singleShot(0, box, [box] { box->selectAll(); });
            return false;
        case QEvent::FocusOut:
            // The box is normalised on leaving, and false is returned so the box still receives
            // its focus-out.
            if (text2 >= 0) Guarded("Text2_LostFocus", [&] { NormaliseText2(text2); });
            return false;
        default:
            return false;
    }
}

}  // namespace tvr7::gui
