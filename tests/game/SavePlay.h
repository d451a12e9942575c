#pragma once
// Plays on from a save file's bytes the way a player would: start the program,
// load the file from the settings window, then press the confirm button (saying
// yes to every question but saving and quitting) and start each race weekend that
// opens. Shared by the save tests and the fuzz targets.
#include "FakeHost.h"
#include "presentation/Game.h"
#include "presentation/management/MainScreen.h"
#include "presentation/management/SaveFile.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/RaceScreenControls.h"
#include "presentation/screens/SettingsControls.h"
#include "presentation/screens/StartUp.h"

#include <string>
#include <string_view>

namespace velora::test {

// Yes to everything except saving and the end of the program.
class PlayOnHost : public FakeHost {
public:
    bool askYesNo(const std::string& question) override {
        questions.push_back(question);
        return question.find("セーブ") == std::string::npos &&
               question.find("終了") == std::string::npos;
    }
    // A whole season of waits would only fill memory.
    void waitMs(long ms) override {
        if (ms > 0)
            clock += static_cast<double>(ms) / 1000.0;
    }
};

struct PlayOnResult {
    bool loaded = false;
    int racesRun = 0;
    int16_t stepReached = 0;
};

// Starts a fresh program in `game`, loads `bytes` and, when they load, plays on for
// at most `presses` presses and `races` race weekends.
inline PlayOnResult loadAndPlayOn(Game& game, std::string_view bytes, int presses, int races) {
    startUp(game, "");
    PlayOnResult result;
    game.click(main_screen::kSettings); // the settings window, where Load is
    result.loaded = loadGameFromBytes(game, bytes);
    if (result.loaded)
        refreshMainScreen(game);
    game.click(settings_screen::kClose);
    if (!result.loaded)
        return result;
    for (int i = 0; i < presses; ++i) {
        if (game.screens.race.shown()) {
            if (result.racesRun == races || !game.click(race_screen::kStart))
                break;
            ++result.racesRun;
        } else if (!game.click(main_screen::kConfirm)) {
            break;
        }
    }
    result.stepReached = game.state.dialogueStep;
    return result;
}

} // namespace velora::test
