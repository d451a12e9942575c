#pragma once
// Reads a play script line by line and plays it on a game without windows.
//
//   seed N                      the generator's seed (before the game starts)
//   trace FORM [CONTROL]        print every text change of a window or one control
//   answer yes|no ...           answers for the next questions, in order
//   auto yes|no|off             the answer to any question with none queued
//   press FORM CONTROL [TIMES]  click; a refused click is an error
//   try FORM CONTROL            click; a refused click is only reported
//   choose FORM CONTROL INDEX   pick an entry of a combo or list
//   slide FORM CONTROL VALUE    move a slider
//   type FORM CONTROL TEXT      write into a text box
//   close FORM                  the window's close box
//   during N COMMAND            run COMMAND inside the N-th wait from now
//   confirm-until STEP [LIMIT]  press the confirm button until dialogueStep is STEP
//   show FORM CONTROL           print the control's text
//   expect FORM CONTROL = TEXT  stop with an error unless the control shows TEXT
//   expect-step N               stop with an error unless dialogueStep is N
//   state                       print the season, round, money, team and step
//   restart                     quit and start the program again in the same folder
//
// The transcript prints the secretary's and drivers' lines, every question with its
// answer, windows opening and closing, and whatever is traced.
#include "Game.h"
#include "ScriptHost.h"

#include <istream>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace velora {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScriptRunner {
public:
    ScriptRunner(std::ostream& out, std::string programFolder);
    ~ScriptRunner();

    // Runs the whole script; throws ScriptError with the line number on a fault.
    void run(std::istream& script);
    Game* game() { return game_.get(); }

private:
    void runLine(const std::string& line);
    void runCommand(const std::vector<std::string>& words);
    void runAction(const std::vector<std::string>& words);
    void startIfNeeded();
    void watch(ScreenModel& model);
    bool traced(const std::string& form, const std::string& control) const;
    static int number(const std::string& word);

    std::ostream& out_;
    std::string folder_;
    ScriptHost host_;
    std::unique_ptr<Game> game_;
    uint32_t seed_ = 0x50000;
    std::set<std::string> tracedForms_;
    std::set<std::string> tracedControls_;
    int lineNo_ = 0;
};

} // namespace velora
