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

extern char** environ;

namespace {

using tvr7::test::ReadBytes;
using tvr7::test::ReadText;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// tvr7-radiosim in its own process, serving on a pseudo-terminal until stopped.
class RadioSim {
public:
    RadioSim(const std::vector<std::string>& options, const std::string& errPath) {
        int out[2];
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
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        FILE* stream = fdopen(out[0], "r");
        char line[256] = {};
        if (stream != nullptr && std::fgets(line, sizeof line, stream) != nullptr) {
            device_ = line;
            while (!device_.empty() && device_.back() == '\n') device_.pop_back();
        }
        if (stream != nullptr) std::fclose(stream);
    }
    ~RadioSim() { Stop(); }

    const std::string& device() const { return device_; }

    // Ends the simulator, which saves its memory image.
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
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
    if (address >= 432 && address < 512) return false;
    if (address == 331 || (address >= 416 && address <= 427 && address != 422)) return false;
    return address < 928;
}

TEST_F(RadioLinkEndToEndTest, WriteThenReadThroughARealSerialPort) {
    ASSERT_EQ(Cli("new --band 2 -o " + File("a.dat")).status, 0);
    RadioSim radio({"--image", dir.file("radio.bin")}, dir.file("radiosim.err"));
    ASSERT_FALSE(radio.device().empty());

    CliRun write = Cli("write --port " + Quoted(radio.device()) + " " + File("a.dat"));
    ASSERT_EQ(write.status, 0) << write.err;
    EXPECT_TRUE(Contains(write.err, "Write Data Completed.")) << write.err;
    EXPECT_TRUE(Contains(write.err, "98%")) << write.err;

    CliRun read = Cli("read --port " + Quoted(radio.device()) + " -o " + File("b.dat") +
                      " --image " + File("b.bin"));
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_TRUE(Contains(read.err, "Read Data Completed.")) << read.err;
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
    RadioSim radio({"--silent", "3"}, dir.file("radiosim.err"));
    CliRun read = Cli("read --retries 1 --port " + Quoted(radio.device()) + " -o " + File("b.dat"));
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_TRUE(Contains(read.err, "Check Connection. Retry or Cancel?\n  -> OK")) << read.err;
}

TEST_F(RadioLinkEndToEndTest, PasswordIsGivenOnTheCommandLine) {
    RadioSim radio({"--password", "12"}, dir.file("radiosim.err"));
    CliRun without = Cli("read --port " + Quoted(radio.device()) + " -o " + File("x.dat"));
    EXPECT_EQ(without.status, 1);
    EXPECT_TRUE(Contains(without.err, "PassWord Failure!")) << without.err;
    EXPECT_TRUE(ReadBytes(dir.file("x.dat")).empty());

    CliRun with =
        Cli("read --password 12 --port " + Quoted(radio.device()) + " -o " + File("b.dat"));
    EXPECT_EQ(with.status, 0) << with.err;
}

TEST_F(RadioLinkEndToEndTest, RecordReadPrintsTheRadiosRecord) {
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

}  // namespace
