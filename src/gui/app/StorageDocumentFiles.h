#pragma once

#include <string>

#include "gui/app/DocumentFiles.h"

namespace tvr7::gui {

// The data files of the program folder.
class StorageDocumentFiles : public DocumentFiles {
public:
    explicit StorageDocumentFiles(std::string programFolder);

    void NewDocument(core::Document& document) override;
    bool OpenDataFile(core::Document& document,
                      const std::function<void()>& showLoaded) override;
    bool SaveDataFile(core::Document& document) override;

private:
    std::string programFolder_;
};

}  // namespace tvr7::gui
