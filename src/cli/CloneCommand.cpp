// tvr7-cli clone: writes one data file to a fleet of radios, one after another, with a log.

#include <QEventLoop>
#include <QTimer>
#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

#include "CliSupport.h"
#include "Command.h"
#include "CommandRadioLink.h"
#include "core/platform/StagedWrites.h"
#include "core/storage/DataFile.h"

namespace tvr7::cli {

namespace {

// UsageError prints this text after every argument error the command reports.
const char* const kUsage =
    "usage: tvr7-cli clone IN.dat --port PORT [--count N] [--log LOG.csv] [--password PW]\n"
    "                      [--retries N] [--trace FILE]\n"
    "\n"
    "Opens IN.dat as the Open command does and writes it to one radio after another on PORT.\n"
    "For each radio it reads the radio's record (its serial number), writes, reads the radio\n"
    "back to verify the write, and appends a line to LOG.csv: time, serial number, model,\n"
    "band, firmware, result (\"OK\", \"write failed\" or \"verify failed\") and the differing\n"
    "fields. It then asks for the next radio and waits until a radio with another serial\n"
    "number answers, or the same one after it stopped answering: no radio is written twice\n"
    "in a row without being reconnected. It stops after N radios, or on Ctrl+C once the\n"
    "radio in hand is done. The status is 0 when every radio was written and verified.\n";

// This flag is the only thing the SIGINT handler touches. The main loop, WaitForNextRadio and
// Pause all poll it.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

const char* const kLogHeader = "time,serialNumber,model,band,firmware,result,differences";

std::string CsvField(const std::string& text) {
    // Only a field holding a comma, quote, CR or LF is quoted, and any quote inside is doubled:
    // a"b,c becomes "a""b,c".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct. The formatted 19 characters fit the 32-byte
    // buffer.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Waits on the event loop, so the port's events are not held up. Ctrl+C cuts the pause short:
// its handler may only set a flag, which is looked at a few times a second.
void Pause(int milliseconds) {
    QEventLoop loop;
    // The single-shot timer ends the wait after the delay. The 100 ms watch ends it early once
    // Ctrl+C has set the flag, so a stop waits at most about a tenth of a second. Port events are
    // handled while exec runs.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&loop] {
        if (stopRequested) loop.quit();
    });
    watch.start(100);
    loop.exec();
}

struct LogLine {
    std::string serial;
    std::string model;
    std::string band;
    std::string firmware;
    std::string result;
    std::vector<std::string> differences;
};

bool AppendLog(const std::string& path, const LogLine& line) {
    // The header goes in only when the file size is not positive, so appending to an existing log
    // never adds a second header.
    const bool fresh = core::RegularFileSize(path) <= 0;
    std::ofstream out(path, std::ios::app);
    if (fresh) out << kLogHeader << "\n";
    std::string differences;
    for (const std::string& d : line.differences) {
        // All differences go into one field, joined with "; ": {"a", "b"} becomes "a; b", which
        // CsvField leaves unquoted.
        differences += (differences.empty() ? "" : "; ") + d;
    }
    out << CsvField(LocalTime()) << "," << CsvField(line.serial) << "," << CsvField(line.model)
        << "," << line.band << "," << CsvField(line.firmware) << "," << line.result << ","
        << CsvField(differences) << "\n";
    // The stream is flushed before it is tested, so a failed write shows up in the returned value.
    out.flush();
    return static_cast<bool>(out);
}

class Cloner {
public:
    Cloner(CliSession& session, CommandRadioLink& link, std::optional<std::string> logPath)
        : session_(session), link_(link), logPath_(std::move(logPath)) {}

    // Waits for a radio that may be written; false when asked to stop first.
    bool WaitForNextRadio() {
        bool announced = false;
        while (!stopRequested) {
            if (link_.ReadRecord()) {
                const std::string serial = session_.document.localMessage.serialNumber.fieldText();
                // A radio may be written if it is the first one, if its serial number differs from
                // the last radio written, or if a read failed since then. Example: radio S1 was
                // just written and stays connected, so each read gives S1 and the loop waits.
                // Unplugging it makes a read fail and sets reconnected_; plugging S1 back in is
                // then accepted.
                if (!written_ || serial != lastSerial_ || reconnected_) {
                    serial_ = serial;
                    return true;
                }
            } else {
                // Every failed record read counts as the radio having been disconnected.
                reconnected_ = true;
            }
            // The waiting message is printed once per wait, not once every second.
            if (!announced) {
                std::cerr << "Waiting for a radio with another serial number...\n";
                announced = true;
            }
            Pause(1000);
        }
        return false;
    }

