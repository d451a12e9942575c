#pragma once
// Reads a play script line by line and plays it on the game. A control is named
// FORM.CONTROL (Form1.Command23) or FORM CONTROL.
//
//   press FORM.CONTROL [TIMES]   click; a refused click is an error
//   yes | no                     the answer to the next question (several may queue)
//   answer yes|no ...            the same, several at once
//   auto yes|no|off              the answer to any question with none queued
//   choose FORM.CONTROL INDEX    pick an entry of a combo or list, as a player would
//   slide FORM.CONTROL VALUE     move a slider
//   type FORM.CONTROL TEXT       replace a text box's text with the rest of the line
//   during N COMMAND             run COMMAND inside the N-th timed wait of what the
//                                next command starts (counted from 1)
//   try FORM.CONTROL             click; a refused click is only reported
//   close FORM                   the window's close box
//   confirm-until STEP [LIMIT]   press the confirm button until dialogueStep is STEP
//   show FORM.CONTROL            print the control's text (a list: its lines)
//   expect FORM.CONTROL = TEXT   stop with an error unless the control shows TEXT
//   expect-step N                stop with an error unless dialogueStep is N
//   state                        print the game's globals as name = value lines
//   seed N                       the generator's seed (before the game starts)
//   odds-simulations N           seasons simulated for the title odds from now on, in
//                                this run and after restarts (fewer play faster)
//   restart                      quit and start the program again in the same folder
//   random SEED COUNT            COUNT random legal actions drawn from SEED: presses,
//                                picks, slides, names typed, close boxes, answers to
//                                questions and, now and then, an action inside a wait
//
// The transcript has a line for every change of a shown text (FORM.CONTROL = text,
// line breaks written \n), for every button enabled or disabled, for every question
// with its answer (? question -> yes), and for windows opening and closing.
// Title odds still being worked out when a command ends are waited for before the
// next one, so every run of a script prints the same odds at the same place.
#include "ScriptHost.h"
#include "presentation/Game.h"

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace velora {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScriptRunner {
public:
    // Gives a started game its views (its windows); the views live as long as the
    // returned handle.
    using AttachViews = std::function<std::shared_ptr<void>(Game&)>;

    ScriptRunner(std::ostream& out, std::string programFolder, uint32_t seed = 0x50000,
                 AttachViews attachViews = {});
    ~ScriptRunner();

    // Runs the whole script; throws ScriptError with the line number on a fault.
    void run(std::istream& script);
    Game* game() { return game_.get(); }
    // Runs after every command: the windows' toolkit releases what they dropped
    // (the script runs no event loop of its own between commands).
    void setAfterEachCommand(std::function<void()> tidy) { afterEachCommand_ = std::move(tidy); }
    bool ended() const { return host_.ended(); }

private:
    struct Command {
        std::string verb;
        std::string form, control; // the target, when the command has one
        std::vector<std::string> args;
        std::string text; // the rest of the line, for type and expect
    };

    void runLine(const std::string& line);
    Command parse(const std::string& line) const;
    static size_t parseTarget(const std::vector<std::string>& words, Command& c);
    static std::string expectedText(const std::string& rest);
    void runCommand(const Command& c);
    void setSeed(const Command& c);
    void setOddsSimulations(const Command& c);
    void queueAnswers(const Command& c);
    void setAutoAnswer(const Command& c);
    void scheduleDuringWait(const Command& c);
    void restartGame(const Command& c);
    void runAction(const Command& c);
    void press(const Command& c);
    void tryPress(const Command& c);
    void chooseOrSlide(const Command& c);
    void typeText(const Command& c);
    void closeWindow(const Command& c);
    void expectText(const Command& c);
    void expectStep(const Command& c);
    void show(const Command& c);
    void printState(const Command& c);
    void confirmUntil(const Command& c);
    void playRandomly(const Command& c);
    void settleTitleOdds();
    void startIfNeeded();
    void stop();
    void watch(ScreenModel& model);
    ScreenModel& window(const std::string& form);
    const Control& control(const Command& c);
    static int number(const std::string& word);

    std::ostream& out_;
    std::string folder_;
    uint32_t seed_;
    int oddsSimulations_ = 0; // 0: the game's own number
    AttachViews attachViews_;
    std::function<void()> afterEachCommand_;
    ScriptHost host_;
    std::unique_ptr<Game> game_;
    std::shared_ptr<void> views_;
    int lineNo_ = 0;
};

} // namespace velora
