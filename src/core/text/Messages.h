#pragma once

#include <string>

#include "core/text/UiLanguage.h"

namespace tvr7::core {

// The shared message table. Texts are taken in the language current when shown.
enum class Msg {
    NoChannelToWrite,
    NewDocument,
    FileType,
    FileError,
    FileVersionError,
    PortError,
    ReadQuestion,
    WriteQuestion,
    SaveQuestion,
    OverwriteQuestion,
    RetryQuestion,
    ReadDone,
    WriteDone,
    ModelWrong,
    BandDiffers,
    FrequenciesCleared,
    WarningTitle,
    InvalidDataTitle,
    OutOfRange,
};

std::string MessageText(Msg message, UiLanguage language);

}  // namespace tvr7::core
