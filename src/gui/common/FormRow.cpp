/*
 * Adds a right-aligned label and its buddy control side by side in one grid row.
 */
#include "gui/common/FormRow.h"

#include <QGridLayout>
#include <QLabel>

namespace tvr7::gui {

QLabel* AddFormRow(QGridLayout& layout, QWidget& control, int row, int labelColumn) {
    auto* label = new QLabel(control.parentWidget());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(&control);
    // kNextFormRow appends: rowCount is the row after the last one the grid has.
    if (row == kNextFormRow) row = layout.rowCount();
    layout.addWidget(label, row, labelColumn);
    layout.addWidget(&control, row, labelColumn + 1);
    return label;
}

}  // namespace tvr7::gui
