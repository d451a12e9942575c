#pragma once
// The words step of a rank's presentation: the commentator on a retirement or on
// the car's position, and the player's driver on the radio.
#include <optional>

namespace velora {

class Game;

// pitLine: the pit line drawn for a player's car that has just changed tyres.
void sayWords(Game& game, int rank, std::optional<int> pitLine);

} // namespace velora
