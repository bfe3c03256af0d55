/*
 * Implements LinkVersions by forwarding each call to the free function of the same name. Each call
 * passes along the site, language, prompts and launcher references held since construction, so
 * those objects must outlive this one.
 */
#include "core/link/SiteVersions.h"

#include "core/storage/DataFile.h"

namespace tvr7::core {

bool SiteVersions::IsCompatible(const std::string& firmwareVersion,
                                const std::string& dataVersion) {
    return core::IsCompatible(site_.versions, firmwareVersion, dataVersion);
}

void SiteVersions::HandOverToProgram(const std::string& version) {
    core::HandOverToProgram(site_, language_, prompts_, launcher_, version);
}

// The record is converted in place; the site plays no part.
void SiteVersions::ConvertV200Data(RadioData& record) { core::ConvertV200Data(record); }

std::string SiteVersions::VersionQuestion(const std::string& radioVersion,
                                          const std::string& programVersion) {
    return VersionQuestionText(site_.programFolder, language_, radioVersion, programVersion);
}

}  // namespace tvr7::core
