/*
 * Compares two records field by field by flattening each into an ordered list of (name, readable
 * value) pairs and matching the lists by name. Flattener is the visitor given to VisitFields; a
 * prefix chain names nested fields ("options timeOutTimer"), and channels are placed by their
 * number rather than their slot. Diff flattens both sides, indexes the after list in a map and
 * walks the before list, so changes come out in the before record's field order. DiffDocuments
 * appends the flag changes after the record changes.
 */
#include "core/model/RecordDiff.h"

#include <map>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/model/Document.h"
#include "core/storage/RecordFields.h"

namespace tvr7::core {

namespace {

using FlatField = std::pair<std::string, std::string>;

// A stored frequency (8 digits of 10 Hz) in MHz with all five decimals.
std::string FrequencyText(const std::string& digits) {
    // An empty field reads "none"; anything that is not exactly eight digits is shown quoted as
    // stored, so malformed data still compares and displays.
    if (digits.empty()) return "none";
    if (digits.size() != 8 || digits.find_first_not_of("0123456789") != std::string::npos) {
        return "\"" + digits + "\"";
    }
    // The first three digits are the MHz part, with leading zeros dropped but one always kept:
    // "44600625" gives "446.00625" and "01460000" gives "14.60000".
    std::string whole = digits.substr(0, 3);
    while (whole.size() > 1 && whole[0] == '0') whole.erase(0, 1);
    return whole + "." + digits.substr(3);
}

bool IsFrequency(std::string_view name) { return name == "rxFrequency" || name == "txFrequency"; }

// An array of records reads best one element at a time: "channel 3", "dtmfMemory 2".
std::string ElementName(std::string_view arrayName) {
    if (arrayName == "channels") return "channel";
    if (arrayName == "testFrequencies") return "testFrequency";
    return std::string(arrayName);
}

// Lays a record out as (name, value) pairs; two records of one type give lists of one shape.
class Flattener {
public:
    explicit Flattener(std::string prefix) : prefix_(std::move(prefix)) {}

    std::vector<FlatField> fields;

    void operator()(const char* name, const std::int16_t& value) {
        // The channel handler only searches the first channelCount_ slots, so this field must be
        // visited before the channel array; until then the count is zero and every position reads
        // "none".
        if (std::string_view(name) == "channelCount") channelCount_ = value;
        Add(name, value);
    }

    // Channels go by their position, wherever they sit among the slots: "channel 3" is the
    // channel at position 3, or "none".
    void operator()(const char*, const std::array<ChannelRecord, kMaxChannels>& channels) {
        // Each position yields a "present" or "none" line, and a present channel adds its fields
        // under "channel N ", so tables whose slots are ordered differently still line up by
        // number.
        for (int position = 1; position <= kMaxChannels; ++position) {
            const std::string name = "channel " + std::to_string(position);
            const ChannelRecord* found = nullptr;
            for (int i = 0; i < channelCount_ && i < kMaxChannels; ++i) {
                if (channels[static_cast<std::size_t>(i)].channelNumber == position) {
                    found = &channels[static_cast<std::size_t>(i)];
                    break;
                }
            }
            if (found == nullptr) {
                fields.emplace_back(name, "none");
                continue;
            }
            fields.emplace_back(name, "present");
            Nested(name, *found);
        }
    }
    void operator()(const char* name, const std::int32_t& value) { Add(name, value); }

    template <std::size_t N>
    void operator()(const char* name, const FixedText<N>& text) {
        const std::string value = text.fieldText();
        fields.emplace_back(prefix_ + name,
                            IsFrequency(name) ? FrequencyText(value) : "\"" + value + "\"");
    }

    template <class T, std::size_t N>
    void operator()(const char* name, const std::array<T, N>& items) {
        for (std::size_t i = 0; i < N; ++i) {
            // Elements are numbered from 1, so the second entry of testFrequencies is named
            // "testFrequency 2".
            const std::string element = ElementName(name) + " " + std::to_string(i + 1);
            if constexpr (std::is_class_v<T>) {
                Nested(element, items[i]);
            } else {
                Add(element, items[i]);
            }
        }
    }

    template <class T>
    requires std::is_class_v<T>
    void operator()(const char* name, const T& record) { Nested(name, record); }

private:
    template <class T>
    void Add(std::string_view name, T value) {
        fields.emplace_back(prefix_ + std::string(name), std::to_string(value));
    }

    template <class T>
    void Nested(std::string_view name, const T& record) {
        // A child Flattener extends the prefix with the field name and a space, so the depth shows
        // in the name; its list is then appended in place.
        Flattener inner(prefix_ + std::string(name) + " ");
        VisitFields(record, inner);
        fields.insert(fields.end(), inner.fields.begin(), inner.fields.end());
    }

    std::string prefix_;
    int channelCount_ = 0;
};

template <class R>
std::vector<FieldChange> Diff(const R& before, const R& after) {
    Flattener a("");
    Flattener b("");
    VisitFields(before, a);
    VisitFields(after, b);
    // Looking names up, rather than walking both lists in step, keeps the comparison aligned when
    // one side has fields the other lacks.
    std::map<std::string, std::string> afterValues(b.fields.begin(), b.fields.end());
    std::vector<FieldChange> changes;
    // A field on one side only belongs to a channel on one side only, which its own line
    // ("channel 3: none -> present") already reports.
    for (const auto& [name, value] : a.fields) {
        auto other = afterValues.find(name);
        // Only names present on both sides with unequal text count as changes; numbers are
        // compared as their decimal text.
        if (other != afterValues.end() && other->second != value) {
            changes.push_back({name, value, other->second});
        }
    }
    return changes;
}

}  // namespace

std::vector<FieldChange> DiffRecords(const RadioData& before, const RadioData& after) {
    return Diff(before, after);
}

std::vector<FieldChange> DiffFlags(const RadioFlags& before, const RadioFlags& after) {
    std::vector<FieldChange> changes = Diff(before, after);
    // The "flags " prefix keeps these names apart from the record's own names in a combined list.
    for (FieldChange& change : changes) change.field = "flags " + change.field;
    return changes;
}

std::vector<FieldChange> DiffDocuments(const Document& before, const Document& after) {
    std::vector<FieldChange> changes = DiffRecords(before.WorkingRecord, after.WorkingRecord);
    std::vector<FieldChange> flags = DiffFlags(before.workingFlags, after.workingFlags);
    changes.insert(changes.end(), flags.begin(), flags.end());
    return changes;
}

std::string DescribeChange(const FieldChange& change) {
    return change.field + ": " + change.before + " -> " + change.after;
}

}  // namespace tvr7::core
