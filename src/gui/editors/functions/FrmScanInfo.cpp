/*
 * Edits the scan settings of the document's working record through drop-down lists: priority mode,
 * one priority-channel list per group, four time lists and a revert-channel list. Each list change
 * runs its Click handler inside RunGuarded as an EditScanInformation step, and the handler writes
 * straight into WorkingRecord.scan. Showing goes the other way: ShowRecord sets each list with its
 * signals blocked, then calls the handler itself through Select only while storesSelections_ is
 * true, so a value the list had to correct is written back. The revert list's entries depend on
 * the priority mode, so it is refilled whenever the mode is shown or changed.
 */
#include "gui/editors/functions/FrmScanInfo.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "core/model/Document.h"
#include "core/view/ScanTexts.h"
#include "gui/common/Captions.h"
#include "gui/common/CommonButtons.h"
#include "gui/common/EditorFrame.h"
#include "gui/common/FormRow.h"
#include "gui/common/ListItems.h"
#include "gui/common/ListWheelGuard.h"
#include "gui/common/Twips.h"
#include "gui/common/UserEventGuard.h"

namespace tvr7::gui {

namespace {

constexpr int kLabelGapTwips = 50;
constexpr int kListWidthTwips = 2400;
constexpr int kTimeEntries = 9;  // 1.0 s .. 5.0 s in half seconds
// Priority modes as stored in priorityMode, which is also the Combo1 position, because
// Combo1_Click stores the list index unchanged.
constexpr int kModeNone = 0;
constexpr int kModeFixed = 1;
constexpr int kModeSelected = 2;

}  // namespace

// The order matters: lists exist before the wheel guard and captions touch them, and the time
// lists and Combo1's entries are filled before ShowRecord selects in them. The views are
// registered only after the first showing.
FrmScanInfo::FrmScanInfo(core::Document& document, const CaptionTables& captions, QWidget* parent)
    : QWidget(parent),
      document_(document),
      texts_(captions.window("FrmScanInfo")),
      captions_(captions) {
    setObjectName("FrmScanInfo");
    CreateControls();
    ListWheelGuard::GuardLists(*this);
    FillTimeLists();
    // Besides the labels, this fills Combo1 with the mode names, which ShowRecord needs for its
    // range check on priorityMode.
    ApplyCaptions();
    // Opening stores what it corrects (a priority channel that no longer exists): a step.
    RunGuarded(document_, "FrmScanInfo_Form_Load", core::steps::EditScanInformation(),
               [this] { ShowRecord(true); });
    load_.RegisterView<core::ScanView>(document_.views.scan, this);
    load_.RegisterDocumentView(document_.views, *this);
    load_.Loaded();
}

FrmScanInfo::~FrmScanInfo() = default;

QComboBox* FrmScanInfo::CreateList(const QString& name) {
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    // The width is given in twips and converted to horizontal pixels for this widget.
    list->setMinimumWidth(TwipsToPixelsX(*this, kListWidthTwips));
    return list;
}

void FrmScanInfo::CreateControls() {
    // Created in the order Tab walks through them.
    Combo1 = CreateList("Combo1");
    // Each handler runs inside RunGuarded under its own step name. Combo2 and Combo3 lambdas
    // capture group and index by value, so each list edits only its own slot.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        RunGuarded(document_, "FrmScanInfo_Combo1_Click", core::steps::EditScanInformation(),
                   [this] { Combo1_Click(); });
    });
    for (int group = 1; group <= core::kGroupCount; ++group) {
        // Object names count from 0 while groups count from 1, so group 1's list is "Combo2_0".
        QComboBox* list = CreateList(QStringLiteral("Combo2_%1").arg(group - 1));
        connect(list, &QComboBox::currentIndexChanged, this, [this, group] {
            RunGuarded(document_, "FrmScanInfo_Combo2_Click", core::steps::EditScanInformation(),
                       [&] { Combo2_Click(group); });
        });
        Combo2[static_cast<size_t>(group - 1)] = list;
    }
    for (int index = 0; index < kTimeListCount; ++index) {
        QComboBox* list = CreateList(QStringLiteral("Combo3_%1").arg(index));
        connect(list, &QComboBox::currentIndexChanged, this, [this, index] {
            RunGuarded(document_, "FrmScanInfo_Combo3_Click", core::steps::EditScanInformation(),
                       [&] { Combo3_Click(index); });
        });
        Combo3[static_cast<size_t>(index)] = list;
    }
    Combo4 = CreateList("Combo4");
    connect(Combo4, &QComboBox::currentIndexChanged, this, [this] {
        RunGuarded(document_, "FrmScanInfo_Combo4_Click", core::steps::EditScanInformation(),
                   [this] { Combo4_Click(); });
    });
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    connect(CommandClose, &QPushButton::clicked, this, [this] { CloseEditorWindow(*this); });

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(TwipsToPixelsX(*this, kLabelGapTwips));
    int row = 0;
    // Rows are numbered by the running counter, so the grid order is the order of these calls, not
    // the creation order.
    Label1 = AddFormRow(*fields, *Combo1, row++);
    for (int group = 1; group <= core::kGroupCount; ++group) {
        auto g = static_cast<size_t>(group - 1);
        Label2[g] = AddFormRow(*fields, *Combo2[g], row++);
        // Only group 1 is offered; the others exist and behave alike.
        if (group > 1) {
            Label2[g]->hide();
            Combo2[g]->hide();
        }
    }
    // The layout order is look-back A, look-back B, revert, dropout, dwell. Label3 stays indexed
    // by TimeList, so ApplyCaptions still pairs each caption with the right list.
    Label3[kLookBackA] = AddFormRow(*fields, *Combo3[kLookBackA], row++);
    Label3[kLookBackB] = AddFormRow(*fields, *Combo3[kLookBackB], row++);
    Label4 = AddFormRow(*fields, *Combo4, row++);
    Label3[kDropout] = AddFormRow(*fields, *Combo3[kDropout], row++);
    Label3[kDwell] = AddFormRow(*fields, *Combo3[kDwell], row++);
    // Column 2 takes all spare width when the window widens.
    fields->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    AddButtonRow(*layout, {CommandClose});
}

