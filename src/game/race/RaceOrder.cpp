/*
 * Builds running-order keys as text, sorts them and decodes them into orderKey, orderTime and
 * order. Fixed-width digits make text order match numeric order.
 */
#include "race/RaceOrder.h"

#include "data/Basic.h"
#include "race/RaceState.h"

#include <algorithm>
#include <charconv>

namespace velora {

std::string orderKeyFor(long long timeMs, int car) {
    return zeroPadded(timeMs, 7) + zeroPadded(car, 2);
}

void sortKeys(std::vector<std::string>& keys) {
    std::sort(keys.begin(), keys.end());
}

void assignRank(RaceState& race, int rank, const std::string& key) {
    race.orderKey.at(rank) = key;
    race.orderTime.at(rank) = key.substr(0, key.size() - 2);
    // The last two characters give the car number; everything before them is the time.
    race.order.at(rank) = static_cast<int16_t>(std::stoi(key.substr(key.size() - 2)));
}

double orderTimeOf(const RaceState& race, int rank) {
    const std::string& s = race.orderTime.at(rank);
    double v = 0;
    // If the text does not parse as a number, v stays 0.
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

} // namespace velora
