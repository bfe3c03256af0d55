// The function windows take the same care with the wheel and Escape as the channel windows.
#include <gtest/gtest.h>

#include <QWheelEvent>

#include "FunctionWindowFixture.h"
#include "gui/editors/functions/FrmEmbMsg.h"

namespace tvr7::test {
namespace {

// Adds nothing to FunctionWindowFixture, which supplies the document, the captions and the window
// helpers used below.
class FunctionsSafeInputTest : public FunctionWindowFixture {};

TEST_F(FunctionsSafeInputTest, TheWheelOverAnUnfocusedListChangesNothing) {
    gui::FrmOptFeatures& window = openOptFeatures();
    QComboBox& squelch = list("squelchLevel");
    // A copy of the whole working record, so the last check catches a change to any field and not
    // just the squelch one.
    const auto before = document.WorkingRecord;
    const int shown = squelch.currentIndex();
    // Focus goes to the window so the list is unfocused when the wheel arrives; the wheel must
    // neither change the index nor take focus.
    window.setFocus();
    QPointF centre = QRectF(squelch.rect()).center();
    // A vertical delta of 120 is one wheel notch upward.
    QWheelEvent wheel(centre, squelch.mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&squelch, &wheel);
    EXPECT_EQ(squelch.currentIndex(), shown);
    EXPECT_FALSE(squelch.hasFocus());
    EXPECT_EQ(document.WorkingRecord, before);
}

TEST_F(FunctionsSafeInputTest, EscapeInATextBoxPutsBackTheStoredLine) {
    document.WorkingRecord.embeddedMessage.line1.assignValueThenNul("HELLO");
    gui::FrmEmbMsg window(document, captions);
    show(window);
    auto& line1 = control<QLineEdit>(window, "Text1");
    auto& line2 = control<QLineEdit>(window, "Text2");
    const auto before = document.WorkingRecord;

    typeInto(line1, "XYZ");
    QTest::keyClick(&line1, Qt::Key_Escape);
    EXPECT_EQ(line1.text(), "HELLO");
    // Moving focus away and processing events lets any focus-out handling run, so the last check
    // shows that Escape left nothing to store.
    line2.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(document.WorkingRecord, before);
}

}  // namespace
}  // namespace tvr7::test
