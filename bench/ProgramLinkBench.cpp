// The program window's radio link timed against tvr7-radiosim --pace: a read, a write and a
// write with verify through the main window's link (gui::ProgramRadioLink with its progress
// window), offscreen. For each it prints the bytes exchanged, their wire time (10 bits a byte at
// 9600 baud), the time taken, the ratio of the two and the CPU time the process used as a share
// of the time taken, as bench/link-bench does for tvr7-cli.
//
// usage: tvr7-program-link-bench PROGRAM_FOLDER [RUNS]
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

#include "core/model/Defaults.h"
#include "core/model/Document.h"
#include "core/model/RecordOperations.h"
#include "core/platform/Clock.h"
#include "core/storage/VersionTable.h"
#include "core/text/CaptionTables.h"
#include "gui/link/LinkPrompts.h"
#include "gui/link/ProgramRadioLink.h"
#include "qt/LinuxPortSource.h"

using namespace tvr7;

namespace {

constexpr int kRadioPort = 200;
constexpr double kSecondsPerByte = 10.0 / 9600.0;

// Every question answered OK; anything that is not a completion message is a failure to see.
class BenchMessages : public core::Prompts {
public:
    core::Answer ask(const core::Message& message) override {
        const bool expected =
            message.id == core::Msg::ReadQuestion || message.id == core::Msg::WriteQuestion ||
            message.id == core::Msg::ReadDone || message.id == core::Msg::WriteDone;
        if (!expected)
            std::cerr << "program-link-bench: the program said: " << message.text << "\n";
        failed = failed || !expected;
        return core::Answer::Ok;
    }
    std::optional<std::string> askPassword() override { return std::nullopt; }

    bool failed = false;
};

class NoHandOver : public core::ProcessLauncher {
public:
    bool startDetached(const std::string&) override { return false; }
    void endThisProgram() override {}
};

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// tvr7-radiosim pacing at 9600 baud, with the byte counts of each session it served.
class PacedRadio {
public:
    bool Start(const QString& programFolder, const QString& imagePath) {
        process_.start(programFolder + "/tvr7-radiosim",
                       {"--pace", "--stats", "--image", imagePath});
        if (!process_.waitForStarted() || !process_.waitForReadyRead(10000)) return false;
        device_ = QString::fromUtf8(process_.readLine()).trimmed().toStdString();
        QObject::connect(&process_, &QProcess::readyReadStandardError,
                         [this] { errors_ += QString::fromUtf8(process_.readAllStandardError()); });
        return !device_.empty();
    }
    ~PacedRadio() {
        process_.terminate();
        process_.waitForFinished();
    }

    const std::string& device() const { return device_; }
    int sessions() const { return static_cast<int>(Sessions().size()); }
    // Waits for the radio to report `count` sessions; the bytes of those after `from`.
    long long BytesSince(int from, int count) {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (sessions() >= count) loop.quit();
        });
        poll.start(20);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        if (sessions() < count) loop.exec();
        long long bytes = 0;
        const QList<long long> all = Sessions();
        for (int i = from; i < all.size() && i < count; ++i) bytes += all[i];
        return bytes;
    }

private:
    QList<long long> Sessions() const {
        static const QRegularExpression line("session: received (\\d+) bytes, sent (\\d+) bytes");
        QList<long long> sessions;
        for (auto match = line.globalMatch(errors_); match.hasNext();) {
            QRegularExpressionMatch m = match.next();
            sessions.push_back(m.captured(1).toLongLong() + m.captured(2).toLongLong());
        }
        return sessions;
    }

    QProcess process_;
    std::string device_;
    QString errors_;
};

// Runs `start`, then the event loop until `done` says the command has ended.
void RunCommand(gui::ProgramRadioLink& link, bool checked, const std::function<void()>& start) {
    QEventLoop loop;
    QObject::connect(&link.link(), &qt::QtRadioLink::finished, &loop,
                     [&loop, checked](const core::LinkOutcome& outcome) {
                         // A checked write goes on to its read-back, unless it failed.
                         if (!checked || !outcome.succeeded) loop.quit();
                     });
    QObject::connect(&link.writeCheck(), &qt::WriteCheck::checked, &loop, [&loop] { loop.quit(); });
    start();
    loop.exec();
}

struct Figures {
    long long bytes = 0;
    double seconds = 0;
    double cpu = 0;
};

void Report(const char* name, const Figures& f) {
    const double wire = double(f.bytes) * kSecondsPerByte;
    std::printf("%-13s %5lld bytes  wire %6.3f s  taken %6.3f s  ratio %.3f  cpu %5.1f %%\n", name,
                f.bytes, wire, f.seconds, wire > 0 ? f.seconds / wire : 0.0,
                f.seconds > 0 ? 100.0 * f.cpu / f.seconds : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: tvr7-program-link-bench PROGRAM_FOLDER [RUNS]\n";
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    QTemporaryDir work;
    PacedRadio radio;
    if (!work.isValid() || !radio.Start(folder, work.filePath("radio.bin"))) {
        std::cerr << "program-link-bench: no tvr7-radiosim in " << folder.toStdString() << "\n";
        return 1;
    }

    BenchMessages messages;
    core::LanguageState language;
    core::SystemClock clock;
    core::ProgrammingPassword password;
    gui::LinkPrompts prompts(messages, language, password.remembered());
    core::Document document(messages, language, clock);
    core::ResetToDefaults(document);
    core::AddChannel(document, 1, 1, "435.00000");
    core::CopyWorkingToSaved(document);
    const core::ProgramSite site{folder.toStdString(), "tvr7",
                                 core::LoadVersionTable(folder.toStdString())};
    NoHandOver launcher;
    qt::LinuxPortSource ports;
    ports.pin(kRadioPort, radio.device());
    core::InfoFlags infoFlags;
    const core::CaptionTables captions = core::FillCaptionTables();
    const int configuredPort = kRadioPort;
    gui::ProgramRadioLink link(
        qt::RadioLinkParts{
            document, prompts, site, language, launcher, ports, infoFlags, password, {}},
        configuredPort, captions.window("RadioTools"));

    // One command of the program, timed from its menu item to the end of what it shows.
    auto measure = [&](int sessions, bool checked, const std::function<void()>& start) {
        const int before = radio.sessions();
        const double cpu = CpuSeconds();
        const double wall = WallSeconds();
        RunCommand(link, checked, start);
        Figures figures;
        figures.seconds = WallSeconds() - wall;
        figures.cpu = CpuSeconds() - cpu;
        figures.bytes = radio.BytesSince(before, before + sessions);
        return figures;
    };
    for (int run = 0; run < runs && !messages.failed; ++run) {
        // The write first: the read replaces the document with what the radio holds.
        link.SetVerifyAfterWrite(false);
        Report("write", measure(1, false, [&] { link.WriteToRadio(); }));
        link.SetVerifyAfterWrite(true);
        Report("write+verify", measure(2, true, [&] { link.WriteToRadio(); }));
        Report("read", measure(1, false, [&] { link.ReadFromRadio(); }));
    }
    return messages.failed ? 1 : 0;
}
