/*
 * Drives a Game from a text script, one command per line, writing everything the game shows to one
 * output stream shared with the host. Each line is split into words, parsed into a Command (verb,
 * optional FORM.CONTROL target, arguments, free text), then either handled as a command about the
 * program run or played on the game. The game is made lazily, on the first command that needs it,
 * so seed and odds settings may precede it. Every command is followed by settling pending title
 * odds, the after-each-command hook, and a check that no question went unanswered.
 */
#include "ScriptRunner.h"

#include "RandomPlay.h"
#include "data/Basic.h"
#include "presentation/management/TitleOddsScreen.h"
#include "presentation/screens/MainScreenControls.h"
#include "presentation/screens/StartUp.h"

#include <map>
#include <sstream>

namespace velora {
namespace {

// Verbs whose first argument names a control.
bool takesControl(const std::string& verb) {
    // parse reads a FORM.CONTROL target only for these verbs; close is not among them, so its form
    // arrives as a plain argument.
    for (const char* v : {"press", "try", "choose", "slide", "type", "show", "expect"})
        if (verb == v)
            return true;
    return false;
}

// Keeps a text on one output line: newlines become a backslash and n, carriage returns are
// dropped, so "A\r\nB" prints as A\nB.
std::string escaped(const std::string& text) {
    std::string out;
    for (char ch : text) {
        if (ch == '\n')
            out += "\\n";
        else if (ch != '\r')
            out += ch;
    }
    return out;
}

// The words of a line, and where each one ends, so a text can be taken as written.
struct Words {
    std::vector<std::string> list;
    // ends[i] is the position just past word i, so restAfter can take the rest of the line with
    // its spacing as written.
    std::vector<size_t> ends;
};

// Only spaces and tabs separate words, and a run of them counts as one: "a  bc" gives the words a
// and bc with ends 1 and 5.
Words split(const std::string& line) {
    Words words;
    size_t at = 0;
    while (true) {
        size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string::npos)
            break;
        size_t end = line.find_first_of(" \t", start);
        if (end == std::string::npos)
            end = line.size();
        words.list.push_back(line.substr(start, end - start));
        words.ends.push_back(end);
        at = end;
    }
    return words;
}

// Skips the blanks after end and keeps everything else verbatim, inner and trailing spaces
// included; gives "" when only blanks remain.
std::string restAfter(const std::string& line, size_t end) {
    size_t start = line.find_first_not_of(" \t", end);
    return start == std::string::npos ? "" : line.substr(start);
}

} // namespace

// The host writes its questions to the same stream as the runner. No game is made here, so a seed
// command can still change seed_.
ScriptRunner::ScriptRunner(std::ostream& out, std::string programFolder, uint32_t seed,
                           AttachViews attachViews)
    : out_(out), folder_(std::move(programFolder)), seed_(seed),
      attachViews_(std::move(attachViews)), host_(out) {}

// stop drops the attached views before the game they show.
ScriptRunner::~ScriptRunner() {
    stop();
}

// Only a word that std::stoi consumes whole is a number: "12" gives 12, while "12x", a non-number
// or a value outside int range all become a ScriptError.
int ScriptRunner::number(const std::string& word) {
    try {
        size_t used = 0;
        int value = std::stoi(word, &used);
        if (used == word.size())
            return value;
    } catch (const std::exception&) {
    }
    throw ScriptError("not a number: " + word);
}

// Lines count from 1, and any ScriptError is thrown again with its line number in front. Once the
// game has ended, the remaining lines are not read.
void ScriptRunner::run(std::istream& script) {
    for (std::string line; std::getline(script, line);) {
        ++lineNo_;
        try {
            runLine(line);
        } catch (const ScriptError& e) {
            throw ScriptError("line " + std::to_string(lineNo_) + ": " + e.what());
        }
        if (host_.ended()) {
            out_ << "[the game has ended]\n";
            return;
        }
    }
    // Reached only when the script runs out with the game still going.
    startIfNeeded(); // even an empty script shows the program starting
}

// Blank and comment lines skip everything below. The odds are settled before the hook runs, so the
// hook always sees the state with any finished computation taken in.
void ScriptRunner::runLine(const std::string& line) {
    Command c = parse(line);
    if (c.verb.empty())
        return;
    runCommand(c);
    settleTitleOdds();
    if (afterEachCommand_)
        afterEachCommand_();
    if (host_.unanswered())
        throw ScriptError("a question came with no answer given (use yes, no or auto)");
}

