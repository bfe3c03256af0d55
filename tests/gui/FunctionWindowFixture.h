#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "DocumentFixture.h"
#include "gui/common/Captions.h"
#include "gui/editors/functions/FrmKeyAssignm.h"
#include "gui/editors/functions/FrmOptFeatures.h"

namespace tvr7::test {

// Opens the list's drop-down and clicks the entry in the row, as a user does.
inline void clickEntry(QComboBox& box, int row) {
    box.setFocus();
    box.showPopup();
    QApplication::processEvents();
    QAbstractItemView* view = box.view();
    QModelIndex index = view->model()->index(row, box.modelColumn(), view->rootIndex());
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QApplication::processEvents();
}
// Clicks the entry with the text, which the list then shows.
inline void choose(QComboBox& box, const QString& text) {
    int row = box.findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    clickEntry(box, row);
    ASSERT_EQ(box.currentText(), text);
}
inline void click(QCheckBox& box) {
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.height() / 2, box.height() / 2));
}
// Clicks into the box and types, as a user does.
inline void typeInto(QLineEdit& box, const QString& keys) {
    QTest::mouseClick(&box, Qt::LeftButton);
    box.setFocus();
    QTest::keyClicks(&box, keys);
}

// A new UHF document with the Function Setup and Key Setting windows at hand.
class FunctionWindowFixture : public DocumentFixture {
protected:
    FunctionWindowFixture() : captions(gui::FillCaptionTables()) {}

    gui::FrmOptFeatures& openOptFeatures() {
        options = std::make_unique<gui::FrmOptFeatures>(document, captions);
        show(*options);
        return *options;
    }
    gui::FrmKeyAssignm& openKeys() {
        keys = std::make_unique<gui::FrmKeyAssignm>(document, captions);
        show(*keys);
        return *keys;
    }

    static void show(QWidget& window) {
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }

    template <class T>
    static T& control(QWidget& window, const char* name) {
        T* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    QComboBox& list(const char* name) { return control<QComboBox>(*options, name); }
    QCheckBox& check(const char* name) { return control<QCheckBox>(*options, name); }
    QLineEdit& box(const char* name) { return control<QLineEdit>(*options, name); }
    QComboBox& key(int index) {
        return control<QComboBox>(*keys, QStringLiteral("Combo1_%1").arg(index).toUtf8());
    }

    gui::CaptionTables captions;
    std::unique_ptr<gui::FrmOptFeatures> options;
    std::unique_ptr<gui::FrmKeyAssignm> keys;
};

}  // namespace tvr7::test
