/*
 * Builds the secretary's standing lines for the team or one of its drivers. compareStanding runs
 * the subject's compare routine, which fills that subject's part of mainVars.standing. The line
 * builders read that result through resultOf, so the comparison must run first or they read what
 * an earlier compare left. Each line takes the subject's own name and points through subjectIndex
 * and entryOf, and a rival's through an index the comparison stored.
 */
#include "presentation/steps/StandingLines.h"

#include "data/Basic.h"
#include "presentation/Game.h"
#include "presentation/management/Standings.h"

#include <cstdlib>

namespace velora {
namespace {

// The name and points of the subject, or of any rival of the same kind.
struct Entry {
    std::string name;
    // pointsHistory[0] of the team or driver: the one value every line ranks and measures gaps
    // with.
    int points;
};

// Reads a team for Subject::Team and a driver for every driver subject, so the index must be of
// the matching kind; the rival indices in a StandingResult are read the same way.
Entry entryOf(Game& game, Subject subject, int index) {
    if (subject == Subject::Team)
        return {game.team(index).name, game.team(index).pointsHistory[0]};
    return {game.driver(index).name, game.driver(index).pointsHistory[0]};
}

// The team's own index, or the driver index held in the player's team's seat for that subject; the
// final return is reached only for a value outside the four enumerators.
int subjectIndex(Game& game, Subject subject) {
    const TeamRecord& t = game.playerTeam();
    switch (subject) {
    case Subject::Team:
        return game.state.playerTeam;
    case Subject::FirstDriver:
        return t.firstDriver;
    case Subject::SecondDriver:
        return t.secondDriver;
    case Subject::TestDriver:
        return t.testDriver;
    }
    return 0;
}

std::string num(int x) {
    return numberText(x);
}

// A reference into mainVars.standing, so it shows whatever the last compare of this subject wrote
// there.
const StandingResult& resultOf(Game& game, Subject subject) {
    const StandingComparison& c = game.mainVars.standing;
    switch (subject) {
    case Subject::Team:
        return c.team;
    case Subject::FirstDriver:
        return c.firstDriver;
    case Subject::SecondDriver:
        return c.secondDriver;
    case Subject::TestDriver:
        return c.testDriver;
    }
    return c.team;
}

} // namespace

void compareStanding(Game& game, Subject subject) {
    switch (subject) {
    case Subject::Team:
        compareTeamStanding(game);
        break;
    case Subject::FirstDriver:
        compareFirstDriverStanding(game);
        break;
    case Subject::SecondDriver:
        compareSecondDriverStanding(game);
        break;
    case Subject::TestDriver:
        compareTestDriverStanding(game);
        break;
    }
}

// A tie count of 0 beside a count that is not 0 cannot come from the comparison;
// it reads like the count-0 line, as it always has.
std::string aheadLine(Game& game, Subject subject) {
    const StandingResult& c = resultOf(game, subject);
    const Entry self = entryOf(game, subject, subjectIndex(game, subject));
    const bool team = subject == Subject::Team;
    // The rank is one more than the count ahead: with 2 ahead, the subject is 3rd.
    const std::string rank = num(c.countAhead + 1);
    // A rival line needs someone ahead and a nearest group of at least one; otherwise the subject
    // leads.
    if (c.countAhead != 0 && c.aheadTieCount >= 1) {
        const Entry ahead = entryOf(game, subject, c.nearestAhead);
        // abs keeps the gap positive whichever side leads: 12 points against a rival's 20 gives 8.
        const std::string gap = num(std::abs(self.points - ahead.points));
        const std::string head =
            self.name + "のポイントは" + num(self.points) + "ポイントで第" + rank +
            (team ? "位、次の目標となるライバルチームは" : "位、次の目標となるライバルは") +
            ahead.name;
        // One rival at the nearest score is named alone; a larger group names nearestAhead and
        // counts the whole group, e.g. 3 teams, with the same gap.
        if (c.aheadTieCount == 1)
            return head + "で、" + gap + "ポイント離されています。<次へ>";
        return head + "を含めた" + num(c.aheadTieCount) +
               (team ? "チームで、" : "人のドライバーで、") + gap +
               "ポイント離されています。<次へ>";
    }
    // Leader lines differ for the team, and the test driver's line differs only by a space before
    // the next mark.
    if (team)
        return "これまでの獲得ポイントは" + num(self.points) + "ポイントで首位です！ <次へ>";
    if (subject == Subject::TestDriver)
        return self.name + "のポイントは" + num(self.points) + "ポイントで首位です。 <次へ>";
    return self.name + "のポイントは" + num(self.points) + "ポイントで首位です。<次へ>";
}

std::string tiedLine(Game& game, Subject subject) {
    const StandingResult& c = resultOf(game, subject);
    const bool team = subject == Subject::Team;
    // With nobody level the line gives the subject's sole rank, again countAhead + 1.
    if (c.countTied <= 0)
        return "単独の" + num(c.countAhead + 1) + "位です。<次へ>";
    // Only one of the level rivals, c.tied, is named; the count covers the rest.
    const std::string tied = entryOf(game, subject, c.tied).name;
    if (team) {
        if (c.countTied == 1)
            return "また同ポイントのチームとして、" + tied + "がいます。<次へ>";
        return "また同ポイントのチームとして、" + tied + "を含め" + num(c.countTied) +
               "チームがつけており混戦模様です。抜け出しましょう。<次へ>";
    }
    if (c.countTied == 1)
        return "また同ポイントのドライバーとして、" + tied + "がつけております。<次へ>";
    // The first driver gets a different closing urge from the second and test drivers.
    const char* urge =
        subject == Subject::FirstDriver ? "引き離しましょう。<次へ>" : "抜け出しましょう。<次へ>";
    return "また同ポイントのドライバーとして、" + tied + "を含め" + num(c.countTied) +
           "人のドライバーがつけております。" + urge;
}

std::string behindLine(Game& game, Subject subject) {
    const StandingResult& c = resultOf(game, subject);
    const Entry self = entryOf(game, subject, subjectIndex(game, subject));
    const bool team = subject == Subject::Team;
    // Nobody behind, or an empty nearest group behind, reads as last place.
    if (c.countBehind == 0 || c.behindTieCount < 1)
        return team ? std::string("私たちが最下位のようです・・・。<次へ>")
                    : self.name + "は最下位のようです・・・。<次へ>";
    const Entry behind = entryOf(game, subject, c.nearestBehind);
    const std::string gap = num(std::abs(self.points - behind.points));
    if (team) {
        // A team with several close behind gets a count and no gap; driver lines always give the
        // gap.
        if (c.behindTieCount == 1)
            return "また後続の" + behind.name + "、" + "とは" + gap + "ポイント差です。<次へ>";
        return "また後続のチームとして、" + behind.name + "を含め" + num(c.behindTieCount) +
               "チームがつけております。引き離しましょう。<次へ>";
    }
    if (c.behindTieCount == 1)
        return "また後続の" + behind.name + "とは" + gap + "ポイント差です。<次へ>";
    return "また後続の" + behind.name + "を含めた" + num(c.behindTieCount) + "人のドライバーとは" +
           gap + "ポイント差です。<次へ>";
}

std::string finalRankingLine(Game& game, Subject subject) {
    const StandingResult& c = resultOf(game, subject);
    const Entry self = entryOf(game, subject, subjectIndex(game, subject));
    const std::string points = num(self.points);
    // Nobody ahead means champion: the team's line names the constructors' title, a driver's the
    // drivers' title.
    if (c.countAhead == 0) {
        if (subject == Subject::Team)
            return "やりました!" + self.name + "のポイントは" + points +
                   "ポイントででコンストラクターズチャンピオンです！　来年に向けての契約も楽しみですね！<次へ>";
        return "やりました！" + self.name + "のポイントは" + points +
               "ポイントでドライバーズチャンピオンです！　すごいですね。来年も私たちのチームで頑張りましょうね！<次へ>";
    }
    const std::string head =
        self.name + "のポイントは" + points + "ポイントで第" + num(c.countAhead + 1) + "位でした。";
    // Up to 3 ahead, ranks 2 to 4, earns congratulations; 5th or lower is urged to do better next
    // year.
    if (c.countAhead <= 3)
        return head + "おめでとうございます！来年も期待できますよね！<次へ>";
    return head + "来年はもっと頑張りましょう！<次へ>";
}

} // namespace velora
