// Files reached other than through the Open dialog: recent files, the command line, a drop.
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "AppFixture.h"
#include "ExpectedTexts.h"

namespace tvr7::test {
namespace {

class AppFilesTest : public MainWindowFixture {
protected:
    // Emits aboutToShow by hand and then reads the entries, without the menu ever being shown.
    QStringList RecentItems() {
        auto* menu = window->findChild<QMenu*>("mnuRecentFiles");
        emit menu->aboutToShow();
        QStringList texts;
        for (QAction* item : menu->actions()) texts << item->text();
        return texts;
    }
    // Passes the URL list straight to DropFiles, as a drop event's data would carry it, with no
    // real drag.
    void Drop(const std::string& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        window->DropFiles(data);
    }
};

}  // namespace

// Opening gone.dat, a.dat and b.dat in that order leaves b.dat newest. After gone.dat is deleted
// and the window is built again from the same store, only b.dat and a.dat are listed, with &1 and
// &2 accelerators.
TEST_F(AppFilesTest, RecentFilesSurviveARestartNewestFirstAndLoseMissingFiles) {
    WriteDataFile("a.dat", 1);
    WriteDataFile("b.dat", 2);
    WriteDataFile("gone.dat", 3);
    Load();
    for (const char* name : {"gone.dat", "a.dat", "b.dat"}) {
        dialogs.expectOpen(PathOf(name));
        Item("mnuFileOpen")->trigger();
    }
    std::filesystem::remove(PathOf("gone.dat"));

    Load();  // the program started again
    EXPECT_EQ(RecentItems(), (QStringList{"&1 b.dat", "&2 a.dat"}));
    // at(1) is the second entry, a.dat, which was written with one channel.
    window->findChild<QMenu*>("mnuRecentFiles")->actions().at(1)->trigger();
    EXPECT_EQ(document.fileName, PathOf("a.dat"));
    EXPECT_EQ(document.WorkingRecord.channelCount, 1);
}

TEST_F(AppFilesTest, FileNamedAtStartAndDroppedFilesAreOpened) {
    WriteDataFile("start.dat", 2);
    WriteDataFile("dropped.dat", 4);
    Load();
    window->OpenFileAtStart(PathOf("start.dat"));
    EXPECT_EQ(document.fileName, PathOf("start.dat"));

    // The document must count as changed for a drop to ask the save question. Cancel keeps
    // start.dat open. No skips saving and opens dropped.dat with its four channels.
    ChangeDocument();
    prompts.expect(text::kSaveQuestion, core::Answer::Cancel);
    Drop(PathOf("dropped.dat"));
    EXPECT_EQ(document.fileName, PathOf("start.dat"));  // the offer was cancelled

    prompts.expect(text::kSaveQuestion, core::Answer::No);
    Drop(PathOf("dropped.dat"));
    EXPECT_EQ(document.fileName, PathOf("dropped.dat"));
    EXPECT_EQ(document.WorkingRecord.channelCount, 4);
}

}  // namespace tvr7::test
