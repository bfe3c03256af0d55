#pragma once

#include <string>

#include "core/platform/ProcessLauncher.h"
#include "core/storage/VersionTable.h"
#include "gui/common/DocumentFiles.h"

namespace tvr7::gui {

// The data files of the program folder.
class StorageDocumentFiles : public DocumentFiles {
public:
    // Both outlive this object; the site's version table is read at start-up.
    StorageDocumentFiles(const core::ProgramSite& site, core::ProcessLauncher& launcher);

    void NewDocument(core::Document& document) override;
    bool OpenDataFile(core::Document& document, const std::string& path,
                      const std::function<void()>& showLoaded) override;
    bool SaveDataFile(core::Document& document) override;
    bool MayReplace(core::Document& document, const std::string& path) override;

private:
    const core::ProgramSite& site_;
    core::ProcessLauncher& launcher_;
};

}  // namespace tvr7::gui
