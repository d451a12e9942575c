#pragma once
// Running order. Cars are ordered by sort keys of 7 digits of time and 2 of car
// number, compared as text; the time of each rank is then read back from its key,
// or from the text a duel writes.
#include "engine/race/RaceState.h"

#include <array>
#include <string>

namespace velora {

// One car's sort key: its time and car number.
struct OrderKey {
    long long timeMs = 0;
    int car = 0;
};

// "0085000" + "07": equal times put the lower car number first.
std::string orderKeyFor(long long timeMs, int car);
// Whether a's key text sorts before b's. For times of 0 to 9,999,999 ms the texts
// are all nine digits long and sort as the numbers do; other times compare as text.
bool keyTextLess(const OrderKey& a, const OrderKey& b);
using OrderKeys = std::array<OrderKey, kCars>;
// The keys in ascending text order.
void sortKeys(OrderKeys& keys);
// Rank r takes key r: its time, the time it shows, and its car.
void assignRank(RaceState& race, int rank, const OrderKey& key);
// The time of rank r (a duel may leave a fraction).
double orderTimeOf(const RaceState& race, int rank);
// A duel's new time for rank r, as its decimal text (15 significant digits) reads back.
void setShownTime(RaceState& race, int rank, double timeMs);
// Rank r's key as text.
std::string orderKeyText(const RaceState& race, int rank);

} // namespace velora
