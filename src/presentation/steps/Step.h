#pragma once
// The confirm button's steps. The numbers are the values saved as dialogueStep in
// data.if1, so each step keeps its number; gaps between them are steps that never
// existed.
#include <cstdint>

namespace velora {

enum class Step : int16_t {
    // The new game: team purchase and first contracts.
    Greeting = 0,
    GrowTogether = 5,
    ClearSeats = 10,
    TeamChoiceMatters = 12,
    WeakTeamAdvice = 13,
    OpenTeamChoice = 14,
    WaitForTeamChoice = 16,
    BuyTeam = 20,
    RecordPurchase = 22,
    DriversNext = 23,
    RaceSeatsExplained = 25,
    TestSeatExplained = 26,
    CareerHint = 28,
    PopularityWarning = 29,
    StartSigning = 30,
    RivalsSignFirst = 33,
    NegotiateFirstSeat = 40,
    OpenSecondSeat = 50,
    NegotiateSecondSeat = 53,
    RivalsSignRest = 54,
    TestSeatNext = 55,
    RivalsSignFirstTest = 56,
    NegotiateTestSeat = 59,
    RivalTestSigningsNext = 60,
    RivalsSignRestTest = 61,
    EngineNext = 62,
    ShowEngine = 64,
    EngineRemark = 70,
    TyreNext = 74,
    ShowTyre = 78,
    TyreRemark = 80,

    // The season opening, up to the way to the first circuit.
    OpenSeason = 90,
    PresentFirstRound = 93,
    ExplainIncome = 95,
    PreparationIntro = 96,
    DownforceAndTesting = 97,
    RivalSurvey = 98,
    Development = 99,
    PrepareWithTestDriver = 100,
    TestDriverMayRace = 102,
    OpenPreparation = 105,
    GoToFirstCircuit = 110,

    // Each car's result and prize; the main screen comes back from a race here.
    FirstCarResult = 150,
    SecondCarResult = 152,

    // The between-race report.
    ShowOurPoints = 155,
    ShowConstructorPoints = 157,
    TeamRivalAhead = 160,
    TeamRivalsLevel = 161,
    TeamRivalBehind = 162,
    ShowDriverPoints = 164,
    FirstDriverRivalAhead = 165,
    FirstDriverRivalsLevel = 166,
    FirstDriverRivalBehind = 167,
    SecondDriverRivalAhead = 169,
    SecondDriverRivalsLevel = 170,
    SecondDriverRivalBehind = 173,
    TestDriverRivalAhead = 174,
    TestDriverRivalsLevel = 175,
    TestDriverRivalBehind = 176,
    PrepareNextRace = 177,
    PresentNextRound = 178,
    RivalNewsIntro = 179,
    ShowRivalDevelopment = 180,
    AwaitPreparation = 182,
    LeaveForRace = 183,
    // No press runs here: the race is on, and the main screen comes back with FirstCarResult.
    AtRace = 184,

    // The season's end and the sponsor's call.
    ThankForSeason = 200,
    FirstDriverFinalRank = 204,
    SecondDriverFinalRank = 210,
    TestDriverFinalRank = 212,
    IntroduceConstructorsRanking = 213,
    TeamFinalRank = 214,
    SetNextSeasonTarget = 215,
    ContractsAhead = 216,
    PhoneRings = 218,
    AnswerPhone = 220,
    AnswerSponsorCall = 228,
    SponsorWithdraws = 300,
    PleadWithSponsor = 310,
    StartOver = 320,
    AskToQuit = 350,
    Farewell = 999,

    // Next season's contracts.
    ContractsIntro = 232,
    AskDriversOpinion = 236,
    TalkWithFirstDriver = 237,
    TalkWithSecondDriver = 239,
    TalkWithTestDriver = 240,
    DriverContractsIntro = 241,
    OpenDriverMoves = 244,
    AwaitOffers = 245,
    CollectOffers = 246,
    OfferTestSeat = 247,
    SignTestDriver = 248,
    EngineContractIntro = 250,
    ChooseEngine = 253,
    SignEngine = 254,
    TyreContractIntro = 255,
    ChooseTyre = 258,
    SignTyre = 260,
    SettleRivalSuppliers = 265,
};

constexpr int16_t stepNumber(Step step) {
    return static_cast<int16_t>(step);
}

} // namespace velora
