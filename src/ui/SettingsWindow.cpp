/*
 * Lays out the settings screen on a 540×546 design and adds a text-size chooser below the screen's
 * controls. The placement table fills the decoration frames from the top down. The chooser stores
 * the chosen percent and makes every open FormWindow reapply it at once.
 */
#include "SettingsWindow.h"
#include "TextSize.h"
#include "presentation/screens/SettingsControls.h"

#include <QApplication>
#include <QComboBox>
#include <QSlider>

#include <algorithm>

namespace velora {
namespace {

constexpr Placement kPlacements[] = {
    {settings_screen::kTeamHeading, {24, 36, 110, 28}},
    {settings_screen::kTeamPrevious, {136, 36, 44, 28}},
    {settings_screen::kTeamNext, {184, 36, 44, 28}},
    {settings_screen::kTeamNameBox, {236, 36, 200, 28}},
    {settings_screen::kRenameTeamButton, {444, 36, 72, 28}},
    {settings_screen::kDriverHeading, {24, 72, 110, 28}},
    {settings_screen::kDriverPrevious, {136, 72, 44, 28}},
    {settings_screen::kDriverNext, {184, 72, 44, 28}},
    {settings_screen::kDriverNameBox, {236, 72, 200, 28}},
    {settings_screen::kRenameDriverButton, {444, 72, 72, 28}},
    {settings_screen::kEngineHeading, {24, 108, 110, 28}},
    {settings_screen::kEngineNext, {184, 108, 44, 28}},
    {settings_screen::kEngineNameBox, {236, 108, 200, 28}},
    {settings_screen::kRenameEngineButton, {444, 108, 72, 28}},
    {settings_screen::kTyreHeading, {24, 144, 110, 28}},
    {settings_screen::kTyreNext, {184, 144, 44, 28}},
    {settings_screen::kTyreNameBox, {236, 144, 200, 28}},
    {settings_screen::kRenameTyreButton, {444, 144, 72, 28}},
    {settings_screen::kSlowLabel, {24, 218, 70, 30}},
    {settings_screen::kGameSpeed, {96, 218, 340, 30}},
    {settings_screen::kFastLabel, {444, 218, 72, 30}},
    {settings_screen::kSave, {16, 282, 118, 40}},
    {settings_screen::kLoad, {142, 282, 118, 40}},
    {settings_screen::kClose, {268, 282, 118, 40}},
    {settings_screen::kQuit, {394, 282, 118, 40}},
    {settings_screen::kLoadChoice, {20, 356, 500, 98}},
};

const Decoration kDecorations[] = {
    {QStringLiteral("名称変更"), {12, 12, 516, 172}},
    {QStringLiteral("ゲームスピード"), {12, 194, 516, 68}},
    {QStringLiteral("ロードするデータ（選ばなければ最新のセーブ）"), {12, 334, 516, 130}},
    {QStringLiteral("文字の大きさ（すべての画面）"), {12, 474, 516, 62}},
};

// Sits inside the last decoration rectangle, which spans y 474 to 536; starting at 498 leaves the
// frame's title room above.
constexpr QRect kTextSizePlace{24, 498, 160, 28};

// The program's text size, chosen here and applied to every open window at once.
QComboBox* textSizeChooser() {
    auto* chooser = new QComboBox;
    chooser->setObjectName(QStringLiteral("ComboTextSize"));
    chooser->setAccessibleName(QStringLiteral("文字の大きさ"));
    for (int percent : kTextSizes)
        chooser->addItem(QStringLiteral("%1 %").arg(percent), percent);
    // findData gives -1 when the stored percent is not among kTextSizes, say 110, and max(0, …)
    // then shows the first item, 100 %.
    chooser->setCurrentIndex(std::max(0, chooser->findData(textSizePercent())));
    // activated fires only on a user's choice, not on the setCurrentIndex above, so opening the
    // window never rewrites the setting.
    QObject::connect(chooser, &QComboBox::activated, chooser, [chooser](int index) {
        setTextSizePercent(chooser->itemData(index).toInt());
        // Only top-level FormWindows are told; other top-level widgets keep their size.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<FormWindow*>(top))
                window->applyTextSize();
    });
    return chooser;
}

} // namespace

const WindowLayout& SettingsWindow::layout() {
    // The last size, 432×437, is four fifths of the design size.
    static const WindowLayout layout{{540, 546}, kPlacements, kDecorations, {432, 437}};
    return layout;
}

SettingsWindow::SettingsWindow(Game& game) : FormWindow(game, game.screens.settings, layout()) {
    // The speed slider moves one step per arrow key and five per page key.
    if (auto* speed = qobject_cast<QSlider*>(control(settings_screen::kGameSpeed)))
        speed->setPageStep(5);
    addOwnWidget(textSizeChooser(), kTextSizePlace);
}

} // namespace velora