ScriptRunner::Command ScriptRunner::parse(const std::string& raw) const {
    // A trailing carriage return is dropped so that files with CRLF endings parse the same way.
    std::string line = raw;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    Words w = split(line);
    Command c;
    // A first word starting with '#' makes the whole line a comment, returned with an empty verb.
    if (w.list.empty() || w.list[0][0] == '#')
        return c;
    c.verb = w.list[0];
    if (c.verb == "during") {
        // The scheduled command keeps its own words; they are parsed when it runs.
        if (w.list.size() < 3)
            throw ScriptError("usage: during N COMMAND");
        // N is kept as a word here and converted only when the command is scheduled.
        c.args.push_back(w.list[1]);
        c.text = restAfter(line, w.ends[1]);
        return c;
    }
    size_t next = 1;
    // For a control verb with nothing after it, the target stays empty. "press F.C 3" gives form
    // F, control C and the argument 3.
    if (takesControl(c.verb) && next < w.list.size()) {
        next = parseTarget(w.list, c);
        // type and expect take the rest of the line after the target as one text, spaces kept,
        // instead of as arguments.
        if (c.verb == "type" || c.verb == "expect") {
            c.text = restAfter(line, w.ends[next - 1]);
            if (c.verb == "expect")
                c.text = expectedText(c.text);
            return c;
        }
    }
    for (; next < w.list.size(); ++next)
        c.args.push_back(w.list[next]);
    return c;
}

// FORM.CONTROL as one word, or FORM CONTROL as two; returns the index of the word after it.
size_t ScriptRunner::parseTarget(const std::vector<std::string>& words, Command& c) {
    // Callers make sure there are at least two words. Only the first dot splits, so "F.C.D" gives
    // control "C.D".
    const std::string& target = words[1];
    const size_t dot = target.find('.');
    if (dot != std::string::npos) {
        c.form = target.substr(0, dot);
        c.control = target.substr(dot + 1);
        return 2;
    }
    if (words.size() < 3)
        throw ScriptError(c.verb + " needs a control: FORM.CONTROL");
    c.form = target;
    c.control = words[2];
    return 3;
}

// "= TEXT" (or "=TEXT") after an expect's control: the TEXT.
std::string ScriptRunner::expectedText(const std::string& rest) {
    // rfind with position 0 only tests that rest begins with '='. A single space after it is
    // dropped: "=  x" expects " x", and "=" alone expects an empty text.
    if (rest.rfind('=', 0) != 0)
        throw ScriptError("usage: expect FORM.CONTROL = TEXT");
    return rest.size() > 1 && rest[1] == ' ' ? rest.substr(2) : rest.substr(1);
}

// Commands about the program run itself; anything else is played on the game.
void ScriptRunner::runCommand(const Command& c) {
    using Run = void (ScriptRunner::*)(const Command&);
    // These never start the game themselves, except during and restart, which do so in their own
    // methods.
    static const std::map<std::string, Run, std::less<>> kProgramCommands = {
        {"seed", &ScriptRunner::setSeed},
        {"yes", &ScriptRunner::queueAnswers},
        {"no", &ScriptRunner::queueAnswers},
        {"answer", &ScriptRunner::queueAnswers},
        {"auto", &ScriptRunner::setAutoAnswer},
        {"during", &ScriptRunner::scheduleDuringWait},
        {"restart", &ScriptRunner::restartGame},
        {"odds-simulations", &ScriptRunner::setOddsSimulations},
    };
    // Any other verb starts the game first, so even an unknown verb starts it before runAction
    // reports the verb as unknown.
    if (auto it = kProgramCommands.find(c.verb); it != kProgramCommands.end()) {
        (this->*(it->second))(c);
        return;
    }
    startIfNeeded();
    runAction(c);
}

// Must come before any command that starts the game. The value is cast to uint32_t, so -1 becomes
// 4294967295.
void ScriptRunner::setSeed(const Command& c) {
    if (c.args.empty())
        throw ScriptError("usage: seed N");
    if (game_)
        throw ScriptError("seed must come before the game starts");
    seed_ = static_cast<uint32_t>(number(c.args[0]));
}

