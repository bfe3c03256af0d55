// A read from a radio whose answers the input spoils: it ends in bounded steps, and the document
// is either replaced by what the radio holds or left exactly as it was.
#include "LinkHarness.h"

using namespace tvr7;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LinkHarness link(data, size);
    const core::RadioData working = link.document.WorkingRecord;
    const core::RadioData saved = link.document.SavedRecord;
    const core::TestDataTable testData = link.document.workingTestData;

    core::StartReadRadio(link.engine);
    link.Run();

    FUZZ_CHECK(link.document.SavedRecord == saved);
    if (!link.engine.lastSucceeded()) {
        FUZZ_CHECK(link.document.WorkingRecord == working);
        FUZZ_CHECK(link.document.workingTestData == testData);
    }
    return 0;
}
