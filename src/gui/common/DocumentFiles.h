#pragma once

#include <functional>
#include <string>

#include "core/model/Document.h"

namespace tvr7::gui {

// What the main window asks of the data files: it names the file, the files do the rest.
class DocumentFiles {
public:
    virtual ~DocumentFiles() = default;

    // A new document: never-saved, "new.dat", defaults and the start-up data file, unchanged.
    virtual void NewDocument(core::Document& document) = 0;
    // Reads the file into the document and names the document after it; `showLoaded` runs while
    // the loaded document is shown. False when the file was refused (the files have said why);
    // the document then keeps its name.
    virtual bool OpenDataFile(core::Document& document, const std::string& path,
                              const std::function<void()>& showLoaded) = 0;
    // Writes the document to document.fileName; false on failure (the files have said why).
    virtual bool SaveDataFile(core::Document& document) = 0;
    // True when the document may be saved as `path`: no file has that name, or the user agreed
    // to the overwrite question.
    virtual bool MayReplace(core::Document& document, const std::string& path) = 0;
};

}  // namespace tvr7::gui
