// The one place that names the editor windows: each row ties a window to its menu item, its
// tree node and the way it is built.
#include "gui/app/EditorTable.h"

#include <QObject>
#include <algorithm>

#include "gui/editors/channels/FrmCHBatch.h"
#include "gui/editors/channels/FrmCHInfoEdit.h"
#include "gui/editors/channels/frmCommChInfo.h"
#include "gui/editors/functions/FrmDTMF.h"
#include "gui/editors/functions/FrmEMG.h"
#include "gui/editors/functions/FrmEmbMsg.h"
#include "gui/editors/functions/FrmKeyAssignm.h"
#include "gui/editors/functions/FrmModelInfo.h"
#include "gui/editors/functions/FrmOptFeatures.h"
#include "gui/editors/functions/FrmScanInfo.h"
#include "gui/print/FrmPrintList.h"
#include "gui/print/PrintDialogs.h"
#include "gui/testdata/FrmTestData.h"

namespace tvr7::gui {

namespace {

// Passes the grid's two requests on to the host: showCHInfo goes to host->ShowCHInfo, and
// detailRequested opens the ChannelDetail editor. The grid is the context of both connections, so
// they end with the grid.
QWidget* CreateChannelGrid(const EditorContext& context) {
    auto* grid = new frmCommChInfo(context.document, context.channelEditState);
    EditorHost* host = &context.host;
    QObject::connect(grid, &frmCommChInfo::showCHInfo, grid,
                     [host](bool show) { host->ShowCHInfo(show); });
    QObject::connect(grid, &frmCommChInfo::detailRequested, grid,
                     [host] { host->OpenEditor(EditorId::ChannelDetail); });
    return grid;
}

// Shares the grid's channelEditState, so both windows work on the same editing state.
QWidget* CreateChannelDetail(const EditorContext& context) {
    return new FrmCHInfoEdit(context.document, context.channelEditState);
}

QWidget* CreateOptFeatures(const EditorContext& context) {
    return new FrmOptFeatures(context.document, context.captions);
}

QWidget* CreateKeyAssignm(const EditorContext& context) {
    return new FrmKeyAssignm(context.document, context.captions);
}

QWidget* CreateScanInfo(const EditorContext& context) {
    return new FrmScanInfo(context.document, context.captions);
}

QWidget* CreateDTMF(const EditorContext& context) {
    return new FrmDTMF(context.document, context.captions);
}

QWidget* CreateLocalMessage(const EditorContext& context) {
    return new FrmEMG(context.document, context.captions);
}

QWidget* CreateEmbeddedMessage(const EditorContext& context) {
    return new FrmEmbMsg(context.document, context.captions);
}

// The print list gets a print-dialog object of its own, handed over as a unique pointer.
QWidget* CreatePrintList(const EditorContext& context) {
    return new FrmPrintList(context.document, context.captions, std::make_unique<QtPrintDialogs>());
}

// The one editor built with the shared file dialogs.
QWidget* CreateTestData(const EditorContext& context) {
    return new FrmTestData(context.document, context.captions, context.dialogs);
}

// Model info gets the host itself, as the grid's connections do.
QWidget* CreateModelInfo(const EditorContext& context) {
    return new FrmModelInfo(context.document, context.captions, context.host);
}

// Unlike the others, it takes the language state, program folder and batch function set instead of
// the caption tables.
QWidget* CreateBatch(const EditorContext& context) {
    return new FrmCHBatch(context.document, context.language, context.programFolder,
                          context.batchFunctions);
}

using enum EditorId;
using enum EditorMenu;
using enum Opening;

// Table order is menu order, while tree order comes from treePosition alone, so TestData (7) lists
// before LocalMessage (8) in the tree even though it follows it here. ChannelDetail has neither
// menu item nor tree node: only the grid's detailRequested opens it, beside the grid.
const std::vector<EditorRow> kEditors = {
    {.id = PrintList,
     .windowName = "FrmPrintList",
     .menuItem = "mnuFilePrint",
     .menu = File,
     .opening = Dialog,
     .create = CreatePrintList},
    {.id = ModelInfo,
     .windowName = "FrmModelInfo",
     .menuItem = "mnuModelInfo",
     .menu = Model,
     .opening = Dialog,
     .create = CreateModelInfo},
    {.id = ChannelGrid,
     .windowName = "frmCommChInfo",
     .menuItem = "mnuChannelInfo",
     .menu = Edit,
     .treeKey = "N1",
     .treePosition = 1,
     .create = CreateChannelGrid},
    {.id = ChannelDetail,
     .windowName = "FrmCHInfoEdit",
     .opensBeside = ChannelGrid,
     .create = CreateChannelDetail},
    {.id = OptFeatures,
     .windowName = "FrmOptFeatures",
     .menuItem = "mnuOptFeature",
     .menu = Edit,
     .separatorBefore = true,
     .treeKey = "N2",
     .treePosition = 2,
     .create = CreateOptFeatures},
    {.id = KeyAssignm,
     .windowName = "FrmKeyAssignm",
     .menuItem = "mnuKeyAssignm",
     .menu = Edit,
     .treeKey = "N3",
     .treePosition = 3,
     .create = CreateKeyAssignm},
    {.id = ScanInfo,
     .windowName = "FrmScanInfo",
     .menuItem = "mnuScanInfo",
     .menu = Edit,
     .treeKey = "N4",
     .treePosition = 4,
     .create = CreateScanInfo},
    {.id = DTMF,
     .windowName = "FrmDTMF",
     .menuItem = "mnuDTMF",
     .menu = Edit,
     .separatorBefore = true,
     .treeKey = "N5",
     .treePosition = 5,
     .create = CreateDTMF},
    {.id = EmbeddedMsg,
     .windowName = "FrmEmbMsg",
     .menuItem = "mnuEmbeddedMsg",
     .menu = Edit,
     .separatorBefore = true,
     .treeKey = "N8",
     .treePosition = 6,
     .create = CreateEmbeddedMessage},
    {.id = LocalMessage,
     .windowName = "FrmEMG",
     .menuItem = "mnuEMG",
     .menu = Edit,
     .treeKey = "N9",
     .treePosition = 8,
     .opening = Dialog,
     .command = EditorCommand::ReadRadioRecord,
     .create = CreateLocalMessage},
    {.id = TestData,
     .windowName = "FrmTestData",
     .menuItem = "mnuTestData",
     .menu = Edit,
     .treeKey = "N10",
     .treePosition = 7,
     .opening = Dialog,
     .testDataOnly = true,
     .create = CreateTestData},
    {.id = Batch,
     .windowName = "FrmCHBatch",
     .menuItem = "MnuBatch",
     .menu = Edit,
     .separatorBefore = true,
     .opening = Dialog,
     .create = CreateBatch},
};

}  // namespace

// The returned vector is the static table itself, so row addresses stay valid for the whole run.
const std::vector<EditorRow>& EditorTable() { return kEditors; }

// Linear search by identifier; the returned reference points into the static table.
const EditorRow& EditorRowOf(EditorId id) {
    auto row = std::find_if(kEditors.begin(), kEditors.end(),
                            [id](const EditorRow& candidate) { return candidate.id == id; });
    return *row;  // every identifier has its row
}

// Keeps the rows with a tree key and sorts them by treePosition, giving ChannelGrid, OptFeatures,
// KeyAssignm, ScanInfo, DTMF, EmbeddedMsg, TestData, LocalMessage. std::sort is not stable, so
// rows sharing a position would come out in no set order.
std::vector<const EditorRow*> TreeRows() {
    std::vector<const EditorRow*> rows;
    for (const EditorRow& row : kEditors) {
        if (row.treeKey) rows.push_back(&row);
    }
    std::sort(rows.begin(), rows.end(), [](const EditorRow* a, const EditorRow* b) {
        return a->treePosition < b->treePosition;
    });
    return rows;
}

}  // namespace tvr7::gui
