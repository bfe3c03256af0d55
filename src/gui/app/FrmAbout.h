#pragma once

#include <QDialog>

#include "core/text/UiLanguage.h"
#include "gui/common/Captions.h"

namespace tvr7::gui {

// The About window, built in one interface language: the program title and its version.
class FrmAbout : public QDialog {
    Q_OBJECT
public:
    FrmAbout(const CaptionTables& captions, core::UiLanguage language, QWidget* parent = nullptr);
};

// "Version 3.0.0": the program's major, minor and revision numbers.
std::string VersionLine(const Caption& versionCaption, core::UiLanguage language);

}  // namespace tvr7::gui
