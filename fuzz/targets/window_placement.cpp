// The stored window placement: any stored texts give four numbers that store and load again
// unchanged. The input holds the four texts, one a line; a missing line is a value not stored.
#include <map>

#include "FuzzSupport.h"
#include "core/storage/WindowPlacement.h"

using namespace tvr7::core;
using namespace tvr7::fuzz;

namespace {

class MemoryStore : public SettingsStore {
public:
    std::optional<std::string> read(const std::string& section,
                                    const std::string& name) const override {
        auto found = values.find(section + "/" + name);
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
    void write(const std::string& section, const std::string& name,
               const std::string& value) override {
        values[section + "/" + name] = value;
    }

    std::map<std::string, std::string> values;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = AsText(data, size);
    MemoryStore store;
    for (const char* name : {"MainLeft", "MainTop", "MainWidth", "MainHeight"}) {
        if (text.empty()) break;
        std::size_t end = text.find('\n');
        store.write("Settings", name, std::string(text.substr(0, end)));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    WindowPlacement placement = LoadWindowPlacement(store);

    MemoryStore again;
    SaveWindowPlacement(again, placement, true);
    FUZZ_CHECK(again.values.empty());
    SaveWindowPlacement(again, placement, false);
    FUZZ_CHECK(LoadWindowPlacement(again) == placement);
    return 0;
}
