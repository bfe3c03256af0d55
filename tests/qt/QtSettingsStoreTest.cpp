// The per-user settings store on QSettings: values survive a new store on the same file.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "qt/QtSettingsStore.h"

namespace tvr7::test {
namespace {

TEST(QtSettingsStoreTest, WrittenValuesReadBackAndMissingOnesAreAbsent) {
    QTemporaryDir folder;
    QString path = folder.filePath("placement.ini");
    {
        auto store = qt::QtSettingsStore::inFile(path);
        EXPECT_EQ(store.read("Settings", "MainLeft"), std::nullopt);
        store.write("Settings", "MainLeft", "1440");
        store.write("Other", "MainLeft", "7");
    }
    auto reopened = qt::QtSettingsStore::inFile(path);
    EXPECT_EQ(reopened.read("Settings", "MainLeft"), "1440");
    EXPECT_EQ(reopened.read("Other", "MainLeft"), "7");
    EXPECT_EQ(reopened.read("Settings", "MainTop"), std::nullopt);
}

}  // namespace
}  // namespace tvr7::test
