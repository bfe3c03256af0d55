/*
 * Filters key presses in the DTMF code boxes by classifying each typed character through the core
 * DTMF rules.
 */
#include "gui/common/DtmfKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "core/model/DtmfDigits.h"
#include "gui/common/TextKeys.h"

namespace tvr7::gui {

bool FilterDtmfKey(QLineEdit& box, const QKeyEvent& key) {
    if (IsRefusedTextKey(key)) return true;
    const QString text = key.text();
    if (text.isEmpty() || key.modifiers().testFlag(Qt::ControlModifier)) return false;
    for (QChar c : text) {
        switch (core::ClassifyDtmfKey(c.unicode())) {
            case core::DtmfKey::Take:
                continue;
            case core::DtmfKey::TakeAsCapital:
                // One character that must be a capital makes the whole typed text go in
                // upper-cased, and the key is swallowed.
                box.insert(text.toUpper());
                return true;
            case core::DtmfKey::Refuse:
                return true;
        }
    }
    return false;
}

QValidator* NewDtmfValidator(QObject* parent) {
    // Escaping makes characters of the digit set that are special inside a bracket class match
    // literally.
    const QString digits = QRegularExpression::escape(
        QString::fromLatin1(core::kDtmfDigits.data(), core::kDtmfDigits.size()));
    return new QRegularExpressionValidator(QRegularExpression("[" + digits + "]*"), parent);
}

}  // namespace tvr7::gui
