// Every operation the link starts ends with exactly one outcome naming the operation, whether it
// succeeded and the message that closed it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "LinkFixture.h"
#include "LinkOutcomePrinting.h"

namespace tvr7::test {
namespace {

using core::Answer;
using core::LinkOutcome;
using core::Msg;
using core::OperationType;

class LinkOutcomeTest : public LinkFixture {
public:
    // For the table of cases below.
    using LinkFixture::document;
    using LinkFixture::engine;
    using LinkFixture::line;
    using LinkFixture::prompts;
    using LinkFixture::radio;
    using LinkFixture::Read;
    using LinkFixture::ReadRecord;
    using LinkFixture::RunLink;
    using LinkFixture::Write;

protected:
    LinkOutcomeTest() {
        // Every outcome is collected, and each must arrive only after the engine has left its busy
        // state.
        engine.setOutcomeHandler([this](const LinkOutcome& outcome) {
            // The operation is over by the time anyone hears of it.
            EXPECT_FALSE(engine.busy());
            outcomes.push_back(outcome);
        });
    }

    std::vector<LinkOutcome> outcomes;
};

// name becomes the test's name through CaseName, run drives the scenario on the fixture, and
// expected is the single outcome it must produce.
struct OutcomeCase {
    const char* name;
    std::function<void(LinkOutcomeTest&)> run;
    LinkOutcome expected;
};

class OutcomeOfEachEnding : public LinkOutcomeTest,
                            public ::testing::WithParamInterface<OutcomeCase> {};

// A case passes only when exactly one outcome is reported and it equals the expected one.
TEST_P(OutcomeOfEachEnding, IsReportedOnceWithTheClosingMessage) {
    GetParam().run(*this);
    EXPECT_FALSE(engine.busy());
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0], GetParam().expected);
}

// Makes the line's open fail, so every operation stops with the port error message.
void RefusePort(LinkOutcomeTest& test) {
    test.line.refuseOpen = true;
    test.prompts.expect(Msg::PortError);
}

