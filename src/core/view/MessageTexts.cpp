/*
 * Turns message records into display texts. Byte strings are converted to UTF-8 using the code
 * page of the UI language. The embedded message lines come from the working record and are cut at
 * their first NUL. The local message rows come from the document's local message record: most
 * fields use their own fieldText, the area code goes through the local FieldText, and the version
 * is converted as stored. LocalMessageRows emits the rows in window order, each carrying its
 * English caption key, the translated label, the text and whether the window shows it.
 */
#include "core/view/MessageTexts.h"

#include "core/model/Band.h"
#include "core/model/Document.h"
#include "core/model/RadioFamily.h"
#include "core/platform/TextEncoding.h"

namespace tvr7::core {

namespace {

// A variable text read as a field text: trailing blanks off, then cut before the first NUL.
std::string FieldText(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // Blanks are trimmed before the cut, so only blanks at the very end go. "AB\0  " becomes "AB",
    // while "AB \0x" keeps "AB ".
    std::size_t nul = text.find('\0');
    if (nul != std::string::npos) text.resize(nul);
    return text;
}

}  // namespace

std::array<std::string, 2> EmbeddedMessageLines(const Document& document, UiLanguage language) {
    const EmbeddedMessage& message = document.WorkingRecord.embeddedMessage;
    std::array<std::string, 2> lines;
    std::array<std::string, 2> raw{message.line1.raw(), message.line2.raw()};
    for (std::size_t line = 0; line < lines.size(); ++line) {
        // With no NUL, substr takes the whole string. Unlike FieldText, trailing blanks are kept.
        lines[line] = ToUtf8(raw[line].substr(0, raw[line].find('\0')), CodePageOf(language));
    }
    return lines;
}

std::vector<LocalMessageRow> LocalMessageRows(const Document& document, const WindowCaptions& texts,
                                              UiLanguage language) {
    const LocalMessageRecord& record = document.localMessage;
    CodePage codePage = CodePageOf(language);
    // A band outside 0..kBandCount-1 shows band 0's label.
    bool knownBand = record.band >= 0 && record.band < kBandCount;
    std::vector<LocalMessageRow> rows;
    // Each call appends one row, so the order of the calls below is the row order.
    auto row = [&](const char* caption, std::string text, bool visible) {
        rows.push_back({caption, texts.control(caption).in(language), std::move(text), visible});
    };
    auto field = [codePage](const std::string& bytes) { return ToUtf8(bytes, codePage); };
    row("Area Code", field(FieldText(record.areaCode)), false);
    row("Manufacture Code", field(record.batchNumber.fieldText()), true);
    row("User Code", field(record.userCode.fieldText()), false);
    // Radio type and frequency come from the family and band tables, not from record bytes, so
    // they skip the code-page conversion.
    row("Radio Type", family::DisplayName(record.modelCode), true);
    row("Frequency", BandLabel(knownBand ? record.band : 0), true);
    row("Serial Number", field(record.serialNumber.fieldText()), true);
    row("Producted Date", field(record.productionDate.fieldText()), true);
    // The firmware version is converted as stored, with no trimming.
    row("Version", field(record.firmwareVersion), true);
    row("Maintained Date", field(record.maintenanceDate.fieldText()), false);
    row("Maintained", field(record.maintenanceReason.fieldText()), false);
    row("Description", std::string(), false);  // a label alone
    row("Dealer Code", field(record.dealerCode.fieldText()), false);
    row("Stock Date", field(record.stockDate.fieldText()), false);
    row("Sell Date", field(record.sellDate.fieldText()), false);
    row("Seller", field(record.seller.fieldText()), false);
    return rows;
}

}  // namespace tvr7::core
