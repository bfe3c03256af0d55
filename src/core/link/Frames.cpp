/*
 * Builds and checks the byte frames of the radio link: one-byte requests, read commands, data
 * frames, section marks, and the identification answer in both directions. Addresses travel as a
 * high byte then a low byte, and lengths as a single byte. ParseIdent and IdentAnswer use the same
 * field layout, so an answer built by one is read by the other.
 */
#include "core/link/Frames.h"

#include <algorithm>

namespace tvr7::core::frame {

namespace {

// Splits an address into two bytes: 0x0310 gives High 0x03 and Low 0x10.
std::uint8_t High(int address) { return static_cast<std::uint8_t>((address >> 8) & 0xFF); }
std::uint8_t Low(int address) { return static_cast<std::uint8_t>(address & 0xFF); }

std::string Ascii(const Bytes& bytes, std::size_t from, std::size_t count) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                       bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
}

// Writes exactly count bytes, padding with spaces and cutting longer text: "AB" with count 5
// becomes "AB   ".
void PutAscii(Bytes& bytes, std::size_t at, const std::string& text, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        bytes[at + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : std::uint8_t{' '};
    }
}

}  // namespace

Bytes ProgramCommand() {
    std::string text = kProgram;
    return Bytes(text.begin(), text.end());
}

Bytes IdentRequest() { return {kIdentRequest}; }
Bytes Ack() { return {kAck}; }

// The length is cast to one byte, so only values from 0 to 255 go out unchanged.
Bytes ReadCommand(int address, int length) {
    return {kRead, High(address), Low(address), static_cast<std::uint8_t>(length)};
}

// Lays out the marker, the address high and low bytes and the data count, then the data. For 16
// data bytes the frame is 4 + 16 = 20 bytes.
Bytes DataFrame(int address, std::span<const std::uint8_t> data) {
    Bytes bytes;
    bytes.reserve(4 + data.size());
    for (std::uint8_t b :
         {kData, High(address), Low(address), static_cast<std::uint8_t>(data.size())}) {
        bytes.push_back(b);
    }
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

Bytes EndCommand() { return {kEnd}; }

Bytes SectionMark(int section) { return {kSection, static_cast<std::uint8_t>(section), kAck}; }

bool IsAck(const Bytes& answer) { return answer.size() == 1 && answer[0] == kAck; }

bool IsIdentAnswer(const Bytes& answer) {
    return answer.size() == static_cast<std::size_t>(kIdentLength) && answer[0] == kIdentAnswer;
}

// Accepts only a frame of at least 20 bytes with the data marker and the expected address, whose
// total size equals its count byte plus the header length.
bool IsDataFrameFor(const Bytes& answer, int address) {
    return answer.size() >= 20 && answer[0] == kData && AddressOf(answer) == address &&
           answer.size() == static_cast<std::size_t>(answer[3]) + kDataHeaderLength;
}

// The inverse of High and Low: bytes 0x03 and 0x10 give 3 * 256 + 16 = 784.
int AddressOf(const Bytes& dataFrame) { return dataFrame[1] * 256 + dataFrame[2]; }

// The model comes from bytes 1 to 5, the band from byte 6, the firmware from bytes 8 to 11, and
// the killed and stunned bits from byte 12. Byte 7 is not read.
RadioIdent ParseIdent(const Bytes& answer) {
    RadioIdent ident;
    ident.modelCode = Ascii(answer, 1, 5);
    ident.bandCode = answer[6];
    ident.firmwareVersion = Ascii(answer, 8, 4);
    ident.killed = (answer[12] & kKilledBit) != 0;
    ident.stunned = (answer[12] & kStunnedBit) != 0;
    return ident;
}

Bytes IdentAnswer(const RadioIdent& ident, std::uint8_t carriedByte) {
    // Zero-filled, so flag bits not set below stay 0. Byte 7 carries carriedByte unchanged.
    Bytes bytes(kIdentLength, 0);
    bytes[0] = kIdentAnswer;
    PutAscii(bytes, 1, ident.modelCode, 5);
    bytes[6] = ident.bandCode;
    bytes[7] = carriedByte;
    PutAscii(bytes, 8, ident.firmwareVersion, 4);
    bytes[12] = static_cast<std::uint8_t>((ident.killed ? kKilledBit : 0) |
                                          (ident.stunned ? kStunnedBit : 0));
    return bytes;
}

}  // namespace tvr7::core::frame
