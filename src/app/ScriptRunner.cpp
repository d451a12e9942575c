#include "ScriptRunner.h"

#include "data/Basic.h"
#include "data/StartUp.h"

#include <sstream>

namespace velora {
namespace {

std::vector<std::string> split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Everything after the first `skip` words, as written.
std::string rest(const std::string& line, size_t skip) {
    std::istringstream in(line);
    std::string w;
    for (size_t i = 0; i < skip && in >> w; ++i) {
    }
    std::string text;
    std::getline(in, text);
    size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? "" : text.substr(start);
}

void need(const std::vector<std::string>& words, size_t count, const char* usage) {
    if (words.size() < count)
        throw ScriptError(std::string("usage: ") + usage);
}

} // namespace

ScriptRunner::ScriptRunner(std::ostream& out, std::string programFolder)
    : out_(out), folder_(std::move(programFolder)), host_(out) {
    for (const char* c : {"Label5(0)", "Label5(1)", "Label5(3)", "Label5(4)"})
        tracedControls_.insert(std::string(kMainForm) + "." + c);
}

ScriptRunner::~ScriptRunner() = default;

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

void ScriptRunner::run(std::istream& script) {
    for (std::string line; std::getline(script, line);) {
        ++lineNo_;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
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
}

void ScriptRunner::runLine(const std::string& line) {
    std::vector<std::string> words = split(line);
    if (words.empty() || words[0][0] == '#')
        return;
    const std::string& verb = words[0];
    if (verb == "type" || verb == "expect") {
        // Texts may hold blanks: keep them as written.
        need(words, 3, "type|expect FORM CONTROL ...");
        std::string text = rest(line, 3);
        if (verb == "expect") {
            if (text.rfind("=", 0) != 0)
                throw ScriptError("usage: expect FORM CONTROL = TEXT");
            text = text.size() > 1 && text[1] == ' ' ? text.substr(2) : text.substr(1);
        }
        words.resize(3);
        words.push_back(text);
    }
    runCommand(words);
    if (host_.unanswered())
        throw ScriptError("a question came with no answer queued (use answer or auto)");
}

void ScriptRunner::runCommand(const std::vector<std::string>& w) {
    const std::string& verb = w[0];
    if (verb == "seed") {
        need(w, 2, "seed N");
        if (game_)
            throw ScriptError("seed must come before the game starts");
        seed_ = static_cast<uint32_t>(number(w[1]));
    } else if (verb == "trace") {
        need(w, 2, "trace FORM [CONTROL]");
        if (w.size() > 2)
            tracedControls_.insert(w[1] + "." + w[2]);
        else
            tracedForms_.insert(w[1]);
    } else if (verb == "answer") {
        need(w, 2, "answer yes|no ...");
        for (size_t i = 1; i < w.size(); ++i) {
            if (w[i] != "yes" && w[i] != "no")
                throw ScriptError("answer yes or no, not " + w[i]);
            host_.queueAnswer(w[i] == "yes");
        }
    } else if (verb == "auto") {
        need(w, 2, "auto yes|no|off");
        host_.setAutomaticAnswer(w[1] == "yes" ? 1 : w[1] == "no" ? 0 : -1);
    } else if (verb == "during") {
        need(w, 3, "during N COMMAND");
        startIfNeeded();
        std::vector<std::string> action(w.begin() + 2, w.end());
        int line = lineNo_;
        host_.duringWait(host_.waitsSoFar() + number(w[1]), [this, action, line] {
            try {
                runAction(action);
            } catch (const ScriptError& e) {
                throw ScriptError(std::string(e.what()) + " (scheduled on line " +
                                  std::to_string(line) + ")");
            }
        });
    } else if (verb == "restart") {
        // A new program run: the world is made afresh, only files on disk remain.
        game_.reset();
        host_.resetRun();
        out_ << "[restart]\n";
        startIfNeeded();
    } else {
        startIfNeeded();
        runAction(w);
    }
}

void ScriptRunner::runAction(const std::vector<std::string>& w) {
    const std::string& verb = w[0];
    Game& g = *game_;
    if (verb == "press") {
        need(w, 3, "press FORM CONTROL [TIMES]");
        int times = w.size() > 3 ? number(w[3]) : 1;
        for (int i = 0; i < times && !host_.ended(); ++i)
            if (!g.click(w[1], w[2]))
                throw ScriptError(w[1] + "." + w[2] + " cannot be pressed now");
    } else if (verb == "try") {
        need(w, 3, "try FORM CONTROL");
        if (!g.click(w[1], w[2]))
            out_ << "[" << w[1] << "." << w[2] << " refused]\n";
    } else if (verb == "choose" || verb == "slide") {
        need(w, 4, "choose|slide FORM CONTROL N");
        bool done = verb == "choose" ? g.choose(w[1], w[2], number(w[3]))
                                     : g.slide(w[1], w[2], number(w[3]));
        if (!done)
            throw ScriptError(w[1] + "." + w[2] + " cannot take " + w[3]);
    } else if (verb == "type") {
        need(w, 4, "type FORM CONTROL TEXT");
        if (!g.type(w[1], w[2], w[3]))
            throw ScriptError(w[1] + "." + w[2] + " cannot be written now");
    } else if (verb == "close") {
        need(w, 2, "close FORM");
        out_ << "[close " << w[1] << (g.requestClose(w[1]) ? "]\n" : " refused]\n");
    } else if (verb == "confirm-until") {
        need(w, 2, "confirm-until STEP [LIMIT]");
        int target = number(w[1]);
        int limit = w.size() > 2 ? number(w[2]) : 500;
        for (int i = 0; g.state.dialogueStep != target; ++i) {
            if (i == limit || host_.ended())
                throw ScriptError("step " + w[1] + " not reached; now at " +
                                  numberText(g.state.dialogueStep));
            if (!g.click(kMainForm, "Command23"))
                throw ScriptError("the confirm button cannot be pressed at step " +
                                  numberText(g.state.dialogueStep));
        }
    } else if (verb == "show") {
        need(w, 3, "show FORM CONTROL");
        out_ << w[1] << "." << w[2] << " = " << g.screens.byName(w[1]).text(w[2]) << '\n';
    } else if (verb == "expect") {
        need(w, 4, "expect FORM CONTROL = TEXT");
        const std::string& shown = g.screens.byName(w[1]).text(w[2]);
        if (shown != w[3])
            throw ScriptError("expected " + w[1] + "." + w[2] + " = " + w[3] + " but it shows " +
                              shown);
    } else if (verb == "expect-step") {
        need(w, 2, "expect-step N");
        if (g.state.dialogueStep != number(w[1]))
            throw ScriptError("expected step " + w[1] + " but the step is " +
                              numberText(g.state.dialogueStep));
    } else if (verb == "state") {
        const GameState& s = g.state;
        out_ << "[season " << s.season << ", round " << s.round << ", money " << s.money
             << ", team " << s.playerTeam << ", step " << s.dialogueStep << "]\n";
    } else {
        throw ScriptError("unknown command: " + verb);
    }
}

void ScriptRunner::startIfNeeded() {
    if (game_)
        return;
    game_ = std::make_unique<Game>(host_, seed_);
    for (ScreenModel* model : game_->screens.all())
        watch(*model);
    startUp(*game_, folder_);
}

bool ScriptRunner::traced(const std::string& form, const std::string& control) const {
    return tracedForms_.count(form) || tracedControls_.count(form + "." + control);
}

void ScriptRunner::watch(ScreenModel& model) {
    model.addObserver([this](const ScreenModel& m, const std::string& control, Change change) {
        if (change == Change::WindowShown)
            out_ << "[" << m.formName() << (m.shown() ? " opens]" : " closes]") << '\n';
        else if (change == Change::Text && traced(m.formName(), control))
            out_ << m.formName() << "." << control << " = " << m.text(control) << '\n';
    });
}

} // namespace velora
