#pragma once
// Plays a script against the running game on the virtual clock, one step a line:
//   tap PATH                 pointer down and up on the object's centre
//   press PATH | release     pointer down (held) on an object; pointer up where it is
//   drag PATH X Y            press on PATH, move to screen point X Y over a few frames, release
//   click X Y                pointer down and up at a screen point (reference pixels, origin lower left)
//   wait SECONDS             run frames for that long
//   wait-scene NAME [MAX]    run frames until the scene is active (at most MAX seconds, default 10)
//   wait-active PATH [MAX]   run frames until the object is active in the hierarchy
//   send PATH MESSAGE [ARG]  named message, ARG passed as text
//   expect-active PATH | expect-inactive PATH | expect-missing PATH
//   expect-scene NAME
//   expect-pref KEY VALUE    the preference (int, float or text) reads as VALUE
//   expect-log TEXT          a log line since the start contains TEXT
//   shot FILE                saves the current frame as PNG, then checks the layout
//   check-layout             fails naming what a player would trip over on the screen
//                            (covered tappables, cut texts, objects outside the
//                            screen or their mask; see LayoutCheck.h)
//   quit
// A line "restart [SCENE]" is no step: tools/run-script.sh ends the run there and
// plays the rest in a new process on the same data folder (at SCENE if named).
// Blank lines and lines starting with # are skipped. PATH is a slash path from the
// scene roots. A failed expectation stops the run with a message naming it.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Object;

class ScriptRunner {
public:
    using FrameSaver = std::function<bool(const std::string& pngPath)>;
    // The drawing backend installs this so that "shot" can save frames.
    static void SetFrameSaver(FrameSaver saver);

    explicit ScriptRunner(Engine& engine, std::ostream& out);
    // Returns 0 when every step passed, 1 on the first failure, 2 on a bad script.
    int RunFile(const std::string& file);
    int Run(const std::vector<std::string>& lines);
    // Custom steps of the layers above (e.g. "expect-text" from the UI).
    using StepHandler = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
    static void AddStep(const std::string& word, StepHandler h);

private:
    bool Step(const std::vector<std::string>& args, std::string& error, bool& quit);
    void Frames(float seconds);
    bool TapAt(float x, float y);
    bool LayoutHolds(std::string& error);
    Engine* engine_;
    std::ostream& out_;
};

// Screen point (reference pixels) at the centre of an object.
bool ScreenCentre(const Object* o, float& x, float& y);
}  // namespace engine
