#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "core/link/ImageCodec.h"
#include "core/link/LinkEngine.h"
#include "core/link/RadioComparison.h"
#include "core/model/RecordOperations.h"

namespace tvr7::test {
namespace {

// A radio written with the document and read back into a document of its own, which starts
// out empty rather than with the new document's defaults, as a read-back's does.
class RadioComparisonTest : public DocumentFixture {
protected:
    RadioComparisonTest() : radio(prompts, language, clock) {
        core::AddChannel(document, 1, 3, "446.00625");
        document.WorkingRecord.fleetSync.ownFleet = 7;
        core::RadioData before = document.WorkingRecord;
        core::RadioImage image{};
        core::ClearLowerImage(image);
        core::EncodeDocument(document, image);
        document.WorkingRecord = before;  // the record's model code as a file may leave it
        image[331] = 1;                   // the radio's own reset-allowed byte
        core::InfoFlags flags;
        core::DecodeDocument(radio, image, flags);
    }

    core::Document radio;
};

TEST_F(RadioComparisonTest, FieldsNoImageCarriesAreNoDifferenceAndTheDocumentStaysAsItWas) {
    document.WorkingRecord.modelCode.assign("");
    const core::RadioData before = document.WorkingRecord;
    EXPECT_TRUE(core::CompareWithRadio(document, radio).empty());
    EXPECT_TRUE(document.WorkingRecord == before);
}

TEST_F(RadioComparisonTest, AnEditedChannelIsTheOneLineWithTheDocumentsValueFirst) {
    radio.WorkingRecord.channels[0].rxFrequency.assign("44601875");
    const auto changes = core::CompareWithRadio(document, radio);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(core::DescribeChange(changes[0]), "channel 3 rxFrequency: 446.00625 -> 446.01875");
}

}  // namespace
}  // namespace tvr7::test
