#include "engine/race/RaceOrder.h"

#include "data/Basic.h"

#include <algorithm>
#include <charconv>

namespace velora {

std::string orderKeyFor(long long timeMs, int car) {
    return zeroPadded(timeMs, 7) + zeroPadded(car, 2);
}

namespace {

constexpr long long kSevenDigits = 10'000'000;

bool nineDigits(const OrderKey& k) {
    return k.timeMs >= 0 && k.timeMs < kSevenDigits && k.car >= 0 && k.car < 100;
}

} // namespace

bool keyTextLess(const OrderKey& a, const OrderKey& b) {
    // The keys are made for every car twice a lap: the text is only written out for
    // the times whose texts would not sort as their numbers.
    if (nineDigits(a) && nineDigits(b))
        return a.timeMs != b.timeMs ? a.timeMs < b.timeMs : a.car < b.car;
    return orderKeyFor(a.timeMs, a.car) < orderKeyFor(b.timeMs, b.car);
}

void sortKeys(OrderKeys& keys) {
    // Through a lambda, so that the comparison is compiled into the sort.
    std::sort(keys.begin(), keys.end(),
              [](const OrderKey& a, const OrderKey& b) { return keyTextLess(a, b); });
}

void assignRank(RaceState& race, int rank, const OrderKey& key) {
    race.orderKeyTime.at(rank) = key.timeMs;
    // The key's zero-padded digits read back as the very same whole number.
    race.orderTime.at(rank) = static_cast<double>(key.timeMs);
    race.order.at(rank) = static_cast<int16_t>(key.car);
}

double orderTimeOf(const RaceState& race, int rank) {
    return race.orderTime.at(rank);
}

void setShownTime(RaceState& race, int rank, double timeMs) {
    const std::string text = numberText(timeMs);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    race.orderTime.at(rank) = v;
}

std::string orderKeyText(const RaceState& race, int rank) {
    return orderKeyFor(race.orderKeyTime.at(rank), race.order.at(rank));
}

std::string lapTimeText(const RaceState& race, int car) {
    return numberText(race.lapTime.at(car));
}

} // namespace velora
