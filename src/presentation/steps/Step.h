/*
 * Lists every confirm-button step once, in the X-macro VELORA_STEPS, and derives from that single
 * list both the Step enum here and the names stepName returns. Each X(name, number) pairs a name
 * with the value stored as dialogueStep, so a step is identified by its number, not its place in
 * the list. Numbers rise within each group but not across groups: the sponsor's call (300 to 999)
 * is listed before next season's contracts (232 to 265). Range checks such as calendarAtStep's go
 * by number, so they take in steps from more than one group.
 */
#pragma once
// The confirm button's steps. The numbers are the values saved as dialogueStep in
// data.if1, so each step keeps its number; gaps between them are steps that never
// existed.
#include <cstdint>
#include <string>

namespace velora {

// Every step as X(name, number), in the order the dialogue runs them.
#define VELORA_STEPS(X)                                                                            \
    /* The new game: team purchase and first contracts. */                                         \
    X(Greeting, 0)                                                                                 \
    X(GrowTogether, 5)                                                                             \
    X(ClearSeats, 10)                                                                              \
    X(TeamChoiceMatters, 12)                                                                       \
    X(WeakTeamAdvice, 13)                                                                          \
    X(OpenTeamChoice, 14)                                                                          \
    X(WaitForTeamChoice, 16)                                                                       \
    X(BuyTeam, 20)                                                                                 \
    X(RecordPurchase, 22)                                                                          \
    X(DriversNext, 23)                                                                             \
    X(RaceSeatsExplained, 25)                                                                      \
    X(TestSeatExplained, 26)                                                                       \
    X(CareerHint, 28)                                                                              \
    X(PopularityWarning, 29)                                                                       \
    X(StartSigning, 30)                                                                            \
    X(RivalsSignFirst, 33)                                                                         \
    X(NegotiateFirstSeat, 40)                                                                      \
    X(OpenSecondSeat, 50)                                                                          \
    X(NegotiateSecondSeat, 53)                                                                     \
    X(RivalsSignRest, 54)                                                                          \
    X(TestSeatNext, 55)                                                                            \
    X(RivalsSignFirstTest, 56)                                                                     \
    X(NegotiateTestSeat, 59)                                                                       \
    X(RivalTestSigningsNext, 60)                                                                   \
    X(RivalsSignRestTest, 61)                                                                      \
    X(EngineNext, 62)                                                                              \
    X(ShowEngine, 64)                                                                              \
    X(EngineRemark, 70)                                                                            \
    X(TyreNext, 74)                                                                                \
    X(ShowTyre, 78)                                                                                \
    X(TyreRemark, 80)                                                                              \
                                                                                                   \
    /* The season opening, up to the way to the first circuit. */                                  \
    X(OpenSeason, 90)                                                                              \
    X(PresentFirstRound, 93)                                                                       \
    X(ExplainIncome, 95)                                                                           \
    X(PreparationIntro, 96)                                                                        \
    X(DownforceAndTesting, 97)                                                                     \
    X(RivalSurvey, 98)                                                                             \
    X(Development, 99)                                                                             \
    X(PrepareWithTestDriver, 100)                                                                  \
    X(TestDriverMayRace, 102)                                                                      \
    X(OpenPreparation, 105)                                                                        \
    X(GoToFirstCircuit, 110)                                                                       \
                                                                                                   \
    /* Each car's result and prize; the main screen comes back from a race here. */                \
    X(FirstCarResult, 150)                                                                         \
    X(SecondCarResult, 152)                                                                        \
                                                                                                   \
    /* The between-race report. */                                                                 \
    X(ShowOurPoints, 155)                                                                          \
    X(ShowConstructorPoints, 157)                                                                  \
    X(TeamRivalAhead, 160)                                                                         \
    X(TeamRivalsLevel, 161)                                                                        \
    X(TeamRivalBehind, 162)                                                                        \
    X(ShowDriverPoints, 164)                                                                       \
    X(FirstDriverRivalAhead, 165)                                                                  \
    X(FirstDriverRivalsLevel, 166)                                                                 \
    X(FirstDriverRivalBehind, 167)                                                                 \
    X(SecondDriverRivalAhead, 169)                                                                 \
    X(SecondDriverRivalsLevel, 170)                                                                \
    X(SecondDriverRivalBehind, 173)                                                                \
    X(TestDriverRivalAhead, 174)                                                                   \
    X(TestDriverRivalsLevel, 175)                                                                  \
    X(TestDriverRivalBehind, 176)                                                                  \
    X(PrepareNextRace, 177)                                                                        \
    X(PresentNextRound, 178)                                                                       \
    X(RivalNewsIntro, 179)                                                                         \
    X(ShowRivalDevelopment, 180)                                                                   \
    X(AwaitPreparation, 182)                                                                       \
    X(LeaveForRace, 183)                                                                           \
    /* No press runs here: the race is on, and the main screen comes back with FirstCarResult. */  \
    X(AtRace, 184)                                                                                 \
                                                                                                   \
    /* The season's end and the sponsor's call. */                                                 \
    X(ThankForSeason, 200)                                                                         \
    X(FirstDriverFinalRank, 204)                                                                   \
    X(SecondDriverFinalRank, 210)                                                                  \
    X(TestDriverFinalRank, 212)                                                                    \
    X(IntroduceConstructorsRanking, 213)                                                           \
    X(TeamFinalRank, 214)                                                                          \
    X(SetNextSeasonTarget, 215)                                                                    \
    X(ContractsAhead, 216)                                                                         \
    X(PhoneRings, 218)                                                                             \
    X(AnswerPhone, 220)                                                                            \
    X(AnswerSponsorCall, 228)                                                                      \
    X(SponsorWithdraws, 300)                                                                       \
    X(PleadWithSponsor, 310)                                                                       \
    X(StartOver, 320)                                                                              \
    X(AskToQuit, 350)                                                                              \
    X(Farewell, 999)                                                                               \
                                                                                                   \
    /* Next season's contracts. */                                                                 \
    X(ContractsIntro, 232)                                                                         \
    X(AskDriversOpinion, 236)                                                                      \
    X(TalkWithFirstDriver, 237)                                                                    \
    X(TalkWithSecondDriver, 239)                                                                   \
    X(TalkWithTestDriver, 240)                                                                     \
    X(DriverContractsIntro, 241)                                                                   \
    X(OpenDriverMoves, 244)                                                                        \
    X(AwaitOffers, 245)                                                                            \
    X(CollectOffers, 246)                                                                          \
    X(OfferTestSeat, 247)                                                                          \
    X(SignTestDriver, 248)                                                                         \
    X(EngineContractIntro, 250)                                                                    \
    X(ChooseEngine, 253)                                                                           \
    X(SignEngine, 254)                                                                             \
    X(TyreContractIntro, 255)                                                                      \
    X(ChooseTyre, 258)                                                                             \
    X(SignTyre, 260)                                                                               \
    X(SettleRivalSuppliers, 265)

// The int16_t base matches stepNumber and the StepTable's keys, and every listed number, up to
// 999, fits in it. Each enumerator takes its number explicitly, so reordering the list changes no
// value. Two entries with one name fail to compile here; two with one number would compile here,
// as enumerators may share a value, but stepName's switch cannot hold two equal case labels.
enum class Step : int16_t {
// X(Greeting, 0) becomes Greeting = 0, and so on; the macro is undefined right after so its name
// does not reach other headers.
#define VELORA_STEP_ENUMERATOR(name, number) name = number,
    VELORA_STEPS(VELORA_STEP_ENUMERATOR)
#undef VELORA_STEP_ENUMERATOR
};

// constexpr, so it can appear in constant expressions; it is the one conversion to the saved
// number and does no range check.
constexpr int16_t stepNumber(Step step) {
    return static_cast<int16_t>(step);
}

// The step's name as the enumerator spells it ("ShowOurPoints"); "step N" for a
// number that is no step.
std::string stepName(int step);
// Forwards through stepNumber, so a Step and its number give the same name; an int16_t argument
// promotes to int and picks the other overload.
inline std::string stepName(Step step) {
    return stepName(stepNumber(step));
}

} // namespace velora
