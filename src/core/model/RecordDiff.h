#pragma once

#include <string>
#include <vector>

#include "core/model/RadioData.h"

namespace tvr7::core {

class Document;

// One field that differs between two documents, named in words ("channel 3 rxFrequency",
// "options timeOutTimer", "scan priorityChannel 2") with both values as a person reads them:
// frequencies in MHz, texts in quotes, numbers as stored.
struct FieldChange {
    std::string field;
    std::string before;
    std::string after;

    bool operator==(const FieldChange&) const = default;
};

// Every differing field of the records, in the order of the data file. Channels are compared
// by position.
std::vector<FieldChange> DiffRecords(const RadioData& before, const RadioData& after);
std::vector<FieldChange> DiffFlags(const RadioFlags& before, const RadioFlags& after);
// The working records and flags of two documents.
std::vector<FieldChange> DiffDocuments(const Document& before, const Document& after);

// "channel 3 rxFrequency: 446.00625 -> 446.01875"
std::string DescribeChange(const FieldChange& change);

}  // namespace tvr7::core
