/*
 * Fills the main screen's course area for one round, then ends with the home-drivers line.
 * presentCourse looks up the round's course record and writes a heading with the one-based round
 * number and country. It then builds the course text with courseText and sets the course picture.
 */
#include "presentation/steps/CoursePresentation.h"

#include "data/Basic.h"
#include "data/TimeFormat.h"
#include "presentation/Game.h"
#include "presentation/management/HomeDrivers.h"
#include "presentation/screens/MainScreenControls.h"

#include <string>

namespace velora {
namespace {

constexpr const char* kCrLf = "\r\n";

// The first season gets the description and a no-record note. Later seasons add the time, driver,
// team/engine and season lines.
std::string courseText(Game& game, const CourseRecord& c) {
    if (game.state.season == 1)
        return c.description + kCrLf +
               "このコースでのレースは初開催のため現在のところコースレコードは存在していません。";
    // From the second season on the record lines are shown even for a record never set.
    return c.description + kCrLf + "・コースレコード：" + formatRaceTime(c.recordLapMs) + kCrLf +
           "・コースレコード保持ドライバー：" + c.recordDriver + kCrLf +
           "・コースレコード保持コンストラクター：" + c.recordTeam + "/" + c.recordEngine + kCrLf +
           "・記録樹立年：" + c.recordSeason + "年目";
}

} // namespace

void presentCourse(Game& game, int round) {
    ScreenModel& s = game.screens.main;
    const CourseRecord& c = game.tables.courses.at(round);
    // round is zero-based, so round 0 shows as Rd.1.
    s.setText(main_screen::kRoundTitle, "  Rd." + numberText(round + 1) + c.country + "GP");
    s.setText(main_screen::kCourseText, courseText(game, c));
    s.setPicture(main_screen::kCoursePicture, game.coursePicture(round));
    announceHomeDrivers(game);
}

} // namespace velora
