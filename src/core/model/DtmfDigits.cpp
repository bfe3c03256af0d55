/*
 * Sorts characters typed into DTMF code boxes using the kDtmfDigits list.
 */
#include "core/model/DtmfDigits.h"

namespace tvr7::core {

namespace {

constexpr char32_t kFirstPrintable = 32;
constexpr char32_t kDelete = 127;

}  // namespace

bool IsDtmfDigit(char32_t c) {
    // The c < 128 test keeps a wide character from matching a digit after the narrowing cast.
    return c < 128 && kDtmfDigits.find(static_cast<char>(c)) != std::string_view::npos;
}

DtmfKey ClassifyDtmfKey(char32_t c) {
    if (c < kFirstPrintable || c == kDelete) return DtmfKey::Take;
    if (IsDtmfDigit(c)) return DtmfKey::Take;
    if (c >= U'a' && c <= U'd') return DtmfKey::TakeAsCapital;
    return DtmfKey::Refuse;
}

}  // namespace tvr7::core
