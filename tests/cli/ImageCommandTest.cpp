/*
 * Checks tvr7-cli image encode, which turns a document file into a 1024-byte radio image, and
 * image decode, which turns such an image back into a document for the band given with --band. Cli
 * discards stdout and keeps stderr in `err`. The first test pins byte positions of an encoded
 * image and checks that a decode with another band keeps the channel bytes. The second covers a
 * short image, usage errors and a missing input.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TempDir.h"

namespace {

using tvr7::test::ReadBytes;
using tvr7::test::ReadText;
using tvr7::test::WriteBytes;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

class ImageCommandTest : public ::testing::Test {
protected:
    // Runs tvr7-cli from the build tree; returns its exit status and keeps stderr in `err`.
    int Cli(const std::string& arguments) {
        // stdout is thrown away because these commands put their results in the -o files.
        std::string command = "LC_ALL=C " + Quoted(std::string(TVR7_PROGRAM_DIR) + "/tvr7-cli") +
                              " " + arguments + " >/dev/null 2>" + Quoted(dir.file("err"));
        int raw = std::system(command.c_str());
        err = ReadText(dir.file("err"));
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::string File(const std::string& name) { return Quoted(dir.file(name)); }

    tvr7::test::TempDir dir;
    std::string err;
};

TEST_F(ImageCommandTest, EncodeWritesTheImageOfAWriteAndDecodeReadsItBack) {
    ASSERT_EQ(Cli("new -o " + File("a.dat")), 0) << err;
    ASSERT_EQ(Cli("image encode " + File("a.dat") + " -o " + File("a.bin")), 0) << err;
    std::vector<std::uint8_t> image = ReadBytes(dir.file("a.bin"));
    // Bytes 416..511 are checked as one block: 0xFF, the five model characters, the band byte at
    // 422, and 89 bytes of 0xFF that run up to 511.
    ASSERT_EQ(image.size(), 1024u);
    EXPECT_EQ(image[416], 0xFF);  // identification bytes of the radio, not of the document
    EXPECT_EQ(std::string(image.begin() + 417, image.begin() + 422), "MX7KA");
    // A document from `new` encodes with band byte 2.
    EXPECT_EQ(image[422], 2);
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 423, image.begin() + 512),
              std::vector<std::uint8_t>(89, 0xFF));
    EXPECT_NE(image[272], 0);  // the start-up document has channels
    EXPECT_EQ(image[1023], 0);

    // A read of a radio of another band gives that band; the channels come with the image.
    ASSERT_EQ(Cli("image decode " + File("a.bin") + " --band 0 -o " + File("b.dat")), 0) << err;
    // 2019 bytes is the size of the document file that decode writes.
    EXPECT_EQ(ReadBytes(dir.file("b.dat")).size(), 2019u);
    ASSERT_EQ(Cli("image encode " + File("b.dat") + " -o " + File("b.bin")), 0) << err;
    std::vector<std::uint8_t> again = ReadBytes(dir.file("b.bin"));
    ASSERT_EQ(again.size(), 1024u);
    // Decoding with --band 0 puts band 0 into the document, and the new encode writes it to byte
    // 422.
    EXPECT_EQ(again[422], 0);
    // Bytes 16 through 303 must come through decode and re-encode unchanged even though the band
    // went from 2 to 0.
    for (std::size_t a = 16; a < 304; ++a) EXPECT_EQ(again[a], image[a]) << "address " << a;
}

TEST_F(ImageCommandTest, RefusesWhatIsNotAnImageOrNotACommand) {
    // One byte short of a full image.
    WriteBytes(dir.file("short.bin"), std::vector<std::uint8_t>(1023, 0xFF));
    EXPECT_EQ(Cli("image decode " + File("short.bin") + " --band 2 -o " + File("x.dat")), 1);
    EXPECT_NE(err.find("is not a 1024-byte radio image"), std::string::npos) << err;
    // After the refusal, x.dat must read back as no bytes at all.
    EXPECT_EQ(ReadBytes(dir.file("x.dat")).size(), 0u);

    WriteBytes(dir.file("ok.bin"), std::vector<std::uint8_t>(1024, 0xFF));
    // Each case is a usage error: decode with no --band, decode with --band 3, encode with no -o,
    // `image` alone, and an unknown subcommand. Each must exit 1 and print the usage text.
    for (const std::string& arguments : std::vector<std::string>{
             "image decode " + File("ok.bin") + " -o " + File("x.dat"),
             "image decode " + File("ok.bin") + " --band 3 -o " + File("x.dat"),
             "image encode " + File("a.dat"), "image", "image copy " + File("ok.bin")}) {
        EXPECT_EQ(Cli(arguments), 1) << arguments;
        EXPECT_NE(err.find("usage: tvr7-cli image encode"), std::string::npos) << arguments;
    }
    // A missing input document fails, and x.bin reads back as no bytes.
    EXPECT_EQ(Cli("image encode " + File("missing.dat") + " -o " + File("x.bin")), 1);
    EXPECT_EQ(ReadBytes(dir.file("x.bin")).size(), 0u);
}

}  // namespace
