#pragma once

#include <algorithm>
#include <vector>

namespace tvr7::core {

// Windows that show parts of the working record register these while they are loaded, so that
// the record operations can refresh them without knowing any window class.

class ChannelGridView {
public:
    virtual ~ChannelGridView() = default;
    virtual void RedisplayRow(int position) = 0;
    virtual void RedisplayAll() = 0;
};

class ChannelDetailView {
public:
    virtual ~ChannelDetailView() = default;
    // Shows the channel of the shared edit row again.
    virtual void RedisplayChannel() = 0;
};

class ScanView {
public:
    virtual ~ScanView() = default;
    // The priority channels may have changed; the window shows them again.
    virtual void Redisplay() = 0;
};

class KeyView {
public:
    virtual ~KeyView() = default;
    virtual void Redisplay() = 0;
};

// Every open editor: an undo or a redo may change anything in the document at once.
class DocumentView {
public:
    virtual ~DocumentView() = default;
    // Shows the document again where the window stands (current row, scroll position and
    // channel kept). Stores nothing.
    virtual void ShowDocumentAgain() = 0;
};

struct DocumentViews {
    ChannelGridView* grid = nullptr;
    ChannelDetailView* detail = nullptr;
    ScanView* scan = nullptr;
    KeyView* keys = nullptr;
    std::vector<DocumentView*> open;

    void Register(DocumentView& view) {
        if (std::find(open.begin(), open.end(), &view) == open.end()) open.push_back(&view);
    }
    void Unregister(DocumentView& view) { std::erase(open, &view); }
    // The document changed as a whole: every open view shows it again, once.
    void AnnounceDocumentChanged() const {
        // A view may close while another redisplays; only those still open are told.
        const std::vector<DocumentView*> told = open;
        for (DocumentView* view : told) {
            if (std::find(open.begin(), open.end(), view) != open.end()) view->ShowDocumentAgain();
        }
    }
};

}  // namespace tvr7::core
