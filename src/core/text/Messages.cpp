/*
 * Maps each Msg name to its English and Chinese texts and returns the one for a language.
 * CaptionOf holds the table as a switch returning a Caption pair. MessageText selects from that
 * pair with Caption::in, which gives the Chinese text for UiLanguage::Chinese and the English text
 * for any other value.
 */
#include "core/text/Messages.h"

namespace tvr7::core {

namespace {

Caption CaptionOf(Msg message) {
    // There is no default label: a Msg without a case leaves the switch and gets the empty pair at
    // the end. Compilers that warn on unhandled enumerators will report such a Msg.
    switch (message) {
        case Msg::NoChannelToWrite:
            return {"Only when it at least has data of one channel,  can it be writed.",
                    "至少需要存在一个信道数据，才能写入！"};
        case Msg::NewDocument:
            return {"All data will be cleared.", "所有数据将被清空。"};
        case Msg::FileType:
            return {"Data File", "数据文件"};
        case Msg::FileError:
            return {"file error.", "文件错误。"};
        case Msg::FileVersionError:
            return {"file version error.", "文件版本错误。"};
        case Msg::PortError:
            return {"Cannot Open Communication Port.", "无法打开通信端口。"};
        case Msg::ReadQuestion:
            // The \r\n pair puts the question on its own line in both languages.
            return {"Read data from radio.\r\nDo you wish continue?",
                    "从对讲机读取数据。\r\n是否继续？"};
        case Msg::WriteQuestion:
            return {"Write data to radio.\r\nDo you wish continue?",
                    "向对讲机写入数据。\r\n是否继续？"};
        case Msg::SaveQuestion:
            return {"File has been modify,save it now?", "当前文件已被修改，是否现在保存？"};
        case Msg::OverwriteQuestion:
            return {"file will be Overwrite,Continue?", "文件将被覆盖，是否继续？"};
        case Msg::RetryQuestion:
            return {"Check Connection. Retry or Cancel?", "检测连接。重试或取消？"};
        case Msg::ReadDone:
            return {"Read Data Completed.", "读取数据完成。"};
        case Msg::WriteDone:
            return {"Write Data Completed.", "写入数据完成。"};
        case Msg::ModelWrong:
            return {"Model type is wrong.", "机型类型错误。"};
        case Msg::BandDiffers:
            return {"Frequency band is different,Overwrite?", "与机器频段不同，是否覆盖？"};
        case Msg::FrequenciesCleared:
            return {"Frequency data will be cleared.", "频率数据将被清除。"};
        case Msg::WarningTitle:
            return {"Warning", "警告"};
        case Msg::InvalidDataTitle:
            return {"Invalid Data", "无效数据"};
        case Msg::OutOfRange:
            return {"Frequency is out of range.", "频率超出范围。"};
        case Msg::NotNumeric:
            return {"Not IsNumeric", "Not IsNumeric"};
        case Msg::ConnectionLost:
            // Same texts as RetryQuestion; the two names stay distinct for callers that answer by
            // name.
            return {"Check Connection. Retry or Cancel?", "检测连接。重试或取消？"};
        case Msg::RadioKilled:
            return {"Radio is killed,can't be written!", "对讲机被遥毙，不能写入！"};
        case Msg::RadioStunned:
            return {"Radio is fainted,can't be written!", "对讲机被遥晕，不能写入！"};
        case Msg::PasswordFailure:
            return {"PassWord Failure!", "PassWord Failure!"};
        // Neither of these has text in this table; both reach the empty pair below.
        case Msg::Unnamed:
        case Msg::VersionQuestion:
            break;
    }
    return {"", ""};
}

}  // namespace

// Builds a new string on each call, so a language change takes effect on the next call.
std::string MessageText(Msg message, UiLanguage language) {
    return CaptionOf(message).in(language);
}

}  // namespace tvr7::core
