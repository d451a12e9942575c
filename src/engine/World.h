#pragma once
// The opening world every new run starts from: no random draws, every value fixed.
namespace velora {

class Game;

void makeDriverStatus(Game& game); // drivers (dMakeStatus)
void makeTeamStatus(Game& game);   // teams (tMakeStatus)
void makeCourse(Game& game);
void makeTyre(Game& game);
void makeEngine(Game& game);

// All five, in the order the splash runs them.
void createWorld(Game& game);

} // namespace velora