// The setting goes into the running game at once and is kept for any game startIfNeeded makes
// later, restarts included.
void ScriptRunner::setOddsSimulations(const Command& c) {
    if (c.args.empty() || number(c.args[0]) < 1)
        throw ScriptError("usage: odds-simulations N (N at least 1)");
    oddsSimulations_ = number(c.args[0]);
    if (game_)
        game_->oddsCache.settings.simulations = oddsSimulations_;
}

// yes, no, or answer yes|no ...: answers queued for the next questions.
void ScriptRunner::queueAnswers(const Command& c) {
    // yes and no queue one answer each and ignore further words. With answer, each word is queued
    // as it is checked, so "answer yes maybe" queues yes before failing.
    if (c.verb != "answer") {
        host_.queueAnswer(c.verb == "yes");
        return;
    }
    if (c.args.empty())
        throw ScriptError("usage: answer yes|no ...");
    for (const std::string& a : c.args) {
        if (a != "yes" && a != "no")
            throw ScriptError("answer yes or no, not " + a);
        host_.queueAnswer(a == "yes");
    }
}

// Any word other than yes or no, off for instance, clears the automatic answer.
void ScriptRunner::setAutoAnswer(const Command& c) {
    if (c.args.empty())
        throw ScriptError("usage: auto yes|no|off");
    host_.setAutomaticAnswer(c.args[0] == "yes" ? 1 : c.args[0] == "no" ? 0 : -1);
}

// N counts from the waits already done: after 40 waits, "during 3 press F.C" runs in wait 43. The
// inner command is parsed now, so its syntax errors name this line; later failures name it through
// the captured copy. It goes through runAction only, so program commands such as yes are unknown
// inside it.
void ScriptRunner::scheduleDuringWait(const Command& c) {
    startIfNeeded();
    Command action = parse(c.text);
    if (action.verb.empty())
        throw ScriptError("usage: during N COMMAND");
    int line = lineNo_;
    host_.duringWait(host_.waitsSoFar() + number(c.args[0]), [this, action, line] {
        try {
            runAction(action);
        } catch (const ScriptError& e) {
            throw ScriptError(std::string(e.what()) + " (scheduled on line " +
                              std::to_string(line) + ")");
        }
    });
}

// A new program run: the world is made afresh, only files on disk remain.
void ScriptRunner::restartGame(const Command&) {
    // The host keeps its automatic answer, clock and wait count; seed_ and the odds setting carry
    // over to the new game too.
    stop();
    host_.resetRun();
    out_ << "[restart]\n";
    startIfNeeded();
}

// A missing form name becomes a ScriptError instead of std::out_of_range.
ScreenModel& ScriptRunner::window(const std::string& form) {
    try {
        return game_->screens.byName(form);
    } catch (const std::out_of_range&) {
        throw ScriptError("no window " + form);
    }
}

// Actions call this first even when they ignore the result, so an unknown form or control is
// reported before anything is done.
const Control& ScriptRunner::control(const Command& c) {
    ScreenModel& w = window(c.form);
    if (!w.has(c.control))
        throw ScriptError(c.form + " has no control " + c.control);
    return w.get(c.control);
}

// What a player does in the game's windows, and what a script checks there.
void ScriptRunner::runAction(const Command& c) {
    using Run = void (ScriptRunner::*)(const Command&);
    static const std::map<std::string, Run, std::less<>> kActions = {
        {"press", &ScriptRunner::press},
        {"try", &ScriptRunner::tryPress},
        {"choose", &ScriptRunner::chooseOrSlide},
        {"slide", &ScriptRunner::chooseOrSlide},
        {"type", &ScriptRunner::typeText},
        {"close", &ScriptRunner::closeWindow},
        {"confirm-until", &ScriptRunner::confirmUntil},
        {"show", &ScriptRunner::show},
        {"expect", &ScriptRunner::expectText},
        {"expect-step", &ScriptRunner::expectStep},
        {"state", &ScriptRunner::printState},
        {"random", &ScriptRunner::playRandomly},
    };
    auto it = kActions.find(c.verb);
    if (it == kActions.end())
        throw ScriptError("unknown command: " + c.verb);
    (this->*(it->second))(c);
}

// A refusal is written to the output instead of failing the script, for checking that a control is
// refused.
void ScriptRunner::tryPress(const Command& c) {
    control(c);
    if (!game_->click(c.form, c.control))
        out_ << "[" << c.form << "." << c.control << " refused]\n";
}

