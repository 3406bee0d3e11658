// The game: a desktop window by default, or headless with a script.
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "platform/engine/App.h"
#include "platform/engine/Census.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/sdl/DesktopMain.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SceneDrawer.h"

namespace {
void Usage() {
    std::cout << "usage: game [--data DIR] [--lang zh|ja|en] [--content DIR] [--scene NAME]\n"
                 "            [--headless [--script FILE] [--seconds N]]\n"
                 "            [--platform-login ok|cancel|error] [--compliance-code N] [--debug]\n"
                 "            [--renderer auto|software|accelerated] [--census FILE] [--list-components]\n";
}
}  // namespace

int main(int argc, char** argv) {
    // Starts with nothing overridden. The options below fill in just the fields named on the
    // command line, and LoadSettings then gets them together with the content directory.
    engine::AppSettings over = engine::App::NoOverrides();
    std::string content = std::string(GAME_SOURCE_DIR) + "/content";
    std::string script, scene = "home", census;
    float seconds = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i on as it takes the value, so the loop does not read that word as an option
        // afterwards. A missing value ends the program with status 2 at once.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--data") over.dataDir = next();
        else if (a == "--lang") over.lang = next();
        else if (a == "--content") content = next();
        else if (a == "--scene") scene = next();
        else if (a == "--headless") over.headless = true;
        else if (a == "--script") script = next();
        else if (a == "--seconds") {
            const std::string v = next();
            size_t used = 0;
            try {
                seconds = std::stof(v, &used);
            } catch (const std::exception&) {
                // Makes the size test below fail for text that stof refused, which would otherwise
                // depend on what used held before.
                used = 0;
            }
            // used must cover the whole text: "2.5s" parses as 2.5 but stops after 3 of 4
            // characters and is refused. Writing !(seconds >= 0) instead of seconds < 0 also turns
            // away "nan", as comparisons with it are false.
            if (v.empty() || used != v.size() || !(seconds >= 0)) {
                std::cerr << "--seconds needs a number of seconds, not \"" << v << "\"\n";
                Usage();
                return 2;
            }
        }
        else if (a == "--device-model") over.deviceModel = next();
        else if (a == "--font") over.font = next();
        else if (a == "--renderer") over.renderer = next();
        else if (a == "--platform-login") over.platformLogin = next();
        else if (a == "--compliance-code") over.platformComplianceCode = next();
        else if (a == "--debug") over.debugAids = true;
        else if (a == "--census") census = next();
        else if (a == "--list-components") {
            // Answers from the registry alone and leaves before an engine is made; options further
            // right are not looked at.
            for (const auto& name : engine::ComponentRegistry::Names()) std::cout << name << "\n";
            return 0;
        } else if (a == "-h" || a == "--help") {
            Usage();
            return 0;
        } else {
            std::cerr << "unknown option " << a << "\n";
            Usage();
            return 2;
        }
    }
    // The device must exist before the engine, so that every source starts on it.
    if (!over.headless) engine::sdl::InitDesktopAudio();
    auto eng = std::make_unique<engine::Engine>(engine::App::LoadSettings(content, over));
    // Both backends measure text with the same font, so layouts match.
    engine::sdl::InstallTextMeasurer();
    engine::ScriptRunner::SetFrameSaver(engine::sdl::SaveFrame);
    eng->Start(scene);
    int status = 0;
    // The desktop branch comes first, so --script and --seconds have an effect only together with
    // --headless.
    if (!over.headless) {
        status = engine::sdl::RunDesktop(*eng);
    } else if (!script.empty()) {
        engine::ScriptRunner runner(*eng, std::cout);
        status = runner.RunFile(script);
    } else {
        // With neither a script nor a positive time, the scene runs for one second.
        eng->Step(seconds > 0 ? seconds : 1.0f);
    }
    // Written after the run, so it covers what the run did. Write is called even when the run
    // failed, but its own failure only turns status 0 into 1 and does not hide an earlier error
    // status.
    if (!census.empty() && !engine::Census::Write(census) && status == 0) status = 1;
    return status;
}
