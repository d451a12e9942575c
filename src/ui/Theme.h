#pragma once
// The game's look: a dark pit-wall palette, readable Japanese type, speech bubbles.
#include <cstdint>

class QApplication;

namespace velora {

void applyTheme(QApplication& app);

// The shade the screen uses for a colour the game asks for: the game's pure blue,
// red, cyan and button grey become deeper or softer versions of themselves that text
// can be read on. Other colours are shown as they are.
uint32_t screenShade(uint32_t gameColor);
// The text colour that reads best on this background: near-black or near-white.
uint32_t textColorOn(uint32_t background);

} // namespace velora