// choose takes N as an entry index and slide as a slider value; either one refusing is a script
// error.
void ScriptRunner::chooseOrSlide(const Command& c) {
    control(c);
    if (c.args.empty())
        throw ScriptError("usage: " + c.verb + " FORM.CONTROL N");
    const int value = number(c.args[0]);
    const bool done = c.verb == "choose" ? game_->choose(c.form, c.control, value)
                                         : game_->slide(c.form, c.control, value);
    if (!done)
        throw ScriptError(c.form + "." + c.control + " cannot take " + c.args[0] + " now");
}

void ScriptRunner::typeText(const Command& c) {
    control(c);
    if (!game_->type(c.form, c.control, c.text))
        throw ScriptError(c.form + "." + c.control + " cannot be written now");
}

// window only checks that the form exists.
void ScriptRunner::closeWindow(const Command& c) {
    if (c.args.empty())
        throw ScriptError("usage: close FORM");
    window(c.args[0]);
    // Closed first: a question the close box asks is written before the close's line.
    const bool closed = game_->requestClose(c.args[0]);
    out_ << "[close " << c.args[0] << (closed ? "]\n" : " refused]\n");
}

// The texts are compared exactly, with no escaping on either side.
void ScriptRunner::expectText(const Command& c) {
    const std::string& shown = control(c).text;
    if (shown != c.text)
        throw ScriptError("expected " + c.form + "." + c.control + " = " + c.text +
                          " but it shows " + shown);
}

void ScriptRunner::expectStep(const Command& c) {
    if (c.args.empty())
        throw ScriptError("usage: expect-step N");
    if (game_->state.dialogueStep != number(c.args[0]))
        throw ScriptError("expected step " + c.args[0] + " but the step is " +
                          numberText(game_->state.dialogueStep));
}

// Presses up to N times, stopping early once the game has ended; on a refusal the earlier presses
// stay done. The message blames the window when the control is enabled.
void ScriptRunner::press(const Command& c) {
    control(c);
    int times = c.args.empty() ? 1 : number(c.args[0]);
    for (int i = 0; i < times && !host_.ended(); ++i)
        if (!game_->click(c.form, c.control))
            throw ScriptError(c.form + "." + c.control + " cannot be pressed now (" +
                              (control(c).enabled ? "its window is not shown)" : "disabled)"));
}

void ScriptRunner::show(const Command& c) {
    const Control& shown = control(c);
    const std::string target = c.form + "." + c.control;
    bool isList = shown.kind == ControlKind::List || shown.kind == ControlKind::SortedList ||
                  shown.kind == ControlKind::Combo;
    // A progress bar prints its value as a percentage, other single-value controls their escaped
    // text, lists their line count and then each entry indented by two spaces.
    if (shown.kind == ControlKind::Progress) {
        out_ << target << " = " << shown.value << "%\n";
        return;
    }
    if (!isList) {
        out_ << target << " = " << escaped(shown.text) << '\n';
        return;
    }
    out_ << target << " (" << shown.items.size() << " lines)\n";
    for (const std::string& item : shown.items)
        out_ << "  " << escaped(item) << '\n';
}

// Prints a fixed set of state fields, one "name = value" line each, in this order.
void ScriptRunner::printState(const Command&) {
    const GameState& s = game_->state;
    auto line = [&](const std::string& name, const std::string& value) {
        out_ << name << " = " << value << '\n';
    };
    line("mainScreenReady", numberText(s.mainScreenReady));
    line("playerTeam", numberText(s.playerTeam));
    for (size_t i = 0; i < s.raceDriverNos.size(); ++i)
        line("raceDriverNos(" + std::to_string(i) + ")", numberText(s.raceDriverNos[i]));
    line("season", numberText(s.season));
    line("money", numberText(s.money));
    line("racePoints1", numberText(s.racePoints1));
    line("racePoints2", numberText(s.racePoints2));
    line("round", numberText(s.round));
    line("dialogueStep", numberText(s.dialogueStep));
    line("setupBalance", numberText(s.setupBalance));
    line("setupSlider", numberText(s.setupSlider));
    line("gameSpeed", numberText(s.gameSpeed));
    line("appFolder", s.appFolder);
    for (size_t i = 0; i < s.retireCause.size(); ++i)
        if (!s.retireCause[i].empty()) // most cars never retire: only the causes are listed
            line("retireCause(" + std::to_string(i) + ")", s.retireCause[i]);
    line("mainTop", numberText(s.mainTop));
    line("mainLeft", numberText(s.mainLeft));
}

