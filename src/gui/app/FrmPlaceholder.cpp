/*
 * Builds the window shown in place of an editor: a centred label in a vertical layout, a minimum
 * size of 420 by 240, the given object name, and a title and text that SetTexts can replace later.
 */
#include "gui/app/FrmPlaceholder.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tvr7::gui {

FrmPlaceholder::FrmPlaceholder(const QString& windowName, const QString& title, const QString& text,
                               QWidget* parent)
    : QWidget(parent), label_(new QLabel(this)) {
    setObjectName(windowName);
    label_->setObjectName("Label1");
    label_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    setMinimumSize(420, 240);
    SetTexts(title, text);
}

void FrmPlaceholder::SetTexts(const QString& title, const QString& text) {
    setWindowTitle(title);
    label_->setText(text);
}

}  // namespace tvr7::gui
