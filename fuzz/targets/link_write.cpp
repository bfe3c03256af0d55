// A write to a radio whose answers the input spoils: it ends in bounded steps and never changes
// the document it sends.
#include "LinkHarness.h"

using namespace tvr7;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LinkHarness link(data, size);
    const core::RadioData working = link.document.WorkingRecord;
    const core::RadioData saved = link.document.SavedRecord;

    link.write.Start();
    link.waitSaveDataTimer.Expire();
    link.Run();

    FUZZ_CHECK(link.document.WorkingRecord == working);
    FUZZ_CHECK(link.document.SavedRecord == saved);
    return 0;
}
