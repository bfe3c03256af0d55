#include "core/model/EditHistory.h"

#include <set>

namespace tvr7::core {

namespace {

struct Phrase {
    const char* routine;  // a part of the event's routine name
    Caption verb;
};

// Events with a name of their own; every other change is an edit.
constexpr Phrase kVerbs[] = {
    {"MnuCHPaste", {"Paste", "粘贴"}},   {"MnuCHCut", {"Cut", "剪切"}},
    {"MnuCHDelete", {"Delete", "删除"}}, {"FrmCHBatch", {"Batch Apply", "批量应用"}},
    {"FrmModelInfo", {"Model", "机型"}}, {"mnuFileImportCsv", {"Import", "导入"}},
};
constexpr Caption kEdit{"Edit", "编辑"};

const Caption& VerbOf(std::string_view routine) {
    for (const Phrase& phrase : kVerbs) {
        if (routine.find(phrase.routine) != std::string_view::npos) return phrase.verb;
    }
    return kEdit;
}

std::set<int> ChannelsOf(const RadioData& record) {
    std::set<int> numbers;
    for (int slot = 0; slot < record.channelCount && slot < kMaxChannels; ++slot) {
        numbers.insert(record.channels[static_cast<std::size_t>(slot)].channelNumber);
    }
    return numbers;
}

const ChannelRecord* ChannelNumbered(const RadioData& record, int number) {
    for (int slot = 0; slot < record.channelCount && slot < kMaxChannels; ++slot) {
        const ChannelRecord& channel = record.channels[static_cast<std::size_t>(slot)];
        if (channel.channelNumber == number) return &channel;
    }
    return nullptr;
}

// The channel numbers whose channel differs, was added or went away.
std::set<int> ChangedChannels(const RadioData& a, const RadioData& b) {
    std::set<int> numbers = ChannelsOf(a);
    std::set<int> other = ChannelsOf(b);
    numbers.insert(other.begin(), other.end());
    std::set<int> changed;
    for (int number : numbers) {
        const ChannelRecord* x = ChannelNumbered(a, number);
        const ChannelRecord* y = ChannelNumbered(b, number);
        if (!x || !y || !(*x == *y)) changed.insert(number);
    }
    return changed;
}

// What a step changed, in a word or two of the interface language.
std::string WhatChanged(const DocumentState& a, const DocumentState& b, UiLanguage language) {
    std::set<int> channels = ChangedChannels(a.record, b.record);
    if (channels.size() == 1) {
        return Caption{"Channel ", "信道 "}.in(language) + std::to_string(*channels.begin());
    }
    if (!channels.empty()) return Caption{"Channels", "信道"}.in(language);
    if (!(a.record.options == b.record.options) || !(a.flags == b.flags)) {
        return Caption{"Function Setup", "功能设定"}.in(language);
    }
    if (!(a.record.keys == b.record.keys)) return Caption{"Key Setting", "键设定"}.in(language);
    if (!(a.record.scan == b.record.scan)) return Caption{"Scan", "扫描"}.in(language);
    if (!(a.record.embeddedMessage == b.record.embeddedMessage)) {
        return Caption{"Embedded Message", "开机信息"}.in(language);
    }
    if (a.testData != b.testData) return Caption{"Test Data", "测试数据"}.in(language);
    if (!(a.record.dtmf == b.record.dtmf) || a.record.dtmfMemory != b.record.dtmfMemory ||
        a.record.dtmfMemoryCount != b.record.dtmfMemoryCount) {
        return "DTMF";
    }
    return {};
}

}  // namespace

EditHistory::EditHistory(Document& document, std::size_t limit)
    : document_(document), limit_(limit) {}

DocumentState EditHistory::Current() const {
    return {document_.WorkingRecord, document_.workingFlags, document_.workingTestData};
}

void EditHistory::Restore(const DocumentState& state) {
    document_.WorkingRecord = state.record;
    document_.workingFlags = state.flags;
    document_.workingTestData = state.testData;
}

void EditHistory::BeforeUserEvent(std::string_view routine) {
    if (depth_++ > 0) return;
    beforeEvent_ = Current();
    outerRoutine_ = routine;
}

void EditHistory::AfterUserEvent(std::string_view routine) {
    if (depth_ == 0 || --depth_ > 0) return;
    if (restoring_) {
        // The event was an undo or a redo: it moved along the history, it is no step of it.
        restoring_ = false;
        return;
    }
    RecordStep(routine);
}

void EditHistory::RecordStep(std::string_view routine) {
    DocumentState after = Current();
    if (after == beforeEvent_) return;
    undo_.push_back({beforeEvent_, after, VerbOf(routine).english});
    if (undo_.size() > limit_) undo_.pop_front();
    redo_.clear();
    if (changed_) changed_();
}

void EditHistory::ModalDialogOpening() {
    if (depth_ > 0 && !restoring_) RecordStep(outerRoutine_);
    waitingDepths_.push_back(depth_);
    depth_ = 0;
}

void EditHistory::ModalDialogClosed() {
    if (waitingDepths_.empty()) return;
    depth_ = waitingDepths_.back();
    waitingDepths_.pop_back();
    // What the dialog changed is in its own steps already.
    beforeEvent_ = Current();
}

std::string EditHistory::NameOf(const Step& step) const {
    UiLanguage language = document_.language();
    const Caption* verb = &kEdit;
    for (const Phrase& phrase : kVerbs) {
        if (step.verb == phrase.verb.english) verb = &phrase.verb;
    }
    std::string what = WhatChanged(step.before, step.after, language);
    std::string name = verb->in(language);
    return what.empty() ? name : name + " " + what;
}

std::string EditHistory::UndoName() const { return CanUndo() ? NameOf(undo_.back()) : ""; }
std::string EditHistory::RedoName() const { return CanRedo() ? NameOf(redo_.back()) : ""; }

void EditHistory::Undo() {
    if (!CanUndo()) return;
    Step step = undo_.back();
    undo_.pop_back();
    Restore(step.before);
    redo_.push_back(std::move(step));
    restoring_ = depth_ > 0;
    if (changed_) changed_();
}

void EditHistory::Redo() {
    if (!CanRedo()) return;
    Step step = redo_.back();
    redo_.pop_back();
    Restore(step.after);
    undo_.push_back(std::move(step));
    restoring_ = depth_ > 0;
    if (changed_) changed_();
}

void EditHistory::Clear() {
    undo_.clear();
    redo_.clear();
    // A document replaced inside an event is no change of that event.
    beforeEvent_ = Current();
    if (changed_) changed_();
}

}  // namespace tvr7::core
