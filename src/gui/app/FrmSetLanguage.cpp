/*
 * Lets the user pick the interface language. The constructor builds a label, a list and two
 * buttons, then ends with Form_Load, which fills the title, label, list and button captions in the
 * current language. Command1 writes the chosen language into the shared LanguageState's current
 * field and accepts; Command2 rejects and leaves it as it was.
 */
#include "gui/app/FrmSetLanguage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "gui/common/CommonButtons.h"

namespace tvr7::gui {

namespace {
// Each list item keeps its language's numeric code under this role.
constexpr int kLanguageRole = Qt::UserRole;
}

FrmSetLanguage::FrmSetLanguage(core::LanguageState& language, const CaptionTables& captions,
                               QWidget* parent)
    : QDialog(parent),
      language_(language),
      captions_(captions),
      label1_(new QLabel(this)),
      combo1_(new QComboBox(this)),
      command1_(new QPushButton(this)),
      command2_(new QPushButton(this)) {
    setObjectName("FrmSetLanguage");
    label1_->setObjectName("Label1");
    combo1_->setObjectName("Combo1");
    combo1_->setEditable(false);
    // Lets eventFilter catch Enter in the list.
    combo1_->installEventFilter(this);
    command1_->setObjectName("Command1");
    command1_->setDefault(true);
    command2_->setObjectName("Command2");
    connect(command1_, &QPushButton::clicked, this, &FrmSetLanguage::Command1_Click);
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(label1_);
    row->addWidget(combo1_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(command1_);
    buttons->addWidget(command2_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(300);
    Form_Load();
}

void FrmSetLanguage::Form_Load() {
    core::UiLanguage ui = language_.current;
    const WindowCaptions& texts = captions_.window("FrmSetLanguage");
    combo1_->clear();
    setWindowTitle(QString::fromStdString(texts.title.in(ui)));
    label1_->setText(QString::fromStdString(texts.control("Label1").in(ui)));
    // A Chinese start offers both languages; an English one only English.
    std::vector<int> offered{static_cast<int>(core::UiLanguage::English)};
    // Any start language other than English, not only Chinese, adds the second item.
    if (language_.start != core::UiLanguage::English) {
        offered.push_back(static_cast<int>(core::UiLanguage::Chinese));
    }
    const std::vector<Caption>& names = texts.list("languages");
    for (int code : offered) {
        // Each name is taken at position code − 1 of the languages list, in the current language;
        // a missing name gives an empty item that still carries its code.
        std::vector<std::string> name = CaptionTexts(names, ui, {code - 1});
        combo1_->addItem(name.empty() ? QString() : QString::fromStdString(name.front()), code);
    }
    int current = combo1_->findData(static_cast<int>(ui), kLanguageRole);
    // If the current language is not offered, the first item, English, is selected.
    combo1_->setCurrentIndex(current < 0 ? 0 : current);
    ApplyOkCancelCaptionsToCommand12(*this, captions_.common, ui);
}

void FrmSetLanguage::Command1_Click() {
    // An item without usable data yields 0 from toInt. A value other than English or Chinese
    // leaves the language unchanged, yet the dialog still accepts.
    auto chosen = static_cast<core::UiLanguage>(combo1_->currentData(kLanguageRole).toInt());
    if (chosen == core::UiLanguage::English || chosen == core::UiLanguage::Chinese) {
        language_.current = chosen;
    }
    accept();
}

bool FrmSetLanguage::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the list moves on as Tab does.
    if (watched == combo1_ && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Returning true consumes the key, so neither the list nor the dialog receives it.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tvr7::gui
