#pragma once
// The season's end, in its order: the sponsor's verdict on the team's money, the
// governing body's regulations for next season, and the roll-over into the new
// season (every history one season back, the sponsor's 100 i, round 1).
namespace velora {

class DrawClock;
struct GameWorld;

// A team in debt loses its sponsor; the regulations are then left as they are.
bool sponsorWithdraws(const GameWorld& world);

// What the new regulations reset to one common level for every maker or team.
enum class RegulationChange { Engines, Tyres, Chassis, None };
// The governing body's draw: one time in ten each, the engines', tyres' or chassis'
// development factors are all set to one new common value, wiping out every lead.
RegulationChange changeRegulations(GameWorld& world, DrawClock& clock);

// The money the sponsor puts in at the start of each new season.
inline constexpr int kSeasonMoney = 100;

// Shifts every history one season back and opens the new season at its first round.
void startNewSeason(GameWorld& world);

} // namespace velora
