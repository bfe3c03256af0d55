// Setting.ini: any record reads as three flags, a short one padded with zeros.
#include "FuzzSupport.h"
#include "core/storage/InfoFlagsFile.h"

using namespace tvr7::core;
using namespace tvr7::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InfoFlags flags = InfoFlagsFromBytes(AsBytes(data, size));
    for (std::size_t i = 0; i < flags.flags.size(); ++i) {
        auto bits = static_cast<std::uint16_t>(flags.flags[i]);
        std::uint8_t low = 2 * i < size ? data[2 * i] : 0;
        std::uint8_t high = 2 * i + 1 < size ? data[2 * i + 1] : 0;
        FUZZ_CHECK((bits & 0xFF) == low && (bits >> 8) == high);
    }
    return 0;
}
