#pragma once

namespace tvr7::core {

class LinkEngine;

// The read command: reports ReadStarting, asks (as the engine's policy says), and reads the
// whole radio into the image; on success the image (and the test-data block) replaces the open
// document.
void StartReadRadio(LinkEngine& engine);
// The record read: reads the radio's local message record and reports RecordRead; no question.
void StartReadRadioRecord(LinkEngine& engine);

// Step tables, run by LinkEngine::Advance.
void AdvanceReadRadio(LinkEngine& engine);
void AdvanceReadRadioRecord(LinkEngine& engine);

// Completions, run by a successful FinishSession.
void CompleteReadRadio(LinkEngine& engine);
void CompleteReadRadioRecord(LinkEngine& engine);

}  // namespace tvr7::core
