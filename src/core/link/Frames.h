#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/link/LinkSession.h"
#include "core/platform/SerialLine.h"

namespace tvr7::core {

// The frames of the radio protocol and the shape of the radio's answers. No frame carries a
// checksum: an answer is accepted on its length, first byte, address and length byte.
namespace frame {

inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kIdentRequest = 0x02;
inline constexpr std::uint8_t kRead = 0x52;  // 'R'
inline constexpr std::uint8_t kData = 0x57;  // 'W'
inline constexpr std::uint8_t kEnd = 0x45;   // 'E'
inline constexpr std::uint8_t kSection = 0x85;
inline constexpr std::uint8_t kIdentAnswer = 0x50;  // 'P'
inline constexpr const char* kProgram = "PROGRAM";

inline constexpr int kAckLength = 1;
inline constexpr int kIdentLength = 14;
inline constexpr int kDataHeaderLength = 4;
inline constexpr std::uint8_t kKilledBit = 0x80;
inline constexpr std::uint8_t kStunnedBit = 0x40;

Bytes ProgramCommand();
Bytes IdentRequest();
Bytes Ack();
Bytes ReadCommand(int address, int length);
Bytes DataFrame(int address, std::span<const std::uint8_t> data);
Bytes EndCommand();
Bytes SectionMark(int section);

// The answer length a frame asks for.
inline int DataAnswerLength(int length) { return length + kDataHeaderLength; }

bool IsAck(const Bytes& answer);
bool IsIdentAnswer(const Bytes& answer);
// A data frame for the address: at least 20 bytes, 'W', the address, and length byte + 4 bytes.
bool IsDataFrameFor(const Bytes& answer, int address);
int AddressOf(const Bytes& dataFrame);

// The fields of an identification answer; the model code and version as sent.
RadioIdent ParseIdent(const Bytes& answer);
Bytes IdentAnswer(const RadioIdent& ident, std::uint8_t carriedByte);

}  // namespace frame

}  // namespace tvr7::core
