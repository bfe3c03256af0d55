/*
 * Builds the channel detail window's list items: the option signalling and busy lockout lists come
 * from the channel field lists, cut to the leading entries this window offers, and the signal
 * relation and call lists from captions written inline.
 */
#include "core/text/ChannelDetailCaptions.h"

#include "core/text/ChannelCaptions.h"

namespace tvr7::core::DetailCaptions {

namespace {

constexpr int kCallCodeCount = 16;

}  // namespace

std::vector<std::string> OptSignalItems(UiLanguage language) {
    std::vector<std::string> items = OptSignalCaptions(language);
    items.resize(2);  // FleetSync cannot be chosen here
    return items;
}

std::vector<std::string> BusyLockoutItems(UiLanguage language, bool decodeToneSet) {
    std::vector<std::string> items = BusyLockoutCaptions(language);
    // Three keeps Off, Carrier and Repeater; two keeps Off and Carrier.
    items.resize(decodeToneSet ? 3 : 2);
    return items;
}

std::vector<std::string> SignalRelationItems(UiLanguage language) {
    return {Caption{"And", "与"}.in(language), Caption{"Or", "或"}.in(language)};
}

std::vector<std::string> CallItems(UiLanguage language) {
    // Seventeen items: "Off", then "1" to "16".
    std::vector<std::string> items{Caption{"Off", "关"}.in(language)};
    for (int code = 1; code <= kCallCodeCount; ++code) items.push_back(std::to_string(code));
    return items;
}

}  // namespace tvr7::core::DetailCaptions
