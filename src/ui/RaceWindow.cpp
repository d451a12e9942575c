/*
 * Lays out the race screen on a 1280×800 design and adds two pace-step labels. The placement table
 * pairs each race_screen control with its design rectangle and look. The timing board is twenty
 * rows 24 px high on a 26 px pitch from y 84, so row 19 sits at 578 and ends at 602, clear of the
 * announcer picture at 616. The driver and team sorters get a 1×1 rectangle at the origin with the
 * hidden look. The constructor gives FormWindow the race screen model and this layout, chains the
 * tab order, then builds the pace labels, which an observer on that model keeps current.
 */
#include "RaceWindow.h"
#include "presentation/race/Orders.h"
#include "presentation/screens/RaceScreenControls.h"

#include <QLabel>

#include <iterator>

namespace velora {
namespace {

using L = Look;

// Designed for 1280×800: the timing board on the left with the commentator below it,
// the course and the car being presented on the right, and under them the player's
// two cars with their radio, orders and lap lists.
constexpr Placement kPlacements[] = {
    {race_screen::kRoundTitle, {16, 10, 330, 38}, L::Title},
    {race_screen::kStatus, {356, 12, 150, 34}, L::Panel},
    {race_screen::kTeamHeader, {530, 14, 230, 30}, L::Panel},
    {race_screen::kEngineHeader, {766, 14, 180, 30}, L::Panel},
    {race_screen::kTyreHeader, {952, 14, 150, 30}, L::Panel},
    {race_screen::kSeasonHeader, {1108, 14, 80, 30}, L::Panel},
    {race_screen::kBoardChange[0], {16, 84, 44, 24}, L::Board},
    {race_screen::kBoardChange[1], {16, 110, 44, 24}, L::Board},
    {race_screen::kBoardChange[2], {16, 136, 44, 24}, L::Board},
    {race_screen::kBoardChange[3], {16, 162, 44, 24}, L::Board},
    {race_screen::kBoardChange[4], {16, 188, 44, 24}, L::Board},
    {race_screen::kBoardChange[5], {16, 214, 44, 24}, L::Board},
    {race_screen::kBoardChange[6], {16, 240, 44, 24}, L::Board},
    {race_screen::kBoardChange[7], {16, 266, 44, 24}, L::Board},
    {race_screen::kBoardChange[8], {16, 292, 44, 24}, L::Board},
    {race_screen::kBoardChange[9], {16, 318, 44, 24}, L::Board},
    {race_screen::kBoardChange[10], {16, 344, 44, 24}, L::Board},
    {race_screen::kBoardChange[11], {16, 370, 44, 24}, L::Board},
    {race_screen::kBoardChange[12], {16, 396, 44, 24}, L::Board},
    {race_screen::kBoardChange[13], {16, 422, 44, 24}, L::Board},
    {race_screen::kBoardChange[14], {16, 448, 44, 24}, L::Board},
    {race_screen::kBoardChange[15], {16, 474, 44, 24}, L::Board},
    {race_screen::kBoardChange[16], {16, 500, 44, 24}, L::Board},
    {race_screen::kBoardChange[17], {16, 526, 44, 24}, L::Board},
    {race_screen::kBoardChange[18], {16, 552, 44, 24}, L::Board},
    {race_screen::kBoardChange[19], {16, 578, 44, 24}, L::Board},
    {race_screen::kBoardHeading[0], {62, 60, 40, 22}},
    {race_screen::kBoardPosition[0], {62, 84, 40, 24}, L::Board},
    {race_screen::kBoardPosition[1], {62, 110, 40, 24}, L::Board},
    {race_screen::kBoardPosition[2], {62, 136, 40, 24}, L::Board},
    {race_screen::kBoardPosition[3], {62, 162, 40, 24}, L::Board},
    {race_screen::kBoardPosition[4], {62, 188, 40, 24}, L::Board},
    {race_screen::kBoardPosition[5], {62, 214, 40, 24}, L::Board},
    {race_screen::kBoardPosition[6], {62, 240, 40, 24}, L::Board},
    {race_screen::kBoardPosition[7], {62, 266, 40, 24}, L::Board},
    {race_screen::kBoardPosition[8], {62, 292, 40, 24}, L::Board},
    {race_screen::kBoardPosition[9], {62, 318, 40, 24}, L::Board},
    {race_screen::kBoardPosition[10], {62, 344, 40, 24}, L::Board},
    {race_screen::kBoardPosition[11], {62, 370, 40, 24}, L::Board},
    {race_screen::kBoardPosition[12], {62, 396, 40, 24}, L::Board},
    {race_screen::kBoardPosition[13], {62, 422, 40, 24}, L::Board},
    {race_screen::kBoardPosition[14], {62, 448, 40, 24}, L::Board},
    {race_screen::kBoardPosition[15], {62, 474, 40, 24}, L::Board},
    {race_screen::kBoardPosition[16], {62, 500, 40, 24}, L::Board},
    {race_screen::kBoardPosition[17], {62, 526, 40, 24}, L::Board},
    {race_screen::kBoardPosition[18], {62, 552, 40, 24}, L::Board},
    {race_screen::kBoardPosition[19], {62, 578, 40, 24}, L::Board},
    {race_screen::kBoardHeading[1], {104, 60, 180, 22}},
    {race_screen::kBoardDriver[0], {104, 84, 180, 24}, L::Board},
    {race_screen::kBoardDriver[1], {104, 110, 180, 24}, L::Board},
    {race_screen::kBoardDriver[2], {104, 136, 180, 24}, L::Board},
    {race_screen::kBoardDriver[3], {104, 162, 180, 24}, L::Board},
    {race_screen::kBoardDriver[4], {104, 188, 180, 24}, L::Board},
    {race_screen::kBoardDriver[5], {104, 214, 180, 24}, L::Board},
    {race_screen::kBoardDriver[6], {104, 240, 180, 24}, L::Board},
    {race_screen::kBoardDriver[7], {104, 266, 180, 24}, L::Board},
    {race_screen::kBoardDriver[8], {104, 292, 180, 24}, L::Board},
    {race_screen::kBoardDriver[9], {104, 318, 180, 24}, L::Board},
    {race_screen::kBoardDriver[10], {104, 344, 180, 24}, L::Board},
    {race_screen::kBoardDriver[11], {104, 370, 180, 24}, L::Board},
    {race_screen::kBoardDriver[12], {104, 396, 180, 24}, L::Board},
    {race_screen::kBoardDriver[13], {104, 422, 180, 24}, L::Board},
    {race_screen::kBoardDriver[14], {104, 448, 180, 24}, L::Board},
    {race_screen::kBoardDriver[15], {104, 474, 180, 24}, L::Board},
    {race_screen::kBoardDriver[16], {104, 500, 180, 24}, L::Board},
    {race_screen::kBoardDriver[17], {104, 526, 180, 24}, L::Board},
    {race_screen::kBoardDriver[18], {104, 552, 180, 24}, L::Board},
    {race_screen::kBoardDriver[19], {104, 578, 180, 24}, L::Board},
    {race_screen::kBoardHeading[2], {286, 60, 92, 22}},
    {race_screen::kBoardGap[0], {286, 84, 92, 24}, L::Board},
    {race_screen::kBoardGap[1], {286, 110, 92, 24}, L::Board},
    {race_screen::kBoardGap[2], {286, 136, 92, 24}, L::Board},
    {race_screen::kBoardGap[3], {286, 162, 92, 24}, L::Board},
    {race_screen::kBoardGap[4], {286, 188, 92, 24}, L::Board},
    {race_screen::kBoardGap[5], {286, 214, 92, 24}, L::Board},
    {race_screen::kBoardGap[6], {286, 240, 92, 24}, L::Board},
    {race_screen::kBoardGap[7], {286, 266, 92, 24}, L::Board},
    {race_screen::kBoardGap[8], {286, 292, 92, 24}, L::Board},
    {race_screen::kBoardGap[9], {286, 318, 92, 24}, L::Board},
    {race_screen::kBoardGap[10], {286, 344, 92, 24}, L::Board},
    {race_screen::kBoardGap[11], {286, 370, 92, 24}, L::Board},
    {race_screen::kBoardGap[12], {286, 396, 92, 24}, L::Board},
    {race_screen::kBoardGap[13], {286, 422, 92, 24}, L::Board},
    {race_screen::kBoardGap[14], {286, 448, 92, 24}, L::Board},
    {race_screen::kBoardGap[15], {286, 474, 92, 24}, L::Board},
    {race_screen::kBoardGap[16], {286, 500, 92, 24}, L::Board},
    {race_screen::kBoardGap[17], {286, 526, 92, 24}, L::Board},
    {race_screen::kBoardGap[18], {286, 552, 92, 24}, L::Board},
    {race_screen::kBoardGap[19], {286, 578, 92, 24}, L::Board},
    {race_screen::kBoardHeading[3], {380, 60, 122, 22}},
    {race_screen::kBoardTime[0], {380, 84, 122, 24}, L::Board},
    {race_screen::kBoardTime[1], {380, 110, 122, 24}, L::Board},
    {race_screen::kBoardTime[2], {380, 136, 122, 24}, L::Board},
    {race_screen::kBoardTime[3], {380, 162, 122, 24}, L::Board},
    {race_screen::kBoardTime[4], {380, 188, 122, 24}, L::Board},
    {race_screen::kBoardTime[5], {380, 214, 122, 24}, L::Board},
    {race_screen::kBoardTime[6], {380, 240, 122, 24}, L::Board},
    {race_screen::kBoardTime[7], {380, 266, 122, 24}, L::Board},
    {race_screen::kBoardTime[8], {380, 292, 122, 24}, L::Board},
    {race_screen::kBoardTime[9], {380, 318, 122, 24}, L::Board},
    {race_screen::kBoardTime[10], {380, 344, 122, 24}, L::Board},
    {race_screen::kBoardTime[11], {380, 370, 122, 24}, L::Board},
    {race_screen::kBoardTime[12], {380, 396, 122, 24}, L::Board},
    {race_screen::kBoardTime[13], {380, 422, 122, 24}, L::Board},
    {race_screen::kBoardTime[14], {380, 448, 122, 24}, L::Board},
    {race_screen::kBoardTime[15], {380, 474, 122, 24}, L::Board},
    {race_screen::kBoardTime[16], {380, 500, 122, 24}, L::Board},
    {race_screen::kBoardTime[17], {380, 526, 122, 24}, L::Board},
    {race_screen::kBoardTime[18], {380, 552, 122, 24}, L::Board},
    {race_screen::kBoardTime[19], {380, 578, 122, 24}, L::Board},
    {race_screen::kBoardHeading[4], {504, 60, 36, 22}},
    {race_screen::kBoardPits[0], {504, 84, 36, 24}, L::Board},
    {race_screen::kBoardPits[1], {504, 110, 36, 24}, L::Board},
    {race_screen::kBoardPits[2], {504, 136, 36, 24}, L::Board},
    {race_screen::kBoardPits[3], {504, 162, 36, 24}, L::Board},
    {race_screen::kBoardPits[4], {504, 188, 36, 24}, L::Board},
    {race_screen::kBoardPits[5], {504, 214, 36, 24}, L::Board},
    {race_screen::kBoardPits[6], {504, 240, 36, 24}, L::Board},
    {race_screen::kBoardPits[7], {504, 266, 36, 24}, L::Board},
    {race_screen::kBoardPits[8], {504, 292, 36, 24}, L::Board},
    {race_screen::kBoardPits[9], {504, 318, 36, 24}, L::Board},
    {race_screen::kBoardPits[10], {504, 344, 36, 24}, L::Board},
    {race_screen::kBoardPits[11], {504, 370, 36, 24}, L::Board},
    {race_screen::kBoardPits[12], {504, 396, 36, 24}, L::Board},
    {race_screen::kBoardPits[13], {504, 422, 36, 24}, L::Board},
    {race_screen::kBoardPits[14], {504, 448, 36, 24}, L::Board},
    {race_screen::kBoardPits[15], {504, 474, 36, 24}, L::Board},
    {race_screen::kBoardPits[16], {504, 500, 36, 24}, L::Board},
    {race_screen::kBoardPits[17], {504, 526, 36, 24}, L::Board},
    {race_screen::kBoardPits[18], {504, 552, 36, 24}, L::Board},
    {race_screen::kBoardPits[19], {504, 578, 36, 24}, L::Board},
    {race_screen::kBoardHeading[5], {542, 60, 248, 22}},
    {race_screen::kBoardTeamEngine[0], {542, 84, 248, 24}, L::Board},
    {race_screen::kBoardTeamEngine[1], {542, 110, 248, 24}, L::Board},
    {race_screen::kBoardTeamEngine[2], {542, 136, 248, 24}, L::Board},
    {race_screen::kBoardTeamEngine[3], {542, 162, 248, 24}, L::Board},
    {race_screen::kBoardTeamEngine[4], {542, 188, 248, 24}, L::Board},
    {race_screen::kBoardTeamEngine[5], {542, 214, 248, 24}, L::Board},
    {race_screen::kBoardTeamEngine[6], {542, 240, 248, 24}, L::Board},
    {race_screen::kBoardTeamEngine[7], {542, 266, 248, 24}, L::Board},
    {race_screen::kBoardTeamEngine[8], {542, 292, 248, 24}, L::Board},
    {race_screen::kBoardTeamEngine[9], {542, 318, 248, 24}, L::Board},
    {race_screen::kBoardTeamEngine[10], {542, 344, 248, 24}, L::Board},
    {race_screen::kBoardTeamEngine[11], {542, 370, 248, 24}, L::Board},
    {race_screen::kBoardTeamEngine[12], {542, 396, 248, 24}, L::Board},
    {race_screen::kBoardTeamEngine[13], {542, 422, 248, 24}, L::Board},
    {race_screen::kBoardTeamEngine[14], {542, 448, 248, 24}, L::Board},
    {race_screen::kBoardTeamEngine[15], {542, 474, 248, 24}, L::Board},
    {race_screen::kBoardTeamEngine[16], {542, 500, 248, 24}, L::Board},
    {race_screen::kBoardTeamEngine[17], {542, 526, 248, 24}, L::Board},
    {race_screen::kBoardTeamEngine[18], {542, 552, 248, 24}, L::Board},
    {race_screen::kBoardTeamEngine[19], {542, 578, 248, 24}, L::Board},
    {race_screen::kAnnouncerPicture, {16, 616, 100, 124}},
    {race_screen::kCommentary, {124, 616, 666, 70}, L::Speech},
    {race_screen::kRecordDriver, {124, 694, 290, 28}, L::Panel},
    {race_screen::kRecordTime, {420, 694, 190, 28}, L::Panel},
    {race_screen::kGap, {616, 694, 174, 48}, L::Panel},
    {race_screen::kSpeedSlider, {170, 752, 198, 30}},
    {race_screen::kPoints, {428, 748, 86, 38}},
    {race_screen::kReport, {518, 748, 86, 38}},
    {race_screen::kSkip, {608, 748, 86, 38}},
    {race_screen::kStart, {698, 748, 92, 40}},
    {race_screen::kDriverSorter, {0, 0, 1, 1}, L::Hidden},
    {race_screen::kTeamSorter, {0, 0, 1, 1}, L::Hidden},
    {race_screen::kCoursePicture, {806, 60, 220, 168}},
    {race_screen::kPanelPhoto[2], {1034, 60, 80, 100}},
    {race_screen::kPanelCar[2], {1118, 60, 146, 80}},
    {race_screen::kPanelDriver[2], {1034, 174, 230, 24}, L::Panel},
    {race_screen::kPanelTeam[2], {1034, 200, 230, 24}, L::Panel},
    {race_screen::kPanelPhoto[0], {806, 236, 80, 100}},
    {race_screen::kPanelCar[0], {890, 236, 142, 80}},
    {race_screen::kPanelDriver[0], {806, 342, 226, 24}, L::Panel},
    {race_screen::kPanelTeam[0], {806, 368, 226, 24}, L::Panel},
    {race_screen::kPanelPhoto[1], {1038, 236, 80, 100}},
    {race_screen::kPanelCar[1], {1122, 236, 142, 80}},
    {race_screen::kPanelDriver[1], {1038, 342, 226, 24}, L::Panel},
    {race_screen::kPanelTeam[1], {1038, 368, 226, 24}, L::Panel},
    {race_screen::kDriverPicture[0], {806, 400, 70, 88}},
    {race_screen::kDriverName[0], {882, 400, 150, 28}, L::Panel},
    {race_screen::kPosition[0], {882, 432, 70, 32}, L::Title},
    {race_screen::kRadio[0], {806, 494, 226, 58}, L::Speech},
    {race_screen::kPaceUp[0], {806, 558, 72, 30}},
    {race_screen::kPaceDown[0], {882, 558, 72, 30}},
    {race_screen::kPitIn[0], {958, 558, 74, 30}},
    {race_screen::kBestLap[0], {806, 594, 226, 26}, L::Panel},
    {race_screen::kLapList[0], {806, 624, 226, 166}},
    {race_screen::kDriverPicture[1], {1038, 400, 70, 88}},
    {race_screen::kDriverName[1], {1114, 400, 150, 28}, L::Panel},
    {race_screen::kPosition[1], {1114, 432, 70, 32}, L::Title},
    {race_screen::kRadio[1], {1038, 494, 226, 58}, L::Speech},
    {race_screen::kPaceUp[1], {1038, 558, 72, 30}},
    {race_screen::kPaceDown[1], {1114, 558, 72, 30}},
    {race_screen::kPitIn[1], {1190, 558, 74, 30}},
    {race_screen::kBestLap[1], {1038, 594, 226, 26}, L::Panel},
    {race_screen::kLapList[1], {1038, 624, 226, 166}},
};

// The first entry's rectangle spans x 116 to 422 and y 730 to 792. The two captions are 48 px
// wide, the left one from 122 to 170 and the right one from 368 to 416. They meet the slider's
// ends at 170 and 368 exactly and keep 6 px inside the first rectangle on both sides. Moving the
// slider in kPlacements means moving these three rectangles with it.
const Decoration kDecorations[] = {
    {QStringLiteral("ゲームスピード"), {116, 730, 306, 62}},
    {QStringLiteral("おそい"), {122, 752, 48, 30}, Decoration::Kind::Caption},
    {QStringLiteral("はやい"), {368, 752, 48, 30}, Decoration::Kind::Caption},
};

} // namespace

// Built once, on the first call, as a function-local static, so every RaceWindow and any other
// caller share the same object. C++ makes that first initialisation thread-safe, and the returned
// reference stays valid for the rest of the program.
const WindowLayout& RaceWindow::layout() {
    // The design size comes first, then the two tables above. The last size, 640×400, is exactly
    // half the design size in each direction, keeping the 16:10 proportions.
    static const WindowLayout layout{{1280, 800}, kPlacements, kDecorations, {640, 400}};
    return layout;
}

// The window is bound to game.screens.race, the same model the pace labels observe below. The body
// relies on control() giving a widget for each id in the order list, and each of those eleven ids
// has a placement in kPlacements.
RaceWindow::RaceWindow(Game& game) : FormWindow(game, game.screens.race, layout()) {
    // Tab runs through the orders car by car, then the views, the speed, the start
    // and last the skip: 結果まで never sits next to an order.
    const RaceControl order[] = {
        race_screen::kPaceUp[0], race_screen::kPaceDown[0], race_screen::kPitIn[0],
        race_screen::kPaceUp[1], race_screen::kPaceDown[1], race_screen::kPitIn[1],
        race_screen::kPoints,    race_screen::kReport,      race_screen::kSpeedSlider,
        race_screen::kStart,     race_screen::kSkip};
    // Chains consecutive pairs: eleven controls give ten calls, from (PaceUp 0, PaceDown 0) to
    // (Start, Skip). Qt's setTabOrder puts the second widget right after the first, so the chain
    // fixes the whole sequence. Starting i at 1 keeps order[i - 1] inside the array.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(control(order[i - 1]), control(order[i]));
    // Comes after the tab chain. The pace labels are plain QLabels, which take no keyboard focus
    // by default, so they leave that sequence untouched.
    addPaceSteps(game);
}

// Each car's pace step beside its position, kept in step with the race.
void RaceWindow::addPaceSteps(Game& game) {
    // Design-space rectangles, one per seat, to the right of each position label. Seat 0's
    // position spans 882 to 952 and its pace label 954 to 1032, ending on the car column's edge at
    // 806 + 226. Seat 1 runs 1186 to 1264, against 1038 + 226. Vertically, 434 to 462 sits inside
    // the position's 432 to 464.
    const QRect places[] = {{954, 434, 78, 28}, {1186, 434, 78, 28}};
    // Seats 0 and 1 match the [0] and [1] indices of the car controls and, below, orderLevel1 and
    // orderLevel2.
    for (int seat = 0; seat < 2; ++seat) {
        auto* label = new QLabel;
        // Gives the names LabelPace1 and LabelPace2: seats count from 0, the names from 1.
        label->setObjectName(QStringLiteral("LabelPace%1").arg(seat + 1));
        // Picks up the style sheet's QLabel[look="panel"] rule from Theme.cpp, the look the
        // neighbouring driver-name panel uses. It is set before the label is first shown, so the
        // rule applies when the label is polished.
        label->setProperty("look", "panel");
        label->setAlignment(Qt::AlignCenter);
        // The same hint goes to the tooltip, for the mouse, and to the accessible description, for
        // screen readers. kPaceStepHint is read as UTF-8 bytes.
        label->setToolTip(QString::fromUtf8(kPaceStepHint));
        label->setAccessibleDescription(QString::fromUtf8(kPaceStepHint));
        // Placed in the same design coordinates as kPlacements.
        addOwnWidget(label, places[seat]);
        // Kept for the refresh lambda, which writes the text; the array starts null from the
        // header.
        paceSteps_[seat] = label;
    }
    // The race's model changes many times a lap; the text is made only when a step moved.
    auto refresh = [this, &game] {
        // Read afresh on every call, so the lambda holds no copy of the levels; seat 0 maps to
        // orderLevel1 and seat 1 to orderLevel2. The lambda captures game by reference and this by
        // pointer, so both must outlive every copy of it.
        const int levels[] = {game.race.orderLevel1, game.race.orderLevel2};
        for (int seat = 0; seat < 2; ++seat) {
            // paceShown_ starts at INT_MIN in the header, so the first call writes both labels for
            // any real level. Example: levels {3, 3} with shown {3, 2} skip seat 0 and rewrite
            // only seat 1.
            if (paceShown_[seat] == levels[seat])
                continue;
            // From here the label and paceShown_[seat] agree until the level moves again.
            paceShown_[seat] = levels[seat];
            // The text is rebuilt only when the level number moves. Anything else paceStepText
            // reads from game.race reaches the label only with the next level change.
            // fromStdString treats the bytes as UTF-8.
            paceSteps_[seat]->setText(QString::fromStdString(paceStepText(game.race, seat)));
        }
    };
    // Runs once now so the labels show the current steps from the start, instead of staying empty
    // until the model's first change.
    refresh();
    // The observer takes its own copy of refresh, with its captured this and game reference. It
    // ignores the model, the name and the change it is told of, so every notification from the
    // race screen model runs the comparison above.
    game.screens.race.addObserver(
        [refresh](const ScreenModel&, const std::string&, Change) { refresh(); });
}

} // namespace velora
