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
#include "gui/common/Captions.h"
#include "gui/common/CommonButtons.h"
#include "gui/common/EditorFrame.h"
#include "gui/common/ListItems.h"
#include "gui/common/ListWheelGuard.h"
#include "gui/common/Twips.h"
#include "gui/common/UserEventGuard.h"

namespace tvr7::gui {

namespace {

constexpr int kLabelGapTwips = 50;
constexpr int kListWidthTwips = 2400;
constexpr int kTimeEntries = 9;  // 1.0 s .. 5.0 s in half seconds
constexpr int kModeNone = 0;
constexpr int kModeFixed = 1;
constexpr int kModeSelected = 2;

const std::array<const char*, FrmScanInfo::kTimeListCount> kTimeLabels{
    "Look Back Time A[s]", "Look Back Time B[s]", "Dropout Delay Time[s]", "TX Dwell Time[s]"};

// The revert codes the list offers in a priority mode; an unknown mode offers what None does.
std::vector<int> RevertCodesOfMode(int mode) {
    if (mode == kModeFixed) return {0, 1, 2, 3};
    if (mode == kModeSelected) return {2, 3};
    return {0, 1};
}

}  // namespace

FrmScanInfo::FrmScanInfo(core::Document& document, const CaptionTables& captions, QWidget* parent)
    : QWidget(parent),
      document_(document),
      texts_(captions.window("FrmScanInfo")),
      captions_(captions) {
    setObjectName("FrmScanInfo");
    CreateControls();
    ListWheelGuard::GuardLists(*this);
    FillTimeLists();
    ApplyCaptions();
    // Opening stores what it corrects (a priority channel that no longer exists): a step.
    RunGuarded(document_, "FrmScanInfo_Form_Load", core::steps::EditScanInformation(),
               [this] { ShowRecord(true); });
    document_.views.scan = this;
    document_.views.Register(*this);
    loaded_ = true;
}

FrmScanInfo::~FrmScanInfo() { Unload(); }

QComboBox* FrmScanInfo::CreateList(const QString& name) {
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    list->setMinimumWidth(TwipsToPixelsX(*this, kListWidthTwips));
    return list;
}

void FrmScanInfo::AddRow(QGridLayout& layout, int row, QLabel*& label, QComboBox& list) {
    label = new QLabel(this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(&list);
    layout.addWidget(label, row, 0);
    layout.addWidget(&list, row, 1);
}

void FrmScanInfo::CreateControls() {
    // Created in the order Tab walks through them.
    Combo1 = CreateList("Combo1");
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        RunGuarded(document_, "FrmScanInfo_Combo1_Click", core::steps::EditScanInformation(),
                   [this] { Combo1_Click(); });
    });
    for (int group = 1; group <= core::kGroupCount; ++group) {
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
    AddRow(*fields, row++, Label1, *Combo1);
    for (int group = 1; group <= core::kGroupCount; ++group) {
        auto g = static_cast<size_t>(group - 1);
        AddRow(*fields, row++, Label2[g], *Combo2[g]);
        // Only group 1 is offered; the others exist and behave alike.
        if (group > 1) {
            Label2[g]->hide();
            Combo2[g]->hide();
        }
    }
    AddRow(*fields, row++, Label3[kLookBackA], *Combo3[kLookBackA]);
    AddRow(*fields, row++, Label3[kLookBackB], *Combo3[kLookBackB]);
    AddRow(*fields, row++, Label4, *Combo4);
    AddRow(*fields, row++, Label3[kDropout], *Combo3[kDropout]);
    AddRow(*fields, row++, Label3[kDwell], *Combo3[kDwell]);
    fields->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    AddButtonRow(*layout, {CommandClose});
}

void FrmScanInfo::FillTimeLists() {
    for (QComboBox* list : Combo3) {
        const QSignalBlocker blocker(list);
        list->clear();
        for (int i = 0; i < kTimeEntries; ++i)
            list->addItem(QString::number(1.0 + 0.5 * i, 'f', 1));
    }
}

void FrmScanInfo::ApplyCaptions() {
    core::UiLanguage language = document_.language();
    auto text = [&](const char* name) { return Q(texts_.control(name).in(language)); };
    setWindowTitle(Q(texts_.title.in(language)));
    Label1->setText(text("Priority"));
    for (int group = 1; group <= core::kGroupCount; ++group) {
        Label2[static_cast<size_t>(group - 1)]->setText(text("Priority Channel") +
                                                        QStringLiteral(" %1").arg(group));
    }
    for (int index = 0; index < kTimeListCount; ++index) {
        Label3[static_cast<size_t>(index)]->setText(text(kTimeLabels[static_cast<size_t>(index)]));
    }
    Label4->setText(text("Revert Channel"));
    std::vector<std::string> modes;
    for (const core::Caption& mode : texts_.list("priorityMode"))
        modes.push_back(mode.in(language));
    const QSignalBlocker blocker(Combo1);
    SetItemsInPlace(*Combo1, modes);
    ApplyCloseHelpCaptions(*this, captions_.common, language);
}

// ---- showing ----

void FrmScanInfo::Select(QComboBox& list, int index, const std::function<void()>& click) {
    {
        const QSignalBlocker blocker(&list);
        list.setCurrentIndex(index >= 0 && index < list.count() ? index : -1);
    }
    if (storesSelections_) click();
}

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
    const QScopedValueRollback storing(storesSelections_, storeCorrections);
    const core::ScanSettings& scan = document_.WorkingRecord.scan;
    // A mode the list does not offer shows empty and stays stored; it behaves as None.
    {
        const QSignalBlocker blocker(Combo1);
        Combo1->setCurrentIndex(
            scan.priorityMode >= 0 && scan.priorityMode < Combo1->count() ? scan.priorityMode : -1);
    }
    for (int index = 0; index < kTimeListCount; ++index) {
        int stored = TimeField(index);
        // Only a correction that is stored may show another entry than the record holds.
        int entry = stored >= 0 && stored < kTimeEntries ? stored : (storeCorrections ? 0 : -1);
        Select(*Combo3[static_cast<size_t>(index)], entry, [this, index] { Combo3_Click(index); });
    }
    FillRevertList();
    auto offered = std::find(revertCodes_.begin(), revertCodes_.end(), scan.revertChannel);
    SelectRevert(offered == revertCodes_.end()
                     ? -1
                     : static_cast<int>(std::distance(revertCodes_.begin(), offered)));
    for (int group = 1; group <= core::kGroupCount; ++group) SelectGroup(group);
    ApplyEnabling();
}

