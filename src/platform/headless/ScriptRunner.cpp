/*
 * Plays script lines against the engine: Run cuts a line into words and Step acts on the first of
 * them. Pointer steps push events into Input and then run frames, so the game meets them as it
 * would a real pointer. Waiting steps run frames until a condition holds or the time is up, while
 * the expectations read engine state without running a frame. A failing step returns false and
 * leaves its reason in the error string, which Run prints before it stops. The frame saver and the
 * custom steps are static and shared by all runners, so they can be installed before a runner
 * exists.
 */
#include "platform/headless/ScriptRunner.h"

#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/headless/LayoutCheck.h"

namespace engine {

namespace {
// Built on first use, so SetFrameSaver also works when called from another static initialiser.
ScriptRunner::FrameSaver& Saver() {
    static ScriptRunner::FrameSaver s;
    return s;
}
std::map<std::string, ScriptRunner::StepHandler>& CustomSteps() {
    static std::map<std::string, ScriptRunner::StepHandler> m;
    return m;
}

// Quote marks only switch quoting on or off and are dropped: send A/B Go "two words" gives four
// words, the last being two words. A quote left open runs to the end of the line.
std::vector<std::string> Words(const std::string& line) {
    // Words split on spaces; a word may be quoted to hold spaces.
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false, any = false;
    for (char ch : line) {
        if (ch == '"') {
            quoted = !quoted;
            // Counts as a word even with nothing between the quotes, so a quoted empty argument is
            // kept.
            any = true;
        } else if ((ch == ' ' || ch == '\t') && !quoted) {
            if (any) out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += ch;
            any = true;
        }
    }
    if (any) out.push_back(cur);
    return out;
}

// The whole word has to be a number: for 1.5s, stof stops after 3 of 4 characters and the result
// is false, though out already holds 1.5. Text without a number, or one out of range, makes stof
// throw and leaves out as it was.
bool ParseFloat(const std::string& s, float& out) {
    try {
        size_t n = 0;
        out = std::stof(s, &n);
        return n == s.size();
    } catch (...) {
        return false;
    }
}
}  // namespace

void ScriptRunner::SetFrameSaver(FrameSaver saver) { Saver() = std::move(saver); }
void ScriptRunner::AddStep(const std::string& word, StepHandler h) { CustomSteps()[word] = std::move(h); }

// Fails only for a null object, and then leaves x and y unset, so callers look the object up
// first.
bool ScreenCentre(const Object* o, float& x, float& y) {
    if (!o) return false;
    Vec2 c;
    if (o->hasRect()) {
        Vec2 corners[4];
        o->WorldCorners(corners);
        // Corners 0 and 2 are taken as opposite ones; their midpoint stays the centre when the
        // rect is rotated.
        c = (corners[0] + corners[2]) * 0.5f;
    } else {
        c = o->position().xy();
    }
    Vec2 s = Input::WorldToScreen(c);
    x = s.x;
    y = s.y;
    return true;
}

ScriptRunner::ScriptRunner(Engine& engine, std::ostream& out) : engine_(&engine), out_(out) {}

bool ScriptRunner::LayoutHolds(std::string& error) {
    auto problems = CheckLayout();
    if (problems.empty()) return true;
    error = "layout: " + std::to_string(problems.size()) + " problem(s)";
    for (auto& p : problems) error += "\n    " + p;
    return false;
}

void ScriptRunner::Frames(float seconds) { engine_->Step(seconds); }

// Down and up go into separate frames, so the press has been handled before the release arrives.
// The result is true whether or not anything took the tap; a script checks the effect with a later
// expectation.
bool ScriptRunner::TapAt(float x, float y) {
    Input::Push({PointerEventType::Down, {x, y}});
    engine_->Frame(1.f / 30.f);
    Input::Push({PointerEventType::Up, {x, y}});
    engine_->Frame(1.f / 30.f);
    return true;
}

int ScriptRunner::RunFile(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        out_ << "cannot open script " << file << "\n";
        return 2;
    }
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return Run(lines);
}

