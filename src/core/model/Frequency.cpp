/*
 * Converts frequencies between typed text, display MHz text and stored digit text, keeping them
 * within the document's band limits. It also re-limits stored transmit frequencies after the band
 * extension changes. Warnings go through Document::Warn, so they stay quiet while messages are
 * suppressed.
 */
#include "core/model/Frequency.h"

#include <optional>

#include "core/model/Document.h"
#include "core/model/Numbers.h"

namespace tvr7::core {

namespace {

std::string FormatDisplay(double mhz) { return FormatFixed(mhz, 3, 5); }

// The MHz value of stored digits: the first three, a point, then the rest.
std::optional<double> StoredToMhz(std::string_view stored) {
    // "43512500" becomes "435.12500", read as 435.125; a text of three digits or fewer gets the
    // point at its end.
    std::string text = std::string(stored.substr(0, 3)) + "." +
                       std::string(stored.size() > 3 ? stored.substr(3) : std::string_view());
    return ParseNumber(text);
}

}  // namespace

double LimitFrequency(const Document& document, double mhz, FrequencyKind kind, bool warn) {
    double lower = document.band.lower;
    double upper = document.UpperLimit(kind);
    if (mhz >= lower && mhz <= upper) return mhz;
    if (warn) document.Warn(Msg::OutOfRange);
    return mhz > upper ? upper : lower;
}

std::string EntryToDisplay(const Document& document, std::string_view text, FrequencyKind kind,
                           bool warn) {
    std::optional<double> value = ParseNumber(text);
    if (!value) {
        if (warn) document.Warn(Msg::OutOfRange);
        // A text that is no number at all still yields a display value: the band's lower limit.
        return FormatDisplay(document.band.lower);
    }
    return FormatDisplay(LimitFrequency(document, *value, kind, warn));
}

std::string DisplayToStored(std::string_view display) {
    if (display.empty()) return {};
    std::size_t point = display.find('.');
    if (point == std::string_view::npos) return std::string(display);
    std::string_view whole = display.substr(0, point);
    // More than three whole digits keep only the last three: "1435.125" gives "435125".
    if (whole.size() > 3) whole = whole.substr(whole.size() - 3);
    return std::string(whole) + std::string(display.substr(point + 1));
}

bool IsNoFrequency(std::string_view stored) { return stored.empty() || stored == kNoFrequency; }

std::string StoredToDisplay(const Document& document, std::string_view stored) {
    if (IsNoFrequency(stored)) return {};
    std::optional<double> value = StoredToMhz(stored);
    if (!value) {
        document.prompts().tell(Msg::NotNumeric, document.language());
        // Here the lower limit is in shortest form, not the padded display form.
        return FormatPlain(document.band.lower);
    }
    return FormatDisplay(*value);
}

void RecheckTxFrequencies(Document& document) {
    RadioData& record = document.WorkingRecord;
    // Bounded by both the count and the array size, so a count above 16 from a file cannot index
    // past the array, and a negative one walks nothing.
    for (int slot = 0; slot < record.channelCount && slot < kMaxChannels; ++slot) {
        ChannelRecord& channel = record.channels[static_cast<std::size_t>(slot)];
        std::string stored = channel.txFrequency.fieldText();
        if (IsNoFrequency(stored)) continue;
        std::optional<double> value = StoredToMhz(stored);
        if (!value) continue;
        double limited = LimitFrequency(document, *value, FrequencyKind::Transmit, false);
        // FormatDisplay gives five decimals, so the stored form comes back as eight digits:
        // 435.125 -> "435.12500" -> "43512500".
        channel.txFrequency.assign(DisplayToStored(FormatDisplay(limited)));
    }
    if (document.views.grid) document.views.grid->RedisplayAll();
    if (document.views.detail) document.views.detail->RedisplayChannel();
}

}  // namespace tvr7::core
