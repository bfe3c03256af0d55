#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/link/RadioImage.h"
#include "core/model/Document.h"
#include "core/model/InfoFlags.h"

namespace tvr7::core {

// Writes the open document (working record and flags) into the image, before a write.
// Brings the record's model code and band up to date from the document state first.
// Bytes it does not write keep their value; a value the image cannot hold is limited to its
// own byte or bits.
void EncodeDocument(Document& document, RadioImage& image);

// Replaces the document's image-borne fields with the image's contents, after a read.
// The band follows the radio's identification answer (its band code); codes other than 0 and 1
// give the UHF band. Flags of Setting.ini that are still 0 take their bit of byte 432.
void DecodeDocument(Document& document, const RadioImage& image, InfoFlags& infoFlags,
                    int identBandCode);
// As above, for a caller without the identification answer at hand: the band code is the one
// the radio keeps in its identification area (byte 422).
void DecodeDocument(Document& document, const RadioImage& image, InfoFlags& infoFlags);

// Fills the local message record from the radio's record area, after a record read, and lets
// the Setting.ini flags that are still 0 take their bit of byte 432.
void DecodeRecord(const RadioImage& image, LocalMessageRecord& record, InfoFlags& infoFlags);
// The same without the Setting.ini flags.
void DecodeRecord(const RadioImage& image, LocalMessageRecord& record);

// Each Setting.ini flag that is still 0 takes its bit of byte 432; a flag once 1 stays 1.
void TakeInfoFlags(const RadioImage& image, InfoFlags& infoFlags);

// The test-data block, as the radio's answer for address 496 carries it and as it is sent.
inline constexpr std::size_t kTestDataBlockSize = 16;
using TestDataBlock = std::array<std::uint8_t, kTestDataBlockSize>;
TestDataTable DecodeBlock(std::span<const std::uint8_t, kTestDataBlockSize> data);
// One-byte entries are limited to 0..255 and two-byte entries to 0..32767.
TestDataBlock EncodeBlock(const TestDataTable& table);

// The same block at image addresses 496..511.
TestDataTable DecodeBlock(const RadioImage& image);
void EncodeBlock(const TestDataTable& table, RadioImage& image);

}  // namespace tvr7::core
