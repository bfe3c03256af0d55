#pragma once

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

struct DocumentViews {
    ChannelGridView* grid = nullptr;
    ChannelDetailView* detail = nullptr;
    ScanView* scan = nullptr;
    KeyView* keys = nullptr;
};

}  // namespace tvr7::core
