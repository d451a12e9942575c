#pragma once
// The race window's timing board: one row per position with its change mark, the
// gap label of the car just presented, the player's lap lists and best laps, the
// course lap record, and the live standings handed to the points window.
#include <cstdint>
#include <string>

namespace velora {

class Game;

inline constexpr uint32_t kButtonShadow = 0x808080u;
inline constexpr uint32_t kBlue = 0x0000FFu;
inline constexpr uint32_t kGreen = 0x00FF00u;

// "+001.234": the board's gap to the car ahead.
std::string boardGapText(long long gapMs);
// "+ 1.234" then "(+ 5.000)" on a second line: the gap label.
std::string gapLabelText(long long gapAhead, long long gapToFirst);

// Every row back to its frame texts on the button-shadow colour.
void resetBoardFrame(Game& game);
// Row r for the car at rank r (listUp), coloured for the player's cars and home drivers.
void showBoardRow(Game& game, int rank);
// "R", "→", "↑2" or "↓3" against the previous lap's place (race laps only).
void showChangeMark(Game& game, int rank);
// The gap label for rank r >= 1; in qualifying the pole shows its time and "TOP".
void showGapLabel(Game& game, int rank, bool qualifying);

// The course's lap record labels, after a new record.
void showCourseRecord(Game& game);
// A lap of the player's car in its lap list; newBest: the best-lap label shows it too.
void showPlayerLap(Game& game, int car, bool newBest);

// The drivers' and constructors' standings with this race's points, most first.
void showLiveStandings(Game& game);

} // namespace velora
