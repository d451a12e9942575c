#include "presentation/screens/CourseText.h"

#include "data/Basic.h"
#include "data/TimeFormat.h"
#include "presentation/Game.h"

namespace velora {

std::string courseText(const Game& game, int round) {
    const CourseRecord& c = game.tables.courses.at(round);
    // No race has been run anywhere in the first season, whatever the record fields hold.
    if (game.state.season == 1)
        return c.description + "\r\n" +
               "このコースでのレースは初開催のため現在のところコースレコードは存在していません。";
    return c.description + "\r\n" + "・コースレコード：" + formatRaceTime(c.recordLapMs) + "\r\n" +
           "・コースレコード保持ドライバー：" + c.recordDriver + "\r\n" +
           "・コースレコード保持コンストラクター：" + c.recordTeam + "/" + c.recordEngine + "\r\n" +
           "・記録樹立年：" + c.recordSeason + "年目";
}

std::string roundCaption(const Game& game, int round) {
    return "  Rd." + numberText(round + 1) + game.tables.courses.at(round).country + "GP";
}

} // namespace velora
