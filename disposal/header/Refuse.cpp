/*
 * Focuses, shows the message, then throws zeb::Abort, so nothing after a call runs.
 */
#include "Refuse.h"

#include "FocusWhenPossible.h"

#include "core/Abort.h"
#include "framework/Consiste.h"

namespace header {

void Refuse(zeb::ui::Component& control, const QString& message) {
    FocusWhenPossible(control);
    Consiste::MensErro(message, true);
    throw zeb::Abort();
}

} // namespace header
