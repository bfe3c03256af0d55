#pragma once

#include "core/platform/SerialLine.h"

namespace tvr7::core {

class LinkEngine;

// The radio's answer for 480 in the password step: go on when the radio has no password or
// the remembered one matches; otherwise ask for it, restart on a match, fail on anything else.
void CheckPassword(LinkEngine& engine, const Bytes& answer);

}  // namespace tvr7::core
