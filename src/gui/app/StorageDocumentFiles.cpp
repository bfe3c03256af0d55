#include "gui/app/StorageDocumentFiles.h"

#include "core/storage/DataFile.h"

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

}  // namespace tvr7::gui
