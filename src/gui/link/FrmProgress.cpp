/*
 * Builds the modal progress window of a radio read or write: a 0 to 100 bar, a percentage label,
 * and below them either a Cancel button, when an onCancel callback is given, or a note that the
 * write cannot be stopped. The constructor creates the controls, then Form_Load sizes and places
 * them in twips, sets the bar to 0 and applies the captions, and justSize then places the caption
 * label left of the percentage and centres the button. Each step runs through RunGuarded with its
 * own error tag, reported to the given prompts. The user cannot close the window; only Unload ends
 * it.
 */
#include "gui/link/FrmProgress.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "gui/common/Captions.h"
#include "gui/common/ListItems.h"
#include "gui/common/Twips.h"
#include "gui/common/UserEventGuard.h"

namespace tvr7::gui {

namespace {

// All positions are in twips, turned into pixels for this window by TwipsToPixels; the window is
// kHeightTwips plus kStopRowTwips high, 1500 + 600 = 2100 twips.
constexpr int kWidthTwips = 5400;
constexpr int kHeightTwips = 1500;
// The Cancel button or the write's note, below the percentage.
constexpr int kStopRowTwips = 600;
// Top of the row that holds the Cancel button or the write's note.
constexpr int kStopTopTwips = 1260;
// Left and right margin of the bar and the note, whose width is therefore 5400 - 2 * 240 = 4920
// twips.
constexpr int kMarginTwips = 240;
constexpr int kBarTopTwips = 240;
constexpr int kBarHeightTwips = 300;
constexpr int kPercentLeftTwips = 3000;
constexpr int kPercentTopTwips = 780;
constexpr int kPercentWidthTwips = 720;
// Gap left between the end of Label1 and the start of Label2.
constexpr int kLabelGapTwips = 10;

}  // namespace

FrmProgress::FrmProgress(std::string caption, const core::LanguageState& language,
                         core::Prompts& errors, QWidget* parent, std::function<void()> onCancel)
    : QDialog(parent),
      caption_(std::move(caption)),
      language_(language),
      errors_(errors),
      onCancel_(std::move(onCancel)) {
    setObjectName("FrmProgress");
    // Application modality blocks input to every other window of the program while this one is
    // shown.
    setWindowModality(Qt::ApplicationModal);
    // Closing is the exchange's business, not the user's.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The controls must exist before Form_Load places them and before any guarded step touches
    // them.
    CreateControls();
    RunGuarded(errors_, "ProgressForm_LoadError", [&] { Form_Load(); });
}

void FrmProgress::CreateControls() {
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    // Exactly one of CommandCancel and Label3 is created; the other stays nullptr, so every later
    // step tests the pointer first.
    if (onCancel_) {
        CommandCancel = new QPushButton(this);
        CommandCancel->setObjectName("CommandCancel");
        connect(CommandCancel, &QPushButton::clicked, this, [this] {
            RunGuarded(errors_, "ProgressCommandCancel_ClickError", [&] { CommandCancelClick(); });
        });
    } else {
        Label3 = new QLabel(this);
        Label3->setObjectName("Label3");
        Label3->setAlignment(Qt::AlignCenter);
        Label3->setWordWrap(true);
    }
}

void FrmProgress::Form_Load() {
    // Fixed at 5400 by 2100 twips, so the user cannot resize it.
    setFixedSize(TwipsToPixels(*this, kWidthTwips, kHeightTwips + kStopRowTwips));
    ProgressBar1->setGeometry(TwipsToPixelsX(*this, kMarginTwips),
                              TwipsToPixelsY(*this, kBarTopTwips),
                              TwipsToPixelsX(*this, kWidthTwips - 2 * kMarginTwips),
                              TwipsToPixelsY(*this, kBarHeightTwips));
    Label2->setGeometry(TwipsToPixelsX(*this, kPercentLeftTwips),
                        TwipsToPixelsY(*this, kPercentTopTwips),
                        TwipsToPixelsX(*this, kPercentWidthTwips), Label2->sizeHint().height());
    const int stopTop = TwipsToPixelsY(*this, kStopTopTwips);
    if (Label3) {
        Label3->setGeometry(TwipsToPixelsX(*this, kMarginTwips), stopTop,
                            TwipsToPixelsX(*this, kWidthTwips - 2 * kMarginTwips),
                            TwipsToPixelsY(*this, kStopRowTwips));
    }
    // The bar and label show 0% before the first update arrives.
    SetProgressValue(0);
    // Captions come last because justSize reads Label2's position, which is set just above.
    RunGuarded(errors_, "ProgressChangShowByLanguageError", [&] { ChangShowByLanguage(); });
}

void FrmProgress::ChangShowByLanguage() {
    // The caption arrives already in the current language, so it is not looked up in the tables.
    setWindowTitle(QString::fromStdString(caption_));
    const CaptionTables& captions = ProgramCaptions();
    const WindowCaptions& texts = captions.window("FrmProgress");
    const core::UiLanguage language = language_.current;
    Label1->setText(Q(texts.control("Label1").in(language)));
    if (CommandCancel) CommandCancel->setText(Q(captions.common.cancel.in(language)));
    if (Label3) Label3->setText(Q(texts.control("Label3").in(language)));
    // Runs after the texts are set, since adjustSize measures the new text.
    RunGuarded(errors_, "ProgressjustSizeError", [&] { justSize(); });
}

void FrmProgress::justSize() {
    // Right-aligns Label1 against Label2: with Label2 at x = 200 and Label1 150 pixels wide, left
    // is 200 - 150 minus the 10-twip gap in pixels.
    Label1->adjustSize();
    // The label ends 10 twips before the percentage, on the same line.
    int left = Label2->x() - Label1->width() - TwipsToPixelsX(*this, kLabelGapTwips);
    Label1->move(left, Label2->y());
    if (CommandCancel) {
        CommandCancel->adjustSize();
        // Centred horizontally in the row that starts at kStopTopTwips.
        CommandCancel->move((width() - CommandCancel->width()) / 2,
                            TwipsToPixelsY(*this, kStopTopTwips));
    }
}

void FrmProgress::CommandCancelClick() {
    // The link stops at its next answer and closes this window then; one request is enough.
    CommandCancel->setEnabled(false);
    if (onCancel_) onCancel_();
}

void FrmProgress::SetProgressValue(int percent) {
    RunGuarded(errors_, "SetProgressValueError", [&] {
        ProgressBar1->setValue(percent);
        // The label shows the number as given, so 37 becomes "37%".
        Label2->setText(QString::number(percent) + "%");
    });
}

// Ends the dialog with Accepted; since reject does nothing, this is the only way the window
// closes.
void FrmProgress::Unload() { done(Accepted); }

// Escape and QDialog::reject both end up here, and the empty body keeps the dialog open.
void FrmProgress::reject() {
    // Escape would hide the window and leave the exchange running unseen.
}

}  // namespace tvr7::gui
