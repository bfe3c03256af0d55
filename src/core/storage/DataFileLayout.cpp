/*
 * Packs records into the data file's bytes and back. A writer and a reader are each handed to
 * VisitFields, which walks a record's fields, and each overload handles one kind of field.
 * Integers become little-endian bytes, fixed texts raw bytes, arrays are taken element by element
 * and nested records are visited again. Both directions take the walk over the same types, so
 * decoding reads the fields in the order encoding wrote them.
 */
#include "core/storage/DataFileLayout.h"

#include <cstdint>

#include "core/storage/RecordFields.h"

namespace tvr7::core {

namespace {

// Only 16- and 32-bit signed fields are packed; a field of any other integer type matches no
// overload and fails to compile.
template <class T>
concept Integer = std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t>;

class LittleEndianWriter {
public:
    explicit LittleEndianWriter(Bytes& out) : out_(out) {}

    template <Integer T>
    void operator()(const char*, const T& value) {
        // Shifting the unsigned form keeps the bits of negative values: an int16 of -2 is 0xFFFE
        // and is written FE then FF.
        auto bits = static_cast<std::make_unsigned_t<T>>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            out_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        }
    }

    template <std::size_t N>
    void operator()(const char*, const FixedText<N>& text) {
        for (char c : text.bytes) out_.push_back(static_cast<std::uint8_t>(c));
    }

    template <class T, std::size_t N>
    void operator()(const char* name, const std::array<T, N>& items) {
        for (const T& item : items) (*this)(name, item);
    }

    template <class T>
    requires std::is_class_v<T>
    void operator()(const char*, const T& record) { VisitFields(record, *this); }

private:
    Bytes& out_;
};

class LittleEndianReader {
public:
    explicit LittleEndianReader(const Bytes& in) : in_(in) {}

    template <Integer T>
    void operator()(const char*, T& value) {
        std::make_unsigned_t<T> bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            bits = static_cast<std::make_unsigned_t<T>>(
                bits | (static_cast<std::make_unsigned_t<T>>(next()) << (8 * i)));
        }
        value = static_cast<T>(bits);
    }

    template <std::size_t N>
    void operator()(const char*, FixedText<N>& text) {
        for (char& c : text.bytes) c = static_cast<char>(next());
    }

    template <class T, std::size_t N>
    void operator()(const char* name, std::array<T, N>& items) {
        for (T& item : items) (*this)(name, item);
    }

    template <class T>
    requires std::is_class_v<T>
    void operator()(const char*, T& record) { VisitFields(record, *this); }

private:
    // Past the end of the input every read yields 0, so short input decodes with its missing
    // fields zeroed instead of reading out of bounds.
    std::uint8_t next() { return position_ < in_.size() ? in_[position_++] : 0; }

    const Bytes& in_;
    std::size_t position_ = 0;
};

}  // namespace

Bytes EncodeRadioData(const RadioData& record) {
    Bytes bytes;
    bytes.reserve(kDataFileSize);
    VisitFields(record, LittleEndianWriter(bytes));
    return bytes;
}

RadioData DecodeRadioData(const Bytes& bytes) {
    RadioData record;
    VisitFields(record, LittleEndianReader(bytes));
    return record;
}

Bytes EncodeRadioFlags(const RadioFlags& flags) {
    Bytes bytes;
    VisitFields(flags, LittleEndianWriter(bytes));
    return bytes;
}

RadioFlags DecodeRadioFlags(const Bytes& bytes) {
    RadioFlags flags;
    VisitFields(flags, LittleEndianReader(bytes));
    return flags;
}

bool CountsInRange(const RadioData& record) {
    // A negative count is as damaged as one above its limit: -1 channels fails here, although it
    // would pass a check against the limit alone.
    auto within = [](std::int16_t count, int limit) { return count >= 0 && count <= limit; };
    return within(record.channelCount, kMaxChannels) &&
           within(record.dtmfMemoryCount, kMaxDtmfMemories) &&
           within(record.testFrequencyCount, kMaxTestFrequencies) &&
           within(record.fleetListCount, kMaxFleetListEntries);
}

}  // namespace tvr7::core
