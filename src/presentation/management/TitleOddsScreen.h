#pragma once
// The title odds window: opened from the management screen's standings panel, it
// shows how the championships may still end. The odds are worked out in the
// background; whoever shows the window polls until they are in.
namespace velora {

class Game;
struct GameWorld;

// Whether the season can be played on from this world: the player owns a team and has
// signed both its race drivers, so every race has its player's cars. Until then (a new
// game before its first contracts) the window says so instead of working anything out.
bool titleOddsPossible(const GameWorld& world);

// The standings panel's odds button: shows the window and the odds of the world as
// it is now, from the cache when the world has not changed since they were worked out.
void openTitleOdds(Game& game);
// Brings the open window up to date with the world (nothing when it is closed).
void refreshTitleOdds(Game& game);
// Moves the progress on and fills the lists once the odds are in.
void pollTitleOdds(Game& game);
// Whether odds are being worked out for the window: poll until this turns false.
bool titleOddsComputing(const Game& game);
void registerTitleOddsHandlers(Game& game);

} // namespace velora
