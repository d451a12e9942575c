#pragma once
// The game's look: a dark pit-wall palette, readable Japanese type, speech bubbles.
class QApplication;

namespace velora {

void applyTheme(QApplication& app);

} // namespace velora
