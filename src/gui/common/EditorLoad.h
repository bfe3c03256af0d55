#pragma once

#include <QObject>
#include <functional>
#include <initializer_list>
#include <vector>

#include "core/model/Views.h"
#include "gui/common/TextBoxGuard.h"

class QWidget;

namespace tvr7::gui {

// The load and unload of an editor window. While the window is loaded its free-text boxes carry
// the text-box guard and the window is registered as a view of the document; unloading undoes
// both, once: when the window is closed, or at the latest when it goes. A window holds one as a
// member, states in its constructor what is its own (boxes, view, extra steps) and calls
// `Loaded()` last.
class EditorLoad : public QObject {
    Q_OBJECT
public:
    explicit EditorLoad(QWidget& window);
    ~EditorLoad() override;

    void GuardTextBoxes(std::initializer_list<QWidget*> boxes);
    // Registers the view in the document's slot until unload, where the slot is cleared if it
    // still names the view.
    template <typename View>
    void RegisterView(View*& slot, View* view) {
        slot = view;
        unregister_.push_back([&slot, view] {
            if (slot == view) slot = nullptr;
        });
    }
    // Tells the window of whole-document changes (an undo, a redo) until unload.
    void RegisterDocumentView(core::DocumentViews& views, core::DocumentView& view) {
        views.Register(view);
        unregister_.push_back([&views, &view] { views.Unregister(view); });
    }
    // Runs when the window is closed, before it unloads (not when it merely goes).
    void OnClose(std::function<void()> step) { onClose_.push_back(std::move(step)); }
    // Runs at unload, after the guard and the views are released.
    void OnUnload(std::function<void()> step) { onUnload_.push_back(std::move(step)); }

    void Loaded() { loaded_ = true; }
    bool loaded() const { return loaded_; }
    void Unload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    TextBoxGuard guard_;
    std::vector<QWidget*> guarded_;
    std::vector<std::function<void()>> unregister_;
    std::vector<std::function<void()>> onClose_;
    std::vector<std::function<void()>> onUnload_;
    bool loaded_ = false;
};

}  // namespace tvr7::gui
