#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DocumentFixture.h"
#include "ManualTimer.h"
#include "core/link/Frames.h"
#include "core/link/LinkEngine.h"
#include "core/link/ReadOperation.h"
#include "core/link/WriteOperation.h"
#include "core/model/RecordOperations.h"
#include "radiosim/InProcessLine.h"
#include "radiosim/SimulatedRadio.h"

namespace tvr7::test {

// What the link reported, by name, in order.
class RecordingEvents {
public:
    void Record(core::LinkEvent event) {
        names.push_back(core::LinkEventName(event));
        if (event == core::LinkEvent::DocumentReplaced && document) {
            replacedFileNames.push_back(document->fileName);
        }
    }
    core::LinkEventHandler Handler() {
        return [this](core::LinkEvent event) { Record(event); };
    }

    std::vector<std::string> names;
    // When set, the document's file name as each DocumentReplaced found it.
    const core::Document* document = nullptr;
    std::vector<std::string> replacedFileNames;
};

// A version table holding the pairs given; language texts named after their keys.
class FakeVersions : public core::LinkVersions {
public:
    bool IsCompatible(const std::string& firmware, const std::string& data) override {
        return pairs.count({firmware, data}) > 0;
    }
    void HandOverToProgram(const std::string& version) override { handOvers.push_back(version); }
    void ConvertV200Data(core::RadioData&) override { ++conversions; }
    std::string VersionQuestion(const std::string& radio, const std::string& program) override {
        return "radio " + radio + ", program " + program;
    }

    std::set<std::pair<std::string, std::string>> pairs{{"V300", "V300"}};
    std::vector<std::string> handOvers;
    int conversions = 0;
};

// A document with one channel, a simulated radio on an in-process line, and the link between
// them, with timers that expire only when the run lets time pass. The link is built as any
// caller builds it: a LinkContext over a line and the answer timer, and a WriteCommand over the
// engine and a second timer.
class LinkFixture : public DocumentFixture {
protected:
    LinkFixture()
        : line(radio),
          engine(core::LinkContext{line, waitTimer, prompts, document, image, versions, infoFlags,
                                   password, events.Handler()}),
          writeCommand(engine, waitSaveDataTimer) {
        core::AddChannel(document, 1, 1, "435.00000");
        core::CopyWorkingToSaved(document);
        for (std::size_t i = 0; i < radio.memory.size(); ++i) {
            radio.memory[i] = static_cast<std::uint8_t>(i * 7 + 3);
        }
        radio.SetPassword("");
        engine.setConfiguredPort(3);
        events.document = &document;
    }

    // Lets answers arrive and, when none is on its way, the answer timer expire, until the
    // operation ends. A link that waits with no timer running fails the test.
    void RunLink() {
        for (int round = 0; round < 100000 && engine.busy(); ++round) {
            if (line.Deliver()) continue;
            if (!waitTimer.isEnabled()) {
                ADD_FAILURE() << "the link waits with no answer timer running";
                return;
            }
            line.nowMs += core::kWaitTimerInterval;
            waitTimer.Expire();
        }
        EXPECT_FALSE(engine.busy()) << "the link never ended";
    }

    void Read() {
        core::StartReadRadio(engine);
        RunLink();
    }
    void Write() {
        writeCommand.Start();
        waitSaveDataTimer.Expire();
        RunLink();
    }
    void ReadRecord() {
        core::StartReadRadioRecord(engine);
        RunLink();
    }

    // The frames the PC sent, as bytes.
    std::vector<core::Bytes> SentFrames() const {
        std::vector<core::Bytes> frames;
        for (const auto& sent : line.sent) frames.push_back(sent.bytes);
        return frames;
    }
    // The addresses of the read commands sent, in order.
    std::vector<int> ReadAddresses() const { return AddressesOf(core::frame::kRead); }
    std::vector<int> DataAddresses() const { return AddressesOf(core::frame::kData); }
    int CountFrames(const core::Bytes& frame) const {
        int count = 0;
        for (const auto& sent : line.sent) count += sent.bytes == frame ? 1 : 0;
        return count;
    }

    radiosim::SimulatedRadio radio;
    radiosim::InProcessLine line;
    ManualTimer waitTimer;
    ManualTimer waitSaveDataTimer;
    RecordingEvents events;
    FakeVersions versions;
    core::InfoFlags infoFlags;
    core::ProgrammingPassword password;
    core::RadioImage image{};
    core::LinkEngine engine;
    core::WriteCommand writeCommand;

private:
    std::vector<int> AddressesOf(std::uint8_t kind) const {
        std::vector<int> addresses;
        for (const auto& sent : line.sent) {
            if (sent.bytes.size() >= 4 && sent.bytes[0] == kind) {
                addresses.push_back(sent.bytes[1] * 256 + sent.bytes[2]);
            }
        }
        return addresses;
    }
};

}  // namespace tvr7::test
