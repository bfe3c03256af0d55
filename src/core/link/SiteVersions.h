#pragma once

#include "core/link/LinkVersions.h"
#include "core/platform/ProcessLauncher.h"
#include "core/platform/Prompts.h"
#include "core/storage/VersionTable.h"
#include "core/text/UiLanguage.h"

namespace tvr7::core {

// The link's view of the version table, the hand-over and the V200 conversion, over the
// program's site as start-up loaded it.
class SiteVersions : public LinkVersions {
public:
    SiteVersions(const ProgramSite& site, const LanguageState& language, Prompts& prompts,
                 ProcessLauncher& launcher)
        : site_(site), language_(language), prompts_(prompts), launcher_(launcher) {}

    bool IsCompatible(const std::string& firmwareVersion, const std::string& dataVersion) override;
    void HandOverToProgram(const std::string& version) override;
    void ConvertV200Data(RadioData& record) override;
    std::string VersionQuestion(const std::string& radioVersion,
                                const std::string& programVersion) override;

private:
    const ProgramSite& site_;
    const LanguageState& language_;
    Prompts& prompts_;
    ProcessLauncher& launcher_;
};

}  // namespace tvr7::core
