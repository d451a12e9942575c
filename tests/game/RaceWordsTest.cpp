// The commentator's and the drivers' lines: every table, and which code wins.
#include "presentation/race/RaceWords.h"
#include "RaceFixture.h"
#include "engine/race/RaceLap.h"
#include "presentation/race/Commentary.h"
#include "presentation/race/RadioLines.h"
#include "presentation/race/WatchedRace.h"
#include "presentation/screens/RaceScreenControls.h"

namespace velora::test {
namespace {

// Builds the facts for one car with fixed names: A for this car, B for the car ahead and C for the
// car in second, so each expected line can be read straight off the table. A code of 0 means no
// event; rank and previous are zero-based places.
PositionFacts facts(int rank, int previous, bool lastLap, int code = 0) {
    PositionFacts f;
    f.rank = rank;
    f.previous = previous;
    f.lastLap = lastLap;
    f.eventCode = code;
    f.name = "A";
    f.ahead = "B";
    f.second = "C";
    return f;
}

// Places are zero-based and printed one higher: rank 4 reads 5位. Previous minus rank gives the
// places gained, so facts(2, 4) is up 2 to 3rd and facts(6, 3) is down 3 to 7th. Codes 130 and 150
// give their own lines here for cars off the lead. For the leader, code 150 still gives the
// holding line. Code 32 with an unchanged place gives the plain holding line.
TEST(RaceCommentary, PositionLines) {
    // A car that climbs to rank 0 is named against formerLeader (D), not against the car ahead
    // (B).
    PositionFacts newLeader = facts(0, 2, false);
    newLeader.formerLeader = "D";
    // On the last lap, taking the lead from second place gives the winning-at-the-last line, again
    // naming formerLeader.
    PositionFacts lastLapLeader = facts(0, 1, true);
    lastLapLeader.formerLeader = "D";
    const std::pair<PositionFacts, const char*> cases[] = {
        {facts(0, 0, false), "A、Cを押さえ１位を守っている！"},
        {facts(0, 0, false, 150), "A、Cを押さえ１位を守っている！"},
        {newLeader, "A、Dを抜いて１位に立った！"},
        {facts(4, 4, false), "A、5位を維持しています。"},
        {facts(2, 4, false), "A、順位を2つ上げて3位です！"},
        {facts(6, 3, false), "A、順位を3つ下げて7位です！"},
        {facts(3, 3, false, 130), "4位、Aが、 Bに押さえられた!"},
        {facts(5, 3, false, 150), "6位、A、B、 にパスされた!"},
        {facts(0, 0, true), "やりましたA、優勝です！"},
        {lastLapLeader, "最後の最後でA、Dを抜き去り優勝だ！"},
        {facts(4, 4, true), "A、5位でゴールです！"},
        {facts(2, 4, true), "A、順位を2つ上げて3位でゴールです！"},
        {facts(6, 3, true), "A、順位を3つ下げて7位でゴールです！"},
        {facts(3, 3, true, 130), "AはBに押さえられたまま4位でゴールです！"},
        {facts(5, 3, true, 150), "Aは最後でBにパスされ6位でゴールです！"},
        {facts(5, 5, false, 32), "A、6位を維持しています。"},
    };
    // The expected line is traced, so a failure shows which row broke.
    for (const auto& [f, line] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(positionCommentary(f), line);
    }
}

// The first argument selects the car's state. In state 1 the code picks the cause of the
// retirement. State 2 returns an empty string, which blanks the commentary; the track test further
// down shows the same thing.
TEST(RaceCommentary, Retirements) {
    EXPECT_EQ(retireCommentary(1, 10, "A"),
              "あ～!！ A、 エンジンから白煙が上がっている！エンジントラブル、リタイアだ！");
    EXPECT_EQ(retireCommentary(1, 30, "A"),
              "あ～!！ A、 スローダウン、ミッショントラブルか！リタイアだ！");
    EXPECT_EQ(retireCommentary(1, 40, "A"), "あ～!！ A、 コースアウトしている！リタイアだ！");
    EXPECT_EQ(retireCommentary(1, 21, "A"), std::nullopt); // the line is left as it is
    // A car already in state 2 gets an empty line, not nullopt, so the earlier line is wiped
    // rather than kept.
    EXPECT_EQ(retireCommentary(2, 10, "A"), "");
    // The tyre-burst line takes only the name, so the same line is used whatever the codes are.
    EXPECT_EQ(tyreBurstCommentary("A"), "あ～!！ ここでA タイヤバーストでリタイア！");
}

// Position here is one-based. With code 0 or 20 the position alone picks the line: 1 is the win, 2
// and 3 the podium, 4 to 8 the points, 9 and below keep trying. Codes 31, 32, 34 and 1000 replace
// the position line whatever the position is. Code 31 asks for team play only when mate is true.
TEST(RaceRadio, RaceLinesByPositionThenCode) {
    struct Case {
        int position, code;
        bool mate;
        const char* line;
    } cases[] = {
        {1, 0, false, "このままいけば優勝だ！"},
        {2, 0, false, "このままいけば表彰台だ！"},
        {3, 20, false, "このままいけば表彰台だ！"},
        {4, 0, false, "このままいけばポイントを稼げる。"},
        {8, 0, false, "このままいけばポイントを稼げる。"},
        {9, 0, false, "まだまだあきらめないぞ。"},
        {2, 31, true, "前にBがいる。チームプレイをしたい。指示を頼む。"},
        {5, 31, false, "すぐ前にBがいる。指示を頼む。"},
        {1, 32, false, "今日一番のラップだった！"},
        {12, 34, false, "後が気になる。抜かれないように指示を頼む。"},
        {1, 1000, false, "今のはこれまでで最高のラップだった！"},
    };
    // Each row is traced by its expected line. The name "B" is put into the proximity lines.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(raceRadio(c.position, c.code, "B", c.mate), c.line);
    }
}

// Only codes 10, 30 and 40 have their own retirement radio. Every other code shown, 0 and 31 among
// them, gives the same silence line.
TEST(RaceRadio, RetirementPitAndPaceLines) {
    EXPECT_EQ(retireRadio(10), "エンジンブローだ！　マシンをとめるぞ！");
    EXPECT_EQ(retireRadio(30), "くそっ！　ギアがうまく入らなくなった。");
    EXPECT_EQ(retireRadio(40), "!!!!!!!!!!!");
    EXPECT_EQ(retireRadio(0), "・・・・・。");
    EXPECT_EQ(retireRadio(31), "・・・・・。");
    // draw × 10 rounded half to even, mod 3
    const std::pair<float, const char*> pit[] = {
        {0.0f, "いそいでくれ！"},        {0.05f, "いそいでくれ！"},       {0.1f, "間に合うか？"},
        {0.15f, "そんなんじゃだめだ！"}, {0.25f, "そんなんじゃだめだ！"}, {0.35f, "間に合うか？"},
        {0.99f, "間に合うか？"}};
    // Traced with the comment above: 0.05 gives 0.5, which rounds to 0, the first line. 0.15 and
    // 0.25 both round to 2, the third line. 0.35 gives 3.5, which rounds to 4, and 4 mod 3 is 1,
    // the same line as 0.1. 0.99 gives 9.9, which rounds to 10, and 10 mod 3 is 1 again.
    for (auto [draw, line] : pit) {
        SCOPED_TRACE(draw);
        EXPECT_EQ(pitRadio(pitRadioChoice(draw)), line);
    }
    // Values from -4 to 4 each have their own line. Values at or beyond -5 and 5 share the end
    // lines, as -6 and 9 show.
    const std::pair<int, const char*> pace[] = {{-6, "あっ！"},
                                                {-5, "あっ！"},
                                                {-4, "これ以上スピードを落とすと危険だ！"},
                                                {-3, "ゆっくり走るのも結構難しいよ"},
                                                {-2, "クルージングだな"},
                                                {-1, "完走を目差すのかい？"},
                                                {0, "マイペースが一番だ"},
                                                {1, "ここが腕のみせどころだな"},
                                                {2, "・・・！"},
                                                {3, "これ以上早く走れないよ！"},
                                                {4, "マシンも体力も限界だ！"},
                                                {5, "しまった！"},
                                                {9, "しまった！"}};
    for (auto [v, line] : pace) {
        SCOPED_TRACE(v);
        EXPECT_EQ(paceRadio(v), line);
    }
}

// Codes met in one presentation: record 1000, best lap 32, then proximity 31 and 34.
class RaceWordsOnTrack : public RaceFixture {
protected:
    // These are filled by the hook that present() installs. Each entry is what the screen showed
    // while a wait ran.
    std::vector<std::string> radio1, commentary;
    // Each case starts from a still race. Car r sits at rank r and had the same rank on lap 5, so
    // no position line reports a change. The gaps are 10 s, too large for the proximity codes.
    // Each car's last lap is 90 s, slower than both best laps and the course record, so no lap
    // code fires.
    void SetUp() override {
        RaceFixture::SetUp();
        makeCarsEqual();
        game.race.lapNo = 5;
        game.race.eventCode.fill(0);
        game.race.radioCode.fill(0);
        game.race.carState.fill(0);
        for (int r = 0; r < 20; ++r) {
            game.race.order[r] = static_cast<int16_t>(r);
            // Car r's total time is 600000 + 10000·r ms, so the cars are exactly 10 s apart.
            game.race.orderTime[r] = static_cast<double>(600000 + 10000 * r);
            game.race.positionHistory[5][r] = static_cast<int16_t>(r);
            // The last lap is orderTime minus prevTotal: 600000 + 10000·r minus (600000 + 10000·r
            // − 90000) is 90000 ms for every car.
            game.race.prevTotal[r] = 600000 + 10000 * r - 90000;
        }
        // bestLap2 is the one the second driver's laps are measured against; the personal-best
        // test expects it to drop to 79000.
        game.race.bestLap1 = game.race.bestLap2 = 80000;
        // The record is 70 s, so a lap of 69 s beats it and 79 s does not.
        game.tables.courses[0].recordLapMs = 70000;
    }
    // Presents the rank and returns the second driver's radio line heard during its wait.
    std::string present(int rank) {
        // The hook is keyed by the count of waits so far, so it fires on the next wait the host
        // records. It reads the screen inside that wait, so the checks see what was shown while
        // the wait lasted.
        host.duringWait[host.waits.size()] = [this] {
            commentary.push_back(game.screens.race.text(race_screen::kCommentary));
            radio1.push_back(game.screens.race.text(race_screen::kRadio[1]));
        };
        // The hook runs during this call, once for each wait it reaches.
        placeCar(WatchedRace(game).run(), rank);
        // Returns an empty string when no wait happened, so a missing line fails the comparison
        // instead of reading an empty vector.
        return radio1.empty() ? "" : radio1.back();
    }
};

TEST_F(RaceWordsOnTrack, ProximityLinesAndTheirOrder) {
    // Car 1 ends 1000 ms behind car 0, its team mate, which gives code 31 and the team-play line.
    game.race.orderTime[1] = 601000; // second driver 1 s behind his team mate
    EXPECT_EQ(present(1), "前にアーベルがいる。チームプレイをしたい。指示を頼む。");
    EXPECT_EQ(game.race.radioCode[1], 31);

    // SetUp runs again to restore the still race before the next case.
    SetUp();
    game.race.orderTime[1] = 601000;
    // Car 2 is then 700 ms behind car 1. That gives code 34, and because 34 comes after 31 its
    // line replaces the team-play one.
    game.race.orderTime[2] = 601700; // and less than 800 ms ahead of the next car
    EXPECT_EQ(present(1), "後が気になる。抜かれないように指示を頼む。");

    SetUp();
    // With no changes, car 1 is at rank 1, position 2, which is the podium line.
    EXPECT_EQ(present(1), "このままいけば表彰台だ！");
}

TEST_F(RaceWordsOnTrack, LeaderNamesTheCarHeTookTheLeadFrom) {
    present(0);
    EXPECT_EQ(commentary.back(), "アーベル、ロドリゴを押さえ１位を守っている！");
    // These two rows swap cars 0 and 3 on lap 5. Car 0 had been fourth and car 3 was leading, so
    // car 3 is the former leader named in the line.
    game.race.positionHistory[5][0] = 3;
    game.race.positionHistory[5][3] = 0;
    present(0);
    EXPECT_EQ(commentary.back(), "アーベル、ブレンナーを抜いて１位に立った！");
    game.race.totalLaps = 6; // the last lap
    present(0);
    EXPECT_EQ(commentary.back(), "最後の最後でアーベル、ブレンナーを抜き去り優勝だ！");
}

TEST_F(RaceWordsOnTrack, PersonalBestAndCourseRecord) {
    // The lap is 610000 − (610000 − 79000) = 79000 ms. That is under bestLap2's 80000 but not
    // under the 70000 record, so only the personal-best code 32 fires and bestLap2 takes the new
    // time.
    game.race.prevTotal[1] = 610000 - 79000; // 79 s: a personal best
    EXPECT_EQ(present(1), "今日一番のラップだった！");
    EXPECT_EQ(game.screens.race.text(race_screen::kBestLap[1]), "06 LAP   01:19:000");
    EXPECT_EQ(game.race.bestLap2, 79000);

    SetUp();
    // Setting bestLap2 to 60 s means a 69 s lap is not a personal best. Only the course record
    // fires, with code 1000, and the course's record fields are rewritten for the driver of car 1.
    game.race.bestLap2 = 60000;
    game.race.prevTotal[1] = 610000 - 69000; // 69 s: the course record
    EXPECT_EQ(present(1), "今のはこれまでで最高のラップだった！");
    const CourseRecord& c = game.tables.courses[0];
    EXPECT_EQ(c.recordLapMs, 69000);
    EXPECT_EQ(c.recordDriver, "ロドリゴ");
    EXPECT_EQ(c.recordTeam, "FERRY");
    EXPECT_EQ(c.recordEngine, "HANDA");
    EXPECT_EQ(c.recordSeason, "1");
    EXPECT_EQ(game.screens.race.text(race_screen::kRecordDriver), "ロドリゴ");
    EXPECT_EQ(game.screens.race.text(race_screen::kRecordTime), "00h01:09:000");

    // Later codes replace earlier ones: a record that is also a personal best, then
    // a record set while close behind the car ahead.
    SetUp();
    // bestLap2 is back at 80 s, so 69 s is both a record and a personal best. Code 32 comes later
    // and its line wins.
    game.race.prevTotal[1] = 610000 - 69000;
    EXPECT_EQ(present(1), "今日一番のラップだった！");
    SetUp();
    game.race.bestLap2 = 60000;
    game.race.orderTime[1] = 601000;
    // The lap is again 69 s, and car 1 is 1 s behind its team mate. The proximity code 31 comes
    // after both lap codes and replaces them.
    game.race.prevTotal[1] = 601000 - 69000;
    EXPECT_EQ(present(1), "前にアーベルがいる。チームプレイをしたい。指示を頼む。");
}

TEST_F(RaceWordsOnTrack, TyreWordsAreHeardOnTheNextLap) {
    // A pending tyre line is spoken on this lap and then cleared to 0, so it is heard only once.
    game.race.pendingTyreRadio[1] = 20;
    EXPECT_EQ(present(1), "そろそろピットインさせてくれ。タイヤがもうダメだ！");
    EXPECT_EQ(game.race.pendingTyreRadio[1], 0);

    SetUp();
    // In state 2, with tyre code 21 pending for both radio and event, the driver complains about
    // the missing stop and the commentator reports the burst.
    game.race.carState[1] = 2;
    game.race.pendingTyreRadio[1] = 21;
    game.race.pendingTyreEvent[1] = 21;
    EXPECT_EQ(present(1), "どうしてピットに入らせてくれなかったんだ！");
    EXPECT_EQ(commentary.back(), "あ～!！ ここでロドリゴ タイヤバーストでリタイア！");
}

// A car that changed tyres on this lap gets no position line: the commentator's
// previous line stays, and only the player's driver speaks, by the draw.
TEST_F(RaceWordsOnTrack, StoppedCarsKeepTheLineAndOnlyThePlayersDriverSpeaks) {
    // Each row sets the car that stopped this lap and the draw queued for the pit line. For
    // another team's car the radio text must stay at "before".
    struct Case {
        const char* what;
        int rank; // car = rank; car 1 is the player's second driver
        float draw;
        const char* radio;
    } cases[] = {
        {"player's car, draw 0.1", 1, 0.1f, "間に合うか？"},
        {"player's car, draw 0.25 rounds to 2", 1, 0.25f, "そんなんじゃだめだ！"},
        {"player's car, draw 0.3", 1, 0.3f, "いそいでくれ！"},
        {"another team's car", 4, 0.1f, "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Marks the car as having changed tyres on this lap.
        game.race.pittedNow[c.rank] = 1;
        game.screens.race.setText(race_screen::kCommentary, "earlier line");
        game.screens.race.setText(race_screen::kRadio[1], "before");
        // The second draw, 0.75, is a sentinel. After the run it must still be next in the queue,
        // which shows that at most one draw was taken.
        queueDraw(game, c.draw);
        queueDraw(game, 0.75f);
        present(c.rank);
        EXPECT_EQ(commentary.back(), "earlier line");
        EXPECT_EQ(radio1.back(), c.radio);
        // For a car not in the player's team, the first queued draw must still be unread.
        if (c.rank != 1) {
            EXPECT_EQ(game.random.draw(), c.draw) << "no draw taken";
        }
        EXPECT_EQ(game.random.draw(), 0.75f) << "one draw at most";
    }
}

TEST_F(RaceWordsOnTrack, RetiredDriverSaysHisCauseOnceThenNothing) {
    // State 1 with code 10 makes the driver and the commentator give the engine cause once.
    game.race.carState[1] = 1;
    game.race.eventCode[1] = game.race.radioCode[1] = 10;
    EXPECT_EQ(present(1), "エンジンブローだ！　マシンをとめるぞ！");
    EXPECT_EQ(commentary.back(),
              "あ～!！ ロドリゴ、 エンジンから白煙が上がっている！エンジントラブル、リタイアだ！");

    // Afterwards, in state 2 with the codes cleared, the radio falls back to the silence line and
    // the commentary goes blank, matching retireRadio(0) and retireCommentary(2, ...).
    game.race.carState[1] = 2;
    game.race.eventCode[1] = game.race.radioCode[1] = 0;
    EXPECT_EQ(present(1), "・・・・・。");
    EXPECT_EQ(commentary.back(), "");
}

} // namespace
} // namespace velora::test
