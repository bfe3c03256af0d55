#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tvr7::core {

// A text field of exactly N single bytes, as the radio's files keep it. Assigning pads with
// blanks or cuts; readers use fieldText(), which drops trailing blanks and cuts at the first NUL.
template <std::size_t N>
struct FixedText {
    std::array<char, N> bytes;

    FixedText() { bytes.fill(' '); }

    static constexpr std::size_t size() { return N; }

    void assign(std::string_view value) {
        bytes.fill(' ');
        value.copy(bytes.data(), std::min(value.size(), N));
    }

    // The value, one NUL, then blanks: how the program marks where a short value ends.
    void assignValueThenNul(std::string_view value) {
        assign(value);
        if (value.size() < N) bytes[value.size()] = '\0';
    }

    std::string fieldText() const {
        std::string_view view(bytes.data(), N);
        while (!view.empty() && view.back() == ' ') view.remove_suffix(1);
        std::size_t nul = view.find('\0');
        if (nul != std::string_view::npos) view = view.substr(0, nul);
        return std::string(view);
    }

    std::string raw() const { return std::string(bytes.data(), N); }

    bool operator==(const FixedText&) const = default;
};

}  // namespace tvr7::core
