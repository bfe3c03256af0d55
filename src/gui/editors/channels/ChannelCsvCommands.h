#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/model/Document.h"
#include "gui/common/Captions.h"
#include "gui/common/DocumentFiles.h"
#include "gui/common/FileDialogs.h"

class QWidget;

namespace tvr7::gui {

// File > Import Channels (CSV) and Export Channels (CSV): the dialogs and messages around the
// core's CSV conversion. Each command runs within the caller's user event.
class ChannelCsvCommands {
public:
    // Runs a change of the document as one step, then the open editors show it again.
    using ChangeRunner = std::function<void(const std::function<void()>&)>;

    ChannelCsvCommands(core::Document& document, FileDialogs& dialogs, DocumentFiles& files,
                       const CaptionTables& captions, QWidget* parent);

    void ExportChannels();
    void ImportChannels(const ChangeRunner& runChange);

private:
    std::string Text(const char* name) const;
    void Tell(const char* name, const std::string& path, core::Icon icon);
    std::string ProposedName() const;
    bool IsFileOfDocument(const std::string& path) const;
    std::optional<std::string> ReadCsvText(const std::string& path);

    core::Document& document_;
    FileDialogs& dialogs_;
    DocumentFiles& files_;
    const CaptionTables& captions_;
    QWidget* parent_;
};

}  // namespace tvr7::gui
