#pragma once

#include "core/platform/SerialLine.h"

namespace tvr7::core {

class LinkEngine;

// Offers an answer of exactly the expected length to the seven recognisers in order; the
// first that accepts it handles it. False when none did (the timeout follows).
bool Recognise(LinkEngine& engine, const Bytes& answer);

}  // namespace tvr7::core
