#pragma once

#include <string>

#include "core/model/Band.h"
#include "core/model/RadioData.h"
#include "core/model/RadioFamily.h"
#include "core/model/UserEvents.h"
#include "core/model/Views.h"
#include "core/platform/Clock.h"
#include "core/platform/Prompts.h"
#include "core/text/Messages.h"
#include "core/text/UiLanguage.h"

namespace tvr7::core {

inline constexpr const char* kNewFileName = "new.dat";

// The one open document: the working and saved records with their companions and the state
// kept beside them. Created once and handed by reference to whoever needs it.
class Document {
public:
    Document(Prompts& prompts, const LanguageState& language, const Clock& clock);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    RadioData WorkingRecord;
    RadioData SavedRecord;
    RadioFlags workingFlags;
    RadioFlags savedFlags;
    LocalMessageRecord localMessage;

    // Factory test data: used only when the marker file switched it on at start-up.
    bool testDataEnabled = false;
    TestDataTable workingTestData{};
    TestDataTable savedTestData{};

    std::string modelCode{family::kModelCode};  // trimmed model code state
    BandState band;
    std::string firmwareVersion{family::kDataVersion};
    std::string fileName = kNewFileName;
    bool neverSaved = true;
    // Set while a file loads, a model change runs or a radio image decodes: no frequency warnings.
    bool suppressMessages = false;

    DocumentViews views;
    // Hears about every user event of the windows; none when no history is kept.
    UserEventListener* userEvents = nullptr;

    void SetBand(std::string_view label) { band.SetBand(label); }
    // The highest legal frequency of the kind, with the UHF extension.
    double UpperLimit(FrequencyKind kind) const;

    Prompts& prompts() const { return prompts_; }
    UiLanguage language() const { return language_.current; }
    const LanguageState& languageState() const { return language_; }
    const Clock& clock() const { return clock_; }

    // A warning from the message table, unless messages are suppressed.
    void Warn(Msg message) const;

private:
    Prompts& prompts_;
    const LanguageState& language_;
    const Clock& clock_;
};

// Sets the document's message suppression for its own lifetime.
class MessageSuppression {
public:
    explicit MessageSuppression(Document& document)
        : document_(document), previous_(document.suppressMessages) {
        document_.suppressMessages = true;
    }
    ~MessageSuppression() { document_.suppressMessages = previous_; }
    MessageSuppression(const MessageSuppression&) = delete;
    MessageSuppression& operator=(const MessageSuppression&) = delete;

private:
    Document& document_;
    bool previous_;
};

}  // namespace tvr7::core
