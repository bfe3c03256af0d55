#pragma once

#include "core/link/RadioImage.h"
#include "core/model/Document.h"
#include "core/model/InfoFlags.h"

namespace tvr7::core {

// Writes the open document (working record and flags) into the image, before a write.
// Brings the record's model code and band up to date from the document state first.
void EncodeDocument(Document& document, RadioImage& image);

// Replaces the document's image-borne fields with the image's contents, after a read.
// Flags of Setting.ini that are still 0 take their bit of byte 432.
void DecodeDocument(Document& document, const RadioImage& image, InfoFlags& infoFlags);

// Fills the local message record from the radio's record area, after a record read.
void DecodeRecord(const RadioImage& image, LocalMessageRecord& record);

// The test-data block at 496..511.
TestDataTable DecodeBlock(const RadioImage& image);
void EncodeBlock(const TestDataTable& table, RadioImage& image);

}  // namespace tvr7::core
