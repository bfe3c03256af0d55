#pragma once

class QGridLayout;
class QLabel;
class QWidget;

namespace tvr7::gui {

inline constexpr int kNextFormRow = -1;

// Adds a form row to the grid: a label, right-aligned, that names the control (its buddy, so a
// screen reader and the label's access key reach the control), and the control right of it.
// The label stands in `labelColumn`, the control in the next column; the caption is the
// window's to set. Returns the label.
QLabel* AddFormRow(QGridLayout& layout, QWidget& control, int row = kNextFormRow,
                   int labelColumn = 0);

}  // namespace tvr7::gui
