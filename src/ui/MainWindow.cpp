#include "MainWindow.h"

#include <QPushButton>
#include <QShortcut>

namespace velora {
namespace {

using L = Look;

// Designed for 1280×800: team and suppliers with development on the left, the three
// drivers in the middle with the round below, standings on the right, and the
// secretary's line across the bottom where the eye rests between presses.
constexpr Placement kPlacements[] = {
    // Header.
    {"Label8", {16, 10, 330, 38}, L::Title},
    {"Label9", {356, 14, 210, 30}, L::Panel},
    {"Label11", {574, 14, 170, 30}, L::Panel},
    {"Label10", {880, 14, 100, 30}, L::Panel},
    {"Label6", {988, 14, 150, 30}, L::Panel},
    {"Command20", {1150, 10, 114, 38}},
    // Team and its pickers.
    {"Image2(0)", {26, 84, 250, 140}},
    {"Label3(1)", {26, 230, 250, 28}, L::Panel},
    {"Command31", {288, 150, 56, 34}},
    {"Command30", {350, 150, 56, 34}},
    // Suppliers.
    {"Image4(2)", {26, 290, 110, 62}},
    {"Label3(2)", {144, 290, 200, 28}, L::Panel},
    {"Command19", {350, 290, 56, 30}},
    {"Image4(6)", {26, 362, 110, 62}},
    {"Label3(3)", {144, 362, 200, 28}, L::Panel},
    {"Command22", {350, 362, 56, 30}},
    // Development, test run, scouting.
    {"Command21", {28, 462, 120, 34}},
    {"Command24", {156, 462, 120, 34}},
    {"Command25", {284, 462, 120, 34}},
    {"Slider1", {28, 530, 250, 30}},
    {"Command32", {288, 528, 116, 34}},
    {"Label18(0)", {28, 566, 376, 26}, L::Panel},
    {"Combo3", {28, 624, 250, 30}},
    {"Command15", {288, 622, 116, 34}},
    // First driver.
    {"Image4(0)", {440, 68, 96, 120}},
    {"Label3(20)", {544, 68, 196, 28}, L::Panel},
    {"Command6", {746, 68, 48, 28}},
    {"Command7", {798, 68, 48, 28}},
    {"Command3", {544, 102, 80, 30}},
    {"Command4", {630, 102, 80, 30}},
    {"Command5", {716, 102, 60, 30}},
    {"Label5(3)", {544, 138, 302, 50}, L::Speech},
    // Second driver.
    {"Image4(1)", {440, 200, 96, 120}},
    {"Label3(21)", {544, 200, 196, 28}, L::Panel},
    {"Command11", {746, 200, 48, 28}},
    {"Command12", {798, 200, 48, 28}},
    {"Command8", {544, 234, 80, 30}},
    {"Command2", {630, 234, 80, 30}},
    {"Command9", {716, 234, 60, 30}},
    {"Label5(1)", {544, 270, 302, 50}, L::Speech},
    // Test driver.
    {"Image4(3)", {440, 332, 96, 120}},
    {"Label3(0)", {544, 332, 196, 28}, L::Panel},
    {"Command16", {746, 332, 48, 28}},
    {"Command17", {798, 332, 48, 28}},
    {"Command13", {544, 366, 80, 30}},
    {"Command14", {630, 366, 80, 30}},
    {"Label5(4)", {544, 402, 302, 50}, L::Speech},
    // The round and its course.
    {"Label2", {440, 466, 406, 28}, L::Title},
    {"Image3", {440, 500, 200, 152}},
    {"Label1", {648, 500, 198, 152}, L::Panel},
    // Standings.
    {"Frame4", {864, 60, 400, 594}},
    {"Command28", {876, 86, 124, 32}},
    {"Command29", {1006, 86, 124, 32}},
    {"Command10", {1144, 86, 54, 32}},
    {"Command18", {1202, 86, 54, 32}},
    {"List1", {876, 126, 380, 440}},
    {"List2", {876, 126, 380, 440}, L::Hidden},
    {"Combo1", {876, 576, 380, 30}},
    {"Combo2", {876, 614, 380, 30}},
    // The secretary.
    {"Image1(12)", {16, 668, 104, 122}},
    {"Label5(0)", {128, 668, 976, 122}, L::Speech},
    {"Command23", {1116, 668, 148, 80}},
    {"Label4", {1116, 754, 148, 36}, L::Panel},
    {"StatusBar1", {0, 792, 1280, 8}},
    {"MMControl1", {0, 0, 1, 1}, L::Hidden},
};

const Decoration kDecorations[] = {
    {QStringLiteral("チーム"), {16, 60, 400, 210}},
    {QStringLiteral("サプライヤー"), {16, 274, 400, 160}},
    {QStringLiteral("開発"), {16, 440, 400, 66}},
    {QStringLiteral("テスト走行"), {16, 508, 400, 92}},
    {QStringLiteral("調査"), {16, 602, 400, 62}},
};

} // namespace

const WindowLayout& MainWindow::layout() {
    static const WindowLayout layout{{1280, 800}, kPlacements, kDecorations, {640, 400}};
    return layout;
}

MainWindow::MainWindow(Game& game) : FormWindow(game, game.screens.main, layout()) {
    // The game is mostly one button: Enter presses it from anywhere on the screen.
    for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setObjectName(QStringLiteral("confirmShortcut"));
        connect(shortcut, &QShortcut::activated, this, [this] {
            auto* confirm = qobject_cast<QPushButton*>(control("Command23"));
            if (confirm && confirm->isEnabled() && confirm->isVisible())
                confirm->click();
        });
    }
}

} // namespace velora
