// The embedded message window: two lines of 32 characters, stored when a box is left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "DocumentFixture.h"
#include "core/link/ImageCodec.h"
#include "gui/common/Captions.h"
#include "gui/editors/functions/FrmEmbMsg.h"

namespace tvr7::test {
namespace {

class FunctionsEmbeddedMessageTest : public DocumentFixture {
protected:
    // The window is shown and made active so focus changes reach its boxes, since a line is stored
    // when its box is left.
    void Open() {
        window = std::make_unique<gui::FrmEmbMsg>(document, captions);
        window->show();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
    }
    QLineEdit& Box(const char* name) { return *window->findChild<QLineEdit*>(name); }
    // Types into the box and leaves it for the other one.
    void TypeAndLeave(const char* name, const QString& text) {
        QLineEdit& box = Box(name);
        box.setFocus();
        // Selecting all first makes typed text replace the line. An empty text becomes a Delete of
        // the selection, which clears it.
        box.selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(&box, Qt::Key_Delete);
        } else {
            QTest::keyClicks(&box, text);
        }
        // Moving the focus to the other box is what stores the line; processEvents lets the focus
        // change be handled.
        Box(name == std::string("Text1") ? "Text2" : "Text1").setFocus();
        QApplication::processEvents();
    }
    // All 32 stored bytes, NUL and blanks included.
    std::string Line1() const { return document.WorkingRecord.embeddedMessage.line1.raw(); }

    gui::CaptionTables captions = gui::FillCaptionTables();
    std::unique_ptr<gui::FrmEmbMsg> window;
};

TEST_F(FunctionsEmbeddedMessageTest, ANewDocumentShowsTwoEmptyLines) {
    Open();
    EXPECT_EQ(Box("Text1").text(), "");
    EXPECT_EQ(Box("Text2").text(), "");
    EXPECT_EQ(window->windowTitle(), "Embedded Message");
    EXPECT_EQ(window->findChild<QPushButton*>("CommandClose")->text(), "&Close");
}

TEST_F(FunctionsEmbeddedMessageTest, ThirtyTwoCharactersAreStoredWithoutNulAndShownWhole) {
    const QString full = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    Open();
    // Thirty-three characters are typed and the box keeps 32. They fill the line, so they are
    // stored exactly, with no NUL.
    TypeAndLeave("Text1", full + "6");  // the box takes 32
    EXPECT_EQ(Line1(), full.toStdString());
    window.reset();
    Open();
    EXPECT_EQ(Box("Text1").text(), full);
}

TEST_F(FunctionsEmbeddedMessageTest, AShortWordIsStoredWithNulAndBlanksAndGoesToTheImageAsCodes) {
    Open();
    TypeAndLeave("Text2", "HELLO");
    // HELLO is stored as five letters, a NUL and 26 blanks: 32 bytes.
    EXPECT_EQ(document.WorkingRecord.embeddedMessage.line2.raw(),
              std::string("HELLO") + '\0' + std::string(26, ' '));

    core::RadioImage image{};
    core::EncodeDocument(document, image);
    std::vector<std::uint8_t> line2(image.begin() + 384, image.begin() + 416);
    std::vector<std::uint8_t> expected{'H', 'E', 'L', 'L', 'O'};
    expected.resize(32, 0xFF);
    EXPECT_EQ(line2, expected);
}

TEST_F(FunctionsEmbeddedMessageTest, ClearingALineStoresWhatANewDocumentHolds) {
    document.WorkingRecord.embeddedMessage.line1.assignValueThenNul("HELLO THERE");
    Open();
    EXPECT_EQ(Box("Text1").text().toStdString(), "HELLO THERE");
    TypeAndLeave("Text1", "");
    // An emptied line becomes a NUL followed by 31 blanks.
    EXPECT_EQ(Line1(), std::string(1, '\0') + std::string(31, ' '));
}

TEST_F(FunctionsEmbeddedMessageTest, ALineIsShownUpToItsNulWithTheBlanksBefore) {
    // The box shows the text before the NUL with its blanks kept; what follows the NUL is not
    // shown.
    document.WorkingRecord.embeddedMessage.line1.assign(std::string("AB  ") + '\0' + "CD");
    const core::EmbeddedMessage before = document.WorkingRecord.embeddedMessage;
    Open();
    EXPECT_EQ(Box("Text1").text().toStdString(), "AB  ");
    EXPECT_EQ(document.WorkingRecord.embeddedMessage, before);  // showing changes nothing
}

TEST_F(FunctionsEmbeddedMessageTest, EnterMovesOnAndClipboardKeysAndWideCharactersInsertNothing) {
    QApplication::clipboard()->setText("PASTED");
    Open();
    QLineEdit& box = Box("Text1");
    box.setFocus();
    QTest::keyClicks(&box, "AB");
    // Ctrl+V and Shift+Insert paste nothing, and a Chinese and an accented character insert
    // nothing.
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    for (const char* wide : {"中", "é"}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(wide));
        QApplication::sendEvent(&box, &press);
    }
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.text(), "AB");
    EXPECT_TRUE(Box("Text2").hasFocus());
    EXPECT_EQ(Line1(), std::string("AB") + '\0' + std::string(29, ' '));  // leaving stored it
}

TEST_F(FunctionsEmbeddedMessageTest, AWriteStoresTheLineBeingTyped) {
    Open();
    QLineEdit& box = Box("Text2");
    box.setFocus();
    QTest::keyClicks(&box, "ON AIR");
    // The focus is still in the box, and CommitOpenEditor stores the typed line anyway.
    window->CommitOpenEditor();
    EXPECT_EQ(document.WorkingRecord.embeddedMessage.line2.fieldText(), "ON AIR");
}

TEST_F(FunctionsEmbeddedMessageTest, ChineseCaptions) {
    language.current = core::UiLanguage::Chinese;
    Open();
    EXPECT_EQ(window->windowTitle(), "嵌入信息");
    EXPECT_EQ(window->findChild<QPushButton*>("CommandClose")->text(), "关闭(&C)");
}

}  // namespace
}  // namespace tvr7::test
