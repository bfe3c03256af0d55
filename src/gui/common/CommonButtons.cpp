/*
 * Sets the texts of a window's standard buttons from the common captions in the chosen language.
 * Each button is found by object name, and a window that lacks a named button is left as it is.
 */
#include "gui/common/CommonButtons.h"

#include <QAbstractButton>
#include <QWidget>

namespace tvr7::gui {

namespace {

void SetButtonCaption(QWidget& window, const char* name, const Caption& caption,
                      core::UiLanguage lang) {
    // findChild searches every descendant by default, so a button nested inside a group or a
    // layout is found as well; with no match nothing is set.
    if (auto* button = window.findChild<QAbstractButton*>(name)) {
        button->setText(QString::fromStdString(caption.in(lang)));
    }
}

}  // namespace

void ApplyCloseHelpCaptions(QWidget& window, const CommonCaptions& common, core::UiLanguage lang) {
    SetButtonCaption(window, "CommandClose", common.close, lang);
    SetButtonCaption(window, "CommandHelp", common.help, lang);
}

void ApplyOkCancelCaptions(QWidget& window, const CommonCaptions& common, core::UiLanguage lang) {
    SetButtonCaption(window, "CommandOK", common.ok, lang);
    SetButtonCaption(window, "CommandCancel", common.cancel, lang);
}

void ApplyOkCancelCaptionsToCommand12(QWidget& window, const CommonCaptions& common,
                                      core::UiLanguage lang) {
    SetButtonCaption(window, "Command1", common.ok, lang);
    SetButtonCaption(window, "Command2", common.cancel, lang);
}

}  // namespace tvr7::gui
