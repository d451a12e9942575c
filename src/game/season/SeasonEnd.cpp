// Steps 200 to 228 and the sponsor steps 300 to 999.
#include "season/Steps.h"

#include "Game.h"
#include "data/Basic.h"
#include "management/Standings.h"
#include "screens/MainScreenControls.h"
#include "season/StandingLines.h"
#include "season/StepEnding.h"

namespace velora {
namespace {

void speakAll(Game& game, const char* first, const char* second, const char* test) {
    firstDriverSays(game, first);
    secondDriverSays(game, second);
    testDriverSays(game, test);
}

void step200(Game& g) {
    sayAndGoTo(g,
               numberText(g.state.season) +
                   "年目のシーズンお疲れ様でした。激しいバトルが繰り広げられましたね。<次へ>",
               204);
    // The driver points call is made after the line, while the next press is set to 204.
    driversPoints(g, 0);
}

void finalRanking(Game& g, Subject subject, int next) {
    // The comparison is made before the line is built, because finalRankingLine reads its result.
    // At 214 it also stores the team comparison that step215 reads.
    compareStanding(g, subject);
    sayAndGoTo(g, finalRankingLine(g, subject), next);
}

void step213(Game& g) {
    constPoints(g, 0);
    sayAndGoTo(g, "それではいよいよコンストラクターズランキングの発表です。<次へ>", 214);
}

// Next season's target is the team just ahead in the final table, read from the
// team comparison made at 214.
void step215(Game& g) {
    const StandingResult& c = g.mainVars.standing.team;
    // A countAhead of zero means no team finished ahead, so the line speaks of defending the title
    // rather than naming a target.
    if (c.countAhead == 0)
        sayAndGoTo(g, "来シーズンも連覇に向けて頑張っていきましょう！<次へ>", 216);
    else
        sayAndGoTo(g,
                   "来シーズンは、打倒、" + g.team(c.nearestAhead).name +
                       "に向けて頑張っていきましょう！<次へ>",
                   216);
    // These choosers stay enabled until step244 disables them.
    for (ControlName chooser : {main_screen::kOlderSeason, main_screen::kNewerSeason,
                                main_screen::kDriverRecord, main_screen::kTeamRecord})
        g.screens.main.setEnabled(chooser, true);
}

// The governing body may reset engines, tyres or chassis to one common level,
// wiping out every development lead at once.
void regulationDraw(Game& g) {
    // Both values are drawn before the switch, so every call advances the generator twice, even
    // when no change is made.
    const int r = g.reseededDigit();
    // The draw is read as a percentage above 1; a draw of 15, for example, gives 1.15. Every entry
    // of the chosen table gets this same factor.
    const double factor = 1.0 + static_cast<double>(g.reseededDraw()) / 100.0;
    switch (r) {
    case 0:
        for (int e = 0; e < kEngines; ++e)
            g.tables.engines[e].devFactor = factor;
        sayAndGoTo(
            g,
            "残念なお知らせです。レギュレーション変更のためエンジン全面見直しをすることになってしまいました。私たちのチームへの影響はどうなんでしょう・・・。<次へ>",
            232);
        break;
    case 1:
        for (int y = 0; y < kTyres; ++y)
            g.tables.tyres[y].devFactor = factor;
        sayAndGoTo(
            g,
            "残念なお知らせです。レギュレーション変更のためタイヤの全面見直しをせざるを得なくなりました。私たちのチームへの影響はどうなんでしょう・・・。<次へ>",
            232);
        break;
    case 2:
        for (int t = 0; t < kTeams; ++t)
            g.tables.teams[t].chassisFactor = factor;
        sayAndGoTo(
            g,
            "残念なお知らせです。レギュレーション変更のためシャーシの見直しを余儀なくされました。私たちのチームへの影響はどうなんでしょう・・・。<次へ>",
            232);
        break;
    // Any value other than 0, 1 or 2 changes nothing. Every branch leads to 232.
    default:
        sayAndGoTo(g, "よかった！来シーズンのレギュレーション変更はないとのことですよ！<次へ>",
                   232);
        break;
    }
}

// The call: a team in debt loses its sponsor; otherwise the regulations may change.
void step228(Game& g) {
    // Only a negative balance ends in the sponsor's call; a balance of exactly 0 goes to the
    // regulation draw.
    if (g.state.money < 0)
        sayAndGoTo(
            g,
            "大変です！スポンサーより採算が合わないので来シーズンの出資を取り止めたいとのお電話です！<次へ>",
            300);
    else
        regulationDraw(g);
}

// The owner pleads with the sponsor himself; one time in five it agrees. The
// balance stays as it is either way.
void step310(Game& g) {
    // Success leads back to 232 and next season's contracts. Failure leads on through 320 to 350.
    if (g.reseededDigit() < 2) {
        sayAndGoTo(g, "やりました！もう１シーズン様子を見てくださるとのことですね。<次へ>", 232);
        speakAll(g, "よっし！チーフ見ててください。", "来シーズンで挽回するぞ！",
                 "俺がチームを引っ張るようになってやる。");
    } else {
        sayAndGoTo(g, "そうですか・・・。やはりだめですか・・・。<次へ>", 320);
        speakAll(g, "まじかよ！", "・・・・。", "またチーム探しか・・・。");
    }
}

void step350(Game& g) {
    if (g.ask("それでは終了いたします。お疲れ様でした。")) {
        // On Yes the program ends at once.
        g.host.endProgram();
        return;
    }
    int16_t& retries = g.mainVars.sponsorRetries;
    // Once no retries are left, the next press runs 999, which ends the program.
    if (retries < 1) {
        sayAndGoTo(g, "今度こそ本当にさようなら。ありがとうございました。", 999);
        return;
    }
    sayAndGoTo(
        g, "あと" + numberText(retries) + "回はスポンサーにお願いしてみてもいいかもしれませんね。",
        300);
    // The count is shown first and lowered afterwards. For example, with 2 retries left, the
    // player sees "2" and the count drops to 1; the next time it shows 1 and drops to 0, and the
    // time after that leads to 999.
    retries = static_cast<int16_t>(retries - 1);
}

} // namespace

void registerSeasonEndSteps(Game& game) {
    game.steps.on(200, step200);
    game.steps.on(204, [](Game& g) { finalRanking(g, Subject::FirstDriver, 210); });
    game.steps.on(210, [](Game& g) { finalRanking(g, Subject::SecondDriver, 212); });
    game.steps.on(212, [](Game& g) { finalRanking(g, Subject::TestDriver, 213); });
    game.steps.on(213, step213);
    game.steps.on(214, [](Game& g) { finalRanking(g, Subject::Team, 215); });
    game.steps.on(215, step215);
    game.steps.on(216, [](Game& g) { sayAndGoTo(g, "それでは来シーズンの契約・・・<次へ>", 218); });
    game.steps.on(218, [](Game& g) { sayAndGoTo(g, "Ru.Ru.Ru.Ru.・・・<次へ>", 220); });
    game.steps.on(220, [](Game& g) {
        sayAndGoTo(g, "あっ　電話のようです。ちょっと電話に出ますね。<次へ>", 228);
    });
    game.steps.on(228, step228);
    game.steps.on(300, [](Game& g) {
        sayAndGoTo(g, "オーナー自ら直接交渉してみてください。お願いします<次へ>。", 310);
    });
    game.steps.on(310, step310);
    game.steps.on(320, [](Game& g) {
        sayAndGoTo(g, "オーナー！また一からやり直しましょう！お待ちしてます。", 350);
    });
    game.steps.on(350, step350);
    game.steps.on(999, [](Game& g) { g.host.endProgram(); });
}

} // namespace velora
