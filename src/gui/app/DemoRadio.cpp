/*
 * Runs the simulated radio of --demo. Start first builds a memory image in a temporary folder from
 * a freshly reset scratch document with eight demo channels and a factory-style record. It then
 * launches the simulator on that file and returns the terminal path the simulator prints as its
 * first line. Each failure leaves a short reason in error_ and returns nullopt. The simulator is
 * set up to get SIGTERM when the program dies, and the destructor terminates it, killing it if it
 * has not ended within five seconds.
 */
#include "gui/app/DemoRadio.h"

#include <sys/prctl.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <string_view>

#include "core/link/ImageCodec.h"
#include "core/link/ImageMap.h"
#include "core/link/LinkEngine.h"
#include "core/storage/DataFile.h"

namespace tvr7::gui {

namespace {

// The longest wait, in milliseconds, for the simulator to start, to print its first line and to
// end after terminate.
constexpr int kStartMilliseconds = 5000;
constexpr int kDemoChannels = 8;
// PMR446 channel 1 and its 12.5 kHz steps, in units of 10 Hz.
constexpr long kFirstFrequency = 44600625;
constexpr long kChannelStep = 1250;

// Left-pads with zeros to eight digits, so 1250 gives "00001250"; a text already eight or more
// digits long comes back unchanged.
std::string FrequencyText(long tensOfHertz) {
    std::string text = std::to_string(tensOfHertz);
    return std::string(8 - std::min<std::size_t>(8, text.size()), '0') + text;
}

// A few channels that no start-up file holds, so that a read visibly changes the document.
void FillDemoChannels(core::Document& document) {
    core::RadioData& record = document.WorkingRecord;
    record.channelCount = kDemoChannels;
    for (int i = 0; i < kDemoChannels; ++i) {
        core::ChannelRecord& channel = record.channels[static_cast<std::size_t>(i)];
        channel.channelNumber = static_cast<std::int16_t>(i + 1);
        channel.FreDataOK = 1;
        // Channel i gets the first frequency plus i steps: i = 7 gives 44600625 + 8750 = 44609375,
        // the same text for receive and transmit.
        std::string frequency = FrequencyText(kFirstFrequency + kChannelStep * i);
        channel.rxFrequency.assign(frequency);
        channel.txFrequency.assign(frequency);
        channel.channelSpacing = 0;
    }
}

// Copies without bounds checks, so the address plus the text length has to lie within the image.
void PutText(core::RadioImage& image, std::size_t address, std::string_view text) {
    std::copy(text.begin(), text.end(), image.begin() + static_cast<std::ptrdiff_t>(address));
}

// The radio's own record, as a factory leaves it, so that Local Message has something to show.
void FillDemoRecord(core::RadioImage& image) {
    namespace map = core::image;
    PutText(image, map::kRecordModelCode, "MX7KA");
    image[map::kRecordBand] = 2;
    PutText(image, map::kSerialNumber, "2026010100000042");
    PutText(image, map::kProductionDate, "2026-01-01");
    PutText(image, map::kBatchNumber, "01-1-E-1");
    PutText(image, map::kUserCode, "001A");
}

}  // namespace

DemoRadio::DemoRadio(std::string programFolder, std::string simulatorPath)
    : programFolder_(std::move(programFolder)), simulatorPath_(std::move(simulatorPath)) {}

DemoRadio::~DemoRadio() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(kStartMilliseconds)) process_.kill();
}

// NewDocument resets the scratch document first, so the image holds only start-up defaults and the
// demo channels. The record bytes are written after encoding, so they are what the file holds at
// those addresses.
bool DemoRadio::WriteMemory(core::Document& scratch, const std::string& path) {
    core::NewDocument(scratch, programFolder_);
    FillDemoChannels(scratch);
    core::RadioImage image{};
    core::ClearLowerImage(image);
    core::EncodeDocument(scratch, image);
    FillDemoRecord(image);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(image.data()),
               static_cast<std::streamsize>(image.size()));
    // False when the file could not be opened or written.
    return static_cast<bool>(file);
}

std::optional<std::string> DemoRadio::Start(core::Document& scratch) {
    if (!folder_.isValid()) {
        error_ = "no temporary folder";
        return std::nullopt;
    }
    std::string memory = folder_.filePath("radio.bin").toStdString();
    if (!WriteMemory(scratch, memory)) {
        error_ = "cannot write " + memory;
        return std::nullopt;
    }
    QString program = QString::fromStdString(simulatorPath_);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The simulator ends with the program, however the program ends.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.start(program, {"--image", QString::fromStdString(memory), "--pace"});
    if (!process_.waitForStarted(kStartMilliseconds)) {
        error_ = "cannot start " + program.toStdString();
        return std::nullopt;
    }
    // Waits in rounds of up to five seconds until a whole line has arrived; a round with no new
    // output ends the start with an error.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(kStartMilliseconds)) {
            error_ = program.toStdString() + " named no terminal";
            return std::nullopt;
        }
    }
    return process_.readLine().trimmed().toStdString();
}

}  // namespace tvr7::gui
