/*
 * Builds step names that each pair an English text with a Chinese text taken from fixed captions.
 * Channel steps append the channel number, and batch steps append a clamped position range.
 */
#include "core/model/StepNames.h"

#include <algorithm>

#include "core/model/RecordOperations.h"

namespace tvr7::core::steps {

namespace {

// Both languages get the number appended, so EditChannel(5) gives "Edit Channel 5" in English.
StepName OfChannel(const Caption& verb, int number) {
    std::string n = std::to_string(number);
    return {std::string(verb.english) + " Channel " + n, std::string(verb.chinese) + "信道 " + n};
}

StepName Of(const Caption& caption) { return {caption.english, caption.chinese}; }

}  // namespace

StepName EditChannel(int number) { return OfChannel({"Edit", "编辑"}, number); }
StepName CutChannel(int number) { return OfChannel({"Cut", "剪切"}, number); }
StepName PasteChannel(int number) { return OfChannel({"Paste", "粘贴"}, number); }
StepName DeleteChannel(int number) { return OfChannel({"Delete", "删除"}, number); }

StepName ApplyBatch(int first, int last) {
    // Both ends are clamped to 1..kPositionsPerGroup and swapped if reversed, so ApplyBatch(20, 0)
    // is named "1-16".
    first = std::clamp(first, 1, kPositionsPerGroup);
    last = std::clamp(last, 1, kPositionsPerGroup);
    if (first > last) std::swap(first, last);
    std::string range = std::to_string(first) + "-" + std::to_string(last);
    return {"Apply Batch Channels " + range, "批量应用信道 " + range};
}

StepName ImportChannels() { return Of({"Import Channels", "导入信道"}); }
StepName EditFunctionSetup() { return Of({"Edit Function Setup", "编辑功能设定"}); }
StepName EditKeySetting() { return Of({"Edit Key Setting", "编辑键设定"}); }
StepName EditScanInformation() { return Of({"Edit Scan Information", "编辑扫描信息"}); }
StepName EditDtmf() { return Of({"Edit DTMF", "编辑DTMF"}); }
StepName EditEmbeddedMessage() { return Of({"Edit Embedded Message", "编辑嵌入信息"}); }
StepName EditTestData() { return Of({"Edit Test Data", "编辑测试数据"}); }
// This is a generic name with no subject, for edits that none of the specific names cover.
StepName Edit() { return Of({"Edit", "编辑"}); }

}  // namespace tvr7::core::steps
