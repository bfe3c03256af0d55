#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/model/Document.h"

namespace tvr7::core {

// The bytes of the batch function set that select a function (the others are reserved).
enum class BatchFunction : int {
    RxFrequency = 0,
    TxFrequency = 1,
    Decode = 2,
    Encode = 3,
    TxPower = 4,
    PttId = 6,
    ChannelSpacing = 7,
    BusyLockout = 8,
    ScanAdd = 13,
    TalkAround = 16,
    Reverse = 17,
};

// Byte k nonzero: function k takes part (the same bytes as BatchFun.ini).
using BatchFunctions = std::array<std::uint8_t, 20>;

bool Offers(const BatchFunctions& functions, BatchFunction function);

enum class BatchTxMode { Default, Offset, Start };

// How a tone advances from channel to channel through the tone list.
struct ToneStepping {
    bool random = false;
    int start = 0;     // list position of the first channel
    int interval = 0;  // positions per channel
    bool down = false;
};

// What the batch window holds at the moment of an apply, its boxes already normalised.
struct BatchParameters {
    int first = 1;
    int last = 16;
    bool clearOutside = false;
    double rxStart = 0;  // MHz
    double rxStep = 0;   // kHz per channel
    bool rxDown = false;
    BatchTxMode txMode = BatchTxMode::Default;
    double txOffset = 0;  // MHz
    bool offsetMinus = false;
    double txStart = 0;  // MHz
    double txStep = 0;   // kHz per channel
    bool txDown = false;
    ToneStepping decode;
    bool encodeSameAsDecode = true;
    ToneStepping encode;
    int power = 0;  // stored values of txPower, pttId, channelSpacing, busyLockout
    int ptt = 0;
    int spacing = 0;
    int lockout = 0;
    int scan = 0;
    int talk = 0;
    int rev = 0;
};

// A uniform random number in [0, 1).
using RandomSource = std::function<double()>;

// Writes the offered functions into the channel positions first..last of group 1, creating
// channels where the RX frequency is offered, then lets the channel views redisplay and rechecks
// the priority channels once. A channel that would need a slot beyond the record is skipped.
void BatchApply(Document& document, const BatchFunctions& functions,
                const BatchParameters& parameters, const RandomSource& random);

// Box normalisations of the batch window.
// A number in plain decimal form ("012.50" -> "12.5"), else "0".
std::string StepData(std::string_view text);
// The text when it is a number, else the fallback.
std::string DefaultData(std::string_view text, std::string_view fallback);
// A channel position box: not a number -> "1", above 16 -> "16", else its whole part (at least 1).
std::string RangeData(std::string_view text);
// A step box while typing: a number above 1000 kHz becomes "1000"; anything else stays.
std::string CapStep(std::string_view text);

}  // namespace tvr7::core
