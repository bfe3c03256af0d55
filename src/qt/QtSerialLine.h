#pragma once

#include <QSerialPort>
#include <string>

#include "core/platform/SerialLine.h"
#include "qt/LinuxPortSource.h"

namespace tvr7::qt {

// The radio's serial line on a QSerialPort at 9600,N,8,1 without handshaking.
//
// Keeps the receive contract the link engine relies on: the handler runs once at least
// `receiveThreshold` bytes are buffered (a threshold of 0 or less turns the event off), it is
// checked again when data arrives and, one event-loop turn later, when the threshold changes,
// so bytes cleared in between never raise it. The handler is never re-entered: data arriving
// while it runs (say, under a modal dialog) is looked at after it returns. The terminal itself
// holds back the bytes of an answer until the threshold is reached, so a quiet or slow line
// costs no wake-ups.
class QtSerialLine : public core::SerialLine {
public:
    // Port numbers are resolved through `ports`, which must outlive the line.
    explicit QtSerialLine(const LinuxPortSource& ports);
    ~QtSerialLine() override;

    bool open(int portNumber) override;
    // Opens a device by its path, whatever number it might have.
    bool openDevice(const std::string& devicePath);
    void close() override;
    bool isOpen() const override;
    int lastEventCode() const override { return lastEventCode_; }
    core::OpenFailure lastOpenFailure() const override { return lastOpenFailure_; }

    void setReceiveThreshold(int bytes) override;
    int receiveThreshold() const override { return threshold_; }
    void clearOutput() override;
    void clearInput() override;
    void write(const core::Bytes& frame) override;
    core::Bytes readAll() override;
    // Bytes the port has taken from the device and not handed over yet.
    qint64 bytesBuffered() const { return port_.isOpen() ? port_.bytesAvailable() : 0; }

private:
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    void scheduleCheck();
    void raiseIfThresholdReached();
    void WakeAtThreshold();

    const LinuxPortSource& ports_;
    QSerialPort port_;
    int threshold_ = 1;
    unsigned char wakeBytes_ = 0;  // the terminal's minimum read count, 0 while unknown
    int lastEventCode_ = 0;
    core::OpenFailure lastOpenFailure_;
    bool checkScheduled_ = false;
    bool inHandler_ = false;
    bool recheckAfterHandler_ = false;
    bool readInHandler_ = false;
};

}  // namespace tvr7::qt
