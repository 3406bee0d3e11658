#pragma once
// Delivery of the SDK stand-ins' callbacks on the main loop: a call posted now
// runs from a PreUpdate hook of the running Engine once its delay has passed,
// never inside the call that posted it.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace platform::sdk {

class MainLoopQueue {
public:
    // failPrefix starts the error line of a callback that throws.
    explicit MainLoopQueue(std::string failPrefix) : failPrefix_(std::move(failPrefix)) {}

    // Dropped without a running Engine.
    void Post(float delay, std::function<void()> fn);
    // Runs, in order, the calls due by now.
    void Pump();

private:
    struct Pending {
        float due;
        std::function<void()> fn;
    };

    std::string failPrefix_;
    std::vector<Pending> queue_;
    engine::Engine* hookedOn_ = nullptr;
};

}  // namespace platform::sdk
