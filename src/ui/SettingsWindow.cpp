#include "SettingsWindow.h"

#include <QSlider>

namespace velora {
namespace {

constexpr Placement kPlacements[] = {
    {"Label21", {24, 36, 110, 28}},     {"Command8", {136, 36, 44, 28}},
    {"Command5", {184, 36, 44, 28}},    {"Text1", {236, 36, 200, 28}},
    {"Command3", {444, 36, 72, 28}},    {"Label22(0)", {24, 72, 110, 28}},
    {"Command10", {136, 72, 44, 28}},   {"Command9", {184, 72, 44, 28}},
    {"Text2", {236, 72, 200, 28}},      {"Command13", {444, 72, 72, 28}},
    {"Label22(1)", {24, 108, 110, 28}}, {"Command11", {184, 108, 44, 28}},
    {"Text3", {236, 108, 200, 28}},     {"Command14", {444, 108, 72, 28}},
    {"Label22(2)", {24, 144, 110, 28}}, {"Command6", {184, 144, 44, 28}},
    {"Text4", {236, 144, 200, 28}},     {"Command15", {444, 144, 72, 28}},
    {"Label2", {24, 218, 70, 30}},      {"Slider1", {96, 218, 340, 30}},
    {"Label1", {444, 218, 72, 30}},     {"Command1", {16, 282, 118, 40}},
    {"Command2", {142, 282, 118, 40}},  {"Command12", {268, 282, 118, 40}},
    {"Command7", {394, 282, 118, 40}},
};

const Decoration kDecorations[] = {
    {QStringLiteral("名称変更"), {12, 12, 516, 172}},
    {QStringLiteral("ゲームスピード"), {12, 194, 516, 68}},
};

} // namespace

const WindowLayout& SettingsWindow::layout() {
    static const WindowLayout layout{{540, 336}, kPlacements, kDecorations, {540, 336}};
    return layout;
}

SettingsWindow::SettingsWindow(Game& game) : FormWindow(game, game.screens.settings, layout()) {
    // The speed slider moves one step per arrow key and five per page key.
    if (auto* speed = qobject_cast<QSlider*>(control("Slider1")))
        speed->setPageStep(5);
}

} // namespace velora
