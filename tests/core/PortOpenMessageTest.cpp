/*
 * Checks the text shown when a serial port cannot be opened. Every message starts with the port
 * error line in the chosen language, and a known reason adds lines that name the port and what to
 * do. Each parameterised case gives a failure, a language and fragments that must appear somewhere
 * in the text. A separate test covers the reasons that add nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/link/PortOpenMessage.h"

namespace tvr7::core {
namespace {

// The name is also the test's suffix, so it must stay a valid test name. The contains list holds
// fragments, not whole lines.
struct MessageCase {
    const char* name;
    OpenFailure failure;
    UiLanguage language;
    std::vector<std::string> contains;
};

// Lets gtest print a failing case by its name instead of as raw bytes.
void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }

class PortOpenMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(PortOpenMessageTest, FirstLineIsThePortErrorAndTheReasonFollows) {
    const MessageCase& c = GetParam();
    std::string text = PortOpenFailureText(c.failure, c.language);
    // When a reason follows, the port line ends in CR LF. The later test without a reason expects
    // the same line with no line break.
    const std::string first = c.language == UiLanguage::Chinese
                                  ? "无法打开通信端口。\r\n"
                                  : "Cannot Open Communication Port.\r\n";
    EXPECT_TRUE(text.starts_with(first)) << text;
    // Only presence is checked, so the fragments' order and the rest of the wording may change
    // freely.
    for (const std::string& part : c.contains) {
        EXPECT_NE(text.find(part), std::string::npos) << "missing \"" << part << "\" in " << text;
    }
}

// In the permission cases, a named group is quoted and used in the usermod command. An empty
// group, or root, falls back to dialout instead. Busy, Gone and NoPort each add their own
// explanation.
INSTANTIATE_TEST_SUITE_P(
    Reasons, PortOpenMessageTest,
    ::testing::Values(MessageCase{"PermissionNamesGroupAndCommand",
                                  {OpenFailureReason::PermissionDenied, "/dev/ttyUSB0", "uucp"},
                                  UiLanguage::English,
                                  {"/dev/ttyUSB0", "\"uucp\"", "sudo usermod -aG uucp $USER",
                                   "log out"}},
                      MessageCase{"PermissionWithoutGroupSaysDialout",
                                  {OpenFailureReason::PermissionDenied, "/dev/ttyS0", ""},
                                  UiLanguage::English,
                                  {"\"dialout\"", "usermod -aG dialout"}},
                      MessageCase{"RootsGroupIsNeverSuggested",
                                  {OpenFailureReason::PermissionDenied, "/dev/ttyS0", "root"},
                                  UiLanguage::English,
                                  {"\"dialout\"", "usermod -aG dialout"}},
                      MessageCase{"PermissionInChinese",
                                  {OpenFailureReason::PermissionDenied, "/dev/ttyUSB0", ""},
                                  UiLanguage::Chinese,
                                  {"权限", "usermod -aG dialout"}},
                      MessageCase{"BusyNamesAnotherProgram",
                                  {OpenFailureReason::Busy, "/dev/ttyACM0", ""},
                                  UiLanguage::English,
                                  {"/dev/ttyACM0 is in use by another program"}},
                      MessageCase{"GoneSaysUnplugged",
                                  {OpenFailureReason::Gone, "/dev/ttyUSB1", ""},
                                  UiLanguage::English,
                                  {"/dev/ttyUSB1 is not there", "unplugged", "Set COM"}},
                      MessageCase{"GoneInChinese",
                                  {OpenFailureReason::Gone, "/dev/ttyUSB1", ""},
                                  UiLanguage::Chinese,
                                  {"编程线可能已拔出", "串口设置"}},
                      MessageCase{"NoPortAsksForOne",
                                  {OpenFailureReason::NoPort, "", ""},
                                  UiLanguage::English,
                                  {"No serial port is chosen"}}),
    [](const ::testing::TestParamInfo<MessageCase>& param) { return param.param.name; });

// None and Other give only the port line, without the CR LF that goes before a reason.
TEST(PortOpenMessage, WithoutAKnownReasonOnlyThePortErrorIsShown) {
    for (OpenFailureReason reason : {OpenFailureReason::None, OpenFailureReason::Other}) {
        EXPECT_EQ(PortOpenFailureText({reason, "/dev/ttyS0", ""}, UiLanguage::English),
                  "Cannot Open Communication Port.");
    }
}

}  // namespace
}  // namespace tvr7::core
