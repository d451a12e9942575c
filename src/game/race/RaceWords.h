#pragma once
// The words step of a rank's presentation: the commentator on a retirement or on
// the car's position, and the player's driver on the radio.
namespace velora {

class Game;

void sayWords(Game& game, int rank);

// The pit-stop radio's choice: draw × 10 (single precision) rounded half to even, mod 3.
int pitRadioChoice(float draw);

} // namespace velora
