#pragma once
// Where the season stands: the round, whether its race has been run, how far the
// race's aftermath has got, and whether the season is over. The race, the aftermath
// and the season's end move it on; the title odds read from it how much of the
// season is still to play.
#include <cstdint>

namespace velora {

// What happens after a race, in the order it happens. The secretary's steps take
// the stages one at a time, with her lines between them; a season played where
// nobody watches takes them all at once.
enum class AftermathStage : int8_t {
    BackFromRace,     // the team comes home: conditions drift, rivals reseat, +10
    FirstCarPrize,    // the first car's prize money
    SecondCarPrize,   // the second car's prize money
    NextRound,        // the next round's course is presented (not after the last round)
    RivalDevelopment, // the rivals develop their cars for it
    Done
};

enum class SeasonPhase : int8_t {
    BeforeRace, // the round's race is still to come
    Aftermath,  // the round's race has been run; its aftermath is under way
    SeasonOver  // every race has been run and its aftermath done
};

struct SeasonCalendar {
    SeasonPhase phase = SeasonPhase::BeforeRace;
    AftermathStage nextStage = AftermathStage::BackFromRace; // during the aftermath

    friend bool operator==(const SeasonCalendar&, const SeasonCalendar&) = default;
};

struct GameWorld;

// Races of the world's season already run (0 to 18).
int racesRun(const GameWorld& world);
// Races of the world's season still to come.
int remainingRounds(const GameWorld& world);
// Whether the rivals' development for the next race is still to come.
bool rivalDevelopmentPending(const GameWorld& world);

} // namespace velora
