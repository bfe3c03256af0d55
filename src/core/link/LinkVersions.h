#pragma once

#include <string>

#include "core/model/RadioData.h"

namespace tvr7::core {

// The version table and the hand-over to another program version, as the link needs them.
class LinkVersions {
public:
    virtual ~LinkVersions() = default;
    // Whether (program firmware version, radio or data version) is a pair of the version table.
    virtual bool IsCompatible(const std::string& firmwareVersion,
                              const std::string& dataVersion) = 0;
    // Hands the work over to the program version that handles the radio's version; returns
    // only when there is none (or when the hand-over could not end this program).
    virtual void HandOverToProgram(const std::string& version) = 0;
    // Turns a record of the V200 generation into the current form.
    virtual void ConvertV200Data(RadioData& record) = 0;
    // The question whether to start the program for the radio's version, naming the radio's
    // version and this program's.
    virtual std::string VersionQuestion(const std::string& radioVersion,
                                        const std::string& programVersion) = 0;
};

}  // namespace tvr7::core
