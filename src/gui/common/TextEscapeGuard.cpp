/*
 * Gives each line edit of a window an Escape key that restores the text it held when it last took
 * focus. GuardTexts keeps one guard per window, found among or added to its direct children, and
 * records each box's current text in a dynamic property. The filter refreshes that property on
 * focus-in and writes it back on Escape.
 */
#include "gui/common/TextEscapeGuard.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace tvr7::gui {

namespace {

// Name of the dynamic property that holds a box's text as of its last focus-in (or of the
// GuardTexts call).
constexpr const char* kTextOnEntry = "tvr7TextOnEntry";

}  // namespace

TextEscapeGuard::TextEscapeGuard(QObject* parent) : QObject(parent) {}

void TextEscapeGuard::GuardTexts(QWidget& window) {
    // Reuses a guard already created for this window, so calling GuardTexts again adds no second
    // guard object.
    auto* guard = window.findChild<TextEscapeGuard*>(QString(), Qt::FindDirectChildrenOnly);
    if (!guard) guard = new TextEscapeGuard(&window);
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        // Line edits that belong to a combo box are left alone.
        if (qobject_cast<QComboBox*>(box->parentWidget())) continue;
        // Removing the filter first keeps a box from being filtered twice when GuardTexts runs
        // again on the same window.
        box->removeEventFilter(guard);
        box->installEventFilter(guard);
        box->setProperty(kTextOnEntry, box->text());
    }
}

bool TextEscapeGuard::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return false;
    if (event->type() == QEvent::FocusIn) {
        box->setProperty(kTextOnEntry, box->text());
        return false;
    }
    if (event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) {
        return false;
    }
    const QString onEntry = box->property(kTextOnEntry).toString();
    if (box->isReadOnly() || box->text() == onEntry) return false;
    box->setText(onEntry);
    box->selectAll();
    // Consuming the key keeps the same Escape from also reaching the dialog and closing it.
    return true;
}

}  // namespace tvr7::gui
