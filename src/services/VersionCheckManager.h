#pragma once
// Version check: the Android host reports its installed version code, the game
// downloads the version file of its id from the maker's config server and,
// when a newer version exists, opens the update prompt.
#include <ctime>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class VersionCheckManager : public engine::Component {
public:
    static inline engine::Ref<VersionCheckManager> Instance;

    int Version = 0;
    int NewVersion = 0;
    // Line 2 of the version file: the update link.
    std::string updataURL;

    // The manager, made (object "VersionCheckManager") on first use.
    static VersionCheckManager* GetInstance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Asks the host's current activity for "getVersion".
    void getVersion();
    // The host's answer: the installed version code as text.
    void onReqGetVersion(const std::string& text);
    // Downloads the version file with the current Version.
    void checkVersion();

    // The version file's address for the given local time.
    static std::string VersionFileUrl(const std::tm& now);
    // Applies a version file's text; true when it asks for the prompt.
    bool ApplyVersionFile(const std::string& text);

private:
    int requestId_ = 0;
};
