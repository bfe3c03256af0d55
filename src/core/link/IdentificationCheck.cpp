/*
 * Decides, from the radio's identification answer, whether the open document may be read from or
 * written to the radio. CheckIdentification first normalises the radio's and the document's model
 * codes in place, then compares model, band and firmware version pair. A wrong model refuses with
 * a message, a version pair that is not compatible goes through VersionsDiffer, and a band
 * difference refuses only a write. A write that has passed and whose two versions are equal is
 * then refused for a killed or stunned radio. Every refusal is shown through the context's prompts
 * before false is returned.
 */
#include "core/link/IdentificationCheck.h"

#include "core/link/ImageMap.h"
#include "core/link/LinkEngine.h"
#include "core/link/LinkTexts.h"
#include "core/model/Band.h"
#include "core/model/RadioFamily.h"
#include "core/text/Messages.h"

namespace tvr7::core {

namespace {

// Three lines: the wrong-model text, the document's model name, then the radio's model name. Both
// codes are already normalised by CheckIdentification when this runs.
std::string ModelMessage(LinkEngine& engine) {
    const Document& document = engine.context().document;
    return MessageText(Msg::ModelWrong, engine.language()) + "\r\n" + linktext::kPcIs +
           family::DisplayName(document.modelCode) + "\r\n" + linktext::kRadioIs +
           family::DisplayName(engine.ident().modelCode);
}

// The model agrees and the band differs: only a write stops.
bool BandDiffers(LinkEngine& engine) {
    // Any operation other than a radio write goes on (true). A write shows a warning and is
    // refused.
    if (engine.session().operation != OperationType::WriteRadio) return true;
    engine.context().prompts.tell(Msg::BandDiffers, engine.language(), Icon::Warning);
    return false;
}

bool VersionsDiffer(LinkEngine& engine) {
    const RadioIdent& ident = engine.ident();
    // A V200 radio goes on with the plan cut short: the end address becomes the V200 read end or
    // write end, by operation, and true lets the caller go on to the band test. Any other version
    // asks a yes/no question and returns false either way; Yes also hands over to the program
    // matching the radio's version.
    if (ident.firmwareVersion == family::kV200) {
        const bool reading = engine.session().operation == OperationType::ReadRadio;
        engine.session().endAddress =
            static_cast<std::int16_t>(reading ? image::kV200ReadEnd : image::kV200WriteEnd);
        return true;
    }
    LinkContext& context = engine.context();
    Message question{
        context.versions.VersionQuestion(ident.firmwareVersion, context.document.firmwareVersion),
        Icon::Question,
        Buttons::YesNo,
        {},
        Msg::VersionQuestion};
    if (context.prompts.ask(question) == Answer::Yes) {
        context.versions.HandOverToProgram(ident.firmwareVersion);
    }
    return false;
}

// Returns true when the radio must not be written. Killed is tested first, so a radio with both
// flags shows only the killed message.
bool RadioDisabled(LinkEngine& engine) {
    const RadioIdent& ident = engine.ident();
    Prompts& prompts = engine.context().prompts;
    if (ident.killed) {
        prompts.tell(Msg::RadioKilled, engine.language());
        return true;
    }
    if (ident.stunned) {
        prompts.tell(Msg::RadioStunned, engine.language());
        return true;
    }
    return false;
}

}  // namespace

// Trailing blanks are stripped first and the text is then cut at the first NUL. The older model
// code maps to the current one, so documents and radios using either code compare equal.
std::string NormalisedModelCode(std::string_view code) {
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    std::size_t nul = code.find('\0');
    if (nul != std::string_view::npos) code = code.substr(0, nul);
    return std::string(code == family::kOlderModelCode ? family::kModelCode : code);
}

bool CheckIdentification(LinkEngine& engine) {
    LinkContext& context = engine.context();
    Document& document = context.document;
    RadioIdent& ident = engine.ident();
    // Both codes are rewritten in place, so the comparison below, ModelMessage and any later use
    // of document.modelCode all see the normalised form.
    ident.modelCode = NormalisedModelCode(ident.modelCode);
    document.modelCode = NormalisedModelCode(document.modelCode);

    // The document's band label is turned into an index and compared with the band code the radio
    // sent.
    const bool bandOk = BandIndexOf(document.band.label) == ident.bandCode;
    const bool modelOk = document.modelCode == ident.modelCode;
    const bool versionOk =
        context.versions.IsCompatible(document.firmwareVersion, ident.firmwareVersion);
    bool result = true;
    if (!modelOk) {
        context.prompts.ask(
            Message{ModelMessage(engine), Icon::None, Buttons::Ok, {}, Msg::ModelWrong});
        result = false;
    } else if (!versionOk) {
        // A V200 radio goes on with a lower plan, and its band counts as any other's.
        result = VersionsDiffer(engine) && (bandOk || BandDiffers(engine));
    } else if (!bandOk) {
        result = BandDiffers(engine);
    }
    // Only reached with result still true. The killed and stunned flags matter only for a write
    // whose document and radio versions are equal; a V200 radio accepted through VersionsDiffer
    // skips this test.
    if (result && engine.session().operation == OperationType::WriteRadio &&
        document.firmwareVersion == ident.firmwareVersion && RadioDisabled(engine)) {
        result = false;
    }
    return result;
}

}  // namespace tvr7::core
