/*
 * Builds the commentator's lines from facts the caller gathers, reading and changing no game
 * state. positionCommentary first picks a base line by whether this is the last lap, then lets a
 * held-behind or passed event override it for any car below the lead. retireCommentary returns an
 * empty string, a cause line or no value, so its caller can tell clearing the line from leaving
 * it. Ranks arrive 0-based and are shown 1-based.
 */
#include "presentation/race/Commentary.h"

#include "data/Basic.h"
#include "engine/race/EventCodes.h"

namespace velora {

std::string poleCommentary(const std::string& team, const std::string& driver) {
    return "やりましたねぇ～。ポールポジションは、なんと" + team + "の" + driver + "です。";
}

std::string gridCommentary(int rank, const std::string& team, const std::string& driver) {
    // rank is 0-based, so rank 2 is announced as third in qualifying.
    return "予選" + numberText(rank + 1) + "位は" + team + "の" + driver + "。";
}

namespace {

// A car that gained or lost places: how many, and where it now is, then the ending.
std::string placesMovedLine(const PositionFacts& f, const char* ending) {
    // Places are 0-based and lower is better: previous 5, rank 2 means three places gained and the
    // car shown third.
    const bool gained = f.rank < f.previous;
    const int moved = gained ? f.previous - f.rank : f.rank - f.previous;
    return f.name + "、順位を" + numberText(moved) + (gained ? "つ上げて" : "つ下げて") +
           numberText(f.rank + 1) + ending;
}

std::string runningLine(const PositionFacts& f) {
    const int n = f.rank + 1;
    // For the leader, formerLeader means the lead changed hands this lap; without it the line
    // names the second car as held off.
    if (f.rank == 0) {
        if (f.formerLeader)
            return f.name + "、" + *f.formerLeader + "を抜いて１位に立った！";
        return f.name + "、" + f.second + "を押さえ１位を守っている！";
    }
    // Any other car whose place did not change gets the holding line; otherwise it moved by at
    // least one place.
    if (f.rank == f.previous)
        return f.name + "、" + numberText(n) + "位を維持しています。";
    return placesMovedLine(f, "位です！");
}

std::string finishLine(const PositionFacts& f) {
    const int n = f.rank + 1;
    if (f.rank == 0) {
        if (f.formerLeader)
            return "最後の最後で" + f.name + "、" + *f.formerLeader + "を抜き去り優勝だ！";
        return "やりました" + f.name + "、優勝です！";
    }
    if (f.rank == f.previous)
        return f.name + "、" + numberText(n) + "位でゴールです！";
    return placesMovedLine(f, "位でゴールです！");
}

} // namespace

std::string positionCommentary(const PositionFacts& f) {
    const std::string n = numberText(f.rank + 1);
    std::string line = f.lastLap ? finishLine(f) : runningLine(f);
    // Held-behind and passed events name the car ahead, so they replace the line only from rank 1
    // down; the leader keeps its own line whatever its code.
    if (f.rank >= 1 && f.eventCode == kHeldBehindCode)
        line = f.lastLap ? f.name + "は" + f.ahead + "に押さえられたまま" + n + "位でゴールです！"
                         : n + "位、" + f.name + "が、 " + f.ahead + "に押さえられた!";
    else if (f.rank >= 1 && f.eventCode == kPassedCode)
        line = f.lastLap ? f.name + "は最後で" + f.ahead + "にパスされ" + n + "位でゴールです！"
                         : n + "位、" + f.name + "、" + f.ahead + "、 にパスされた!";
    return line;
}

std::optional<std::string> retireCommentary(int carState, int eventCode, const std::string& name) {
    // State 2 returns an empty string before the event code is read, which clears the line.
    if (carState == 2)
        return std::string();
    switch (eventCode) {
    case kEngineFailureCode:
        return "あ～!！ " + name +
               "、 エンジンから白煙が上がっている！エンジントラブル、リタイアだ！";
    case kGearboxFailureCode:
        return "あ～!！ " + name + "、 スローダウン、ミッショントラブルか！リタイアだ！";
    case kOffTrackCode:
        return "あ～!！ " + name + "、 コースアウトしている！リタイアだ！";
    // An unknown code gives no value, not an empty string: the caller keeps its current line.
    default:
        return std::nullopt;
    }
}

std::string tyreBurstCommentary(const std::string& name) {
    return "あ～!！ ここで" + name + " タイヤバーストでリタイア！";
}

} // namespace velora
