#pragma once

#include <string>

namespace tvr7::gui {

// Frequency texts are written and read with "." as decimal point whatever the user's locale
// says. The program switches its numeric locale to one with "." for its run and puts the
// user's own back at exit.
class DecimalSeparator {
public:
    // Remembers the current decimal symbol and makes it "." when it is not.
    void ForceDecimalPoint();
    // Puts the remembered locale back when it was changed.
    void Restore();

    // The decimal symbol found at start-up.
    char savedSymbol() const { return savedSymbol_; }

    // The decimal symbol of the current numeric locale.
    static char CurrentSymbol();

private:
    char savedSymbol_ = '.';
    std::string savedLocale_;
};

}  // namespace tvr7::gui
