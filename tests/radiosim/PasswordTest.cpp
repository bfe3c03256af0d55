/*
 * Checks how the radio's programming password gates reads and writes against the simulated radio.
 * A radio whose password slot starts with an end byte draws no prompt, and neither does a radio
 * whose password is already remembered. A typed entry that matches restarts the session from the
 * program command and is remembered. A wrong entry or a cancel shows the failure message and stops
 * after the handshake. The last two tests call the password helpers directly.
 */
#include <gtest/gtest.h>

#include "LinkFixture.h"

namespace tvr7::test {
namespace {

using core::Answer;
namespace frame = core::frame;

constexpr const char* kReadQuestion = "Read data from radio.\r\nDo you wish continue?";
constexpr const char* kWriteQuestion = "Write data to radio.\r\nDo you wish continue?";
constexpr const char* kFailure = "PassWord Failure!";

class PasswordTest : public LinkFixture {
protected:
    // Shared checks for a refused read: only the handshake's two requests for 480 went out, the
    // document is unchanged, the engine is idle and the port is closed.
    void ExpectReadEndedWithoutData() {
        EXPECT_EQ(ReadAddresses(), (std::vector<int>{480, 480}));
        EXPECT_EQ(document.WorkingRecord, document.SavedRecord);
        EXPECT_EQ(document.fileName, "new.dat");
        EXPECT_FALSE(engine.busy());
        EXPECT_FALSE(line.isOpen());
    }
};

TEST_F(PasswordTest, RadioWithoutPasswordAsksNothing) {
    for (int end : {0xFF, 0x00}) {
        // Address 492 is the first password position, so an end byte there means no password and
        // the 'X' after it is never looked at. Both 0xFF and 0x00 count as an end byte.
        radio.memory[492] = static_cast<std::uint8_t>(end);
        radio.memory[493] = 'X';
        prompts.expect(kReadQuestion, Answer::Ok);
        prompts.expect("Read Data Completed.");
        Read();
    }
}

TEST_F(PasswordTest, RememberedPasswordLetsTheReadThrough) {
    radio.SetPassword("Ab");
    // With the password already remembered no entry prompt is expected, and the program command
    // goes out once.
    password.Remember("Ab");
    prompts.expect(kReadQuestion, Answer::Ok);
    prompts.expect("Read Data Completed.");
    Read();
    EXPECT_EQ(CountFrames(frame::ProgramCommand()), 1);
}

TEST_F(PasswordTest, MatchingEntryRestartsFromTheProgramCommand) {
    radio.SetPassword("Ab");
    prompts.expect(kReadQuestion, Answer::Ok);
    prompts.expectPassword("Ab");
    prompts.expect("Read Data Completed.");
    Read();
    EXPECT_EQ(password.remembered(), "Ab");
    // A matching entry sends the program command a second time, so the count is 2 rather than 1.
    EXPECT_EQ(CountFrames(frame::ProgramCommand()), 2);
    // The second pass goes through the whole handshake again.
    EXPECT_EQ(CountFrames(frame::IdentRequest()), 2);
    EXPECT_EQ(document.fileName, "new.dat");
    EXPECT_EQ(events.names.back(), "DocumentReplaced");
}

TEST_F(PasswordTest, MatchingEntryLetsAWriteThrough) {
    radio.SetPassword("7");
    prompts.expect(kWriteQuestion, Answer::Ok);
    // The entry carries trailing blanks, yet it matches "7" and is remembered trimmed.
    prompts.expectPassword("7   ");
    prompts.expect("Write Data Completed.");
    Write();
    EXPECT_EQ(password.remembered(), "7");
}

TEST_F(PasswordTest, WrongEntryOrCancelFails) {
    radio.SetPassword("Ab");
    // "ab" differs only in case, "Abc" is one character longer and the empty optional is a cancel;
    // each one must fail.
    for (std::optional<std::string> entry :
         {std::optional<std::string>("ab"), std::optional<std::string>("Abc"),
          std::optional<std::string>()}) {
        prompts.expect(kReadQuestion, Answer::Ok);
        prompts.expectPassword(entry);
        prompts.expect(kFailure);
        // Cleared so that each pass's ReadAddresses sees only its own frames.
        line.sent.clear();
        Read();
        ExpectReadEndedWithoutData();
        EXPECT_FALSE(waitTimer.isEnabled());
    }
}

TEST_F(PasswordTest, CancelKeepsTheRememberedPassword) {
    radio.SetPassword("Ab");
    password.Remember("Zz");
    prompts.expect(kWriteQuestion, Answer::Ok);
    // A cancel must not overwrite the remembered "Zz", and no data block is written.
    prompts.expectPassword(std::nullopt);
    prompts.expect(kFailure);
    Write();
    EXPECT_EQ(password.remembered(), "Zz");
    EXPECT_TRUE(DataAddresses().empty());
}

TEST(ProgrammingPasswordTest, RememberTrimsBlanksThenCutsAtNul) {
    core::ProgrammingPassword password;
    password.Remember("AB  ");
    EXPECT_EQ(password.remembered(), "AB");
    // The length is given explicitly so the embedded NUL stays in the string; Remember keeps only
    // what comes before it.
    password.Remember(std::string("A\0B", 3));
    EXPECT_EQ(password.remembered(), "A");
}

TEST(ProgrammingPasswordTest, RadioPasswordEndsAtZeroOrFF) {
    // This is shaped like the 20-byte answer for block 480: four header bytes, then sixteen data
    // bytes. Index 16 is data offset 12, which is address 492.
    core::Bytes answer(20, 0xFF);
    answer[16] = 'a';
    answer[17] = 'B';
    EXPECT_EQ(core::RadioPasswordOf(answer), "aB");
    // A 0x00 at index 18 ends the password before the 'c'.
    answer[18] = 0x00;
    answer[19] = 'c';
    EXPECT_EQ(core::RadioPasswordOf(answer), "aB");
    answer[16] = 0x00;
    EXPECT_EQ(core::RadioPasswordOf(answer), "");
}

}  // namespace
}  // namespace tvr7::test