int ScriptRunner::Run(const std::vector<std::string>& lines) {
    int n = 0;
    for (auto& raw : lines) {
        // Skipped lines count too, so the number printed matches the line in the script file.
        ++n;
        std::string line = raw;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        // Past this check the line holds something other than blanks, so Words returns at least
        // one word and Step may read a[0].
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        auto args = Words(line);
        std::string error;
        bool quit = false;
        bool ok = Step(args, error, quit);
        if (!ok) {
            out_ << "FAIL line " << n << ": " << line << ": " << error << std::endl;
            return 1;
        }
        // endl flushes, so the log shows how far the script came even if a later step brings the
        // process down.
        out_ << "ok   line " << n << ": " << line << std::endl;
        // A quit, by the script or by the game itself, ends the run as passed; the lines after it
        // are not played.
        if (quit || App::quitRequested()) break;
    }
    out_ << "script passed" << std::endl;
    return 0;
}

bool ScriptRunner::Step(const std::vector<std::string>& a, std::string& error, bool& quit) {
    const std::string& w = a[0];
    // Counts the arguments after the step word: need(2) wants at least three words. Extra words
    // are accepted.
    auto need = [&](size_t n) {
        if (a.size() < n + 1) {
            error = "expects " + std::to_string(n) + " argument(s)";
            return false;
        }
        return true;
    };
    auto find = [&](const std::string& path) -> Object* {
        Object* o = Object::Find(path);
        if (!o) error = "no object at " + path;
        return o;
    };
    // Tests the condition before the first frame, so one that already holds costs no time. The
    // limit adds up the frame steps rather than real time: 10 seconds are about 300 frames of 1/30
    // s.
    auto waitFor = [&](std::function<bool()> cond, float maxSeconds, const std::string& what) {
        float t = 0;
        while (!cond()) {
            if (t >= maxSeconds) {
                error = "timed out after " + std::to_string(maxSeconds) + " s waiting for " + what;
                return false;
            }
            engine_->Frame(1.f / 30.f);
            t += 1.f / 30.f;
        }
        return true;
    };
    if (w == "tap" || w == "press") {
        if (!need(1)) return false;
        Object* o = find(a[1]);
        if (!o) return false;
        if (!o->activeInHierarchy()) {
            error = a[1] + " is not shown";
            return false;
        }
        float x, y;
        // The press goes to a screen point, not to the object itself, so it takes the same route
        // through Input as a player's tap there.
        ScreenCentre(o, x, y);
        if (w == "tap") return TapAt(x, y);
        Input::Push({PointerEventType::Down, {x, y}});
        engine_->Frame(1.f / 30.f);
        return true;
    }
    if (w == "release") {
        Vec2 p = Input::mousePosition();
        Input::Push({PointerEventType::Up, p});
        engine_->Frame(1.f / 30.f);
        return true;
    }
    if (w == "click") {
        float x, y;
        if (!need(2) || !ParseFloat(a[1], x) || !ParseFloat(a[2], y)) {
            // A missing argument has already set its own message in need; this one is for words
            // that are not numbers.
            if (error.empty()) error = "expects X Y";
            return false;
        }
        return TapAt(x, y);
    }
    if (w == "drag") {
        float tx, ty;
        if (!need(3) || !ParseFloat(a[2], tx) || !ParseFloat(a[3], ty)) {
            if (error.empty()) error = "expects PATH X Y";
            return false;
        }
        Object* o = find(a[1]);
        if (!o) return false;
        float x, y;
        ScreenCentre(o, x, y);
        Input::Push({PointerEventType::Down, {x, y}});
        engine_->Frame(1.f / 30.f);
        // Eight even moves, one a frame: from x = 100 to 180 they go to 110, 120 and so on, the
        // last (t = 1) to the target itself. With press and release the drag takes ten frames.
        const int steps = 8;
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / steps;
            Input::Push({PointerEventType::Move, {x + (tx - x) * t, y + (ty - y) * t}});
            engine_->Frame(1.f / 30.f);
        }
        Input::Push({PointerEventType::Up, {tx, ty}});
        engine_->Frame(1.f / 30.f);
        return true;
    }
    if (w == "wait") {
        float s;
        if (!need(1) || !ParseFloat(a[1], s)) {
            if (error.empty()) error = "expects SECONDS";
            return false;
        }
        Frames(s);
        return true;
    }
    if (w == "wait-scene") {
        if (!need(1)) return false;
        float max = 10;
        if (a.size() > 2) ParseFloat(a[2], max);
        return waitFor([&] { return SceneManager::ActiveSceneName() == a[1]; }, max, "scene " + a[1]);
    }
    if (w == "wait-active") {
        if (!need(1)) return false;
        float max = 10;
        if (a.size() > 2) ParseFloat(a[2], max);
        return waitFor(
            [&] {
                // Looked up again on each test, because the object may not exist yet when the wait
                // begins, or may be replaced during it.
                Object* o = Object::Find(a[1]);
                return o && o->activeInHierarchy();
            },
            max, a[1]);
    }
    if (w == "send") {
        if (!need(2)) return false;
        Object* o = find(a[1]);
        if (!o) return false;
        // ARG arrives as a std::any holding a std::string, digits included, so the handler has to
        // unpack that type.
        bool handled = a.size() > 3 ? o->SendMessage(a[2], std::any(a[3])) : o->SendMessage(a[2]);
        if (!handled) {
            error = a[1] + " has no handler for " + a[2];
            return false;
        }
        engine_->Frame(1.f / 30.f);
        return true;
    }
    // Both words need the object to exist: a path that finds nothing fails expect-inactive too.
    // Absence is tested with expect-missing.
    if (w == "expect-active" || w == "expect-inactive") {
        if (!need(1)) return false;
        Object* o = find(a[1]);
        if (!o) return false;
        bool want = w == "expect-active";
        if (o->activeInHierarchy() != want) {
            error = a[1] + (want ? " is not shown" : " is shown");
            return false;
        }
        return true;
    }
    if (w == "expect-missing") {
        if (!need(1)) return false;
        if (Object::Find(a[1])) {
            error = a[1] + " exists";
            return false;
        }
        return true;
    }
    if (w == "expect-scene") {
        if (!need(1)) return false;
        if (SceneManager::ActiveSceneName() != a[1]) {
            error = "the scene is " + SceneManager::ActiveSceneName();
            return false;
        }
        return true;
    }
    if (w == "expect-pref") {
        if (!need(2)) return false;
        if (!Prefs::HasKey(a[1])) {
            error = "no preference " + a[1];
            return false;
        }
        // The stored type is not known here, so text is tried first, then int, then float, each of
        // the first two with a default that stands for no such value.
        std::string got = Prefs::GetString(a[1], "\x01");
        if (got == "\x01") {
            int i = Prefs::GetInt(a[1], INT32_MIN);
            if (i != INT32_MIN) {
                got = std::to_string(i);
            } else {
                std::ostringstream ss;
                // Default stream formatting, so a float 0.5 is compared as 0.5, and 2.0 as 2.
                ss << Prefs::GetFloat(a[1]);
                got = ss.str();
            }
        }
        if (got != a[2]) {
            error = a[1] + " is " + got;
            return false;
        }
        return true;
    }
    if (w == "expect-log") {
        if (!need(1)) return false;
        if (!Log::Contains(a[1])) {
            error = "no log line contains " + a[1];
            return false;
        }
        return true;
    }
    if (w == "shot") {
        if (!need(1)) return false;
        if (!Saver()) {
            error = "no renderer is available to save frames";
            return false;
        }
        if (!Saver()(a[1])) {
            error = "could not save " + a[1];
            return false;
        }
        // The picture is written before the layout is judged, so a failed check still leaves the
        // frame to look at.
        return LayoutHolds(error);
    }
    if (w == "check-layout") return LayoutHolds(error);
    if (w == "quit") {
        quit = true;
        return true;
    }
    // Reached only when no built-in step matched, so a custom step cannot replace one. The handler
    // gets all the words, with the step word itself at index 0.
    auto it = CustomSteps().find(w);
    if (it != CustomSteps().end()) {
        bool ok = it->second(a, error);
        return ok;
    }
    error = "unknown step '" + w + "'";
    return false;
}

}  // namespace engine
