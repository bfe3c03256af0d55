#pragma once

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <memory>

#include "DocumentFixture.h"
#include "core/model/RecordOperations.h"
#include "gui/common/Captions.h"

namespace tvr7::test {

// A new document with the caption tables, and the moves of a user on a function window.
class ScanDtmfWindowFixture : public DocumentFixture {
protected:
    static void show(QWidget& window) {
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }

    // Picks the entry with the keyboard, one step at a time, as a user without a mouse does.
    static void choose(QComboBox& list, const QString& text) {
        int target = list.findText(text);
        ASSERT_GE(target, 0) << text.toStdString();
        ASSERT_TRUE(list.isEnabled());
        list.setFocus();
        while (list.currentIndex() < target) QTest::keyClick(&list, Qt::Key_Down);
        while (list.currentIndex() > target) QTest::keyClick(&list, Qt::Key_Up);
    }

    static QStringList items(const QComboBox& list) {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i) texts << list.itemText(i);
        return texts;
    }

    void addChannel(int position, const char* rx) {
        core::SetChannelField(document, 1, position, core::ChannelFieldCode::RxFrequency, rx, true);
    }
    void deleteChannel(int position) {
        core::SetChannelField(document, 1, position, core::ChannelFieldCode::RxFrequency, "", true);
    }

    gui::CaptionTables captions = gui::FillCaptionTables();
};

}  // namespace tvr7::test
