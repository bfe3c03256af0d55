#include "core/link/ImageCodec.h"

// Placeholder bodies until the codec lands; they leave the image and the document untouched.
namespace tvr7::core {

void EncodeDocument(Document&, RadioImage&) {}
void DecodeDocument(Document&, const RadioImage&, InfoFlags&) {}
void DecodeRecord(const RadioImage&, LocalMessageRecord&) {}
TestDataTable DecodeBlock(const RadioImage&) { return {}; }
void EncodeBlock(const TestDataTable&, RadioImage&) {}

}  // namespace tvr7::core
