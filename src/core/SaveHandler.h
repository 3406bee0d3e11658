#pragma once
// The encrypted save store: a static service holding saved state as tables of
// encrypted text values (compact JSON, AES-256-CBC under a key from the value id,
// Base64), written through the save package into one file in the data folder.
//
// Use: system values through SaveObject cells or Get/SetSystemData; an immediate
// set changes the in-memory table at once and the file at the end of the frame
// (every change of a frame in one write). Initialize runs by itself once the first
// scene is built and awake; tests without a scene call it directly.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace store {
class SavePackage;
}

template <class T>
class SaveObject;

// An event without arguments; handlers run in the order they were added.
class SaveEvent {
public:
    int Add(std::function<void()> fn) {
        handlers_.emplace_back(next_, std::move(fn));
        return next_++;
    }
    void Remove(int token) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->first == token) {
                handlers_.erase(it);
                return;
            }
    }
    void Raise() {
        auto copy = handlers_;  // handlers may add or remove handlers
        for (auto& [token, fn] : copy) fn();
    }
    void Clear() { handlers_.clear(); }
    size_t size() const { return handlers_.size(); }

private:
    std::vector<std::pair<int, std::function<void()>>> handlers_;
    int next_ = 1;
};

class SaveHandler {
public:
    using Json = nlohmann::ordered_json;  // keeps record fields in declaration order
    using Table = std::map<std::string, std::string>;
    using GroupTable = std::map<int, Table>;

    static constexpr const char* SYS_DATA_FILE_NAME = "sys";
    static constexpr const char* TEMP_DATA_FILE_NAME = "data";
    static constexpr const char* EXIST_TEMP_SLOT_TITLE = "__es";
    static constexpr const char* PLAYED_VERSION_TITLE = "__pv";
    static constexpr int KEY_SIZE = 256;
    // The package's save file in the data folder.
    static constexpr const char* SAVE_FILE_NAME = "save.dat";

    static std::optional<Table> systemDataDic;  // absent: not loaded
    static Table changedSystemDataDic;
    static GroupTable tempDataDic;
    static GroupTable changedTempDataDic;
    static std::optional<int> CurrentTempSlotId;
    static std::unique_ptr<SaveObject<std::vector<int>>> existTempDataSlotSet;
    static std::vector<std::string> playedVersionList;
    static std::string initVector;
    static bool needSave;
    static bool needImSave;
    static bool IsNewPlayer;
    static bool IsNewUpdatedPlayer;
    static SaveEvent TempDataTableChanged;
    static SaveEvent TalbeReset;

    static void Initialize();

    template <class T>
    static T GetSystemData(const std::string& ID, const T& defaultValue) {
        RequireLoaded();
        if (auto it = changedSystemDataDic.find(ID); it != changedSystemDataDic.end())
            return DecodeOr(ID, it->second, defaultValue);
        if (auto it = systemDataDic->find(ID); it != systemDataDic->end())
            return DecodeOr(ID, it->second, defaultValue);
        return defaultValue;
    }
    template <class T>
    static void SetSystemData(const std::string& ID, const T& value, bool SaveImmediately) {
        RequireLoaded();
        Store(*systemDataDic, changedSystemDataDic, ID, Encode(ID, value), SaveImmediately);
    }
    template <class T>
    static T GetTempData(const std::string& ID, const T& defaultValue, int GroupId) {
        if (!CurrentTempSlotId) {
            engine::Log::Warning("并未加载临时数据");
            return defaultValue;
        }
        if (auto g = changedTempDataDic.find(GroupId); g != changedTempDataDic.end())
            if (auto it = g->second.find(ID); it != g->second.end()) return DecodeOr(ID, it->second, defaultValue);
        if (auto g = tempDataDic.find(GroupId); g != tempDataDic.end())
            if (auto it = g->second.find(ID); it != g->second.end()) return DecodeOr(ID, it->second, defaultValue);
        return defaultValue;
    }
    template <class T>
    static void SetTempData(const std::string& ID, const T& value, int GroupID, bool SaveImmediately) {
        if (!CurrentTempSlotId) {
            engine::Log::Error("并未加载临时数据");
            return;
        }
        if (Store(tempDataDic[GroupID], changedTempDataDic[GroupID], ID, Encode(ID, value), SaveImmediately))
            slotOwesFile_ = true;
    }

    static void ApplyChangesToDatabase();
    static void LoadTempData(int SlotId);
    static void UnloadTempData();
    static void DeleteTempDataGroup(int GroupId);
    static void DeleteTempDataTable(int slotID);
    static void CopyTempDataTable(int from, int to);
    static void DeleteAllTempDataTable();
    static void ResetData(const std::vector<std::string>& transmitKeys);

    // Cipher steps of one value under the key derived from passPhrase and initVector.
    static std::string EncryptString(const std::string& plainText, const std::string& passPhrase);
    static std::string DecryptString(const std::string& cipherText, const std::string& passPhrase);
    static std::string GetMd5Str(const std::string& ConvertString);

    // The whole per-value encoding: compact JSON, then EncryptString under the id.
    template <class T>
    static std::string Serialize(const T& value) {
        return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    template <class T>
    static std::string Encode(const std::string& id, const T& value) {
        return EncryptString(Serialize(value), id);
    }
    // nullopt (and an error naming the id in the log) when the text cannot be
    // decrypted or parsed as a T.
    template <class T>
    static std::optional<T> Decode(const std::string& id, const std::string& text) {
        try {
            return Json::parse(DecryptString(text, id)).template get<T>();
        } catch (const std::exception& e) {
            // Values of another device model fail one by one; that was said once already.
            if (!foreignValues_)
                engine::Log::Error("saved value \"" + id + "\" cannot be read (" + e.what() + "); using the default");
            return std::nullopt;
        }
    }

    static std::string SlotKey(int slot) { return std::string(TEMP_DATA_FILE_NAME) + "_" + std::to_string(slot); }
    static std::string SaveFilePath();
    // Both per-frame checks, deferred first; the engine calls this at the end of each frame.
    static void RunFrameChecks();
    // Back to the state before Initialize (every new engine does this).
    static void ResetStatics();

private:
    static void RequireLoaded() {
        if (!systemDataDic) throw std::runtime_error("未加载系统数据");
    }
    template <class T>
    static T DecodeOr(const std::string& id, const std::string& text, const T& def) {
        auto v = Decode<T>(id, text);
        return v ? std::move(*v) : def;
    }
    // True when an immediate change altered the table.
    static bool Store(Table& table, Table& pending, const std::string& id, std::string text, bool immediate);
    // Writes what the loaded slot still owes the file, before it is switched, unloaded or copied.
    static void FlushSlot();
    static bool SaveSlot();
    // Forgets the loaded slot without writing it (deleted or reset).
    static void DropSlot();
    static void DeferredCheck();
    static void ImmediateCheck();
    static bool TrySave(const std::function<void()>& write);
    static std::vector<int>& SlotList();

    static std::unique_ptr<store::SavePackage> package_;
    static bool writeFailing_;
    static bool slotOwesFile_;  // the loaded slot's table has immediate changes not yet written
    static bool foreignValues_;  // the save came from another device model
    static bool writesHeld_;     // ... and could not be copied aside: nothing is written
    // Detects a save of another device model and copies it aside before any write.
    static void CheckDeviceModel();
};
