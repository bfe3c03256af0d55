#pragma once

#include "core/platform/Timer.h"

namespace tvr7::core {

class LinkEngine;

inline constexpr int kWaitSaveDataInterval = 100;

// The write command. Open editors store what is being typed first; the rest runs on the next
// tick of the one-shot WaitSaveDataTimer, once their validation has been processed.
class WriteCommand {
public:
    WriteCommand(LinkEngine& engine, Timer& waitSaveDataTimer);
    ~WriteCommand();
    WriteCommand(const WriteCommand&) = delete;
    WriteCommand& operator=(const WriteCommand&) = delete;

    void Start();
    void OnWaitSaveDataTimer();

private:
    LinkEngine& engine_;
    Timer& waitSaveDataTimer_;
};

// Step table of the write, run by LinkEngine::Advance.
void AdvanceWriteRadio(LinkEngine& engine);
// Sends the next data block, a section mark, or the end frame.
void NextWriteBlock(LinkEngine& engine);

}  // namespace tvr7::core
