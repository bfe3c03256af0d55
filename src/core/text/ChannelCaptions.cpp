#include "core/text/ChannelCaptions.h"

#include <initializer_list>

namespace tvr7::core {

namespace {

std::vector<std::string> Pick(std::initializer_list<Caption> captions, UiLanguage language) {
    std::vector<std::string> texts;
    for (const Caption& c : captions) texts.push_back(c.in(language));
    return texts;
}

}  // namespace

std::vector<std::string> TxPowerCaptions(UiLanguage language) {
    return Pick({{"Low", "低"}, {"High", "高"}}, language);
}

std::vector<std::string> ScanAddCaptions(UiLanguage language) {
    return Pick({{"Del", "删除"}, {"Add", "添加"}}, language);
}

std::vector<std::string> OptSignalCaptions(UiLanguage language) {
    return Pick({{"None", "无"}, {"DTMF", "DTMF"}, {"FleetSync", "FleetSync"}}, language);
}

std::vector<std::string> PttIdCaptions(UiLanguage language) {
    return Pick({{"Off", "关"}, {"BOT", "BOT"}, {"EOT", "EOT"}, {"Both", "两个"}}, language);
}

std::vector<std::string> ChannelSpacingCaptions(UiLanguage language) {
    return Pick({{"12.5K(Narrow)", "12.5K(窄带)"}, {"25K(Wide)", "25K(宽带)"}}, language);
}

std::vector<std::string> BusyLockoutCaptions(UiLanguage language) {
    return Pick({{"Off", "关"},
                 {"Carrier", "载波"},
                 {"Repeater", "Repeater"},
                 {"Option Signalling", "可选信令"}},
                language);
}

std::vector<std::string> UnmuteCaptions(UiLanguage language, bool decodeToneSet) {
    if (decodeToneSet) {
        return Pick({{"QT/DQT", "亚音"},
                     {"QT/DQT And Opt Sig", "亚音与可选信令"},
                     {"QT/DQT Or Opt Sig", "亚音或可选信令"}},
                    language);
    }
    return Pick({{"Carrier", "载波"},
                 {"Carrier And Opt Sig", "载波与可选信令"},
                 {"Carrier Or Opt Sig", "载波或可选信令"}},
                language);
}

std::string NoneCaption(UiLanguage language) { return Caption{"None", "无"}.in(language); }

std::string CaptionAt(const std::vector<std::string>& captions, int value) {
    if (value < 0 || value >= static_cast<int>(captions.size())) return {};
    return captions[static_cast<size_t>(value)];
}

int IndexOfCaption(const std::vector<std::string>& captions, const std::string& text) {
    for (size_t i = 0; i < captions.size(); ++i) {
        if (captions[i] == text) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace tvr7::core
