/*
 * Fuzzes a full read against a simulated radio that misbehaves on random frames. Each seed builds
 * six faults, each with a frame number from 1 to 140, a fault kind from 0 to 3 and a byte count
 * from 0 to 24. The read then runs on its own engine, whose prompts keep retrying for a while. The
 * loop either delivers an answer or expires the timer until the link goes idle. The read must end
 * either with the radio's memory in the image or with the document unchanged.
 */
#include <gtest/gtest.h>

#include <random>

#include "LinkFixture.h"

namespace tvr7::test {
namespace {

// Answers every question: the retry question with OK a few times and then Cancel.
class PatientPrompts : public core::Prompts {
public:
    core::Answer ask(const core::Message& message) override {
        texts.push_back(message.text);
        if (message.buttons != core::Buttons::OkCancel) return core::Answer::Ok;
        // With post-increment, retries 0 to 3 are answered Ok and the fifth retry question onward
        // gets Cancel.
        return retries++ < 4 ? core::Answer::Ok : core::Answer::Cancel;
    }
    std::optional<std::string> askPassword() override { return std::nullopt; }

    std::vector<std::string> texts;
    int retries = 0;
};

class LinkFuzzTest : public LinkFixture, public ::testing::WithParamInterface<unsigned> {};

// Random faults on random answers: the link always ends, never hangs, and either brings the
// whole radio home or leaves the document as it was.
TEST_P(LinkFuzzTest, ReadEndsCleanlyWhateverTheLineDoes) {
    // Seeding from the parameter makes each failing run repeatable by its seed.
    std::mt19937 random(GetParam());
    std::uniform_int_distribution<int> frameNumber(1, 140);
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> bytes(0, 24);
    for (int i = 0; i < 6; ++i) {
        radio.faults.push_back(
            {frameNumber(random), static_cast<radiosim::FaultKind>(kind(random)), bytes(random)});
    }
    PatientPrompts patient;
    core::LinkEngine fuzzed(core::LinkContext{line, waitTimer, patient, document, image, versions,
                                              infoFlags, password, events.Handler()});
    fuzzed.setConfiguredPort(3);
    core::StartReadRadio(fuzzed);
    // The round cap turns a hang into a failure at the busy check below instead of an endless
    // loop.
    for (int round = 0; round < 100000 && fuzzed.busy(); ++round) {
        if (line.Deliver()) continue;
        ASSERT_TRUE(waitTimer.isEnabled()) << "the link waits with no answer timer running";
        waitTimer.Expire();
    }
    ASSERT_FALSE(fuzzed.busy());
    EXPECT_FALSE(line.isOpen());
    ASSERT_FALSE(patient.texts.empty());
    if (patient.texts.back() == "Read Data Completed.") {
        for (std::size_t a = 0; a < 496; ++a) ASSERT_EQ(image[a], radio.memory[a]) << a;
        EXPECT_EQ(events.names.back(), "DocumentReplaced");
    } else {
        EXPECT_EQ(document.WorkingRecord, document.SavedRecord);
        EXPECT_EQ(events.names, std::vector<std::string>{"ReadStarting"});
    }
}

// Range excludes its end, so seeds 1 to 40 are run.
INSTANTIATE_TEST_SUITE_P(Seeds, LinkFuzzTest, ::testing::Range(1u, 41u));

}  // namespace
}  // namespace tvr7::test
