// Version.ini: any text gives a bounded table whose pairs the compatibility test finds again.
#include "FuzzSupport.h"
#include "core/storage/VersionTable.h"

using namespace tvr7::core;
using namespace tvr7::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    VersionTable table = VersionTableFromText(AsText(data, size));
    // However long the text, the table holds at most 1000 pairs, and each version text is at most
    // four characters.
    FUZZ_CHECK(table.pairs.size() <= 1000);
    for (const VersionPair& pair : table.pairs) {
        FUZZ_CHECK(pair.program.size() <= 4 && pair.data.size() <= 4);
        FUZZ_CHECK(IsCompatible(table, pair.program, pair.data));
        std::string program = ProgramForData(table, pair.data);
        // Even when several pairs share the same data version, the program that ProgramForData
        // picks for it must pass the same compatibility test.
        FUZZ_CHECK(IsCompatible(table, program, pair.data));
        // The displayed texts are discarded; VersionDisplay is run only to show that any parsed
        // version formats without harm.
        VersionDisplay(pair.data);
        VersionDisplay(pair.program);
    }
    return 0;
}
