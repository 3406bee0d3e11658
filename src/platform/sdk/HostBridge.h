#pragma once
// Stand-in of the Android host bridge: the game asks the host's current
// activity to run a method by name, and the host sends messages to a game
// object by name and method. Host messages are delivered on the main loop (a
// frame hook of the running Engine), never inside the call that posts them.
//
// The desktop stand-in has no host: it records the calls, and tests or tools
// play the host through PostToGame.
#include <string>
#include <vector>

namespace platform::sdk {

class HostBridge {
public:
    static void CallActivity(const std::string& method);
    static const std::vector<std::string>& calls();

    // The host's side: objectName's components get the named message with the
    // text as its argument (std::string) on a later frame. A missing object is logged.
    static void PostToGame(const std::string& objectName, const std::string& method, const std::string& text);

    static void Reset();
};

}  // namespace platform::sdk
