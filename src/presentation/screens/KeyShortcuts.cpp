#include "presentation/screens/KeyShortcuts.h"

#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/RaceScreenControls.h"

#include <algorithm>
#include <array>

namespace velora {
namespace {

using namespace race_screen;

// The race orders sit under the left hand for the first car (Q, A, Z) and under the
// right hand for the second (P, L, M): up above down, the pit at the bottom.
constexpr std::array kShortcuts = {
    KeyShortcut{kMainForm, main_screen::kConfirm, "Return", "秘書の話を進める"},
    KeyShortcut{kMainForm, main_screen::kSettings, "F2", "設定画面を開く"},
    KeyShortcut{kMainForm, main_screen::kRaceReport, "F6", "レースレポートを開く"},
    KeyShortcut{kMainForm, main_screen::kTitleOdds, "F7", "チャンピオン獲得の可能性を開く"},
    KeyShortcut{kRaceForm, kStart, "Return", "スタート"},
    KeyShortcut{kRaceForm, kPaceUp[0], "Q", "1台目のペースを上げる"},
    KeyShortcut{kRaceForm, kPaceDown[0], "A", "1台目のペースを下げる"},
    KeyShortcut{kRaceForm, kPitIn[0], "Z", "1台目をピットに入れる"},
    KeyShortcut{kRaceForm, kPaceUp[1], "P", "2台目のペースを上げる"},
    KeyShortcut{kRaceForm, kPaceDown[1], "L", "2台目のペースを下げる"},
    KeyShortcut{kRaceForm, kPitIn[1], "M", "2台目をピットに入れる"},
    KeyShortcut{kRaceForm, kPoints, "F5", "ポイント表を開く"},
    KeyShortcut{kRaceForm, kReport, "F6", "レースレポートを開く"},
    KeyShortcut{kRaceForm, kSkip, "F8", "レースの結果まで飛ばす"},
};

} // namespace

std::span<const KeyShortcut> keyShortcuts() {
    return kShortcuts;
}

std::string_view keyCaption(std::string_view key) {
    return key == "Return" ? "Enter" : key;
}

bool escapeCloses(std::string_view form) {
    constexpr std::array<std::string_view, 4> closing = {kSettingsForm, kPointsForm,
                                                         kRaceReportForm, kTitleOddsForm};
    return std::find(closing.begin(), closing.end(), form) != closing.end();
}

} // namespace velora
