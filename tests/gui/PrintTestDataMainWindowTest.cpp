// The main window opens the print list and the test data window as modal dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "AppFixture.h"

namespace tvr7::test {
namespace {

class PrintTestDataMainWindowTest : public MainWindowFixture {
protected:
    // Triggers the menu item; `act` runs on the modal dialog it opens, which must close.
    QString OpenModal(const char* item, const std::function<void(QDialog&)>& act) {
        QString name;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            name = dialog->objectName();
            act(*dialog);
        });
        Item(item)->trigger();
        return name;
    }
};

TEST_F(PrintTestDataMainWindowTest, PrintCommandShowsThePrintList) {
    Load();
    EXPECT_EQ(OpenModal("mnuFilePrint", [](QDialog& dialog) { dialog.reject(); }), "FrmPrintList");
}

TEST_F(PrintTestDataMainWindowTest, TestDataOkStoresIntoTheWorkingTable) {
    document.testDataEnabled = true;
    Load();
    QString name = OpenModal("mnuTestData", [](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("Text1_1")->setText("7F");
        dialog.findChild<QPushButton*>("CommandOK")->click();
    });
    EXPECT_EQ(name, "FrmTestData");
    EXPECT_EQ(document.workingTestData[1], 0x7F);
}

}  // namespace
}  // namespace tvr7::test
