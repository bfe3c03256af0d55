/*
 * Shows the document's model and band in a modal dialog, and on OK rebuilds the document for
 * another band. The constructor builds the controls and fills both lists from the document;
 * nothing is stored while the user picks. OK compares the picks with the document. When they
 * differ, it asks through a warning and then through the host's save offer. Only then does
 * ChangeBand write the new band into the working record and have the host load a new document.
 * Cancel, or any refusal, leaves the document untouched.
 */
#include "gui/editors/functions/FrmModelInfo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/model/Band.h"
#include "core/model/Document.h"
#include "core/text/Messages.h"
#include "gui/common/Captions.h"
#include "gui/common/CommonButtons.h"
#include "gui/common/EditorHost.h"
#include "gui/common/ListItems.h"
#include "gui/common/ListWheelGuard.h"
#include "gui/common/MainTitle.h"
#include "gui/common/TextKeys.h"
#include "gui/common/Twips.h"
#include "gui/common/UserEventGuard.h"

namespace tvr7::gui {

namespace {

constexpr int kLabelGapTwips = 50;
// Minimum width of each list, in twips, converted for this widget's screen.
constexpr int kListWidthTwips = 2400;

}  // namespace

FrmModelInfo::FrmModelInfo(core::Document& document, const CaptionTables& captions,
                           EditorHost& host, QWidget* parent)
    : QDialog(parent), document_(document), captions_(captions), host_(host) {
    setObjectName("FrmModelInfo");
    setModal(true);
    CreateControls();
    ListWheelGuard::GuardLists(*this);
    ApplyCaptions();
    ShowModelAndBand();
}

void FrmModelInfo::CreateControls() {
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo2 = new QComboBox(this);
    Combo2->setObjectName("Combo2");
    // The filter catches Enter in either list; see eventFilter.
    for (QComboBox* list : {Combo1, Combo2}) {
        list->setMinimumWidth(TwipsToPixelsX(*this, kListWidthTwips));
        list->installEventFilter(this);
    }
    Command1 = new QPushButton(this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    Command2 = new QPushButton(this);
    Command2->setObjectName("Command2");
    // OK runs inside RunGuarded under its own error key, while Cancel only rejects.
    connect(Command1, &QPushButton::clicked, this, [this] {
        RunGuarded(document_, "FrmModelInfo_Command1_ClickError", [this] { Command1_Click(); });
    });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fields->setHorizontalSpacing(TwipsToPixelsX(*this, kLabelGapTwips));
    fields->addRow(Label1, Combo1);
    fields->addRow(Label2, Combo2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmModelInfo::ApplyCaptions() {
    core::UiLanguage language = document_.language();
    const WindowCaptions& texts = captions_.window("FrmModelInfo");
    setWindowTitle(Q(texts.title.in(language)));
    Label1->setText(Q(texts.control("Model").in(language)));
    Label2->setText(Q(texts.control("Frequency").in(language)));
    ApplyOkCancelCaptionsToCommand12(*this, captions_.common, language);
}

void FrmModelInfo::ShowModelAndBand() {
    Combo1->clear();
    // The model list holds a single entry, the document's own model, so that entry is selected at
    // index 0.
    Combo1->addItem(Q(ModelDisplayName(document_.modelCode)));
    Combo1->setCurrentIndex(0);
    Combo2->clear();
    for (int index = 0; index < core::kBandCount; ++index) {
        Combo2->addItem(Q(core::BandLabel(index)));
    }
    // findText gives -1 when the document's band label is not among the bands, leaving no band
    // selected; OK then treats the band as unchanged.
    Combo2->setCurrentIndex(Combo2->findText(Q(document_.band.label)));
}

void FrmModelInfo::Command1_Click() {
    // No band chosen keeps the document's own.
    bool sameBand = Combo2->currentIndex() < 0 || Combo2->currentText() == Q(document_.band.label);
    bool sameModel = Combo1->currentText() == Q(ModelDisplayName(document_.modelCode));
    // With nothing changed, the dialog accepts without a warning or a rebuild.
    if (sameBand && sameModel) {
        accept();
        return;
    }
    core::UiLanguage language = document_.language();
    core::Message warning{core::MessageText(core::Msg::FrequenciesCleared, language),
                          core::Icon::Warning, core::Buttons::OkCancel,
                          core::MessageText(core::Msg::WarningTitle, language)};
    // The warning speaks of frequencies only; the rest of a changed document is offered for
    // saving before it goes.
    if (document_.prompts().ask(warning) != core::Answer::Ok || !host_.OfferToSaveChanges()) {
        // The || short-circuits, so the save offer comes only after the warning is answered OK;
        // refusing either leaves the document as it was.
        reject();
        return;
    }
    ChangeBand(Combo2->currentText().toStdString());
    accept();
}

void FrmModelInfo::ChangeBand(const std::string& bandLabel) {
    // Messages stay suppressed for this whole scope, through SetBand and the host's reload.
    core::MessageSuppression quiet(document_);
    document_.SetBand(bandLabel);
    core::RadioData& record = document_.WorkingRecord;
    // The working record is stamped with the document's model code and the new band's index before
    // LoadNewDoc runs.
    record.modelCode.assignValueThenNul(document_.modelCode);
    record.bandIndex = static_cast<std::int16_t>(core::BandIndexOf(bandLabel));
    host_.LoadNewDoc();
}

bool FrmModelInfo::eventFilter(QObject* watched, QEvent* event) {
    // Enter in either list moves focus to the next control and is consumed, so it goes no further.
    if (event->type() == QEvent::KeyPress && IsEnterKey(*static_cast<QKeyEvent*>(event)) &&
        (watched == Combo1 || watched == Combo2)) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tvr7::gui
