#pragma once
// The more-games list: a list of the maker's other games and one icon per game,
// downloaded once per run from the maker's config server.
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
struct Sprite;
}

class MoreGameManager : public engine::Component {
public:
    using EventHandler = std::function<void(bool)>;

    static inline engine::Ref<MoreGameManager> instance;
    // Download finished (true) or failed (false).
    static inline std::vector<EventHandler> downLodeOver;

    bool isHaveInfo = false;
    std::map<std::string, std::string> urlList;  // index text -> link
    std::map<int, std::shared_ptr<engine::Sprite>> iconInfo;

    static MoreGameManager* GetInstance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Makes listener the only one; answers at once from memory when the list is held.
    void DownLoadConfig(EventHandler listener);
    // Removes listeners of the same callable (function pointers by address).
    void deleCall(const EventHandler& listener);

    static std::string ListUrl(const std::tm& now);
    static std::string IconUrl(const std::string& index, const std::tm& now);
    // Fills urlList from the list file's text (bad lines skipped).
    void ParseList(const std::string& text);

    bool downloading() const { return listRequest_ != 0; }

private:
    void Report(bool value);
    void DownloadIcons();
    void IconDone();
    int listRequest_ = 0;
    std::vector<int> iconRequests_;
    size_t iconsAnswered_ = 0;
};
