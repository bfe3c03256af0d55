/*
 * Lets the user pick a serial port from the ports present now, or from a fixed list on platforms
 * flagged so. portId_ follows the list's selection through Combo1_Click, while configuredPort_
 * changes only in CommandOK_Click, which also emits the new port and status text. On other
 * platforms a timer re-reads the ports every kRefreshIntervalMs. It refills the list only when the
 * entries differ and reselects portId_'s entry. done stops the timer however the dialog closes.
 */
#include "gui/link/FrmComSet.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "core/link/Ports.h"
#include "gui/common/Captions.h"
#include "gui/common/Twips.h"

namespace tvr7::gui {

namespace {

constexpr int kLabelGapTwips = 100;
constexpr int kListWidthTwips = 1800;

QString Text(const core::Caption& caption, core::UiLanguage language) {
    return QString::fromStdString(caption.in(language));
}

// Example: parts {"a", "b"} joined with "\n" give "a\nb"; no parts give an empty string.
QString Joined(const std::vector<std::string>& parts, const char* separator) {
    QStringList texts;
    for (const std::string& part : parts) texts << QString::fromStdString(part);
    return texts.join(QString::fromUtf8(separator));
}

}  // namespace

FrmComSet::FrmComSet(const core::PortSource& ports, int configuredPort,
                     const core::LanguageState& language, bool fixedListPlatform, QWidget* parent)
    : QDialog(parent),
      ports_(ports),
      language_(language),
      fixedListPlatform_(fixedListPlatform),
      configuredPort_(configuredPort) {
    setObjectName("FrmComSet");
    setModal(true);
    CreateControls();
    // Filling runs in the constructor, so the dialog is complete before it is shown.
    Form_Load();
}

void FrmComSet::CreateControls() {
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setMinimumWidth(TwipsToPixelsX(*this, kListWidthTwips));
    PortDetail = new QLabel(this);
    PortDetail->setObjectName("PortDetail");
    PortDetail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    CommandOK->setDefault(true);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");
    ReShowComPortTimer = new QTimer(this);
    ReShowComPortTimer->setObjectName("ReShowComPortTimer");
    ReShowComPortTimer->setInterval(kRefreshIntervalMs);

    auto* portRow = new QHBoxLayout;
    portRow->setSpacing(TwipsToPixelsX(*this, kLabelGapTwips));
    portRow->addWidget(Label1);
    portRow->addWidget(Combo1, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(CommandOK);
    buttonRow->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(portRow);
    layout->addWidget(PortDetail);
    layout->addLayout(buttonRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Combo1, &QComboBox::currentIndexChanged, this, &FrmComSet::Combo1_Click);
    connect(CommandOK, &QPushButton::clicked, this, &FrmComSet::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &FrmComSet::reject);
    connect(ReShowComPortTimer, &QTimer::timeout, this, &FrmComSet::ReShowComPortTimer_Timer);
}

void FrmComSet::Form_Load() {
    ChangShowByLanguage();
    FillList();
    MarkPorts();
    // An empty list emits no selection, so portId_ is cleared here. Otherwise SelectPort selects
    // an entry and Combo1_Click sets portId_.
    if (Combo1->count() == 0) {
        portId_ = 0;
    } else {
        SelectPort(configuredPort_);
    }
    ShowPortDetail();
    // The fixed list never changes, so it is not polled.
    if (!fixedListPlatform_) ReShowComPortTimer->start();
}

void FrmComSet::ChangShowByLanguage() {
    const core::UiLanguage language = language_.current;
    const CaptionTables& captions = ProgramCaptions();
    const WindowCaptions& texts = captions.window("FrmComSet");
    setWindowTitle(Text(texts.title, language));
    Label1->setText(Text(texts.control("Label1"), language));
    CommandOK->setText(Text(captions.common.ok, language));
    CommandCancel->setText(Text(captions.common.cancel, language));
}

void FrmComSet::FillList() { ShowEntries(ListEntries()); }

std::vector<std::string> FrmComSet::ListEntries() const {
    // On the flagged platforms the fixed list is shown whatever ports exist.
    if (fixedListPlatform_) return core::FixedPortList();
    std::vector<std::string> entries;
    core::FillPortList(ports_, entries);
    return entries;
}

std::vector<std::string> FrmComSet::ShownEntries() const {
    std::vector<std::string> entries;
    for (int i = 0; i < Combo1->count(); ++i) entries.push_back(Combo1->itemText(i).toStdString());
    return entries;
}

void FrmComSet::ShowEntries(const std::vector<std::string>& entries) {
    // Refilling is no choice of the user's: PortID must survive it.
    QSignalBlocker quiet(Combo1);
    Combo1->clear();
    for (const std::string& entry : entries) Combo1->addItem(QString::fromStdString(entry));
    // The list is left with no selection, so the next SelectPort always changes the index and its
    // signal runs Combo1_Click.
    Combo1->setCurrentIndex(-1);
}

void FrmComSet::SelectPort(int port) {
    // Example: if the configured port is not listed, index 0 is selected and portId_ becomes the
    // first entry's number.
    int index = Combo1->findText(QString::fromStdString(core::PortEntryText(port)));
    // The list was just filled with nothing selected, so this runs Combo1_Click.
    Combo1->setCurrentIndex(index >= 0 ? index : 0);
}

void FrmComSet::ReShowComPortTimer_Timer() {
    std::vector<std::string> entries = ListEntries();
    // The same ports: the selection is already on PortID's entry. Leaving the list alone keeps
    // an open drop-down from being emptied under the user's hand every second.
    if (entries == ShownEntries()) {
        // A device's rights or adapter may have changed under the same name.
        MarkPorts();
        ShowPortDetail();
        return;
    }
    // The ports changed: refill, then reselect portId_'s entry. If that port was removed, the
    // first entry is selected instead and portId_ follows it.
    ShowEntries(entries);
    MarkPorts();
    if (Combo1->count() == 0) {
        portId_ = 0;
    } else {
        SelectPort(portId_);
    }
    ShowPortDetail();
}

void FrmComSet::MarkPorts() {
    // The fixed list names ports whatever is installed; there is nothing to tell about them.
    if (fixedListPlatform_) return;
    // Icons and tooltips are set on every entry on each call, so an entry that regains access
    // loses its warning.
    const QIcon noAccess = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (int i = 0; i < Combo1->count(); ++i) {
        std::optional<int> port = core::PortNumberOfEntry(Combo1->itemText(i).toStdString());
        std::optional<core::PortDetails> details = port ? ports_.portDetails(*port) : std::nullopt;
        // The warning is shown only when details exist and say the port is not accessible. An
        // entry without a number or without details gets no icon and an empty tooltip.
        bool refused = details && !details->accessible;
        Combo1->setItemIcon(i, refused ? noAccess : QIcon());
        Combo1->setItemData(
            i,
            details ? Joined(core::PortDetailParts(*details, language_.current), "\n") : QString(),
            Qt::ToolTipRole);
    }
}

void FrmComSet::ShowPortDetail() {
    // No details are asked for when no port is selected or on the fixed-list platforms, and the
    // label is then hidden.
    std::optional<core::PortDetails> details =
        portId_ > 0 && !fixedListPlatform_ ? ports_.portDetails(portId_) : std::nullopt;
    PortDetail->setText(
        details ? Joined(core::PortDetailParts(*details, language_.current), "  ·  ") : QString());
    PortDetail->setVisible(details.has_value());
}

void FrmComSet::Combo1_Click(int index) {
    if (index < 0) {
        portId_ = 0;
        ShowPortDetail();
        return;
    }
    // An entry whose text holds no port number sets portId_ to 0.
    portId_ = core::PortNumberOfEntry(Combo1->itemText(index).toStdString()).value_or(0);
    ShowPortDetail();
}

void FrmComSet::CommandOK_Click() {
    // writeComPort is emitted only when a numbered entry is selected. configuredPortChanged and
    // the status text are emitted in every case, with 0 when there is no port.
    if (Combo1->currentIndex() < 0) {
        configuredPort_ = 0;
    } else if (auto port = core::PortNumberOfEntry(Combo1->currentText().toStdString())) {
        configuredPort_ = *port;
        emit writeComPort(configuredPort_);
    } else {
        configuredPort_ = 0;
    }
    emit configuredPortChanged(configuredPort_);
    emit statusTextChanged(
        QString::fromStdString(core::PortStatusText(configuredPort_, language_.current)));
    accept();
}

void FrmComSet::done(int result) {
    // accept, reject and closing all pass through done, so no tick runs after the dialog has
    // closed.
    ReShowComPortTimer->stop();
    QDialog::done(result);
}

}  // namespace tvr7::gui