// The limit, 500 by default, caps the presses: "confirm-until 12 3" presses at most three times.
// Being at the target already presses nothing; an ended game or a refused press is an error.
void ScriptRunner::confirmUntil(const Command& c) {
    if (c.args.empty())
        throw ScriptError("usage: confirm-until STEP [LIMIT]");
    Game& g = *game_;
    int target = number(c.args[0]);
    int limit = c.args.size() > 1 ? number(c.args[1]) : 500;
    for (int i = 0; g.state.dialogueStep != target; ++i) {
        if (i == limit || host_.ended())
            throw ScriptError("step " + c.args[0] + " not reached; now at " +
                              numberText(g.state.dialogueStep));
        if (!g.click(kMainForm, main_screen::kConfirm))
            throw ScriptError("the confirm button cannot be pressed at step " +
                              numberText(g.state.dialogueStep));
    }
}

// The player lives in this frame and both host hooks refer to it. Questions not covered by queued
// answers go to the player before any automatic answer. Actions are numbered from 1, and each is
// followed by the same settling and hook as a script line. The loop ends early when no action is
// possible or the game has ended.
void ScriptRunner::playRandomly(const Command& c) {
    if (c.args.size() < 2)
        throw ScriptError("usage: random SEED COUNT");
    RandomPlayer player(static_cast<uint32_t>(number(c.args[0])));
    const int count = number(c.args[1]);
    host_.setAnswerSource([&player](const std::string& q) { return player.answer(q); });
    host_.setInsideWaits([this, &player] {
        if (player.actDuringWait())
            out_ << "[random, inside a wait: " << player.act(*game_) << "]\n";
    });
    for (int i = 1; i <= count && !host_.ended(); ++i) {
        const std::string done = player.act(*game_);
        if (done.empty())
            break;
        out_ << "[random " << i << ": " << done << "]\n";
        settleTitleOdds();
        if (afterEachCommand_)
            afterEachCommand_();
    }
    // With both hooks cleared, questions fall back to queued and automatic answers, and waits run
    // only scheduled commands.
    host_.setAnswerSource({});
    host_.setInsideWaits({});
}

// Odds being worked out are waited for before the next command, so what a script
// sees never depends on how fast the threads ran.
void ScriptRunner::settleTitleOdds() {
    if (!game_ || !titleOddsComputing(*game_))
        return;
    // Blocks until the computation is done, so the poll that follows finds it finished.
    game_->oddsCache.computation.wait();
    pollTitleOdds(*game_);
}

// The observers and views are attached before startUp, so the windows it opens are already echoed
// and shown.
void ScriptRunner::startIfNeeded() {
    if (game_)
        return;
    game_ = std::make_unique<Game>(host_, seed_);
    if (oddsSimulations_ > 0)
        game_->oddsCache.settings.simulations = oddsSimulations_;
    for (ScreenModel* model : game_->screens.all())
        watch(*model);
    if (attachViews_)
        views_ = attachViews_(*game_);
    startUp(*game_, folder_);
}

void ScriptRunner::stop() {
    views_.reset(); // the windows go before the game they show
    game_.reset();
}

// Echoes a window opening or closing, the text of a visible control, and a button being enabled or
// disabled; other changes, unnamed ones and unknown controls print nothing.
void ScriptRunner::watch(ScreenModel& model) {
    model.addObserver([this](const ScreenModel& m, const std::string& name, Change change) {
        if (change == Change::WindowShown) {
            out_ << "[" << m.formName() << (m.shown() ? " opens]" : " closes]") << '\n';
            return;
        }
        if (name.empty() || !m.has(name))
            return;
        const Control& c = m.get(name);
        if (change == Change::Text && c.visible)
            out_ << m.formName() << "." << name << " = " << escaped(c.text) << '\n';
        else if (change == Change::Enabled && c.kind == ControlKind::Button)
            out_ << m.formName() << "." << name << (c.enabled ? " enabled" : " disabled") << '\n';
    });
}

} // namespace velora