// Signals are blocked because adding the first item to an empty combo box makes it current.
// Without the blocker, Combo3_Click would write 0 into each time field before the record is shown.
void FrmScanInfo::FillTimeLists() {
    for (QComboBox* list : Combo3) {
        const QSignalBlocker blocker(list);
        list->clear();
        for (const std::string& time : core::ScanTimeItems()) list->addItem(Q(time));
    }
}

void FrmScanInfo::ApplyCaptions() {
    core::UiLanguage language = document_.language();
    auto text = [&](const char* name) { return Q(texts_.control(name).in(language)); };
    setWindowTitle(Q(texts_.title.in(language)));
    Label1->setText(text("Priority"));
    for (int group = 1; group <= core::kGroupCount; ++group) {
        Label2[static_cast<size_t>(group - 1)]->setText(
            Q(core::PriorityChannelCaption(texts_, group, language)));
    }
    for (int index = 0; index < kTimeListCount; ++index) {
        Label3[static_cast<size_t>(index)]->setText(
            text(core::kScanTimeCaptions[static_cast<size_t>(index)]));
    }
    Label4->setText(text("Revert Channel"));
    // Blocked for the same reason as the time lists: refilling would otherwise select entry 0 and
    // Combo1_Click would store mode 0.
    const QSignalBlocker blocker(Combo1);
    FillList(*Combo1, texts_.list("priorityMode"), language);
    ApplyCloseHelpCaptions(*this, captions_.common, language);
}

// ---- showing ----

void FrmScanInfo::Select(QComboBox& list, int index, const std::function<void()>& click) {
    {
        // An index outside the list's range shows the list empty instead of failing. The click
        // runs after the blocker's scope ends, and only while storesSelections_ is set.
        const QSignalBlocker blocker(&list);
        list.setCurrentIndex(index >= 0 && index < list.count() ? index : -1);
    }
    if (storesSelections_) click();
}

