/*
 * Maps the family's two model codes to a display name and a data version, and builds start-up file
 * paths; codes outside the family pass through unchanged or give an empty version.
 */
#include "core/model/RadioFamily.h"

namespace tvr7::core::family {

bool IsFamilyModel(std::string_view modelCode) {
    return modelCode == kModelCode || modelCode == kOlderModelCode;
}

std::string DisplayName(std::string_view modelCode) {
    return std::string(IsFamilyModel(modelCode) ? kDisplayName : modelCode);
}

std::string DataVersionOfModel(std::string_view modelCode) {
    if (modelCode == kModelCode) return std::string(kDataVersion);
    if (modelCode == kOlderModelCode) return std::string(kV200);
    return {};
}

std::string StartupFileName(std::string_view modelCode, int band) {
    // The band is written unpadded: model MX7KA with band 2 gives Init/MX7KA_2.dat.
    return "Init/" + std::string(modelCode) + "_" + std::to_string(band) + ".dat";
}

}  // namespace tvr7::core::family
