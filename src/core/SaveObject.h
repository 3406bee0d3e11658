#pragma once
// A saved cell: one value bound to one id of the save store. It reads the value
// when made and whenever its table is replaced, holds it, and stores it on Save.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/SaveHandler.h"

// Keeps the latest value and tells subscribers about new ones.
template <class T>
class SaveValueSubject {
public:
    explicit SaveValueSubject(T initial) : value_(std::move(initial)) {}

    // Each call brings a new value object: for lists, maps and records that is a
    // new identity even when it holds the same entries.
    void OnNext(const T& v) {
        if (disposed_) return;
        value_ = v;
        ++identity_;
        std::vector<int> ids;
        for (auto& [id, s] : subscribers_) ids.push_back(id);
        for (int id : ids) Deliver(id);
    }
    int Subscribe(std::function<void(const T&)> fn) {
        if (disposed_) return 0;
        int id = next_++;
        subscribers_[id].fn = std::move(fn);
        Deliver(id);
        return id;
    }
    void Unsubscribe(int id) { subscribers_.erase(id); }
    void Dispose() {
        disposed_ = true;
        subscribers_.clear();
    }
    const T& value() const { return value_; }

private:
    // Numbers and texts compare by value; every other type by object identity.
    static constexpr bool kByValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

    // Each subscription skips every value it was already given, not only repeats in a row.
    void Deliver(int id) {
        auto it = subscribers_.find(id);
        if (it == subscribers_.end()) return;
        auto& sub = it->second;
        if constexpr (kByValue) {
            for (auto& seen : sub.seen)
                if (seen == value_) return;
            sub.seen.push_back(value_);
        } else {
            for (long seen : sub.seenIdentities)
                if (seen == identity_) return;
            sub.seenIdentities.push_back(identity_);
        }
        auto fn = sub.fn;
        fn(value_);
    }
    struct Subscriber {
        std::function<void(const T&)> fn;
        std::vector<T> seen;
        std::vector<long> seenIdentities;
    };
    T value_;
    long identity_ = 0;
    std::map<int, Subscriber> subscribers_;
    int next_ = 1;
    bool disposed_ = false;
};

// A subscription to a cell's changes; Dispose ends it.
template <class T>
class SaveValueSubscription {
public:
    SaveValueSubscription() = default;
    SaveValueSubscription(std::weak_ptr<SaveValueSubject<T>> s, int id) : subject_(std::move(s)), id_(id) {}
    void Dispose() {
        if (auto s = subject_.lock()) s->Unsubscribe(id_);
        subject_.reset();
    }

private:
    std::weak_ptr<SaveValueSubject<T>> subject_;
    int id_ = 0;
};

template <class T>
class SaveValueStream {
public:
    explicit SaveValueStream(std::weak_ptr<SaveValueSubject<T>> s) : subject_(std::move(s)) {}
    // Gives the current value at once, then every later value not given before.
    SaveValueSubscription<T> Subscribe(std::function<void(const T&)> fn) {
        auto s = subject_.lock();
        if (!s) return {};
        return SaveValueSubscription<T>(subject_, s->Subscribe(std::move(fn)));
    }

private:
    std::weak_ptr<SaveValueSubject<T>> subject_;
};

template <class T>
class SaveObject {
public:
    SaveObject(std::string id, T defaultValue, bool isSystem, int groupId)
        : _id(std::move(id)),
          _isSystem(isSystem),
          _groupID(groupId),
          _defaultValue(std::move(defaultValue)),
          _onValueChange(std::make_shared<SaveValueSubject<T>>(T{})) {
        initVlaue();
        if (!_isSystem) slotToken_ = SaveHandler::TempDataTableChanged.Add([this] { initVlaue(); });
        resetToken_ = SaveHandler::TalbeReset.Add([this] { initVlaue(); });
    }
    ~SaveObject() { Dispose(); }
    SaveObject(const SaveObject&) = delete;
    SaveObject& operator=(const SaveObject&) = delete;

    // The current value; the owner may change it in place and then call Save.
    T& Value() { return _value; }
    const T& Value() const { return _value; }
    // Sets the value without saving it.
    void Value(T value) {
        _value = std::move(value);
        _onValueChange->OnNext(_value);
    }

    void SetValue(T value, bool saveImmediately) {
        Value(std::move(value));
        Save(saveImmediately);
    }
    void Save(bool saveImmediately) {
        if (_isSystem) SaveHandler::SetSystemData(_id, _value, saveImmediately);
        else SaveHandler::SetTempData(_id, _value, _groupID, saveImmediately);
    }
    void initVlaue() {
        _value = _isSystem ? SaveHandler::GetSystemData(_id, _defaultValue)
                           : SaveHandler::GetTempData(_id, _defaultValue, _groupID);
        _onValueChange->OnNext(_value);
    }
    SaveValueStream<T> OnValueChange() const { return SaveValueStream<T>(_onValueChange); }

    void Dispose() {
        if (disposed_) return;
        disposed_ = true;
        _onValueChange->Dispose();
        if (slotToken_) SaveHandler::TempDataTableChanged.Remove(slotToken_);
        SaveHandler::TalbeReset.Remove(resetToken_);
    }

    const std::string& id() const { return _id; }

private:
    std::string _id;
    bool _isSystem;
    int _groupID;
    T _defaultValue;
    T _value{};
    std::shared_ptr<SaveValueSubject<T>> _onValueChange;
    int slotToken_ = 0;
    int resetToken_ = 0;
    bool disposed_ = false;
};
