#pragma once

#include <cstddef>

// Addresses of the radio's memory image. Channel positions and memory numbers count from 1.
namespace tvr7::core::image {

inline constexpr std::size_t kChannelBlockSize = 16;
inline constexpr int kPositions = 16;
constexpr std::size_t ChannelBlock(int position) {
    return kChannelBlockSize * static_cast<std::size_t>(position);
}

// Offsets inside a channel block.
inline constexpr std::size_t kRxFrequency = 0;
inline constexpr std::size_t kTxFrequency = 4;
inline constexpr std::size_t kDecodeTone = 8;
inline constexpr std::size_t kEncodeTone = 10;
inline constexpr std::size_t kChannelFlags = 12;
inline constexpr std::size_t kSignalling = 13;
inline constexpr std::size_t kCallCodes = 14;

// Two bit areas of one bit per position, each followed by zero bytes up to the next.
inline constexpr std::size_t kBitAreas = 272;
inline constexpr std::size_t kBitAreasEnd = 304;
inline constexpr std::size_t kChannelPresentBits = 272;
inline constexpr std::size_t kScanAddBits = 288;

inline constexpr std::size_t kPriorityMode = 320;
// Byte 11 of the block at 320: whether the radio allows a reset; the write takes it from the
// radio before it sends the image.
inline constexpr std::size_t kResetAllowed = 331;
inline constexpr std::size_t kScanTimes = 322;
inline constexpr std::size_t kKeys = 336;
inline constexpr std::size_t kPriorityChannels = 344;
inline constexpr std::size_t kPriorityGroups = 8;

inline constexpr std::size_t kEmbeddedLine1 = 352;
inline constexpr std::size_t kEmbeddedLine2 = 384;
inline constexpr std::size_t kEmbeddedLineSize = 32;

// Identification answer bytes 0..11 land here (the band byte excepted).
inline constexpr std::size_t kIdentification = 416;
inline constexpr std::size_t kIdentificationSize = 12;
inline constexpr std::size_t kModelCode = 417;
inline constexpr std::size_t kModelCodeSize = 5;
inline constexpr std::size_t kBand = 422;

// The radio's record area.
inline constexpr std::size_t kInfoFlags = 432;
inline constexpr std::size_t kRecordModelCode = 433;
inline constexpr std::size_t kRecordModelCodeSize = 5;
inline constexpr std::size_t kRecordBand = 438;
inline constexpr std::size_t kAreaCode = 440;
inline constexpr std::size_t kAreaCodeSize = 4;
inline constexpr std::size_t kSerialNumber = 448;
inline constexpr std::size_t kProductionDate = 464;
inline constexpr std::size_t kBatchNumber = 480;
inline constexpr std::size_t kUserCode = 488;
// The last four bytes of the block at 480: the radio's programming password.
inline constexpr std::size_t kPassword = 492;
inline constexpr std::size_t kPasswordSize = 4;

// 16 bytes, see DecodeBlock.
inline constexpr std::size_t kTestDataBlock = 496;

inline constexpr std::size_t kDtmfMemory = 512;
inline constexpr std::size_t kDtmfMemorySize = 16;
inline constexpr int kDtmfMemories = 16;
constexpr std::size_t DtmfMemoryBlock(int number) {
    return kDtmfMemory + kDtmfMemorySize * static_cast<std::size_t>(number - 1);
}

inline constexpr std::size_t kDtmfCodeSize = 16;
inline constexpr std::size_t kRemoteStunCode = 768;
inline constexpr std::size_t kRemoteKillCode = 784;
inline constexpr std::size_t kDtmfBotCode = 864;
inline constexpr std::size_t kDtmfEotCode = 880;
inline constexpr std::size_t kSelfId = 912;
inline constexpr std::size_t kSelfIdSize = 10;

// What the link moves: blocks of 16 bytes, from 0 up to kTransferEnd.
inline constexpr int kLinkBlockSize = 16;
inline constexpr int kTransferEnd = 928;
// Bytes below kUpperImage are cleared before every read or write; the upper image keeps its
// contents.
inline constexpr int kUpperImage = 512;
// The block the password step reads, the block whose answer carries kResetAllowed.
inline constexpr int kRecordBlock = 480;
inline constexpr int kPresetBlock = 320;
// The record read covers the identification and record areas.
inline constexpr int kRecordReadStart = 416;
inline constexpr int kRecordReadEnd = 496;
// A write of the full plan sends two sections: up to the record area, then the upper image.
// The record area between them is the radio's own.
inline constexpr int kFirstSectionEnd = 432;
inline constexpr int kRecordAreaEnd = 448;
inline constexpr int kSecondSectionStart = 512;
// A V200 radio has no upper image, and takes no write of its record area.
inline constexpr int kV200ReadEnd = 512;
inline constexpr int kV200WriteEnd = 432;

}  // namespace tvr7::core::image
