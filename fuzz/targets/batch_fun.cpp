// BatchFun.ini: any file gives the 20 choices with the reserved ones cleared.
#include "FuzzSupport.h"
#include "core/storage/BatchFunctionSet.h"

using namespace tvr7::core;
using namespace tvr7::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BatchFunctionSet set = BatchFunctionSetFromBytes(AsBytes(data, size));
    for (std::size_t k = 0; k < set.size(); ++k) {
        bool reserved = k == 5 || k == 10 || k == 11 || k == 12;
        FUZZ_CHECK(set[k] == (reserved || k >= size ? 0 : data[k]));
    }
    return 0;
}
