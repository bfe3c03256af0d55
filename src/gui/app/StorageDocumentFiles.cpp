/*
 * Implements the document-file operations by handing the document to the core storage functions,
 * together with the program site and process launcher held by reference. The only logic of its own
 * is the overwrite check, which asks the user through the document's prompts before an existing
 * path is replaced.
 */
#include "gui/app/StorageDocumentFiles.h"

#include <filesystem>

#include "core/storage/DataFile.h"
#include "core/text/Messages.h"
#include "gui/common/MainTitle.h"

namespace tvr7::gui {

StorageDocumentFiles::StorageDocumentFiles(const core::ProgramSite& site,
                                           core::ProcessLauncher& launcher)
    : site_(site), launcher_(launcher) {}

void StorageDocumentFiles::NewDocument(core::Document& document) {
    core::NewDocument(document, site_.programFolder);
}

bool StorageDocumentFiles::OpenDataFile(core::Document& document, const std::string& path,
                                        const std::function<void()>& showLoaded) {
    return core::OpenDataFile(document, path, site_, launcher_, showLoaded);
}

bool StorageDocumentFiles::SaveDataFile(core::Document& document) {
    return core::SaveDataFile(document);
}

bool StorageDocumentFiles::MayReplace(core::Document& document, const std::string& path) {
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as existing and still gets
    // the question. A status error gives a status that is not "exists", so the path may then be
    // used without asking.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return true;
    std::string text = "\"";
    text += ShortFileName(path);
    text += "\"";
    text += core::MessageText(core::Msg::OverwriteQuestion, document.language());
    core::Message question{text, core::Icon::Question, core::Buttons::OkCancel, {}};
    // Only Ok allows the replacement; Cancel or any other answer returns false.
    return document.prompts().ask(question) == core::Answer::Ok;
}

}  // namespace tvr7::gui
