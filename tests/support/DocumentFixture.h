#pragma once

#include <gtest/gtest.h>

#include "FixedClock.h"
#include "ScriptedPrompts.h"
#include "core/model/Defaults.h"
#include "core/model/Document.h"

namespace tvr7::test {

// A new document on a fixed date with scripted prompts, English interface, UHF band.
class DocumentFixture : public ::testing::Test {
protected:
    DocumentFixture() : document(prompts, language, clock) {
        core::ResetToDefaults(document);
        core::CopyWorkingToSaved(document);
    }

    ScriptedPrompts prompts;
    core::LanguageState language;
    FixedClock clock;
    core::Document document;
};

}  // namespace tvr7::test
