/*
 * Lets the user tick sections of the document's printout and then print them, preview them or save
 * them as a PDF. One high-resolution QPrinter, set up through CommandSet, serves printing and
 * preview; the PDF uses a fresh printer that copies its page layout. Each action first calls
 * CheckedSections, which warns and stops when no box is ticked, then builds a report::PrintReport
 * with the chosen sections. Printer setup, printer choice, preview and the PDF path all go through
 * the given PrintDialogs. Only a successful print closes the window with accept; Command2 rejects
 * it.
 */
#include "gui/print/FrmPrintList.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/model/Document.h"
#include "core/text/Messages.h"
#include "gui/common/Captions.h"
#include "gui/common/CommonButtons.h"
#include "gui/common/ListItems.h"
#include "gui/common/UserEventGuard.h"
#include "gui/print/PrintDialogs.h"
#include "report/PrintReport.h"

namespace tvr7::gui {

namespace {

constexpr const char* kWindowName = "FrmPrintList";

// The document's file name with ".pdf" in place of its extension.
std::string PdfNameOf(const std::string& fileName) {
    // For "a/b.dat" the result is "a/b.pdf"; for "C:\radio.v2\list" the last dot comes before the
    // last slash, so nothing is cut and the result is "C:\radio.v2\list.pdf"; an empty name gives
    // ".pdf".
    std::string name = fileName;
    std::size_t dot = name.find_last_of('.');
    std::size_t slash = name.find_last_of("/\\");
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.resize(dot);
    return name + ".pdf";
}

}  // namespace

FrmPrintList::FrmPrintList(core::Document& document, const CaptionTables& captions,
                           std::unique_ptr<PrintDialogs> dialogs, QWidget* parent)
    : QDialog(parent),
      document_(document),
      captions_(captions),
      dialogs_(std::move(dialogs)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName(kWindowName);
    // Modal, so the main window waits while sections are chosen.
    setModal(true);
    CreateControls();
    ApplyCaptions();
}

FrmPrintList::~FrmPrintList() = default;

void FrmPrintList::CreateControls() {
    auto* checks = new QVBoxLayout;
    // One box per section, named Check1_0 upward, so that box i matches entry i of a
    // PrintSelection.
    for (int i = 0; i < report::kPrintSectionCount; ++i) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        checks->addWidget(box);
        Check1[static_cast<size_t>(i)] = box;
    }
    checks->addStretch();
    auto makeButton = [this](const char* name) {
        auto* button = new QPushButton(this);
        button->setObjectName(name);
        // With auto-default off, Enter reaches only Command1, the default button.
        button->setAutoDefault(false);
        return button;
    };
    CommandSelAll = makeButton("CommandSelAll");
    CommandClrAll = makeButton("CommandClrAll");
    CommandSet = makeButton("CommandSet");
    CommandPreview = makeButton("CommandPreview");
    CommandPdf = makeButton("CommandPdf");
    Command1 = makeButton("Command1");
    Command1->setDefault(true);
    Command2 = makeButton("Command2");

