/*
 * Keeps one race's records for the report: start clears everything, addCar appends each car and
 * maps its car number to its index in cars_, and the other writers find a car through that map.
 * Laps are appended per car, with the stop count raised as each pitted lap arrives, and a
 * retirement keeps the first lap and cause given. Best laps, laps run, complete laps and the
 * finishing order are all worked out by scanning the lap lists when asked.
 */
#include "engine/race/RaceRecord.h"

#include <algorithm>
#include <stdexcept>

namespace velora {

// Scans every lap, skipping laps not running or with no positive time, and keeps the 1-based
// number of the fastest; the strict comparison keeps the earlier lap on a tie. For example, times
// 0, 91000, 90500, 90500 give 3, and no usable lap gives 0.
int CarRecord::bestLapNumber() const {
    int best = 0;
    for (size_t n = 0; n < laps.size(); ++n) {
        if (!laps[n].running || laps[n].lapTime <= 0)
            continue;
        if (best == 0 || laps[n].lapTime < laps[static_cast<size_t>(best - 1)].lapTime)
            best = static_cast<int>(n) + 1;
    }
    return best;
}

int32_t CarRecord::bestLap() const {
    const int n = bestLapNumber();
    return n == 0 ? 0 : laps.at(static_cast<size_t>(n - 1)).lapTime;
}

void RaceRecord::start(int round, int totalLaps) {
    round_ = round;
    totalLaps_ = totalLaps;
    finished_ = false;
    cars_.clear();
    orders_.clear();
    indexOfCar_.clear();
}

void RaceRecord::addCar(CarRecord car) {
    car.laps.reserve(static_cast<size_t>(std::max(totalLaps_, 0)));
    if (car.car < 0)
        throw std::out_of_range("no car " + std::to_string(car.car));
    const size_t number = static_cast<size_t>(car.car);
    // New slots are filled with -1 so that find treats car numbers never added as absent; a
    // repeated car number points the map at the newest entry.
    if (number >= indexOfCar_.size())
        indexOfCar_.resize(number + 1, -1);
    indexOfCar_[number] = static_cast<int>(cars_.size());
    cars_.push_back(std::move(car));
}

CarRecord& RaceRecord::carAt(int car) {
    // Goes through the const lookup, so an unknown car throws std::out_of_range here too.
    return const_cast<CarRecord&>(this->car(car));
}

const CarRecord* RaceRecord::find(int car) const {
    if (car < 0 || static_cast<size_t>(car) >= indexOfCar_.size())
        return nullptr;
    const int index = indexOfCar_[static_cast<size_t>(car)];
    return index < 0 ? nullptr : &cars_[static_cast<size_t>(index)];
}

const CarRecord& RaceRecord::car(int car) const {
    if (const CarRecord* c = find(car))
        return *c;
    throw std::out_of_range("no car " + std::to_string(car) + " in the race record");
}

void RaceRecord::addLap(int car, const LapEntry& lap) {
    CarRecord& c = carAt(car);
    c.laps.push_back(lap);
    c.stops += lap.pitted ? 1 : 0;
}

void RaceRecord::retire(int car, int lap, const std::string& cause) {
    CarRecord& c = carAt(car);
    // Once a nonzero lap is recorded, later calls change nothing.
    if (c.retiredLap != 0)
        return;
    c.retiredLap = lap;
    c.retireCause = cause;
}

void RaceRecord::setPoints(int car, int points) {
    carAt(car).points = points;
}

int RaceRecord::lapsRun() const {
    size_t most = 0;
    for (const CarRecord& c : cars_)
        most = std::max(most, c.laps.size());
    return static_cast<int>(most);
}

int RaceRecord::completeLaps() const {
    if (cars_.empty())
        return 0;
    // The fewest laps any car has, because mid-lap some cars have already been given the next lap.
    size_t fewest = cars_.front().laps.size();
    for (const CarRecord& c : cars_)
        fewest = std::min(fewest, c.laps.size());
    return static_cast<int>(fewest);
}

std::vector<const CarRecord*> RaceRecord::finishingOrder() const {
    std::vector<const CarRecord*> order;
    for (const CarRecord& c : cars_)
        order.push_back(&c);
    const size_t complete = static_cast<size_t>(completeLaps());
    auto place = [complete](const CarRecord* c) {
        // With no complete lap the grid slot ranks the cars; otherwise the position on the last
        // lap every car has. The stable sort keeps the addCar order for equal places.
        return complete == 0 ? c->gridSlot : c->laps[complete - 1].position;
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](const CarRecord* a, const CarRecord* b) { return place(a) < place(b); });
    return order;
}

} // namespace velora
