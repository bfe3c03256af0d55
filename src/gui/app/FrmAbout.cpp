/*
 * Builds the About dialog in one interface language: an icon, with the title, the version line and
 * a description stacked beside it, and a right-aligned OK button that accepts the dialog. The
 * title uses a bold font six points above the label default, so 9 becomes 15. All texts come from
 * the FrmAbout window captions.
 */
#include "gui/app/FrmAbout.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "gui/common/CommonButtons.h"
#include "gui/common/MessageBoxPrompts.h"

#ifndef TVR7_VERSION_TEXT
// Used when the build passes no version text.
#define TVR7_VERSION_TEXT "0.0.0"
#endif

namespace tvr7::gui {

// Joins the caption and the version text with nothing between them, so any space comes from the
// caption.
std::string VersionLine(const Caption& versionCaption, core::UiLanguage language) {
    return versionCaption.in(language) + TVR7_VERSION_TEXT;
}

FrmAbout::FrmAbout(const CaptionTables& captions, core::UiLanguage language, QWidget* parent)
    : QDialog(parent) {
    // A Chinese window carries a different object name from an English one.
    setObjectName(language == core::UiLanguage::Chinese ? "frmAboutC" : "frmAbout");
    const WindowCaptions& texts = captions.window("FrmAbout");
    setWindowTitle(QString::fromStdString(texts.title.in(language)));

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    auto* title = new QLabel(QString::fromStdString(kProgramTitle), this);
    title->setObjectName("lblTitle");
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);
    auto* version =
        new QLabel(QString::fromStdString(VersionLine(texts.control("Version"), language)), this);
    version->setObjectName("lblVersion");
    auto* description =
        new QLabel(QString::fromStdString(texts.control("lblDescription").in(language)), this);
    description->setObjectName("lblDescription");

    // Takes no text here; ApplyOkCancelCaptions runs last, once the button is in place.
    auto* ok = new QPushButton(this);
    ok->setObjectName("CommandOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(version);
    text->addWidget(description);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addLayout(buttons);

    ApplyOkCancelCaptions(*this, captions.common, language);
}

}  // namespace tvr7::gui
