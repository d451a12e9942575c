/*
 * Maps race situations to the fixed lines the player's drivers say. Each function is a plain
 * lookup from its arguments to a string, with no state kept between calls.
 */
#include "presentation/race/RadioLines.h"

#include "engine/race/EventCodes.h"

namespace velora {

std::string qualifyingRadio(int rank) {
    if (rank == 0)
        return "よしっ！ポールポジションだ！期待していてくれ。";
    if (rank == 1)
        return "フロント・ロウにつけたぞ！";
    if (rank == 2)
        return "表彰台圏内だ。本戦でトップを狙うぞ！";
    // Grid slots 3 to 6 share one line, slot 7 has a line of its own, and slots 8 and beyond share
    // the last line.
    if (rank <= 6)
        return "得点圏内だ。表彰台を目差すか、戦略的にポイントを稼ぐかの判断はまかせる。";
    if (rank == 7)
        return "もっと頑張らなくては・・・。";
    return "なんとしてでもチームのために得点圏内に入り込まなくては・・・。";
}

std::string outQualifiedRadio(const std::string& secondDriverName) {
    return "ファースト・ドライバーの" + secondDriverName + "の面目をつぶしてしまったかな。";
}

std::string raceRadio(int position, int radioCode, const std::string& aheadName,
                      bool aheadIsTeamMate) {
    // A matching radio code decides the line first. Any other code falls through to the position
    // lines: position 1, positions 2–3, positions 4–8, and 9 onwards each have their own line.
    switch (radioCode) {
    case kCloseAheadCode:
        if (aheadIsTeamMate)
            return "前に" + aheadName + "がいる。チームプレイをしたい。指示を頼む。";
        return "すぐ前に" + aheadName + "がいる。指示を頼む。";
    case kPersonalBestCode:
        return "今日一番のラップだった！";
    case kCloseBehindCode:
        return "後が気になる。抜かれないように指示を頼む。";
    case kCourseRecordCode:
        return "今のはこれまでで最高のラップだった！";
    default:
        break;
    }
    if (position == 1)
        return "このままいけば優勝だ！";
    if (position <= 3)
        return "このままいけば表彰台だ！";
    if (position <= 8)
        return "このままいけばポイントを稼げる。";
    return "まだまだあきらめないぞ。";
}

std::string retireRadio(int radioCode) {
    switch (radioCode) {
    case kEngineFailureCode:
        return "エンジンブローだ！　マシンをとめるぞ！";
    case kGearboxFailureCode:
        return "くそっ！　ギアがうまく入らなくなった。";
    case kOffTrackCode:
        return "!!!!!!!!!!!";
    default:
        return "・・・・・。";
    }
}

// Any k other than 0 or 1 gets the third line.
std::string pitRadio(int k) {
    switch (k) {
    case 0:
        return "いそいでくれ！";
    case 1:
        return "間に合うか？";
    default:
        return "そんなんじゃだめだ！";
    }
}

std::string paceRadio(int v) {
    if (v <= -5)
        return "あっ！";
    if (v >= 5)
        return "しまった！";
    // Order levels -4..4 map onto the nine lines by v + 4, so v = -4 reads index 0 and v = 4 reads
    // index 8. The two checks above keep the index inside the array.
    static constexpr const char* kLines[] = {"これ以上スピードを落とすと危険だ！",
                                             "ゆっくり走るのも結構難しいよ",
                                             "クルージングだな",
                                             "完走を目差すのかい？",
                                             "マイペースが一番だ",
                                             "ここが腕のみせどころだな",
                                             "・・・！",
                                             "これ以上早く走れないよ！",
                                             "マシンも体力も限界だ！"};
    return kLines[v + 4];
}

} // namespace velora
