// The radio's record area as the local message window reads it: any image gives texts that
// fit their fields and hold no end mark.
#include <algorithm>

#include "FuzzSupport.h"
#include "core/link/ImageCodec.h"

using namespace tvr7::core;
using namespace tvr7::fuzz;

namespace {

bool HasEndMark(std::string_view text) {
    return text.find('\0') != std::string_view::npos || text.find('\xFF') != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RadioImage image;
    image.fill(0xFF);
    std::copy_n(data, std::min(size, image.size()), image.begin());

    LocalMessageRecord record;
    InfoFlags infoFlags;
    DecodeRecord(image, record, infoFlags);
    FUZZ_CHECK(record.modelCode.size() <= 5 && !HasEndMark(record.modelCode));
    FUZZ_CHECK(record.areaCode.size() <= 4 && !HasEndMark(record.areaCode));
    FUZZ_CHECK(record.band == image[438]);
    for (std::string text : {record.serialNumber.fieldText(), record.productionDate.fieldText(),
                             record.batchNumber.fieldText(), record.userCode.fieldText()}) {
        FUZZ_CHECK(!HasEndMark(text));
    }
    for (std::size_t i = 0; i < infoFlags.flags.size(); ++i) {
        FUZZ_CHECK(infoFlags.flags[i] == ((image[432] >> i) & 1));
    }
    return 0;
}
