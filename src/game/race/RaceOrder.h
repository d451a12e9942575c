#pragma once
// Running order: the sort keys of 7 digits of time and 2 of car number, read back
// into orderKey, orderTime and order by rank.
#include <string>
#include <vector>

namespace velora {

class Game;
struct RaceState;

// "0085000" + "07": equal times put the lower car number first.
std::string orderKeyFor(long long timeMs, int car);
// The keys in ascending text order (all keys have the same length and are digits).
void sortKeys(std::vector<std::string>& keys);
// Rank r takes key r: orderKey, orderTime (the first 7 characters) and order.
void assignRank(RaceState& race, int rank, const std::string& key);
// The time of rank r: orderTime as a number (a duel may leave a fraction).
double orderTimeOf(const RaceState& race, int rank);

} // namespace velora
