/*
 * Asks for the radio's password in a masked field of at most kMaxLength characters, filled with
 * the remembered password read as Latin-1. OK converts the text to bytes, trims it with FieldText
 * and stores it in password_. Cancel leaves password_ as given. A spacer sized from the title
 * keeps the fixed-size dialog at least as wide as its title bar needs.
 */
#include "gui/link/FrmPassWord.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

#include "gui/common/Captions.h"
#include "gui/common/Twips.h"

namespace tvr7::gui {

namespace {

constexpr int kLabelGapTwips = 50;
constexpr int kTextWidthTwips = 1500;

// Cuts at the first NUL, then drops trailing spaces. Examples: "ab \0x" becomes "ab", and "  "
// becomes empty.
std::string FieldText(std::string text) {
    std::size_t nul = text.find('\0');
    if (nul != std::string::npos) text.resize(nul);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The radio keeps single-byte characters. A character beyond Latin-1 cannot be one of them, so
// it must not turn into a '?' that could match.
std::string PasswordBytes(const QString& text) {
    for (QChar c : text) {
        // One character above 0xFF makes the whole text UTF-8. Example: "aé" stays two Latin-1
        // bytes, while "a€" becomes its UTF-8 bytes.
        if (c.unicode() > 0xFF) return text.toUtf8().toStdString();
    }
    return text.toLatin1().toStdString();
}

}  // namespace

FrmPassWord::FrmPassWord(const std::string& remembered, const core::LanguageState& language,
                         QWidget* parent)
    : QDialog(parent), language_(language), password_(remembered) {
    setObjectName("FrmPassWord");
    setModal(true);
    CreateControls();
    ChangShowByLanguage();
    // Each stored byte becomes one character, the reverse of the Latin-1 path in PasswordBytes.
    Text1->setText(QString::fromLatin1(remembered.data(), qsizetype(remembered.size())));
}

void FrmPassWord::CreateControls() {
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setMaxLength(kMaxLength);
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setStyleSheet("lineedit-password-character: 42");  // '*', not the style's dot
    Text1->setFixedWidth(TwipsToPixelsX(*this, kTextWidthTwips));
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    CommandOK->setDefault(true);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");

    auto* passwordRow = new QHBoxLayout;
    passwordRow->setSpacing(TwipsToPixelsX(*this, kLabelGapTwips));
    passwordRow->addStretch();
    passwordRow->addWidget(Label1);
    passwordRow->addWidget(Text1);
    passwordRow->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(CommandOK);
    buttonRow->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(passwordRow);
    layout->addLayout(buttonRow);
    // Starts at zero size. ChangShowByLanguage sizes it, so it must exist before that call, which
    // is why CreateControls runs first.
    titleRoom_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addItem(titleRoom_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(CommandOK, &QPushButton::clicked, this, &FrmPassWord::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &FrmPassWord::reject);
}

void FrmPassWord::ChangShowByLanguage() {
    const core::UiLanguage language = language_.current;
    const CaptionTables& captions = ProgramCaptions();
    const WindowCaptions& texts = captions.window("FrmPassWord");
    const QString title = QString::fromStdString(texts.title.in(language));
    setWindowTitle(title);
    // The fixed-size dialog would otherwise be narrower than its title and the title bar's icon
    // and buttons, and the desktop cuts the title.
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    // The spacer is as wide as the title plus five title-bar heights. Invalidating the layout
    // makes the fixed-size constraint recompute the dialog's width.
    titleRoom_->changeSize(fontMetrics().horizontalAdvance(title) + 5 * titleBar, 0,
                           QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout()->invalidate();
    Label1->setText(QString::fromStdString(texts.control("Label1").in(language)));
    CommandOK->setText(QString::fromStdString(captions.common.ok.in(language)));
    CommandCancel->setText(QString::fromStdString(captions.common.cancel.in(language)));
}

void FrmPassWord::CommandOK_Click() {
    // The text typed replaces password_ only on OK.
    password_ = FieldText(PasswordBytes(Text1->text()));
    accept();
}

}  // namespace tvr7::gui