const OutcomeCase kEndings[] = {
    OutcomeCase{"ReadSucceeds",
                [](LinkOutcomeTest& t) {
                    t.prompts.expect(Msg::ReadQuestion, Answer::Ok);
                    t.prompts.expect(Msg::ReadDone);
                    t.Read();
                },
                {OperationType::ReadRadio, true, Msg::ReadDone}},
    OutcomeCase{"WriteSucceeds",
                [](LinkOutcomeTest& t) {
                    t.prompts.expect(Msg::WriteQuestion, Answer::Ok);
                    t.prompts.expect(Msg::WriteDone);
                    t.Write();
                },
                {OperationType::WriteRadio, true, Msg::WriteDone}},
    OutcomeCase{"RecordReadSucceedsWithoutAMessage",
                [](LinkOutcomeTest& t) { t.ReadRecord(); },
                {OperationType::ReadRadioRecord, true, Msg::Unnamed}},
    OutcomeCase{"ReadPortWillNotOpen",
                [](LinkOutcomeTest& t) {
                    RefusePort(t);
                    t.Read();
                },
                {OperationType::ReadRadio, false, Msg::PortError}},
    OutcomeCase{"WritePortWillNotOpen",
                [](LinkOutcomeTest& t) {
                    RefusePort(t);
                    t.Write();
                },
                {OperationType::WriteRadio, false, Msg::PortError}},
    OutcomeCase{"RecordReadPortWillNotOpen",
                [](LinkOutcomeTest& t) {
                    RefusePort(t);
                    t.ReadRecord();
                },
                {OperationType::ReadRadioRecord, false, Msg::PortError}},
    OutcomeCase{"ReadQuestionCancelled",
                [](LinkOutcomeTest& t) {
                    t.prompts.expect(Msg::ReadQuestion, Answer::Cancel);
                    t.Read();
                },
                {OperationType::ReadRadio, false, Msg::ReadQuestion}},
    OutcomeCase{"WriteOfNoChannel",
                [](LinkOutcomeTest& t) {
                    // With no channels to write, the write is refused with its own message.
                    t.document.WorkingRecord.channelCount = 0;
                    t.prompts.expect(Msg::NoChannelToWrite);
                    t.Write();
                },
                {OperationType::WriteRadio, false, Msg::NoChannelToWrite}},
    OutcomeCase{"SilentRadioRetryRefused",
                [](LinkOutcomeTest& t) {
                    // The radio ignores far more program commands than the link will retry, so the
                    // retry question comes up and Cancel ends the read.
                    t.radio.silentProgramCommands = 100;
                    t.prompts.expect(Msg::ReadQuestion, Answer::Ok);
                    t.prompts.expect(Msg::RetryQuestion, Answer::Cancel);
                    t.Read();
                },
                {OperationType::ReadRadio, false, Msg::RetryQuestion}},
    OutcomeCase{"RadioStopsAnsweringMidWriteRetryRefused",
                [](LinkOutcomeTest& t) {
                    // A Drop fault with no bytes at frame 20 makes the radio fall silent in the
                    // middle of the write.
                    t.radio.faults = {{20, radiosim::FaultKind::Drop, 0}};
                    t.prompts.expect(Msg::WriteQuestion, Answer::Ok);
                    t.prompts.expect(Msg::RetryQuestion, Answer::Cancel);
                    t.Write();
                },
                {OperationType::WriteRadio, false, Msg::RetryQuestion}},
    OutcomeCase{"RecordReadLosesTheRadio",
                [](LinkOutcomeTest& t) {
                    // The record read takes the lost radio as a lost connection and asks no retry
                    // question.
                    t.radio.faults = {{2, radiosim::FaultKind::Drop, 0}};
                    t.prompts.expect(Msg::ConnectionLost);
                    t.ReadRecord();
                },
                {OperationType::ReadRadioRecord, false, Msg::ConnectionLost}},
    OutcomeCase{"RetryAcceptedThenSucceeds",
                [](LinkOutcomeTest& t) {
                    // Three ignored program commands bring up one retry question. Answering Ok
                    // lets the read go on to success.
                    t.radio.silentProgramCommands = 3;
                    t.prompts.expect(Msg::ReadQuestion, Answer::Ok);
                    t.prompts.expect(Msg::RetryQuestion, Answer::Ok);
                    t.prompts.expect(Msg::ReadDone);
                    t.Read();
                },
                {OperationType::ReadRadio, true, Msg::ReadDone}},
    OutcomeCase{"WrongPassword",
                [](LinkOutcomeTest& t) {
                    t.radio.SetPassword("1234");
                    t.prompts.expect(Msg::ReadQuestion, Answer::Ok);
                    // The password prompt is given no password, so the read ends with the password
                    // failure message.
                    t.prompts.expectPassword(std::nullopt);
                    t.prompts.expect(Msg::PasswordFailure);
                    t.Read();
                },
                {OperationType::ReadRadio, false, Msg::PasswordFailure}},
    OutcomeCase{"ReadOfAnotherModel",
                [](LinkOutcomeTest& t) {
                    // A model code unlike the expected one stops the read with the wrong-model
                    // message.
                    t.radio.settings.modelCode = "QX9ZZ";
                    t.prompts.expect(Msg::ReadQuestion, Answer::Ok);
                    t.prompts.expect(Msg::ModelWrong);
                    t.Read();
                },
                {OperationType::ReadRadio, false, Msg::ModelWrong}},
    OutcomeCase{"ReadCancelledFromItsProgressWindow",
                [](LinkOutcomeTest& t) {
                    t.prompts.expect(Msg::ReadQuestion, Answer::Ok);
                    core::StartReadRadio(t.engine);
                    // The twenty deliveries are not checked, because their only job is to get the
                    // read under way so that the progress window offers a cancel.
                    for (int i = 0; i < 20; ++i) t.line.Deliver();
                    ASSERT_TRUE(t.prompts.progressCancel);
                    t.prompts.progressCancel();
                    t.RunLink();
                },
                {OperationType::ReadRadio, false, Msg::Unnamed}}};

std::string CaseName(const ::testing::TestParamInfo<OutcomeCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Link, OutcomeOfEachEnding, ::testing::ValuesIn(kEndings), CaseName);

TEST_F(LinkOutcomeTest, AReadBackAsksNothingAndLeavesItsCompletionToItsCaller) {
    // With this policy, the read shows no prompt at all, yet its outcome still names ReadDone as
    // its closing message.
    engine.setPolicy(core::LinkPolicy{false, false});
    Read();
    EXPECT_TRUE(prompts.shown.empty());
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0], (LinkOutcome{OperationType::ReadRadio, true, Msg::ReadDone}));
}

// Starting a read while a record read is busy reports the record read as failed first. The read's
// own outcome follows.
TEST_F(LinkOutcomeTest, AnOperationTakenOverEndsAsFailedBeforeTheNextBegins) {
    core::StartReadRadioRecord(engine);
    line.Deliver();
    ASSERT_TRUE(engine.busy());
    prompts.expect(Msg::ReadQuestion, Answer::Ok);
    prompts.expect(Msg::ReadDone);
    Read();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0], (LinkOutcome{OperationType::ReadRadioRecord, false, Msg::Unnamed}));
    EXPECT_EQ(outcomes[1], (LinkOutcome{OperationType::ReadRadio, true, Msg::ReadDone}));
}

TEST_F(LinkOutcomeTest, GoingIdleEndsARunningOperationButNotAnIdleLink) {
    // Abandoning an idle link reports nothing. Abandoning a running record read reports one failed
    // outcome with no message.
    engine.AbandonOperation();
    EXPECT_TRUE(outcomes.empty());
    core::StartReadRadioRecord(engine);
    engine.AbandonOperation();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0], (LinkOutcome{OperationType::ReadRadioRecord, false, Msg::Unnamed}));
}

}  // namespace
}  // namespace tvr7::test
