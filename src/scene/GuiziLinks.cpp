#include "scene/GuiziLinks.h"

#include <charconv>
#include <set>
#include <sstream>
#include <vector>

#include "core/audioManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"

namespace {

// Same key and value shapes as the state facade ("L" chapter scene family index,
// value "key|text"), so a later switch to the facade reads the same texts.
std::string Key(const std::string& family, int level, int scene, int index = 0) {
    return "L" + std::to_string(level) + std::to_string(scene) + family + std::to_string(index);
}

std::string Read(const std::string& key) {
    if (!engine::Prefs::HasKey(key)) return "-1";
    std::string v = engine::Prefs::GetString(key);
    auto bar = v.find('|');
    if (bar == std::string::npos) return v;
    auto end = v.find('|', bar + 1);
    return v.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1);
}

void Write(const std::string& key, const std::string& value) { engine::Prefs::SetString(key, key + "|" + value); }

int ReadInt(const std::string& key, int def) {
    std::string v = Read(key);
    int out = def;
    auto r = std::from_chars(v.data(), v.data() + v.size(), out);
    return r.ec == std::errc() && r.ptr == v.data() + v.size() ? out : def;
}

std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string part;
    while (std::getline(ss, part, ',')) out.push_back(part);
    return out;
}

bool Member(const std::string& list, const std::string& name) {
    if (list == "-1" || list.empty()) return false;
    for (auto& p : Split(list))
        if (p == name) return true;
    return false;
}

void DropFrom(const std::string& key, const std::string& name) {
    std::string list = Read(key);
    if (!Member(list, name)) return;
    std::string out;
    for (auto& p : Split(list)) {
        if (p == name) continue;
        if (!out.empty()) out += ",";
        out += p;
    }
    Write(key, out);
}

void AddTo(const std::string& key, const std::string& name) {
    std::string list = Read(key);
    if (list == "-1" || list.empty()) {
        Write(key, name);
    } else if (!Member(list, name)) {
        Write(key, list + "," + name);
    }
}

void Missing(const std::string& what) {
    static std::set<std::string> told;
    if (told.insert(what).second) engine::Log::Warning("scene operations: " + what + " is not in this build");
}

