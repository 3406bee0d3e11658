// A headless test script from outside, played on the bundled game from the home
// screen. Scripts that wait more than a few seconds in one step are skipped:
// the virtual clock would run them frame by frame.
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/headless/ScriptRunner.h"

namespace {
bool AsksForLongWait(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        for (char& c : line)
            if (c == '"') c = ' ';
        std::istringstream in(line);
        std::string word;
        if (!(in >> word) || word.rfind("wait", 0) != 0) continue;
        while (in >> word) {
            char* end = nullptr;
            const float v = std::strtof(word.c_str(), &end);
            if (end != word.c_str() && (!std::isfinite(v) || v > 3)) return true;
        }
    }
    return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzzing::Text(data, size);
    if (AsksForLongWait(text)) return 0;
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    testing_support::TestEngine eng(testing_support::BundledContent(), fuzzing::FreshDir("data"));
    eng->Start("home");
    std::ostringstream out;
    engine::ScriptRunner(*eng, out).Run(lines);
    return 0;
}
