#pragma once
// The opening world every new run starts from: no random draws, every value fixed.
namespace velora {

struct GameWorld;

void makeDriverStatus(GameWorld& world); // drivers (dMakeStatus)
void makeTeamStatus(GameWorld& world);   // teams (tMakeStatus)
void makeCourse(GameWorld& world);
void makeTyre(GameWorld& world);
void makeEngine(GameWorld& world);

// All five, in the order the splash runs them.
void createWorld(GameWorld& world);

} // namespace velora