GuiziLinks Defaults() {
    GuiziLinks l;
    l.SaveOverGuiZi = [](int lv, int sc, int i, int v) { Write(Key("_OverGuiZi", lv, sc, i), std::to_string(v)); };
    l.GetOverGuiZi = [](int lv, int sc, int i) { return ReadInt(Key("_OverGuiZi", lv, sc, i), -1); };
    l.ChangeOPState = [](const std::string& n, int lv, int sc, bool o) { Write(Key("OP" + n, lv, sc), o ? "1" : "0"); };
    l.GetOPState = [](const std::string& n, int lv, int sc, bool def) {
        std::string v = Read(Key("OP" + n, lv, sc));
        return v == "-1" ? def : v == "1";
    };
    l.ChangeGuiZiState = [](int g, int lv, int sc, bool o) {
        Write(Key("_GuiZiState_" + std::to_string(g), lv, sc), o ? "1" : "0");
    };
    l.GetGuiZiState = [](const std::string& g, int lv, int sc) { return ReadInt(Key("_GuiZiState_" + g, lv, sc), -1); };
    l.addCanOpenName = [](const std::string& n, int sc, int lv) {
        DropFrom(Key("AllDontCanOpenName", lv, sc), n);
        AddTo(Key("AllCanOpenName", lv, sc), n);
    };
    l.addDontCanOpenName = [](const std::string& n, int sc, int lv) {
        DropFrom(Key("AllCanOpenName", lv, sc), n);
        AddTo(Key("AllDontCanOpenName", lv, sc), n);
    };
    l.GetAllCanOpenName = [](int lv, int sc) { return Read(Key("AllCanOpenName", lv, sc)); };
    l.GetAllDontCanOpenName = [](int lv, int sc) { return Read(Key("AllDontCanOpenName", lv, sc)); };
    l.GetOtherInfo = [](const std::string& k, const std::string& def, int lv, int sc) {
        std::string key = Key("OtherInfo_" + k, lv, sc);
        return engine::Prefs::HasKey(key) ? Read(key) : def;
    };
    l.SetOtherInfo = [](const std::string& k, const std::string& v, int lv, int sc) {
        Write(Key("OtherInfo_" + k, lv, sc), v);
    };
    l.ChangeGetItemState = [](const std::string& n, int lv, bool get) {
        if (get) Write(Key("_GetItemState_" + n, lv, 0), "1");
    };
    l.GetGetItemState = [](const std::string& n, int lv) { return Read(Key("_GetItemState_" + n, lv, 0)) == "1"; };
    l.ChangePutItemState = [](const std::string& n, int lv, int sc, bool put) {
        Write(Key("_PutItemState_" + n, lv, sc), put ? "1" : "0");
    };
    l.GetPutItemState = [](const std::string& n, int lv, int sc) {
        return Read(Key("_PutItemState_" + n, lv, sc)) == "1";
    };
    l.ChangePutItemState_canGet = [](const std::string& k, int lv, int sc, const std::string& all) {
        Write(Key("PutItemState_canGet_" + k, lv, sc), all);
    };
    l.GetPutItemState_canGet = [](const std::string& k, int lv, int sc, const std::string& def) {
        std::string key = Key("PutItemState_canGet_" + k, lv, sc);
        if (engine::Prefs::HasKey(key)) return Read(key);
        return def.empty() ? std::string("-1") : def;
    };
    l.GetItemCount = [](const std::string&) {
        Missing("the inventory");
        return 0;
    };

    l.hasPlaySceneRoot = [] { return false; };
    l.registerGlobalOP = [](const std::string&, engine::Object*) {};
    l.FindGlobalOBJ = [](const std::string&) -> engine::Object* { return nullptr; };
    l.useItem = [](const std::string& n, bool) { Missing("the play-scene root (useItem " + n + ")"); };
    l.getItem = [](engine::Object*, const std::string& n, int) { Missing("the play-scene root (getItem " + n + ")"); };
    l.initAddItem = [](const std::string&) { Missing("the inventory bar"); };
    l.ClearselectItem = [] {};
    l.seleOBJ = []() -> engine::Object* { return nullptr; };
    l.lastPanel = [](bool, bool) { Missing("the panel stack"); };
    l.hudObject = []() -> engine::Object* { return nullptr; };

    l.GetPanel = [](const std::string&) -> engine::Object* { return nullptr; };
    l.sceneViewRoot = [](engine::Object* view) { return view; };
    l.changeCurPage = [](int page) { Missing("the hint viewer (page " + std::to_string(page) + ")"); };
    l.showCLP = [](const std::string& n) { Missing("the clue-card panel (" + n + ")"); };
    l.getMiaoshuInfo = [](const std::string&) { return std::string(); };
    l.setUiShow = [](bool) {};

    l.bindTap = [](engine::Object*, std::function<void(engine::Object*)>, const std::string&) {
        Missing("the tap binder");
    };

    l.hasPicture = [](engine::Object*) { return false; };
    l.pictureAlpha = [](engine::Object*) { return 1.f; };
    l.setPictureAlpha = [](engine::Object*, float) {};
    l.setPictureColor = [](engine::Object*, float, float, float, float) {};
    l.showSprite = [](engine::Object*, const std::string&) { return false; };
    l.setText = [](engine::Object*, const std::string&) {};
    l.getText = [](engine::Object*) { return std::string(); };
    l.systemLanguage = [] { return std::string("en"); };

    l.playSound = [](const std::string& path) { audioManager::GetInstance()->PlaySoundEffect(path); };
    return l;
}

GuiziLinks& Table() {
    static GuiziLinks links = Defaults();
    return links;
}

[[maybe_unused]] const bool kReset = [] {
    engine::Engine::OnReset([] { GuiziLinks::Reset(); });
    return true;
}();

}  // namespace

GuiziLinks& GuiziLinks::get() { return Table(); }

void GuiziLinks::Reset() { Table() = Defaults(); }
