#pragma once
// The race report window: opened from the race window during a race and from the
// management screen for the last race; it follows a running race lap by lap.
namespace velora {

class Game;

void openRaceReport(Game& game);
// Shows the record as it stands, if the window is open.
void refreshRaceReport(Game& game);
void registerRaceReportHandlers(Game& game);

} // namespace velora
