#include "qt/QtSerialLine.h"

#include <termios.h>

#include <QMetaObject>
#include <algorithm>

#include "qt/DeviceAccess.h"

namespace tvr7::qt {

QtSerialLine::QtSerialLine(const LinuxPortSource& ports) : ports_(ports) {
    QObject::connect(&port_, &QSerialPort::readyRead, &port_, [this] { onReadyRead(); });
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                     [this](QSerialPort::SerialPortError error) { onError(error); });
}

QtSerialLine::~QtSerialLine() { close(); }

bool QtSerialLine::open(int portNumber) {
    std::optional<std::string> path = ports_.devicePath(portNumber);
    if (!path) {
        close();
        lastOpenFailure_ = {core::OpenFailureReason::NoPort, {}, {}};
        return false;
    }
    return openDevice(*path);
}

bool QtSerialLine::openDevice(const std::string& devicePath) {
    close();
    lastOpenFailure_ = {};
    port_.setPortName(QString::fromStdString(devicePath));
    if (!port_.open(QIODevice::ReadWrite)) {
        lastOpenFailure_ = ClassifyOpenFailure(devicePath, port_.error());
        return false;
    }
    bool configured =
        port_.setBaudRate(QSerialPort::Baud9600) && port_.setDataBits(QSerialPort::Data8) &&
        port_.setParity(QSerialPort::NoParity) && port_.setStopBits(QSerialPort::OneStop) &&
        port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        lastOpenFailure_ = ClassifyOpenFailure(devicePath, port_.error());
        port_.close();
        return false;
    }
    wakeBytes_ = 0;
    WakeAtThreshold();
    return true;
}

void QtSerialLine::close() {
    if (port_.isOpen()) port_.close();
}

bool QtSerialLine::isOpen() const { return port_.isOpen(); }

void QtSerialLine::setReceiveThreshold(int bytes) {
    threshold_ = bytes;
    WakeAtThreshold();
    scheduleCheck();
}

void QtSerialLine::WakeAtThreshold() {
    // The terminal's minimum read count also decides when its descriptor polls readable (with
    // no read timer), so the process sleeps until the bytes still missing are in instead of
    // waking for each byte. Reads take whatever is there all the same: the port is non-blocking.
    if (!port_.isOpen()) return;
    const qint64 missing = std::clamp<qint64>(threshold_ - port_.bytesAvailable(), 1, 255);
    const auto bytes = static_cast<cc_t>(missing);
    const int fd = static_cast<int>(port_.handle());
    if (fd < 0 || bytes == wakeBytes_) return;
    termios settings{};
    if (tcgetattr(fd, &settings) != 0) return;
    settings.c_cc[VMIN] = bytes;
    settings.c_cc[VTIME] = 0;
    if (tcsetattr(fd, TCSANOW, &settings) == 0) wakeBytes_ = bytes;
}

void QtSerialLine::clearOutput() {
    if (port_.isOpen()) port_.clear(QSerialPort::Output);
}

void QtSerialLine::clearInput() {
    if (port_.isOpen()) port_.clear(QSerialPort::Input);
    WakeAtThreshold();
}

void QtSerialLine::write(const core::Bytes& frame) {
    if (!port_.isOpen() || frame.empty()) return;
    port_.write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
}

core::Bytes QtSerialLine::readAll() {
    if (!port_.isOpen()) return {};
    if (inHandler_) readInHandler_ = true;
    QByteArray data = port_.readAll();
    WakeAtThreshold();
    return core::Bytes(data.begin(), data.end());
}

void QtSerialLine::onReadyRead() {
    if (inHandler_) {
        recheckAfterHandler_ = true;
        return;
    }
    raiseIfThresholdReached();
    WakeAtThreshold();
}

void QtSerialLine::onError(QSerialPort::SerialPortError error) {
    // A vanished device (an unplugged adapter, a simulator that quit) keeps its descriptor
    // readable and every read failing, which would spin the event loop; closing stops that and
    // leaves the engine to its answer timer.
    if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError) close();
}

void QtSerialLine::scheduleCheck() {
    if (checkScheduled_) return;
    checkScheduled_ = true;
    QMetaObject::invokeMethod(
        &port_,
        [this] {
            checkScheduled_ = false;
            onReadyRead();
        },
        Qt::QueuedConnection);
}

void QtSerialLine::raiseIfThresholdReached() {
    if (threshold_ <= 0 || !port_.isOpen() || port_.bytesAvailable() < threshold_) return;
    lastEventCode_ = kEventReceive;
    inHandler_ = true;
    recheckAfterHandler_ = false;
    readInHandler_ = false;
    notifyReceive(kEventReceive);
    inHandler_ = false;
    // QSerialPort stays quiet about data that arrives while its readyRead is being handled,
    // so what came in under a modal dialog is looked at now. A handler that reads nothing is
    // not called again for the same bytes.
    bool arrivedMeanwhile = readInHandler_ && port_.isOpen() && port_.bytesAvailable() > 0;
    if (recheckAfterHandler_ || arrivedMeanwhile) scheduleCheck();
}

}  // namespace tvr7::qt
