#include "gui/app/StorageDocumentFiles.h"

#include "core/model/Defaults.h"

namespace tvr7::gui {

StorageDocumentFiles::StorageDocumentFiles(std::string programFolder)
    : programFolder_(std::move(programFolder)) {}

void StorageDocumentFiles::NewDocument(core::Document& document) {
    document.neverSaved = true;
    document.fileName = core::kNewFileName;
    core::ResetToDefaults(document);
    document.workingFlags = {};
    core::CopyWorkingToSaved(document);
}

bool StorageDocumentFiles::OpenDataFile(core::Document& document,
                                        const std::function<void()>& showLoaded) {
    (void)showLoaded;
    document.prompts().tell(core::MessageText(core::Msg::FileError, document.language()));
    return false;
}

bool StorageDocumentFiles::SaveDataFile(core::Document& document) {
    document.prompts().tell(core::MessageText(core::Msg::FileError, document.language()));
    return false;
}

}  // namespace tvr7::gui
