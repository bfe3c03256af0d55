// tvr7-cli read-record: the radio's local message record as JSON.

#include <cstdio>
#include <iostream>

#include "CliSupport.h"
#include "Command.h"
#include "CommandRadioLink.h"

namespace tvr7::cli {

namespace {

const char* const kUsage =
    "usage: tvr7-cli read-record --port PORT [--retries N] [--trace FILE]\n"
    "\n"
    "Reads the radio's local message record from the radio on PORT (COM3, or a "
    "device path)\n"
    "as the Local Message command does and prints it on stdout as JSON: keys "
    "are the record's\n"
    "field names, text fields are given byte for byte, byte b as the character "
    "U+00bb (as\n"
    "dump gives them). The retry question is answered OK up to N times, then "
    "Cancel.\n";

std::string JsonText(const std::string& bytes) {
    std::string out = "\"";
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '"' || b == '\\') {
            out += '\\';
            out += c;
        } else if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", b);
            out += escaped;
        }
    }
    return out + "\"";
}

// The band is printed first as a bare number, and every text field after it is prefixed with
// ",\n". This gives valid JSON with no trailing comma, with the fields in this fixed order.
void PrintRecord(const core::LocalMessageRecord& r) {
    const std::pair<const char*, std::string> texts[] = {
        {"serialNumber", r.serialNumber.raw()},
        {"productionDate", r.productionDate.raw()},
        {"maintenanceDate", r.maintenanceDate.raw()},
        {"maintenanceReason", r.maintenanceReason.raw()},
        {"firmwareVersion", r.firmwareVersion},
        {"modelCode", r.modelCode},
        {"areaCode", r.areaCode},
        {"batchNumber", r.batchNumber.raw()},
        {"userCode", r.userCode.raw()},
        {"dealerCode", r.dealerCode.raw()},
        {"stockDate", r.stockDate.raw()},
        {"sellDate", r.sellDate.raw()},
        {"seller", r.seller.raw()},
    };
    std::cout << "{\n  \"band\": " << r.band;
    for (const auto& [name, text] : texts)
        std::cout << ",\n  \"" << name << "\": " << JsonText(text);
    std::cout << "\n}\n";
}

int ReadRecord(const std::vector<std::string>& args) {
    // The option list is given here directly instead of through RadioOptionNames.
    Arguments parsed = ParseArguments(args, {"--port", "--retries", "--trace"});
    if (!parsed.error.empty()) return UsageError(parsed.error, kUsage);
    std::string error;
    std::optional<RadioOptions> options = RadioOptionsOf(parsed, error);
    if (!options) return UsageError(error, kUsage);
    if (!parsed.positional.empty()) return UsageError("read-record takes no file", kUsage);

    // The event loop must exist before the link's port and timers are created.
    CommandEventLoop loop;
    CliSession session;
    session.StartWithNewDocument();
    CommandRadioLink link(session, *options);
    if (!link.FindPort() || !link.ReadRecord()) return 1;
    // The record is printed from the session document, which the ReadRecord operation above has
    // filled in.
    PrintRecord(session.document.localMessage);
    return 0;
}

const CommandRegistration kReadRecord({"read-record", "print a radio's local message record",
                                       kUsage, ReadRecord});

}  // namespace

}  // namespace tvr7::cli
