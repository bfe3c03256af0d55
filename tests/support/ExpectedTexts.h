#pragma once

// Texts the program shows that tests in several folders expect, spelled once. They are the
// program's own texts, misspellings included, so a test that expects them catches any change.
namespace tvr7::test::text {

inline constexpr const char* kSaveQuestion = "File has been modify,save it now?";
inline constexpr const char* kReadQuestion = "Read data from radio.\r\nDo you wish continue?";
inline constexpr const char* kReadDone = "Read Data Completed.";
inline constexpr const char* kWriteQuestion = "Write data to radio.\r\nDo you wish continue?";
inline constexpr const char* kWriteDone = "Write Data Completed.";
inline constexpr const char* kRetryQuestion = "Check Connection. Retry or Cancel?";
inline constexpr const char* kOutOfRange = "Frequency is out of range.";
inline constexpr const char* kRadioKilled = "Radio is killed,can't be written!";
inline constexpr const char* kNewDocumentTitle = "TVR_7[TVR-7:400 - 480 MHz][File Name:new.dat]";

}  // namespace tvr7::test::text
