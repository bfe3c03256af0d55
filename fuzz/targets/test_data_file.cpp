// Test-data files and the marker file: a ".ted" file of any length reads as 16 entries (a short
// one padded with zeros), and the table survives the radio block once its values are in range.
#include "FuzzSupport.h"
#include "core/link/ImageCodec.h"
#include "core/storage/TestDataFiles.h"

using namespace tvr7::core;
using namespace tvr7::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes = AsBytes(data, size);
    TestDataTable table = TestDataFromBytes(bytes);
    for (std::size_t i = 0; i < table.size(); ++i) {
        auto bits = static_cast<std::uint16_t>(table[i]);
        std::uint8_t low = 2 * i < size ? data[2 * i] : 0;
        std::uint8_t high = 2 * i + 1 < size ? data[2 * i + 1] : 0;
        FUZZ_CHECK((bits & 0xFF) == low && (bits >> 8) == high);
    }

    TestDataBlock block = EncodeBlock(table);
    TestDataTable fromRadio = DecodeBlock(block);
    FUZZ_CHECK(fromRadio[14] == 0 && fromRadio[15] == 0);
    for (std::int16_t entry : fromRadio) FUZZ_CHECK(entry >= 0);
    FUZZ_CHECK(EncodeBlock(fromRadio) == block);

    std::string_view text = AsText(data, size);
    if (IsTestDataMarker(text)) FUZZ_CHECK(text.substr(0, 22) == kTestDataMarker);
    return 0;
}
