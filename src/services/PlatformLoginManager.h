#pragma once
// Platform login and the minors' play-time compliance check in front of the
// office hub: only compliance code 500 lets the player in.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/sdk/GamePlatform.h"

namespace script::Manager {

class PlatformLoginManager : public engine::Component {
public:
    static inline engine::Ref<PlatformLoginManager> instance;

    // The game's client id and token at the platform, from the app settings.
    std::string myClientID;
    std::string myClientToken;

    // What to run when the player may enter; replaced by every Login.
    std::function<void()> callBack;
    platform::sdk::AccessToken userAccessToken;
    std::string userOpenId;

    // The manager of the scene, made on first use when no scene placed one.
    static PlatformLoginManager* GetInstance();

    // Starts a login; the rest runs on the main loop. Shows and reports nothing itself.
    void Login(std::function<void()> callback);
    void Verification();
    void OnComplianceResult(int code, const std::string& message);
    void InitPlatformSdk();

    void Awake() override;
    void OnDestroy() override;

private:
    int complianceToken_ = 0;
};

}  // namespace script::Manager