// Returns a reference into the working record, so callers can read or assign through it. Index 3
// and any other value outside 0 to 2 map to txDwellTime.
std::int16_t& FrmScanInfo::TimeField(int index) const {
    core::ScanSettings& scan = document_.WorkingRecord.scan;
    switch (index) {
        case kLookBackA:
            return scan.lookBackTimeA;
        case kLookBackB:
            return scan.lookBackTimeB;
        case kDropout:
            return scan.dropoutDelayTime;
        default:
            return scan.txDwellTime;
    }
}

void FrmScanInfo::ShowRecord(bool storeCorrections) {
    // The rollback restores storesSelections_ on return. Outside ShowRecord it is true, so later
    // programmatic selections, such as those in ReshowByCh, are stored.
    const QScopedValueRollback storing(storesSelections_, storeCorrections);
    const core::ScanSettings& scan = document_.WorkingRecord.scan;
    // A mode the list does not offer shows empty and stays stored; it behaves as None.
    {
        const QSignalBlocker blocker(Combo1);
        Combo1->setCurrentIndex(
            scan.priorityMode >= 0 && scan.priorityMode < Combo1->count() ? scan.priorityMode : -1);
    }
    for (int index = 0; index < kTimeListCount; ++index) {
        // Example: a stored 12 shows entry 0 when corrections are stored, and Combo3_Click writes
        // 0 back. Without corrections the list shows empty and the field keeps 12. A negative
        // value is treated the same way.
        int stored = TimeField(index);
        // Only a correction that is stored may show another entry than the record holds.
        int entry = stored >= 0 && stored < kTimeEntries ? stored : (storeCorrections ? 0 : -1);
        Select(*Combo3[static_cast<size_t>(index)], entry, [this, index] { Combo3_Click(index); });
    }
    // The revert list is rebuilt for the stored mode first, so the code is looked up among the
    // codes that mode offers. A code not offered shows empty, and Combo4_Click then leaves it
    // stored.
    FillRevertList();
    auto offered = std::find(revertCodes_.begin(), revertCodes_.end(), scan.revertChannel);
    SelectRevert(offered == revertCodes_.end()
                     ? -1
                     : static_cast<int>(std::distance(revertCodes_.begin(), offered)));
    // The groups are shown after the mode, and ApplyEnabling runs last because it reads the mode.
    for (int group = 1; group <= core::kGroupCount; ++group) SelectGroup(group);
    ApplyEnabling();
}

// revertCodes_ and the list's entries are both taken from the same mode. ShowRecord finds a list
// position by searching revertCodes_. Signals are blocked so that refilling stores no revert code.
void FrmScanInfo::FillRevertList() {
    core::UiLanguage language = document_.language();
    int mode = document_.WorkingRecord.scan.priorityMode;
    revertCodes_ = core::RevertCodesOfMode(mode);
    const QSignalBlocker blocker(Combo4);
    Combo4->clear();
    for (const std::string& choice : core::RevertItems(texts_, mode, language)) {
        Combo4->addItem(Q(choice));
    }
}

void FrmScanInfo::SelectRevert(int entry) {
    Select(*Combo4, entry, [this] { Combo4_Click(); });
}

std::vector<int> FrmScanInfo::ChannelsOfGroup(int group) const {
    return core::ChannelPositionsOfGroup(document_.WorkingRecord, group);
}

// Entries are the group's channel positions as text, so the stored channel is found by its text.
// Example: stored 7 with entries {2, 5} gives no match. While storing, entry 0 is selected and
// Combo2_Click stores 2; otherwise the list shows empty and 7 stays stored.
void FrmScanInfo::SelectGroup(int group) {
    QComboBox& list = *Combo2[static_cast<size_t>(group - 1)];
    {
        const QSignalBlocker blocker(&list);
        list.clear();
        for (int position : ChannelsOfGroup(group)) list.addItem(QString::number(position));
    }
    int stored = document_.WorkingRecord.scan.priorityChannel[static_cast<size_t>(group - 1)];
    int entry = list.findText(QString::number(stored));
    if (entry < 0 && list.count() > 0 && storesSelections_) entry = 0;
    Select(list, entry, [this, group] { Combo2_Click(group); });
}