    // Writes and verifies the radio on the line; true when it holds the document.
    bool Program() {
        LogLine line;
        line.serial = serial_;
        std::cerr << "Programming radio " << (serial_.empty() ? "(no serial number)" : serial_)
                  << "\n";
        bool ok = link_.Write();
        // The result starts as "write failed" and is replaced only when the write itself
        // succeeded.
        line.result = "write failed";
        if (ok) {
            std::optional<core::WriteVerification> verification = link_.VerifyWrite();
            // A verification that did not run counts as a failure. Differences are listed only
            // when a verification was returned.
            ok = verification && verification->confirmed();
            line.result = ok ? "OK" : "verify failed";
            if (verification) line.differences = verification->Describe();
        }
        const core::RadioIdent& ident = link_.ident();
        line.model = ident.modelCode;
        line.band = std::to_string(ident.bandCode);
        line.firmware = ident.firmwareVersion;
        if (!ok) ReportFailure(line);
        if (logPath_ && !AppendLog(*logPath_, line)) {
            std::cerr << "tvr7-cli: cannot write the log " << *logPath_ << "\n";
        }
        // These fields are updated after a failure too, so a failed radio is not written again
        // until it has been reconnected or another radio answers.
        written_ = true;
        lastSerial_ = serial_;
        reconnected_ = false;
        return ok;
    }

private:
    static void ReportFailure(const LogLine& line) {
        std::cerr << "tvr7-cli: radio " << line.serial << ": " << line.result << "\n";
        for (const std::string& d : line.differences) std::cerr << "  " << d << "\n";
    }

    CliSession& session_;
    CommandRadioLink& link_;
    std::optional<std::string> logPath_;
    std::string serial_;
    std::string lastSerial_;
    bool written_ = false;
    bool reconnected_ = false;
};

int Clone(const std::vector<std::string>& args) {
    // --count and --log are added to the shared radio option names; both take a value.
    Arguments parsed = ParseArguments(args, RadioOptionNames({"--count", "--log"}));
    if (!parsed.error.empty()) return UsageError(parsed.error, kUsage);
    std::string error;
    std::optional<RadioOptions> options = RadioOptionsOf(parsed, error);
    if (!options) return UsageError(error, kUsage);
    if (parsed.positional.size() != 1) return UsageError("clone takes one IN.dat", kUsage);
    int count = 0;
    if (std::optional<std::string> text = parsed.option("--count")) {
        try {
            std::size_t used = 0;
            // The whole text must be a positive number: "3x" and "0" are refused. A number too
            // large for int makes std::stoi throw std::out_of_range, which the same catch turns
            // into a usage error.
            count = std::stoi(*text, &used);
            if (used != text->size() || count <= 0) throw std::invalid_argument(*text);
        } catch (const std::exception&) {
            return UsageError("--count takes a number of radios", kUsage);
        }
    }

    CommandEventLoop loop;
    CliSession session;
    session.StartWithNewDocument();
    if (!core::OpenDataFile(session.document, parsed.positional[0], session.site,
                            session.launcher)) {
        // When OpenDataFile fails, the command ends with status 1 and prints no message of its
        // own.
        return 1;
    }
    CommandRadioLink link(session, *options);
    if (!link.FindPort()) return 1;

    // The SIGINT handler is installed only after the port has been found. Ctrl+C before that point
    // still has its default effect. The value-initialised sigaction leaves the flags and the mask
    // empty.
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigaction(SIGINT, &action, nullptr);
    Cloner cloner(session, link, parsed.option("--log"));
    int done = 0;
    int failed = 0;
    // A count of 0 means no limit: the loop then runs until Ctrl+C.
    while (!stopRequested && (count == 0 || done < count)) {
        if (!cloner.WaitForNextRadio()) break;
        if (!cloner.Program()) ++failed;
        ++done;
        // After the last radio of a counted run, no prompt for another radio is printed.
        if (count == 0 || done < count) {
            std::cerr << done << " radio(s) done. Connect the next radio.\n";
        }
    }
    std::cerr << done << " radio(s) done, " << failed << " failed.\n";
    // Status 0 needs no failures and, for a counted run, exactly count radios done. With --count 3
    // and Ctrl+C after two verified radios, the status is 1. An unlimited run stopped by Ctrl+C
    // with every radio verified gives 0.
    return failed == 0 && (count == 0 || done == count) ? 0 : 1;
}

// The command's name, one-line summary, usage text and entry point are held in one namespace-scope
// object.
const CommandRegistration kClone({"clone", "write a data file to a fleet of radios", kUsage,
                                  Clone});

}  // namespace

}  // namespace tvr7::cli
