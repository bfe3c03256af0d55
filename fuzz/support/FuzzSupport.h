#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/Defaults.h"
#include "core/model/Document.h"
#include "core/platform/Clock.h"
#include "core/platform/ProcessLauncher.h"
#include "core/platform/Prompts.h"
#include "core/platform/StagedWrites.h"

namespace tvr7::fuzz {

// A broken invariant is a finding like a crash: abort, so that libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "invariant broken: %s at %s:%d\n", condition, file, line);
    std::abort();
}

#define FUZZ_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : ::tvr7::fuzz::Fail(#condition, __FILE__, __LINE__))

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline core::Bytes AsBytes(const std::uint8_t* data, std::size_t size) {
    return core::Bytes(data, data + size);
}

// A user who says No to every question and cancels every choice.
class DecliningPrompts : public core::Prompts {
public:
    core::Answer ask(const core::Message& message) override {
        ++shown;
        switch (message.buttons) {
            case core::Buttons::YesNo:
            case core::Buttons::YesNoCancel:
                return core::Answer::No;
            case core::Buttons::OkCancel:
            case core::Buttons::RetryCancel:
                return core::Answer::Cancel;
            case core::Buttons::Ok:
                break;
        }
        return core::Answer::Ok;
    }
    std::optional<std::string> askPassword() override { return std::nullopt; }

    int shown = 0;
};

class FixedClock : public core::Clock {
public:
    core::CalendarDate today() const override { return {2026, 3, 7}; }
};

// No other program version is ever started.
class NoLauncher : public core::ProcessLauncher {
public:
    bool startDetached(const std::string&) override { return false; }
    void endThisProgram() override {}
};

// A new document with its defaults, as start-up builds one without a start-up data file.
struct FuzzDocument {
    explicit FuzzDocument(core::UiLanguage uiLanguage = core::UiLanguage::English) {
        language.current = uiLanguage;
        core::ResetToDefaults(document);
        core::CopyWorkingToSaved(document);
    }

    DecliningPrompts prompts;
    core::LanguageState language;
    FixedClock clock;
    core::Document document{prompts, language, clock};
};

}  // namespace tvr7::fuzz
