#pragma once
// What happened in the weekend's race, kept for the race report: every car's
// qualifying and grid slot, each lap as the timing board showed it, the stops, the
// retirements and the player's orders. It belongs to the running game only: it
// lives until the next weekend is prepared and is never saved.
#include <cstdint>
#include <string>
#include <vector>

namespace velora {

// One car on one lap, as the board showed it after that lap.
struct LapEntry {
    int position = 0;      // 1-based row of the board; retired cars stand below the rest
    bool running = true;   // false from the lap the car retired on
    int32_t lapTime = 0;   // ms
    int32_t totalTime = 0; // ms since the start
    int32_t gapToLeader = 0;
    bool pitted = false; // changed tyres on this lap
    double tyreWear = 0;
};

struct CarRecord {
    int car = 0;
    std::string driver;
    std::string team;
    int seat = -1; // the player's first (0) or second (1) driver, -1 for the others
    int32_t qualifyingTime = 0;
    int gridSlot = 0;           // 1-based
    std::vector<LapEntry> laps; // laps[n] is lap n + 1
    int retiredLap = 0;         // 0 while running
    std::string retireCause;
    int points = 0;
    int stops = 0; // kept as laps are added: the board's PIT column

    int pitStops() const { return stops; }
    int32_t bestLap() const; // 0 before the first lap
    int bestLapNumber() const;
};

struct OrderRecord {
    int lap = 0; // laps run when the order was given
    int seat = 0;
    std::string order;
};

class RaceRecord {
public:
    // A new weekend: everything of the last race is forgotten.
    void start(int round, int totalLaps);
    void addCar(CarRecord car);
    void addLap(int car, const LapEntry& lap);
    void retire(int car, int lap, const std::string& cause);
    void setPoints(int car, int points);
    void addOrder(const OrderRecord& order) { orders_.push_back(order); }
    void finish() { finished_ = true; }

    bool empty() const { return cars_.empty(); }
    bool finished() const { return finished_; }
    int round() const { return round_; }
    int totalLaps() const { return totalLaps_; }
    int lapsRun() const;
    // Laps every car has been presented on: mid-lap, some cars are a lap ahead.
    int completeLaps() const;
    const std::vector<CarRecord>& cars() const { return cars_; }
    const std::vector<OrderRecord>& orders() const { return orders_; }
    // Throws std::out_of_range for a car not in the race.
    const CarRecord& car(int car) const;
    const CarRecord* find(int car) const; // nullptr for a car not in the race
    // The cars in the board's order after the last complete lap (the grid before the first).
    std::vector<const CarRecord*> finishingOrder() const;

private:
    CarRecord& carAt(int car);

    std::vector<int> indexOfCar_; // by car number, -1 for none: looked up every presented car
    int round_ = 0;
    int totalLaps_ = 0;
    bool finished_ = false;
    std::vector<CarRecord> cars_;
    std::vector<OrderRecord> orders_;
};

} // namespace velora
