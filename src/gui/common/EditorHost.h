#pragma once

// What an editor window is built from and may ask of the window that holds it.

#include <string>

#include "core/model/Document.h"
#include "core/storage/BatchFunctionSet.h"
#include "core/text/UiLanguage.h"
#include "gui/common/Captions.h"
#include "gui/common/FileDialogs.h"
#include "gui/editors/channels/ChannelEditState.h"

namespace tvr7::gui {

// The child editors and editor dialogs of the main window. Everything else in the main window
// speaks of an editor by this identifier, never by its window name.
enum class EditorId {
    ChannelGrid,
    ChannelDetail,
    OptFeatures,
    KeyAssignm,
    ScanInfo,
    DTMF,
    EmbeddedMsg,
    LocalMessage,
    TestData,
    Batch,
    ModelInfo,
    PrintList,
};

// What an editor may ask of the main window.
class EditorHost {
public:
    virtual ~EditorHost() = default;
    virtual void OpenEditor(EditorId id) = 0;
    // Shows or hides the channel clipboard commands (the grid is active or not).
    virtual void ShowCHInfo(bool show) = 0;
    // The save question for a modified document; false when the caller should not go on.
    virtual bool OfferToSaveChanges() = 0;
    // Replaces the document by a new one of the document's model and band state.
    virtual void LoadNewDoc() = 0;
};

// What an editor is built from; all of it outlives the editor.
struct EditorContext {
    core::Document& document;
    core::LanguageState& language;
    const CaptionTables& captions;
    ChannelEditState& channelEditState;
    EditorHost& host;
    // Where BatchFun.ini and the language files lie.
    const std::string& programFolder;
    // The batch window's offered functions, program-wide.
    core::BatchFunctionSet& batchFunctions;
    // The main window's file dialogs, for editors that load or save files of their own.
    FileDialogs& dialogs;
};

}  // namespace tvr7::gui
