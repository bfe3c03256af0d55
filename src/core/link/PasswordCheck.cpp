/*
 * Checks the password carried in the radio's password-block answer against the remembered one. An
 * empty or matching password moves the operation on. Otherwise the user is asked once: a matching
 * entry restarts the exchange from the program command, and anything else ends the operation as
 * failed.
 */
#include "core/link/PasswordCheck.h"

#include <optional>
#include <string>

#include "core/link/LinkEngine.h"

namespace tvr7::core {

void CheckPassword(LinkEngine& engine, const Bytes& answer) {
    LinkContext& context = engine.context();
    const std::string radioPassword = RadioPasswordOf(answer);
    if (radioPassword.empty() || radioPassword == context.password.remembered()) {
        engine.Advance();
        return;
    }
    context.waitTimer.setEnabled(false);
    // Nothing the line brings while the dialog is up may move the operation on.
    engine.session().receiveEnabled = false;
    std::optional<std::string> entered = context.prompts.askPassword();
    // A cancelled dialog leaves the remembered password unchanged, and since that one did not
    // match, the operation fails.
    if (entered) context.password.Remember(*entered);
    if (radioPassword == context.password.remembered()) {
        // The timer and receiving were stopped for the dialog, so the exchange starts over instead
        // of advancing.
        engine.RestartSession();
        return;
    }
    context.prompts.tell(Msg::PasswordFailure, engine.language());
    engine.FinishSession(false);
}

}  // namespace tvr7::core
