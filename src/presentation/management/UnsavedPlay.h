#pragma once
// Whether the game in play holds more than what was last saved, loaded or started:
// what a load or quitting would lose. The game is compared as a save would keep it.
#include <string>

namespace velora {

class Game;

// The game in play is what a save keeps now (after a save, a load, or the start).
void markPlaySaved(Game& game);
// True when a save now would keep something the last one did not. A game never
// marked (worlds built by hand in tests) has nothing known to lose.
bool hasUnsavedPlay(const Game& game);

// Said beneath the load and quit questions when there is play to lose.
inline const std::string kUnsavedPlayWarning = "最後にセーブしてからの進行は失われます。";

} // namespace velora
