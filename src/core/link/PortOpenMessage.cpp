/*
 * Builds the text shown when the serial port will not open: a fixed port-error message, then on a
 * new line a reason chosen from the failure's reason code, in English or Chinese. The reason names
 * the device path when the failure carries one. For a permission failure it also names a group and
 * the usermod command that adds the user to it. The None and Other reasons add no second line.
 */
#include "core/link/PortOpenMessage.h"

#include "core/text/Messages.h"

namespace tvr7::core {

namespace {

// The group named to the user: the device's own, or the one serial devices usually have. Nobody
// should be told to join root's group; such a device wants a udev rule giving it to dialout.
std::string GroupOf(const OpenFailure& failure) {
    // An empty group and "root" both become "dialout"; any other group is named as it stands, so
    // "uucp" stays "uucp".
    return failure.group.empty() || failure.group == "root" ? "dialout" : failure.group;
}

std::string DeviceOf(const OpenFailure& failure, UiLanguage language) {
    // Without a device path, every reason opens with a generic subject, so the sentence still
    // reads whole.
    if (!failure.device.empty()) return failure.device;
    return language == UiLanguage::Chinese ? "该端口" : "The port";
}

std::string PermissionText(const OpenFailure& failure, UiLanguage language) {
    const std::string group = GroupOf(failure);
    // $USER is left for the user's shell to expand; the command is only shown, never run.
    const std::string command = "sudo usermod -aG " + group + " $USER";
    if (language == UiLanguage::Chinese) {
        return "没有使用 " + DeviceOf(failure, language) +
               " 的权限：当前用户不在拥有该设备的组 \"" + group + "\" 中。\r\n请执行 " + command +
               " 将用户加入该组，然后注销并重新登录。";
    }
    return "Permission denied on " + DeviceOf(failure, language) +
           ": your user is not in the group \"" + group +
           "\" that owns the device.\r\nAdd it with " + command + ", then log out and in again.";
}

}  // namespace

std::string PortOpenReasonText(const OpenFailure& failure, UiLanguage language) {
    const bool chinese = language == UiLanguage::Chinese;
    const std::string device = DeviceOf(failure, language);
    // None and Other fall out of the switch to an empty string, which PortOpenFailureText takes to
    // mean no reason line.
    switch (failure.reason) {
        case OpenFailureReason::PermissionDenied:
            return PermissionText(failure, language);
        case OpenFailureReason::Busy:
            return chinese
                       ? device +
                             " 正被其他程序（例如调制解调器管理程序）占用。\r\n请关闭该程序后重试。"
                       : device +
                             " is in use by another program (a modem manager, for example)."
                             "\r\nClose that program and try again.";
        case OpenFailureReason::Gone:
            return chinese ? device +
                                 " 不存在：编程线可能已拔出。\r\n请插好编程线，并在“串口设置”中重新"
                                 "选择端口。"
                           : device +
                                 " is not there: the programming cable may be unplugged.\r\nPlug "
                                 "it in and choose the port again in Set COM.";
        case OpenFailureReason::NoPort:
            return chinese ? "没有选择通信口。\r\n请在“串口设置”中选择编程线所在的端口。"
                           : "No serial port is chosen.\r\nChoose the port of the programming "
                             "cable in Set COM.";
        case OpenFailureReason::None:
        case OpenFailureReason::Other:
            break;
    }
    return {};
}

std::string PortOpenFailureText(const OpenFailure& failure, UiLanguage language) {
    std::string text = MessageText(Msg::PortError, language);
    std::string reason = PortOpenReasonText(failure, language);
    // The same "\r\n" break separates the reason's own two sentences, so the message shows up to
    // three lines.
    if (!reason.empty()) text += "\r\n" + reason;
    return text;
}

}  // namespace tvr7::core
