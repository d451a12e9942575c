#pragma once
// The rest of a season played where nobody watches: every remaining round's pit
// planning, qualifying, race and points, each followed by the race's whole
// aftermath, by the game's own rules.
namespace velora {

struct GameWorld;
class DrawClock;

// Plays them on world, re-seeding from clock; the final points stand in the
// drivers' and teams' pointsHistory[0] afterwards.
void playRestOfSeason(GameWorld& world, DrawClock& clock);

} // namespace velora
