// Flags files: exactly six bytes give three flags that write back as the same bytes; any other
// length gives no flags.
#include "FuzzSupport.h"
#include "core/storage/DataFile.h"
#include "core/storage/DataFileLayout.h"

using namespace tvr7::core;
using namespace tvr7::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes = AsBytes(data, size);
    RadioFlags flags = FlagsFromBytes(bytes);
    if (bytes.size() == kFlagsFileSize) {
        FUZZ_CHECK(EncodeRadioFlags(flags) == bytes);
    } else {
        FUZZ_CHECK(flags.alertEnabled == 0 && flags.functionEnabled == 0 &&
                   flags.bandExtension == 0);
    }
    return 0;
}
