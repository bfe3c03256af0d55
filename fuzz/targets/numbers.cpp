// Numbers typed anywhere: a text that parses formats back to the same value.
#include "core/model/Numbers.h"

#include <cmath>

#include "FuzzSupport.h"

using namespace tvr7::core;
using namespace tvr7::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<double> value = ParseNumber(AsText(data, size));
    if (!value) return 0;
    FUZZ_CHECK(std::isfinite(*value));
    std::string plain = FormatPlain(*value);
    // Comparing the two optionals also fails when plain does not parse at all.
    FUZZ_CHECK(ParseNumber(plain) == value);
    if (std::fabs(*value) < 1e12) {
        std::string fixed = FormatFixed(*value, 3, 5);
        std::optional<double> back = ParseNumber(fixed);
        // The tolerance is 5e-6 plus 1e-15 of the value: for 1000.0 it is 5e-6 + 1e-12, and a
        // value that comes back 4.9e-6 off still passes.
        FUZZ_CHECK(back && std::fabs(*back - *value) <= 0.5e-5 + std::fabs(*value) * 1e-15);
    }
    return 0;
}
