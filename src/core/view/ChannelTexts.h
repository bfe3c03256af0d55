#pragma once

#include <string>

#include "core/model/RadioData.h"
#include "core/text/UiLanguage.h"
#include "core/view/ShownList.h"

namespace tvr7::core {

class Document;

// What the channel detail window shows for a channel, field by field; the print report's
// channel lines print the same texts.
struct ChannelTexts {
    std::string rxFrequency;
    std::string txFrequency;
    // Editable lists: a code that names no entry shows its own text, selecting none.
    ShownList decodeTone;
    ShownList encodeTone;
    ShownList optSignal;
    ShownList txPower;
    ShownList spacing;
    ShownList busyLockout;
    ShownList pttId;
    ShownList signalRelation;
    ShownList call1;
    ShownList call2;
    bool scanAdd = false;
    bool reverse = false;
    bool talkAround = false;
    // Reverse needs a transmit frequency: without one it shows off and cannot be checked.
    bool reverseEnabled = true;
};

ChannelTexts ShowChannelTexts(const Document& document, const ChannelRecord& channel,
                              UiLanguage language);

}  // namespace tvr7::core
