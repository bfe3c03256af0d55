/*
 * Makes the program write and read numbers with "." by switching to the C numeric locale for its
 * run: ForceDecimalPoint saves the user's locale name only when the symbol differs, and Restore
 * puts back just that.
 */
#include "gui/app/DecimalSeparator.h"

#include <clocale>

namespace tvr7::gui {

char DecimalSeparator::CurrentSymbol() {
    const std::lconv* conventions = std::localeconv();
    if (!conventions || !conventions->decimal_point || !*conventions->decimal_point) return '.';
    return conventions->decimal_point[0];
}

void DecimalSeparator::ForceDecimalPoint() {
    savedSymbol_ = CurrentSymbol();
    if (savedSymbol_ == '.') return;
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    savedLocale_ = current ? current : "";
    std::setlocale(LC_NUMERIC, "C");
}

void DecimalSeparator::Restore() {
    if (savedSymbol_ == '.' || savedLocale_.empty()) return;
    std::setlocale(LC_NUMERIC, savedLocale_.c_str());
}

}  // namespace tvr7::gui
