/*
 * Runs tvr7-cli against tvr7-radiosim over a pseudo-terminal and checks write, read, read-record,
 * diff, trace replay, write verification and clone from end to end. RadioSim spawns the simulator
 * with its options and takes the device path from the first line the simulator prints. Stop, or
 * the destructor, sends SIGTERM and waits for the process, so tests call Stop before reading the
 * image file the simulator saves. Cli returns the status, stdout and stderr of one run with
 * English messages. The helpers below decide which image bytes a write must set and count the
 * frame lines of a trace.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "TempDir.h"

// Passed to posix_spawn so that the simulator inherits the test's environment.
extern char** environ;

namespace {

using tvr7::test::ReadBytes;
using tvr7::test::ReadText;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// tvr7-radiosim in its own process, serving on a pseudo-terminal until stopped.
class RadioSim {
public:
    // The pointers in argv point into `args`, which stays alive until posix_spawn has copied them.
    // In the child, stdout goes to the pipe, the pipe's read end is closed, and stderr goes to
    // errPath, which is truncated first.
    RadioSim(const std::vector<std::string>& options, const std::string& errPath) {
        int out[2];
        // If the pipe fails, no process starts and device() stays empty.
        if (pipe(out) != 0) return;
        std::vector<std::string> args = {std::string(TVR7_PROGRAM_DIR) + "/tvr7-radiosim"};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // If the spawn fails, pid_ stays -1, so Stop does nothing.
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent closes its copy of the write end so that fgets sees end of file if the
        // simulator exits without printing, rather than waiting forever.
        close(out[1]);
        FILE* stream = fdopen(out[0], "r");
        char line[256] = {};
        // This blocks until the simulator prints its device path, and the trailing newlines are
        // removed.
        if (stream != nullptr && std::fgets(line, sizeof line, stream) != nullptr) {
            device_ = line;
            while (!device_.empty() && device_.back() == '\n') device_.pop_back();
        }
        // fclose also closes out[0], the read end of the pipe.
        if (stream != nullptr) std::fclose(stream);
    }
    ~RadioSim() { Stop(); }

    const std::string& device() const { return device_; }

    // Ends the simulator, which saves its memory image.
    void Stop() {
        // The guard makes Stop harmless to call twice, as happens when a test stops the simulator
        // and the destructor runs later.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        // Waiting for the process means the memory image is saved before the caller reads it.
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    std::string device_;
};

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

class RadioLinkEndToEndTest : public ::testing::Test {
protected:
    CliRun Cli(const std::string& arguments) {
        // LANG=C, with LC_ALL and LC_MESSAGES empty, gives the English texts such as "Write Data
        // Completed." that the tests search for.
        std::string command =
            "LC_ALL= LC_MESSAGES= LANG=C " + Quoted(std::string(TVR7_PROGRAM_DIR) + "/tvr7-cli") +
            " " + arguments + " >" + Quoted(dir.file("out")) + " 2>" + Quoted(dir.file("err"));
        int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(dir.file("out")),
                ReadText(dir.file("err"))};
    }
    std::string File(const std::string& name) { return Quoted(dir.file(name)); }

    tvr7::test::TempDir dir;
};

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The bytes a write sends: 0..431 and 512..927, without the radio's own bytes
// it carries over.
bool WrittenByTheDocument(std::size_t address) {
    // Examples: 422 (the band byte) is true, 417 and 331 are false, 600 is true, and 950 is false
    // because it is at or past 928.
    if (address >= 432 && address < 512) return false;
    if (address == 331 || (address >= 416 && address <= 427 && address != 422)) return false;
    return address < 928;
}

TEST_F(RadioLinkEndToEndTest, WriteThenReadThroughARealSerialPort) {
    ASSERT_EQ(Cli("new --band 2 -o " + File("a.dat")).status, 0);
    // The simulator keeps its memory in radio.bin, which is written when it stops.
    RadioSim radio({"--image", dir.file("radio.bin")}, dir.file("radiosim.err"));
    ASSERT_FALSE(radio.device().empty());

    CliRun write = Cli("write --port " + Quoted(radio.device()) + " " + File("a.dat"));
    ASSERT_EQ(write.status, 0) << write.err;
    EXPECT_TRUE(Contains(write.err, "Write Data Completed.")) << write.err;
    // The progress shown on stderr must reach 98%.
    EXPECT_TRUE(Contains(write.err, "98%")) << write.err;

    // --image also saves the raw image that the read received.
    CliRun read = Cli("read --port " + Quoted(radio.device()) + " -o " + File("b.dat") +
                      " --image " + File("b.bin"));
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_TRUE(Contains(read.err, "Read Data Completed.")) << read.err;
    // Stopping here saves radio.bin before the comparison below.
    radio.Stop();

    // The radio holds what the document encodes, and the read brought all of it
    // back.
    ASSERT_EQ(Cli("image encode " + File("a.dat") + " -o " + File("a.bin")).status, 0);
    ASSERT_EQ(Cli("image encode " + File("b.dat") + " -o " + File("b2.bin")).status, 0);
    const auto memory = ReadBytes(dir.file("radio.bin"));
    const auto sent = ReadBytes(dir.file("a.bin"));
    const auto received = ReadBytes(dir.file("b.bin"));
    const auto reread = ReadBytes(dir.file("b2.bin"));
    ASSERT_EQ(memory.size(), 1024u);
    ASSERT_EQ(sent.size(), 1024u);
    ASSERT_EQ(received.size(), 1024u);
    ASSERT_EQ(reread.size(), 1024u);
    // For each document byte, the radio must hold what encode produced, and the decode-then-encode
    // of the read must give the same bytes. The raw received image must match the radio's memory
    // everywhere below 928 except 496..511.
    for (std::size_t a = 0; a < 928; ++a) {
        if (WrittenByTheDocument(a)) {
            ASSERT_EQ(memory[a], sent[a]) << "address " << a;
            // "No priority channel" goes out as 254 and comes back as 256, so 255
            // next time.
            const bool priorityChannel = a >= 344 && a < 352;
            ASSERT_EQ(reread[a], priorityChannel && sent[a] == 254 ? 255 : sent[a]) << a;
        }
        if (a < 496 || a >= 512) {
            ASSERT_EQ(received[a], memory[a]) << "address " << a;
        }
    }
}

TEST_F(RadioLinkEndToEndTest, SilentRadioIsReadAfterOneRetry) {
    // The read is allowed one retry; stderr must show the retry prompt answered with OK.
    RadioSim radio({"--silent", "3"}, dir.file("radiosim.err"));
    CliRun read = Cli("read --retries 1 --port " + Quoted(radio.device()) + " -o " + File("b.dat"));
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_TRUE(Contains(read.err, "Check Connection. Retry or Cancel?\n  -> OK")) << read.err;
}

TEST_F(RadioLinkEndToEndTest, PasswordIsGivenOnTheCommandLine) {
    RadioSim radio({"--password", "12"}, dir.file("radiosim.err"));
    // Without the password, the read fails with the radio's message and writes nothing to x.dat.
    CliRun without = Cli("read --port " + Quoted(radio.device()) + " -o " + File("x.dat"));
    EXPECT_EQ(without.status, 1);
    EXPECT_TRUE(Contains(without.err, "PassWord Failure!")) << without.err;
    EXPECT_TRUE(ReadBytes(dir.file("x.dat")).empty());

    CliRun with =
        Cli("read --password 12 --port " + Quoted(radio.device()) + " -o " + File("b.dat"));
    EXPECT_EQ(with.status, 0) << with.err;
}

TEST_F(RadioLinkEndToEndTest, RecordReadPrintsTheRadiosRecord) {
    // Apart from the seven serial characters at 448 and byte 438 set to 1, the memory is all 0xFF;
    // the record must report band 1 and the serial followed by an escaped NUL.
    std::vector<std::uint8_t> memory(1024, 0xFF);
    const std::string serial = "SN-0042";
    std::copy(serial.begin(), serial.end(), memory.begin() + 448);
    memory[438] = 1;
    tvr7::test::WriteBytes(dir.file("radio.bin"), memory);
    RadioSim radio({"--image", dir.file("radio.bin")}, dir.file("radiosim.err"));
    CliRun record = Cli("read-record --port " + Quoted(radio.device()));
    ASSERT_EQ(record.status, 0) << record.err;
    EXPECT_TRUE(Contains(record.out, "\"band\": 1")) << record.out;
    EXPECT_TRUE(Contains(record.out, "\"serialNumber\": \"SN-0042\\u0000")) << record.out;
}

// Lines of `text` that start with `start`.
std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& start) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(from, end - from);
        if (line.rfind(start, 0) == 0) lines.push_back(line);
        from = end + 1;
    }
    return lines;
}

// A frame line is any line that does not start with '#' and whose character right after its first
// space is `direction`; for example "0.012 > 50" counts for '>'. An empty line has '\0' at [0] and
// no space, so it is not counted.
std::size_t CountFrameLines(const std::string& trace, char direction) {
    std::size_t count = 0;
    for (const std::string& line : LinesStartingWith(trace, "")) {
        const std::size_t space = line.find(' ');
        if (line[0] != '#' && space != std::string::npos && space + 1 < line.size() &&
            line[space + 1] == direction) {
            ++count;
        }
    }
    return count;
}

TEST_F(RadioLinkEndToEndTest, TraceOfAReadReplaysAsTheRadio) {
    ASSERT_EQ(Cli("new --band 2 -o " + File("a.dat")).status, 0);
    {
        RadioSim radio({}, dir.file("radiosim.err"));
        // Writing first gives the read below a known document to bring back.
        ASSERT_EQ(
            Cli("write --no-verify --port " + Quoted(radio.device()) + " " + File("a.dat")).status,
            0);
        CliRun read = Cli("read --port " + Quoted(radio.device()) + " -o " + File("b.dat") +
                          " --trace " + File("read.trace"));
        ASSERT_EQ(read.status, 0) << read.err;

        // A trace the disk stops taking is said to end early; the read itself goes on.
        if (access("/dev/full", W_OK) == 0) {
            CliRun full = Cli("read --port " + Quoted(radio.device()) + " -o " + File("d.dat") +
                              " --trace /dev/full");
            EXPECT_EQ(full.status, 0) << full.err;
            EXPECT_TRUE(Contains(full.err, "tvr7-cli: the trace /dev/full took no more bytes"))
                << full.err;
        }
    }
    const std::string trace = ReadText(dir.file("read.trace"));
    // A read is 124 frames sent and 124 answers received.
    EXPECT_EQ(CountFrameLines(trace, '>'), 124u) << trace;
    EXPECT_EQ(CountFrameLines(trace, '<'), 124u) << trace;
    // The first frame line, past its five-character time, must hold the fixed opening bytes that a
    // read sends.
    EXPECT_EQ(LinesStartingWith(trace, "0.0").front().substr(5), " > 50 52 4F 47 52 41 4D");

    // The replay simulator answers from the recorded trace, so a new read must decode to the same
    // document.
    RadioSim replay({"--replay", dir.file("read.trace")}, dir.file("replay.err"));
    CliRun again = Cli("read --port " + Quoted(replay.device()) + " -o " + File("c.dat"));
    ASSERT_EQ(again.status, 0) << again.err;
    CliRun diff = Cli("diff " + File("b.dat") + " " + File("c.dat"));
    EXPECT_EQ(diff.status, 0) << diff.out << diff.err;
    EXPECT_EQ(diff.out, "");
}

TEST_F(RadioLinkEndToEndTest, DiffNamesTheEditedFieldAndMatchesTheRadioAfterAWrite) {
    ASSERT_EQ(Cli("new --band 2 -o " + File("a.dat")).status, 0);
    ASSERT_EQ(Cli("image encode " + File("a.dat") + " -o " + File("a.bin")).status, 0);
    auto image = ReadBytes(dir.file("a.bin"));
    ASSERT_EQ(image.size(), 1024u);
    // Channel 3's receive frequency in hertz, most significant byte first: 446.01875 MHz.
    const std::uint32_t hertz = 446018750;
    // Big-endian: i = 0 shifts by 24 into byte 48, and i = 3 shifts by 0 into byte 51.
    for (int i = 0; i < 4; ++i) image[48 + i] = static_cast<std::uint8_t>(hertz >> (24 - 8 * i));
    tvr7::test::WriteBytes(dir.file("edited.bin"), image);
    ASSERT_EQ(Cli("image decode " + File("a.bin") + " --band 2 -o " + File("one.dat")).status, 0);
    ASSERT_EQ(Cli("image decode " + File("edited.bin") + " --band 2 -o " + File("two.dat")).status,
              0);

    // diff exits 0 for equal inputs, 1 with one line for each changed field, and 2 when an input
    // cannot be read.
    EXPECT_EQ(Cli("diff " + File("a.dat") + " " + File("a.dat")).status, 0);
    CliRun files = Cli("diff " + File("one.dat") + " " + File("two.dat"));
    EXPECT_EQ(files.status, 1) << files.err;
    EXPECT_TRUE(Contains(files.out, "channel 3 rxFrequency: ")) << files.out;
    EXPECT_TRUE(Contains(files.out, " -> 446.01875\n")) << files.out;
    EXPECT_EQ(LinesStartingWith(files.out, "").size(), 1u) << files.out;
    // .bin inputs need --band to be decoded, and --json reports the field and the new value as
    // "b".
    CliRun images = Cli("diff --band 2 --json " + File("a.bin") + " " + File("edited.bin"));
    EXPECT_EQ(images.status, 1) << images.err;
    EXPECT_TRUE(Contains(images.out, "\"field\": \"channel 3 rxFrequency\"")) << images.out;
    EXPECT_TRUE(Contains(images.out, "\"b\": \"446.01875\"")) << images.out;

    EXPECT_EQ(Cli("diff " + File("a.dat") + " " + File("missing.dat")).status, 2);
    EXPECT_EQ(Cli("diff " + File("a.bin") + " " + File("a.dat")).status, 2);  // no band

    RadioSim radio({}, dir.file("radiosim.err"));
    ASSERT_EQ(Cli("write --port " + Quoted(radio.device()) + " " + File("a.dat")).status, 0);
    // The radio: prefix makes diff read the second side from the device.
    CliRun withRadio = Cli("diff " + File("a.dat") + " radio:" + Quoted(radio.device()));
    EXPECT_EQ(withRadio.status, 0) << withRadio.out << withRadio.err;
    CliRun edited = Cli("diff " + File("two.dat") + " radio:" + Quoted(radio.device()));
    EXPECT_EQ(edited.status, 1) << edited.out << edited.err;
    EXPECT_TRUE(Contains(edited.out, "channel 3 rxFrequency: 446.01875 -> ")) << edited.out;
}

TEST_F(RadioLinkEndToEndTest, VerificationFindsTheBlockTheRadioSpoilt) {
    ASSERT_EQ(Cli("new --band 2 -o " + File("a.dat")).status, 0);
    // The write's verification must fail and name the field that changed; the same write with
    // --no-verify succeeds and prints nothing about verification.
    RadioSim radio({"--corrupt", "18"}, dir.file("radiosim.err"));
    CliRun write = Cli("write --port " + Quoted(radio.device()) + " " + File("a.dat"));
    EXPECT_EQ(write.status, 1);
    EXPECT_TRUE(Contains(write.err, "does not hold what was written")) << write.err;
    EXPECT_TRUE(Contains(write.err, "  channel 1 rxFrequency: ")) << write.err;

    CliRun unverified =
        Cli("write --no-verify --port " + Quoted(radio.device()) + " " + File("a.dat"));
    EXPECT_EQ(unverified.status, 0) << unverified.err;
    EXPECT_FALSE(Contains(unverified.err, "Verif")) << unverified.err;
}

TEST_F(RadioLinkEndToEndTest, CloneProgramsAFleetOfThree) {
    ASSERT_EQ(Cli("new --band 2 -o " + File("a.dat")).status, 0);
    // The fleet's radios answer one after another, and the test reads each one's image from
    // fleet.bin.1 to fleet.bin.3.
    RadioSim fleet({"--fleet", "3", "--image", dir.file("fleet.bin")}, dir.file("radiosim.err"));
    CliRun clone = Cli("clone " + File("a.dat") + " --port " + Quoted(fleet.device()) +
                       " --count 3 --log " + File("log.csv"));
    ASSERT_EQ(clone.status, 0) << clone.err;
    EXPECT_TRUE(Contains(clone.err, "Connect the next radio")) << clone.err;
    fleet.Stop();

    const std::string log = ReadText(dir.file("log.csv"));
    const auto lines = LinesStartingWith(log, "");
    // The log holds its header line and one line for each of the three radios.
    ASSERT_EQ(lines.size(), 4u) << log;
    EXPECT_EQ(lines[0], "time,serialNumber,model,band,firmware,result,differences");
    for (int i = 1; i <= 3; ++i) {
        const std::string serial = "SIM0000" + std::to_string(i);
        // Each radio's line holds its serial, the model, band 2, the firmware and OK, and its
        // image must diff equal to the document.
        EXPECT_TRUE(
            Contains(lines[static_cast<std::size_t>(i)], "," + serial + ",MX7KA,2,V300,OK,"))
            << log;
        const std::string image = File("fleet.bin." + std::to_string(i));
        CliRun holds = Cli("diff --band 2 " + File("a.dat") + " " + image);
        EXPECT_EQ(holds.status, 0) << serial << ": " << holds.out << holds.err;
    }
}

}  // namespace