// The look-back lists are enabled in Fixed or Selected mode, and the group lists only in Fixed
// mode. Dropout, dwell and revert stay enabled in every mode.
void FrmScanInfo::ApplyEnabling() {
    int mode = document_.WorkingRecord.scan.priorityMode;
    bool lookBack = mode == kModeFixed || mode == kModeSelected;
    Combo3[kLookBackA]->setEnabled(lookBack);
    Combo3[kLookBackB]->setEnabled(lookBack);
    for (QComboBox* list : Combo2) list->setEnabled(mode == kModeFixed);
}

void FrmScanInfo::ShowDocumentAgain() { ShowRecord(false); }

// Runs with storesSelections_ true, so a priority channel that has vanished is replaced by the
// group's first channel, or by none. A group list is also disabled when nothing could be selected
// in it.
void FrmScanInfo::ReshowByCh() {
    bool fixed = document_.WorkingRecord.scan.priorityMode == kModeFixed;
    for (int group = 1; group <= core::kGroupCount; ++group) {
        SelectGroup(group);
        QComboBox& list = *Combo2[static_cast<size_t>(group - 1)];
        list.setEnabled(fixed && list.currentIndex() >= 0);
    }
}

// ---- storing ----

void FrmScanInfo::Combo1_Click() {
    // An index of -1, the list being emptied, is ignored so the stored mode is kept.
    int mode = Combo1->currentIndex();
    if (mode < 0) return;
    core::ScanSettings& scan = document_.WorkingRecord.scan;
    // The mode is stored before FillRevertList, which reads it from the record.
    scan.priorityMode = static_cast<std::int16_t>(mode);
    FillRevertList();
    // The "+Talk Back" variant survives the change; the stored code follows the new list.
    int revert = scan.revertChannel;
    // In Fixed mode the code itself is the list position. Otherwise the code's lowest bit picks
    // entry 0 or 1; for example code 3 picks entry 1. Combo4_Click then stores the code whose
    // caption matches that entry's text.
    SelectRevert(mode == kModeFixed ? revert : (revert & 1));
    ApplyEnabling();
}

void FrmScanInfo::Combo2_Click(int group) {
    QComboBox& list = *Combo2[static_cast<size_t>(group - 1)];
    std::int16_t& stored =
        document_.WorkingRecord.scan.priorityChannel[static_cast<size_t>(group - 1)];
    // An empty list stores kNoPriorityChannel. Otherwise the entry's text is parsed back into the
    // channel position.
    stored = list.currentIndex() < 0 ? core::kNoPriorityChannel
                                     : static_cast<std::int16_t>(list.currentText().toInt());
}

void FrmScanInfo::Combo3_Click(int index) {
    int entry = Combo3[static_cast<size_t>(index)]->currentIndex();
    // The list position is the stored value, from 0 for 1.0 s up to 8. An empty list leaves the
    // field unchanged.
    if (entry >= 0) TimeField(index) = static_cast<std::int16_t>(entry);
}

void FrmScanInfo::Combo4_Click() {
    // Stores the position, within the full "revertChannel" caption list, of the first caption
    // whose text in the current language equals the selected entry. If no caption matches, the
    // stored code is unchanged.
    if (Combo4->currentIndex() < 0) return;
    core::UiLanguage language = document_.language();
    const std::vector<core::Caption>& choices = texts_.list("revertChannel");
    std::string chosen = Combo4->currentText().toStdString();
    for (size_t code = 0; code < choices.size(); ++code) {
        if (choices[code].in(language) == chosen) {
            document_.WorkingRecord.scan.revertChannel = static_cast<std::int16_t>(code);
            return;
        }
    }
}

}  // namespace tvr7::gui
