#include "RandomPlay.h"
#include "presentation/screens/MainScreenControls.h"

#include <vector>

namespace velora {
namespace {

struct Target {
    std::string form;
    std::string control;
    ControlKind kind;
};

bool isList(ControlKind kind) {
    return kind == ControlKind::List || kind == ControlKind::SortedList ||
           kind == ControlKind::Combo;
}

// What a player can work with now: enabled, visible controls of shown windows, and
// inside a wait only those that stay live.
std::vector<Target> targets(Game& game) {
    std::vector<Target> found;
    for (ScreenModel* screen : game.screens.all()) {
        if (!screen->shown())
            continue;
        for (const std::string& name : screen->controlNames()) {
            const Control& c = screen->get(name);
            if (!game.canAct(screen->formName(), name))
                continue;
            const bool usable = c.kind == ControlKind::Button || c.kind == ControlKind::Slider ||
                                c.kind == ControlKind::TextBox ||
                                (isList(c.kind) && !c.items.empty());
            if (usable)
                found.push_back({screen->formName(), name, c.kind});
        }
    }
    return found;
}

// Names a player might type, the awkward ones included: characters that change on
// their way through the save file, one it cannot hold, an empty and a long one.
const char* const kNames[] = {"ブルー", "RED",
                              "波〜線", "A−B",
                              "¥100",   "\xF0\x9F\x8F\x81",
                              "",       "とても長い名前とても長い名前とても長い名前とても長い名前"};

} // namespace

std::string RandomPlayer::act(Game& game) {
    // The confirm button moves the season on; pressed as often as any other control
    // a run would hardly ever reach a race.
    if (chance(3) && game.click(kMainForm, main_screen::kConfirm))
        return "press Form1.Command23";
    const std::vector<Target> found = targets(game);
    // Now and then a close box instead, of any shown window.
    if (chance(40) || found.empty()) {
        std::vector<std::string> shown;
        for (ScreenModel* screen : game.screens.all())
            if (screen->shown())
                shown.push_back(screen->formName());
        if (shown.empty())
            return "";
        const std::string& form = shown[pick(static_cast<int>(shown.size()))];
        return "close " + form + (game.requestClose(form) ? "" : " (refused)");
    }
    const Target& t = found[pick(static_cast<int>(found.size()))];
    const std::string target = t.form + "." + t.control;
    const Control& c = game.screens.byName(t.form).get(t.control);
    if (t.kind == ControlKind::Slider) {
        const int value = c.minimum + pick(c.maximum - c.minimum + 1);
        game.slide(t.form, t.control, value);
        return "slide " + target + " " + std::to_string(value);
    }
    if (t.kind == ControlKind::TextBox) {
        const char* name = kNames[pick(static_cast<int>(std::size(kNames)))];
        game.type(t.form, t.control, name);
        return "type " + target + " " + name;
    }
    if (isList(t.kind)) {
        const int index = pick(static_cast<int>(c.items.size()));
        game.choose(t.form, t.control, index);
        return "choose " + target + " " + std::to_string(index);
    }
    game.click(t.form, t.control);
    return "press " + target;
}

bool RandomPlayer::answer(const std::string& question) {
    // Never Yes to quitting: the management screen's close box asks it often, and a
    // run that ended would play none of its remaining actions.
    if (question.find("終了") != std::string::npos)
        return false;
    return chance(2);
}

} // namespace velora
