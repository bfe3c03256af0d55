#pragma once

// A radio operation over a line whose answers the fuzz input spoils: a simulated radio answers
// each frame, and the input decides per answer whether it arrives whole, is dropped, cut,
// replaced by input bytes or followed by them. Once the input runs out the radio falls silent,
// so only the answer timer moves the link on and every operation must come to an end.
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "FuzzSupport.h"
#include "core/link/LinkEngine.h"
#include "core/link/ReadOperation.h"
#include "core/link/WriteOperation.h"
#include "core/model/RecordOperations.h"
#include "radiosim/SimulatedRadio.h"

namespace tvr7::fuzz {

// Reads the fuzz input front to back; zeros once it has run out.
class InputStream {
public:
    InputStream(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return position_ >= size_; }
    std::uint8_t Next() { return empty() ? 0 : data_[position_++]; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

class SpoilingLine : public core::SerialLine {
public:
    SpoilingLine(radiosim::SimulatedRadio& radio, InputStream& input)
        : radio_(radio), input_(input) {}

    bool open(int) override {
        open_ = true;
        return true;
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    int lastEventCode() const override { return 0; }
    void setReceiveThreshold(int bytes) override { threshold_ = bytes; }
    int receiveThreshold() const override { return threshold_; }
    void clearOutput() override {}
    void clearInput() override { buffer_.clear(); }
    void write(const core::Bytes& frame) override {
        if (!open_) return;
        core::Bytes answer = radio_.Receive(frame);
        if (answer.empty()) return;
        Spoil(answer);
        wire_.insert(wire_.end(), answer.begin(), answer.end());
    }
    core::Bytes readAll() override {
        core::Bytes bytes;
        bytes.swap(buffer_);
        return bytes;
    }

    // Lets what is on the wire arrive; false when nothing was on it.
    bool Deliver() {
        if (wire_.empty()) return false;
        buffer_.insert(buffer_.end(), wire_.begin(), wire_.end());
        wire_.clear();
        if (open_ && static_cast<int>(buffer_.size()) >= threshold_) notifyReceive(kEventReceive);
        return true;
    }

private:
    void Spoil(core::Bytes& answer) {
        if (input_.empty()) {
            answer.clear();  // the radio has gone quiet
            return;
        }
        switch (input_.Next() % 8) {
            case 4:
                answer.clear();
                break;
            case 5:
                answer.resize(input_.Next() % (answer.size() + 1));
                break;
            case 6: {
                answer.clear();
                for (int n = input_.Next() % 40; n > 0; --n) answer.push_back(input_.Next());
                break;
            }
            case 7:
                for (int n = input_.Next() % 8; n > 0; --n) answer.push_back(input_.Next());
                break;
            default:
                break;  // arrives whole
        }
    }

    radiosim::SimulatedRadio& radio_;
    InputStream& input_;
    bool open_ = false;
    int threshold_ = 1;
    core::Bytes wire_;
    core::Bytes buffer_;
};

class ManualTimer : public core::Timer {
public:
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool isEnabled() const override { return enabled_; }
    void Expire() { notifyExpired(); }

private:
    bool enabled_ = false;
};

// Says OK to the questions and Retry a few times, then Cancel; declines the version question.
class PatientPrompts : public core::Prompts {
public:
    core::Answer ask(const core::Message& message) override {
        switch (message.buttons) {
            case core::Buttons::YesNo:
            case core::Buttons::YesNoCancel:
                return core::Answer::No;
            case core::Buttons::OkCancel:
            case core::Buttons::RetryCancel:
                return retries_++ < 3 ? core::Answer::Ok : core::Answer::Cancel;
            case core::Buttons::Ok:
                break;
        }
        return core::Answer::Ok;
    }
    std::optional<std::string> askPassword() override { return password; }

    std::optional<std::string> password;

private:
    int retries_ = 0;
};

class PairVersions : public core::LinkVersions {
public:
    bool IsCompatible(const std::string& firmware, const std::string& data) override {
        return firmware == data;
    }
    void HandOverToProgram(const std::string&) override {}
    void ConvertV200Data(core::RadioData&) override {}
    std::string VersionQuestion(const std::string& radio, const std::string& program) override {
        return radio + " " + program;
    }
};

// The radio and the link, set up from the first bytes of the input.
struct LinkHarness {
    LinkHarness(const std::uint8_t* data, std::size_t size)
        : input(data, size),
          line(radio, input),
          document(prompts, language, clock),
          engine(core::LinkContext{
              line, waitTimer, prompts, document, image, versions, infoFlags, password, {}}),
          write(engine, waitSaveDataTimer) {
        core::ResetToDefaults(document);
        core::AddChannel(document, 1, 1, "435.00000");
        core::CopyWorkingToSaved(document);
        document.testDataEnabled = true;
        document.workingTestData.fill(77);
        document.savedTestData = document.workingTestData;
        ConfigureRadio();
        engine.setConfiguredPort(3);
    }

    void ConfigureRadio() {
        std::uint8_t flags = input.Next();
        for (std::size_t i = 0; i < radio.memory.size(); ++i) {
            radio.memory[i] = static_cast<std::uint8_t>(i * 7 + flags);
        }
        radio.settings.bandCode = input.Next() % 4;
        if (flags & 1) radio.settings.firmwareVersion = "V200";
        radio.settings.killed = flags & 2;
        radio.settings.stunned = flags & 4;
        if (flags & 8) radio.settings.modelCode = "MX7KB";
        radio.SetPassword(flags & 16 ? "1234" : "");
        if (flags & 32) prompts.password = "1234";
        for (int patches = input.Next() % 8; patches > 0; --patches) {
            std::size_t address = (input.Next() << 8 | input.Next()) % radio.memory.size();
            radio.memory[address] = input.Next();
        }
    }

    // Lets answers arrive and the answer timer expire until the operation ends.
    void Run() {
        for (int round = 0; round < 100000 && engine.busy(); ++round) {
            if (line.Deliver()) continue;
            FUZZ_CHECK(waitTimer.isEnabled());  // waiting with no timer would hang the program
            waitTimer.Expire();
        }
        FUZZ_CHECK(!engine.busy());
        FUZZ_CHECK(!line.isOpen());
    }

    InputStream input;
    radiosim::SimulatedRadio radio;
    SpoilingLine line;
    PatientPrompts prompts;
    core::LanguageState language;
    FixedClock clock;
    core::Document document;
    ManualTimer waitTimer;
    ManualTimer waitSaveDataTimer;
    PairVersions versions;
    core::InfoFlags infoFlags;
    core::ProgrammingPassword password;
    core::RadioImage image{};
    core::LinkEngine engine;
    core::WriteCommand write;
};

}  // namespace tvr7::fuzz
