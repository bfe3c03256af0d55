/*
 * Shows what Compare with Radio found: a heading and, when there are changes, a list with one
 * DescribeChange line per change. With no changes the heading uses the "compareSame" caption and
 * the list is hidden. The dialog deletes itself when closed. FitToLines sizes it once from the
 * heading and the list contents, then drops those minimums so the user can shrink it.
 */
#include "gui/link/FrmCompare.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/common/CommonButtons.h"
#include "gui/common/Twips.h"

namespace tvr7::gui {

namespace {

// The list opens this many lines high at most; the rest scroll.
constexpr int kVisibleLines = 20;
constexpr int kLeastWidthTwips = 5000;

QString Q(const Caption& caption, core::UiLanguage language) {
    return QString::fromStdString(caption.in(language));
}

}  // namespace

FrmCompare::FrmCompare(const std::vector<core::FieldChange>& changes, const CaptionTables& captions,
                       core::UiLanguage language, QWidget* parent)
    : QDialog(parent) {
    const WindowCaptions& texts = captions.window("RadioTools");
    setObjectName("FrmCompare");
    setWindowTitle(Q(texts.control("compareTitle"), language));
    setSizeGripEnabled(true);
    // The dialog is deleted when closed, so callers must not keep a pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* heading = heading_ = new QLabel(this);
    heading->setObjectName("Label1");
    heading->setWordWrap(true);
    heading->setText(changes.empty() ? Q(texts.control("compareSame"), language)
                                     : Q(texts.control("compareHeading"), language));
    list_ = new QListWidget(this);
    list_->setObjectName("List1");
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (const core::FieldChange& change : changes) {
        list_->addItem(QString::fromStdString(core::DescribeChange(change)));
    }
    list_->setVisible(!changes.empty());

    auto* close = new QPushButton(this);
    close->setObjectName("CommandClose");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    ApplyCloseHelpCaptions(*this, captions.common, language);
    FitToLines();
}

QStringList FrmCompare::Lines() const {
    QStringList lines;
    for (int row = 0; row < list_->count(); ++row) lines << list_->item(row)->text();
    return lines;
}

void FrmCompare::FitToLines() {
    // Wide enough for the heading on one line and for the title, whatever the list holds.
    const QFontMetrics metrics = heading_->fontMetrics();
    // Example: a 300 px heading with 7 px average characters gives 307 px, unless 5000 twips
    // converts to more.
    int width = std::max(metrics.horizontalAdvance(heading_->text()) + metrics.averageCharWidth(),
                         TwipsToPixelsX(*this, kLeastWidthTwips));
    int height = 0;
    if (list_->count() > 0) {
        const int frame = 2 * list_->frameWidth();
        width = std::max(width, list_->sizeHintForColumn(0) + frame +
                                    list_->verticalScrollBar()->sizeHint().width());
        // Example: 35 changes in 16 px rows with a 1 px frame give 16 × 20 + 2 plus the scroll
        // bar's height; lines beyond 20 scroll.
        height = list_->sizeHintForRow(0) * std::min(list_->count(), kVisibleLines) + frame +
                 list_->horizontalScrollBar()->sizeHint().height();
    }
    heading_->setMinimumWidth(width);
    list_->setMinimumHeight(height);
    // The size is computed while the minimums hold; the minimums are then cleared so the dialog
    // can be made smaller.
    adjustSize();
    // Opened at its full size, but never larger than the screen; the list scrolls from there.
    heading_->setMinimumWidth(0);
    list_->setMinimumHeight(0);
    // Uses the parent's screen, or the primary screen when there is no parent, and caps the size
    // at 90 % of its available area.
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) resize(size().boundedTo(screen->availableGeometry().size() * 0.9));
}

}  // namespace tvr7::gui
