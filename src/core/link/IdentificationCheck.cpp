#include "core/link/IdentificationCheck.h"

#include "core/link/LinkEngine.h"
#include "core/link/LinkTexts.h"
#include "core/model/Band.h"
#include "core/text/Messages.h"

namespace tvr7::core {

namespace {

constexpr const char* kV200 = "V200";
constexpr std::int16_t kV200ReadEnd = 512;
constexpr std::int16_t kV200WriteEnd = 432;

std::string ModelMessage(LinkEngine& engine) {
    const Document& document = engine.context().document;
    return MessageText(Msg::ModelWrong, engine.language()) + "\r\n" + linktext::kPcIs +
           ModelName(document.modelCode) + "\r\n" + linktext::kRadioIs +
           ModelName(engine.ident().modelCode);
}

// Model and version agree, so the band differs: only a write stops.
bool BandDiffers(LinkEngine& engine) {
    if (engine.session().operation != OperationType::WriteRadio) return true;
    engine.context().prompts.tell(MessageText(Msg::BandDiffers, engine.language()), Icon::Warning);
    return false;
}

bool VersionsDiffer(LinkEngine& engine) {
    const RadioIdent& ident = engine.ident();
    if (ident.firmwareVersion == kV200) {
        const bool reading = engine.session().operation == OperationType::ReadRadio;
        engine.session().endAddress = reading ? kV200ReadEnd : kV200WriteEnd;
        return true;
    }
    LinkContext& context = engine.context();
    Message question{
        context.versions.VersionQuestion(ident.firmwareVersion, context.document.firmwareVersion),
        Icon::Question,
        Buttons::YesNo,
        {}};
    if (context.prompts.ask(question) == Answer::Yes) {
        context.versions.HandOverToProgram(ident.firmwareVersion);
    }
    return false;
}

bool RadioDisabled(LinkEngine& engine) {
    const RadioIdent& ident = engine.ident();
    Prompts& prompts = engine.context().prompts;
    if (ident.killed) {
        prompts.tell(linktext::kRadioKilled.in(engine.language()));
        return true;
    }
    if (ident.stunned) {
        prompts.tell(linktext::kRadioStunned.in(engine.language()));
        return true;
    }
    return false;
}

}  // namespace

std::string NormalisedModelCode(std::string_view code) {
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    std::size_t nul = code.find('\0');
    if (nul != std::string_view::npos) code = code.substr(0, nul);
    return code == "MX7KB" ? std::string("MX7KA") : std::string(code);
}

std::string ModelName(const std::string& code) {
    return code == "MX7KA" || code == "MX7KB" ? std::string("TVR-7") : code;
}

bool CheckIdentification(LinkEngine& engine) {
    LinkContext& context = engine.context();
    Document& document = context.document;
    RadioIdent& ident = engine.ident();
    ident.modelCode = NormalisedModelCode(ident.modelCode);
    document.modelCode = NormalisedModelCode(document.modelCode);

    const bool bandOk = BandIndexOf(document.band.label) == ident.bandCode;
    const bool modelOk = document.modelCode == ident.modelCode;
    const bool versionOk =
        context.versions.IsCompatible(document.firmwareVersion, ident.firmwareVersion);
    bool result = true;
    if (!modelOk) {
        context.prompts.tell(ModelMessage(engine));
        result = false;
    } else if (!bandOk && versionOk) {
        result = BandDiffers(engine);
    } else if (!versionOk) {
        result = VersionsDiffer(engine);
    }
    if (result && engine.session().operation == OperationType::WriteRadio &&
        document.firmwareVersion == ident.firmwareVersion && RadioDisabled(engine)) {
        result = false;
    }
    return result;
}

}  // namespace tvr7::core
