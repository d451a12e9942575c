#pragma once
// The management screen's own routines: its loading in the two start states and
// the small screen helpers the panels and the confirm button share.
namespace velora {

class Game;

void loadMainScreen(Game& game); // when the window loads
// Header and team panel from the player's team (the none team at a new game).
void showTeamPanel(Game& game);
// Shows a loaded game on the management screen.
void refreshMainScreen(Game& game);
void lockManagementControls(Game& game); // only confirm, settings and standings stay usable
void chargeDevelopmentFee(Game& game);   // 10 i, never below 0
// Money down by a price or fee, rounded half to even and held at the 16-bit bounds
// instead of wrapping.
void charge(Game& game, int amount);
void clearDriverRemarks(Game& game);
void showMoney(Game& game); // Label6
void askToSave(Game& game); // "セーブしますか？" and, on Yes, the settings window with Save enabled
void openSettings(Game& game); // the "設定" button
// Stores the main window's place for the windows that open beside it.
void storeMainWindowPlace(Game& game);

void registerMainScreenHandlers(Game& game);

} // namespace velora
