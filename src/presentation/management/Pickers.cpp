/*
 * Drives the "<<" and ">>" pickers of the management screen, through which the player browses
 * teams, drivers, engines and tyre makers with their prices. The four two-way pickers are rows of
 * kBrowsePickers. Each row binds its buttons to a MainScreenVars cursor by member pointer, along
 * with a range, a pending-choice flag, a first-press flag and a display routine; browse moves the
 * cursor and then redraws. Every move clears the picker's pending flag. The engine and tyre
 * pickers go forward only and write the choice straight into the player's team record.
 */
#include "presentation/management/Pickers.h"

#include "data/Basic.h"
#include "engine/team/Prices.h"
#include "engine/team/SeatExchanges.h"
#include "presentation/Game.h"
#include "presentation/management/SeatSwaps.h"
#include "presentation/screens/MainScreenControls.h"

#include <string>

namespace velora {
namespace {

constexpr const char* kAlreadySigned = "残念ですが契約済みのようです。<選択> ";

enum class Direction { Back, Forward };

int16_t wrapped(int value, int count) {
    // The inner % can be negative in C++, so count is added before the second %: value -1 with
    // count 10 gives 9, and value 10 gives 0.
    return static_cast<int16_t>(((value % count) + count) % count);
}

// "<<" and ">>": one step with wrap-around. The driver and team ">>" buttons show
// candidate 0 on their first press after the screen was loaded.
void moveCursor(Game& game, int16_t& cursor, int count, Direction direction, int pending,
                int touchedFlag = -1) {
    MainScreenVars& v = game.mainVars;
    // Clearing the pending flag ends the secretary's repeated request to choose this seat (see
    // seatBeingChosen in DriverTalk).
    v.selectionPending.at(pending) = false;
    if (direction == Direction::Back) {
        cursor = wrapped(cursor - 1, count);
        return;
    }
    // Engine and tyre pass -1 and so always step. For the others, the first forward press shows 0
    // instead of cursor + 1.
    if (touchedFlag >= 0 && !v.pickerTouched.at(touchedFlag)) {
        v.pickerTouched.at(touchedFlag) = true;
        cursor = 0;
        return;
    }
    cursor = wrapped(cursor + 1, count);
}

std::string feeLine(int fee) {
    return "契約金として" + numberText(fee) + " i必要となります。";
}

std::string signedElsewhere(Game& game, int d) {
    // teamHistory[0] is taken as the team the driver is signed to now.
    return "すまないが、すでに" + game.team(game.driver(d).teamHistory[0]).name + "と契約したよ。";
}

void showTeam(Game& game, Direction) {
    ScreenModel& s = game.screens.main;
    int t = game.mainVars.teamCursor;
    s.setText(main_screen::kSecretarySpeech, "チーム" + game.team(t).name + "を買収するには" +
                                                 numberText(teamPrice(game, t)) +
                                                 " i必要となります。");
    s.setPicture(main_screen::kTeamPicture, game.teamPicture(t));
    s.setText(main_screen::kTeamName, game.team(t).name);
}

void showFirstDriver(Game& game, Direction direction) {
    ScreenModel& s = game.screens.main;
    int d = game.mainVars.firstDriverCursor;
    if (game.mainVars.contracted.at(d)) {
        s.setText(main_screen::kFirstDriverSpeech, signedElsewhere(game, d));
        s.setText(main_screen::kSecretarySpeech, kAlreadySigned);
    } else {
        // The two buttons have always worded this slightly differently.
        s.setText(main_screen::kFirstDriverSpeech, direction == Direction::Forward
                                                       ? "今のところフリーだよ。"
                                                       : "いまのところフリーだよ。");
        s.setText(main_screen::kSecretarySpeech, feeLine(contractFee(game, d)));
    }
    s.setPicture(main_screen::kFirstDriverPicture, game.driverPicture(d));
    s.setText(main_screen::kFirstDriverName, game.driver(d).name);
}

void showSecondDriver(Game& game, Direction) {
    ScreenModel& s = game.screens.main;
    int d = game.mainVars.secondDriverCursor;
    // A contracted driver who is the player's own first driver gets the signed-with-us lines. This
    // test must come before the general contracted one.
    if (game.mainVars.contracted.at(d) && game.playerTeam().firstDriver == d) {
        s.setText(main_screen::kSecondDriverSpeech,
                  "契約したからにはチームのためにベストをつくすよ。");
        s.setText(main_screen::kSecretarySpeech, "彼の今後の活躍に期待しましょう。<選択> ");
    } else if (game.mainVars.contracted.at(d)) {
        s.setText(main_screen::kSecondDriverSpeech, signedElsewhere(game, d));
        s.setText(main_screen::kSecretarySpeech, kAlreadySigned);
    } else {
        s.setText(main_screen::kSecondDriverSpeech, "いまのところフリーだよ。");
        s.setText(main_screen::kSecretarySpeech, feeLine(contractFee(game, d)));
    }
    s.setPicture(main_screen::kSecondDriverPicture, game.driverPicture(d));
    s.setText(main_screen::kSecondDriverName, game.driver(d).name);
}

std::string dowryLine(int amount) {
    return "持参金" + numberText(amount) + " iとのことです。";
}

// From the second season on a free test driver asks twice his fee (or brings twice
// his dowry); one under contract elsewhere offers himself at the base amount.
void showTestDriver(Game& game, Direction) {
    ScreenModel& s = game.screens.main;
    int d = kRaceDrivers + game.mainVars.testDriverCursor;
    // y is 150 less abilityGap and may be negative, which turns a fee into a dowry. With
    // abilityGap 170 in season 2, a free driver asks twice -20, shown as a dowry of 40 i, and one
    // signed elsewhere brings a dowry of 20 i. In season 1 a signed driver gets only the
    // already-signed line and no amount.
    int y = 150 - abilityGap(game, d);
    bool signedUp = game.mainVars.contracted.at(d);
    std::string speech;
    std::string line;
    if (game.state.season == 1) {
        speech = signedUp ? signedElsewhere(game, d) : "いまのところフリーだよ。";
        line = signedUp ? kAlreadySigned : feeLine(y);
    } else if (signedUp) {
        speech =
            y >= 0 ? "契約金は安くしておくよ。僕と契約をしてくれないか。" : "開発費を持参するよ。";
        line = y >= 0 ? feeLine(y) : dowryLine(-y);
    } else {
        int twice = 2 * y;
        speech = twice >= 0 ? "契約金次第だね。" : "できる限りの開発費を持参するよ。";
        line = twice >= 0 ? feeLine(twice) : dowryLine(-twice);
    }
    s.setText(main_screen::kTestDriverSpeech, speech);
    s.setText(main_screen::kSecretarySpeech, line);
    s.setPicture(main_screen::kTestDriverPicture, game.driverPicture(d));
    s.setText(main_screen::kTestDriverName, game.driver(d).name);
}

// A supplier that would cost less than nothing pays the team to use it instead.
void showSupplyOffer(Game& game, int price, const char* investmentEnding) {
    std::string line =
        price >= 0 ? feeLine(price) : "我々のチームに" + numberText(-price) + investmentEnding;
    game.screens.main.setText(main_screen::kSecretarySpeech, line);
}

void nextEngine(Game& game) {
    MainScreenVars& v = game.mainVars;
    moveCursor(game, v.engineCursor, kEngines, Direction::Forward, kPendingEngine);
    // The cursor's engine is written into engineHistory[0] at once, so the team's engine follows
    // every press.
    game.playerTeam().engineHistory[0] = v.engineCursor;
    showSupplyOffer(game, engineSupplyPrice(game, v.engineCursor),
                    " i出資するので是非使って欲しいとの事です。");
    game.screens.main.setText(main_screen::kEngineName,
                              game.tables.engines.at(v.engineCursor).name);
}

void nextTyre(Game& game) {
    MainScreenVars& v = game.mainVars;
    moveCursor(game, v.tyreCursor, kTyres, Direction::Forward, kPendingTyre);
    // Likewise, the team's tyre maker follows every press.
    game.playerTeam().tyreMaker = v.tyreCursor;
    showSupplyOffer(game, tyreSupplyPrice(game, v.tyreCursor),
                    " i出資するので是非使って欲しいとのことです。");
    game.screens.main.setText(main_screen::kTyreName, game.tables.tyres.at(v.tyreCursor).name);
}

// A "<<"/">>" pair: its cursor, range, pending flag, first-press flag and display.
struct BrowsePicker {
    ControlName backButton;
    ControlName forwardButton;
    // A pointer to the MainScreenVars member, so one table row serves any of the four cursors.
    int16_t MainScreenVars::*cursor;
    int count;
    int pending;
    int touchedFlag;
    void (*show)(Game&, Direction);
};

// Test drivers range over kDrivers - kRaceDrivers and are offset by kRaceDrivers when shown.
constexpr BrowsePicker kBrowsePickers[] = {
    {main_screen::kTeamPrevious, main_screen::kTeamNext, &MainScreenVars::teamCursor, kTeams,
     kPendingTeam, 0, showTeam},
    {main_screen::kFirstDriverPrevious, main_screen::kFirstDriverNext,
     &MainScreenVars::firstDriverCursor, kRaceDrivers, kPendingFirst, 1, showFirstDriver},
    {main_screen::kSecondDriverPrevious, main_screen::kSecondDriverNext,
     &MainScreenVars::secondDriverCursor, kRaceDrivers, kPendingSecond, 2, showSecondDriver},
    {main_screen::kTestDriverPrevious, main_screen::kTestDriverNext,
     &MainScreenVars::testDriverCursor, kDrivers - kRaceDrivers, kPendingTest, 3, showTestDriver},
};

void browse(Game& game, const BrowsePicker& p, Direction direction) {
    moveCursor(game, game.mainVars.*p.cursor, p.count, direction, p.pending, p.touchedFlag);
    p.show(game, direction);
}

} // namespace

// Zeroes every cursor and clears pickerTouched, so the first ">>" press after a load shows
// candidate 0 again.
void resetPickers(Game& game) {
    MainScreenVars& v = game.mainVars;
    for (const BrowsePicker& p : kBrowsePickers)
        v.*p.cursor = 0;
    v.engineCursor = 0;
    v.tyreCursor = 0;
    v.pickerTouched.fill(false);
}

void registerPickerHandlers(Game& game) {
    EventTable& e = game.events;
    for (const BrowsePicker& p : kBrowsePickers) {
        // The lambdas hold a reference to a row of kBrowsePickers, which has static storage and so
        // outlives the registered handlers.
        e.on(kMainForm, p.backButton, [&p](Game& g) { browse(g, p, Direction::Back); });
        e.on(kMainForm, p.forwardButton, [&p](Game& g) { browse(g, p, Direction::Forward); });
    }
    e.on(kMainForm, main_screen::kEngineNext, nextEngine);
    e.on(kMainForm, main_screen::kTyreNext, nextTyre);
    registerSeatExchangeHandlers(game);
}

} // namespace velora
