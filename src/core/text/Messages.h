#pragma once

#include <string>

#include "core/text/UiLanguage.h"

namespace tvr7::core {

// The program's messages by name: every message the core shows carries one, so that answers
// from the command line or a script never depend on its text. Texts are taken in the language
// current when shown.
enum class Msg {
    Unnamed,  // a text with no entry here (an error tag, a text from a language file)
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
    NotNumeric,  // a stored frequency that is no number
    // The radio link's own.
    ConnectionLost,
    RadioKilled,
    RadioStunned,
    PasswordFailure,
    VersionQuestion,  // built from the program's language file, naming both versions
};

std::string MessageText(Msg message, UiLanguage language);

}  // namespace tvr7::core
