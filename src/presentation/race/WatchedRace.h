#pragma once
// The race weekend as the race window shows it: the rules' race with an observer
// that presents each step on the board, the car panels, the commentary and the
// radio, waits between steps, and keeps the race record for the report.
#include "engine/race/RaceRun.h"

namespace velora {

class Game;

class WatchedRace : public RaceObserver {
public:
    explicit WatchedRace(Game& game);
    RaceRun& run() { return run_; }

    void weekendPrepared() override;
    void qualifyingStarts() override;
    void gridSlotFound(int rank, int firstSlot, int secondSlot) override;
    void carPanel(int rank, PanelView view) override;
    void gridSlotShown(int rank) override;
    void gridSet() override;
    void raceStarts() override;
    void lapStarts() override;
    void carTimed(int rank, bool newCourseRecord, bool newBest) override;
    void carSpeaks(int rank, std::optional<int> pitLine) override;
    void carPlaced(int rank, bool shownRunning) override;
    void lapEnds() override;
    void raceEnds() override;
    void raceTallied() override;

private:
    Game& game_;
    RaceRun run_;
};

// The start button: the whole weekend, watched, and the way back to the management screen.
void runRaceWeekend(Game& game);
// The weekend's arrays reset and the race window made ready for it.
void prepareWeekend(Game& game);
// The skip button: the rest of the weekend runs at once, with no more orders.
void skipToResult(Game& game);

// The wait between display steps at a game speed of -5..5.
int stepWaitFor(int gameSpeed);

} // namespace velora
