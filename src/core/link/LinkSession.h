#pragma once

#include <cstdint>
#include <string>

namespace tvr7::core {

// Which radio operation the link engine is running.
enum class OperationType : std::int16_t {
    None = 0,
    ReadRadio = 1,
    WriteRadio = 2,
    ReadRadioRecord = 3
};

// Steps of ReadRadio and ReadRadioRecord, each named after the answer it waits for.
enum class ReadStep : std::int16_t {
    Idle = 0,
    AwaitingProgramAck,
    AwaitingIdentification,
    AwaitingIdentificationAck,
    AwaitingRecordBlock,
    AwaitingRecordAck,
    AwaitingPasswordBlock,
    AwaitingCheckAck,
    AwaitingData,
    AwaitingDataAck,
    Finishing,
};

// Steps of WriteRadio, each named after the answer it waits for.
enum class WriteStep : std::int16_t {
    Idle = 0,
    AwaitingProgramAck,
    AwaitingIdentification,
    AwaitingIdentificationAck,
    AwaitingRecordBlock,
    AwaitingRecordAck,
    AwaitingPasswordBlock,
    AwaitingPasswordAck,
    AwaitingPresetBlock,
    AwaitingCheckAck,
    AwaitingWriteAck,
    Finishing,
};

// The state of the running operation.
struct LinkSession {
    OperationType operation = OperationType::None;
    ReadStep readStep = ReadStep::Idle;
    WriteStep writeStep = WriteStep::Idle;
    std::int16_t blockSize = 16;
    // One block below the first address: moving on adds blockSize before use.
    std::int16_t address = 0;
    std::int16_t endAddress = 0;
    // The address of the read command last sent; -1 while no data answer is awaited.
    std::int16_t requestedAddress = -1;
    bool receiveEnabled = false;
    std::int16_t programAttempts = 0;
    std::int16_t lastPercent = 0;
};

// What the radio said about itself in its identification answer.
struct RadioIdent {
    std::string modelCode;
    std::uint8_t bandCode = 0;
    std::string firmwareVersion;
    bool killed = false;
    bool stunned = false;
};

}  // namespace tvr7::core
