#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

#include "core/model/RecordDiff.h"
#include "core/text/UiLanguage.h"
#include "gui/common/Captions.h"

class QLabel;
class QListWidget;

namespace tvr7::gui {

// What Compare with Radio found: one line per field in which the radio differs from the
// document, or a line saying it holds the same. Built in one interface language.
class FrmCompare : public QDialog {
    Q_OBJECT
public:
    FrmCompare(const std::vector<core::FieldChange>& changes, const CaptionTables& captions,
               core::UiLanguage language, QWidget* parent = nullptr);

    // The lines of the list, as shown.
    QStringList Lines() const;

private:
    void FitToLines();

    QLabel* heading_ = nullptr;
    QListWidget* list_ = nullptr;
};

}  // namespace tvr7::gui
