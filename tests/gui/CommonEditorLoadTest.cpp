// The load and unload of an editor window: once, on close or at the latest on destruction.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "gui/common/EditorLoad.h"

namespace tvr7::test {
namespace {

struct View {};

// Counts the right-button presses that reach it.
class RecordingBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    int rightPresses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::RightButton) ++rightPresses;
        QLineEdit::mousePressEvent(event);
    }
};

// A window with one text box, registered in `slot` and logging its own steps.
class LoadedWindow : public QWidget {
public:
    LoadedWindow(View*& slot, std::vector<std::string>& log) : box(new RecordingBox(this)) {
        load.GuardTextBoxes({box});
        load.RegisterView(slot, &view);
        load.OnClose([&log] { log.push_back("close"); });
        load.OnUnload([&log] { log.push_back("unload"); });
        load.Loaded();
    }
    View view;
    RecordingBox* box;
    gui::EditorLoad load{*this};
};

TEST(CommonEditorLoadTest, ClosingUnloadsOnceAfterTheWindowsCloseStep) {
    View* slot = nullptr;
    std::vector<std::string> log;
    auto window = std::make_unique<LoadedWindow>(slot, log);
    EXPECT_EQ(slot, &window->view);
    EXPECT_TRUE(window->load.loaded());
    window->show();
    window->close();
    EXPECT_EQ(slot, nullptr);
    EXPECT_FALSE(window->load.loaded());
    window->show();
    window->close();
    window.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"close", "unload"}));
}

TEST(CommonEditorLoadTest, DestructionUnloadsWithoutTheCloseStepAndLeavesAnotherViewAlone) {
    View* slot = nullptr;
    std::vector<std::string> log;
    auto window = std::make_unique<LoadedWindow>(slot, log);
    View other;
    slot = &other;  // a newer window of the same kind took the slot
    window.reset();
    EXPECT_EQ(slot, &other);
    EXPECT_EQ(log, (std::vector<std::string>{"unload"}));
}

TEST(CommonEditorLoadTest, TheTextBoxGuardHoldsWhileLoaded) {
    View* slot = nullptr;
    std::vector<std::string> log;
    LoadedWindow window(slot, log);
    QTest::mousePress(window.box, Qt::RightButton);
    QTest::mouseRelease(window.box, Qt::RightButton);
    EXPECT_EQ(window.box->rightPresses, 0);
    window.load.Unload();
    QTest::mousePress(window.box, Qt::RightButton);
    QTest::mouseRelease(window.box, Qt::RightButton);
    EXPECT_EQ(window.box->rightPresses, 1);
}

}  // namespace
}  // namespace tvr7::test
