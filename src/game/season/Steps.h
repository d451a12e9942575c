#pragma once
// The confirm button's steps, registered phase by phase in step order: each phase
// adds one table of its steps (season/Step.h), with their handlers and the steps a
// press may lead to.

namespace velora {

class Game;

void registerConfirmButton(
    Game& game); // The confirm button: each press runs the step numbered dialogueStep.
void registerNewGameSteps(
    Game& game); // Steps 0 to 80: the new game, team purchase and first contracts.
void registerSeasonOpeningSteps(Game& game); // Steps 90 to 110: the season opening.
void registerRaceResultSteps(Game& game);    // Steps 150 and 152: each car's result and prize.
void registerBetweenRaceSteps(Game& game);   // Steps 155 to 183: the between-race report.
void registerSeasonEndSteps(Game& game);     // Steps 200 to 228 and the sponsor steps 300 to 999.
void registerNextSeasonSteps(Game& game);    // Steps 232 to 265: next season's contracts.

} // namespace velora