void FrmScanInfo::FillRevertList() {
    core::UiLanguage language = document_.language();
    revertCodes_ = RevertCodesOfMode(document_.WorkingRecord.scan.priorityMode);
    const std::vector<core::Caption>& choices = texts_.list("revertChannel");
    const QSignalBlocker blocker(Combo4);
    Combo4->clear();
    for (int code : revertCodes_)
        Combo4->addItem(Q(choices[static_cast<size_t>(code)].in(language)));
}

void FrmScanInfo::SelectRevert(int entry) {
    Select(*Combo4, entry, [this] { Combo4_Click(); });
}

std::vector<int> FrmScanInfo::ChannelsOfGroup(int group) const {
    const core::RadioData& record = document_.WorkingRecord;
    int used = std::clamp<int>(record.channelCount, 0, core::kMaxChannels);
    std::vector<int> positions;
    for (int slot = 0; slot < used; ++slot) {
        int number = record.channels[static_cast<size_t>(slot)].channelNumber;
        if (number >= 1 && core::GroupOfChannel(number) == group) {
            positions.push_back(core::PositionOfChannel(number));
        }
    }
    std::sort(positions.begin(), positions.end());
    return positions;
}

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

void FrmScanInfo::ApplyEnabling() {
    int mode = document_.WorkingRecord.scan.priorityMode;
    bool lookBack = mode == kModeFixed || mode == kModeSelected;
    Combo3[kLookBackA]->setEnabled(lookBack);
    Combo3[kLookBackB]->setEnabled(lookBack);
    for (QComboBox* list : Combo2) list->setEnabled(mode == kModeFixed);
}

void FrmScanInfo::ShowDocumentAgain() { ShowRecord(false); }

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
    int mode = Combo1->currentIndex();
    if (mode < 0) return;
    core::ScanSettings& scan = document_.WorkingRecord.scan;
    scan.priorityMode = static_cast<std::int16_t>(mode);
    FillRevertList();
    // The "+Talk Back" variant survives the change; the stored code follows the new list.
    int revert = scan.revertChannel;
    SelectRevert(mode == kModeFixed ? revert : (revert & 1));
    ApplyEnabling();
}

void FrmScanInfo::Combo2_Click(int group) {
    QComboBox& list = *Combo2[static_cast<size_t>(group - 1)];
    std::int16_t& stored =
        document_.WorkingRecord.scan.priorityChannel[static_cast<size_t>(group - 1)];
    stored = list.currentIndex() < 0 ? core::kNoPriorityChannel
                                     : static_cast<std::int16_t>(list.currentText().toInt());
}

void FrmScanInfo::Combo3_Click(int index) {
    int entry = Combo3[static_cast<size_t>(index)]->currentIndex();
    if (entry >= 0) TimeField(index) = static_cast<std::int16_t>(entry);
}

void FrmScanInfo::Combo4_Click() {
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

// ---- the window ----

void FrmScanInfo::Unload() {
    if (!loaded_) return;
    loaded_ = false;
    if (document_.views.scan == this) document_.views.scan = nullptr;
    document_.views.Unregister(*this);
}

void FrmScanInfo::closeEvent(QCloseEvent* event) {
    Unload();
    event->accept();
}

}  // namespace tvr7::gui