    // Runs a member click inside RunGuarded, with the document taking the error tag.
    auto guarded = [this](QPushButton* button, const char* tag, void (FrmPrintList::*click)()) {
        connect(button, &QPushButton::clicked, this, [this, tag, click] {
            RunGuarded(document_, tag, [this, click] { (this->*click)(); });
        });
    };
    // Ticking or clearing all boxes is not guarded.
    connect(CommandSelAll, &QPushButton::clicked, this, [this] { SetAll(true); });
    connect(CommandClrAll, &QPushButton::clicked, this, [this] { SetAll(false); });
    connect(CommandSet, &QPushButton::clicked, this, [this] {
        // The printer setup reports its error tag through the document's prompts.
        RunGuarded(document_.prompts(), "FrmPrintList_CommandSet_ClickError",
                   [this] { dialogs_->setUpPrinter(*printer_, this); });
    });
    guarded(Command1, "FrmPrintList_Command1_ClickError", &FrmPrintList::Command1_Click);
    guarded(CommandPreview, "FrmPrintList_CommandPreview_ClickError",
            &FrmPrintList::CommandPreview_Click);
    guarded(CommandPdf, "FrmPrintList_CommandPdf_ClickError", &FrmPrintList::CommandPdf_Click);
    // Closes without printing.
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    auto* commands = new QVBoxLayout;
    for (QPushButton* button : {CommandSelAll, CommandClrAll, CommandSet}) {
        commands->addWidget(button);
    }
    commands->addSpacing(12);
    commands->addWidget(CommandPreview);
    commands->addWidget(CommandPdf);
    commands->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(checks);
    top->addSpacing(24);
    top->addLayout(commands);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The window takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmPrintList::ApplyCaptions() {
    core::UiLanguage language = document_.language();
    const WindowCaptions& texts = captions_.window(kWindowName);
    setWindowTitle(Q(texts.title.in(language)));
    const std::vector<Caption>& sections = texts.list("PrintSelection");
    // Bounded by both counts; a box without a caption in the table keeps its empty text.
    for (int i = 0; i < report::kPrintSectionCount && i < static_cast<int>(sections.size()); ++i) {
        Check1[static_cast<size_t>(i)]->setText(Q(sections[static_cast<size_t>(i)].in(language)));
    }
    for (QPushButton* button :
         {CommandSelAll, CommandClrAll, CommandSet, CommandPreview, CommandPdf}) {
        // Each button's caption is looked up by its object name.
        button->setText(Q(texts.control(button->objectName().toStdString()).in(language)));
    }
    // Command1 and Command2 get the common OK and Cancel captions.
    ApplyOkCancelCaptionsToCommand12(*this, captions_.common, language);
}

std::optional<report::PrintSelection> FrmPrintList::CheckedSections() {
    report::PrintSelection selection{};
    bool any = false;
    for (int i = 0; i < report::kPrintSectionCount; ++i) {
        selection[static_cast<size_t>(i)] = Check1[static_cast<size_t>(i)]->isChecked();
        any = any || selection[static_cast<size_t>(i)];
    }
    if (any) return selection;
    core::UiLanguage language = document_.language();
    // The warning is the control caption keyed by the English message itself.
    document_.prompts().tell(
        captions_.window(kWindowName).control("Please select printing items.").in(language),
        core::Icon::Warning);
    return std::nullopt;
}

void FrmPrintList::SetAll(bool checked) {
    for (QCheckBox* box : Check1) box->setChecked(checked);
}

void FrmPrintList::Command1_Click() {
    std::optional<report::PrintSelection> selection = CheckedSections();
    if (!selection) return;
    // Reset before the printer is chosen, so a cancelled choice counts as not printed.
    printSucceeded_ = false;
    // When the user cancels the printer choice, the window stays open.
    if (!dialogs_->choosePrinter(*printer_, this)) return;
    report::PrintReport report(document_, captions_);
    printSucceeded_ = report.Print(*printer_, *selection);
    // A failed print leaves the window open for another try.
    if (printSucceeded_) accept();
}

void FrmPrintList::CommandPreview_Click() {
    std::optional<report::PrintSelection> selection = CheckedSections();
    if (!selection) return;
    // The callback captures `selection` by reference, so preview must finish rendering before this
    // method returns.
    dialogs_->preview(
        *printer_,
        [this, &selection](QPrinter& target) {
            report::PrintReport report(document_, captions_);
            // The preview ignores whether Print succeeded.
            report.Print(target, *selection);
        },
        this);
}

void FrmPrintList::CommandPdf_Click() {
    std::optional<report::PrintSelection> selection = CheckedSections();
    if (!selection) return;
    core::UiLanguage language = document_.language();
    std::string filter =
        captions_.window(kWindowName).control("PDF File").in(language) + " (*.pdf)";
    std::optional<std::string> path =
        dialogs_->pdfPath(filter, PdfNameOf(document_.fileName), this);
    if (!path) return;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    // The PDF takes the page layout set up for the printer.
    pdf.setPageLayout(printer_->pageLayout());
    pdf.setOutputFileName(QString::fromStdString(*path));
    report::PrintReport report(document_, captions_);
    // Only a failure is reported; a saved PDF brings no message.
    if (!report.Print(pdf, *selection)) {
        document_.prompts().tell(core::MessageText(core::Msg::FileError, language),
                                 core::Icon::Critical);
    }
}

}  // namespace tvr7::gui
