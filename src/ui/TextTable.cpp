/*
 * Turns JSON text tables into strings picked by id and language. LoadRows parses a resource,
 * ReadRow and Cell turn a row into text cells, and ForEachRow joins them into one pass that hands
 * the cells to a callback. ReadTexts uses that pass to fill the kind of map that LookUp queries;
 * LookUpLines does the same lookup for entries made of several lines. Bad data is logged and
 * skipped or reported by a return value, not thrown.
 */
#include "ui/TextTable.h"

#include <cmath>

#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace textTable {

Lang CurrentLang() { return LangOf(engine::App::systemLanguage()); }

Lang LangOf(engine::SystemLanguage language) {
    switch (language) {
        case engine::SystemLanguage::Chinese:
        case engine::SystemLanguage::ChineseSimplified:
        case engine::SystemLanguage::ChineseTraditional:
            return Lang::Chinese;
        case engine::SystemLanguage::Japanese:
            return Lang::Japanese;
        default:
            return Lang::Other;
    }
}

std::string RowLanguage() {
    switch (CurrentLang()) {
        case Lang::Chinese: return "中国";
        case Lang::Japanese: return "日本";
        default: return "USA";
    }
}

std::string TipLanguage() {
    switch (CurrentLang()) {
        case Lang::Chinese: return "中国";
        case Lang::Japanese: return "日本";
        default: return "美国";
    }
}

bool LoadRows(const std::string& path, nlohmann::json& rows) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Info("没有找到文本表: " + path);
        return false;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which is tested
    // next. rows is assigned only after both checks pass, so a failed load leaves the caller's
    // value untouched.
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        engine::Log::Info("文本表不是有效的JSON: " + path);
        return false;
    }
    if (!parsed.is_array()) {
        engine::Log::Info("文本表不是行的数组: " + path);
        return false;
    }
    rows = std::move(parsed);
    return true;
}

bool Cell(const nlohmann::json& row, const std::string& key, std::string& out) {
    auto it = row.find(key);
    if (it == row.end() || it->is_null()) {
        out.clear();
        return true;
    }
    if (it->is_string()) {
        out = it->get<std::string>();
        return true;
    }
    // Unsigned goes first because is_number_integer is true for unsigned values too, and reading
    // one above the int64_t maximum as signed would change it.
    if (it->is_number_unsigned()) {
        out = std::to_string(it->get<uint64_t>());
        return true;
    }
    if (it->is_number_integer()) {
        out = std::to_string(it->get<int64_t>());
        return true;
    }
    if (it->is_number_float()) {
        // 26.0 is the id 26; a fraction keeps its shortest decimal form.
        double v = it->get<double>();
        // Below 9.0e15 a double holds whole numbers exactly and the cast fits int64_t. A value
        // such as 1e20 fails the bound and goes to dump instead of overflowing the cast.
        if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9.0e15)
            out = std::to_string(static_cast<int64_t>(v));
        else
            out = it->dump();
        return true;
    }
    return false;
}

void LogBadRow(const std::string& path, size_t index, const std::string& key) {
    if (key.empty())
        engine::Log::Info("文本表 " + path + " 第" + std::to_string(index) + "行不是对象，已跳过该行");
    else
        engine::Log::Info("文本表 " + path + " 第" + std::to_string(index) + "行的 " + key +
                          " 格式错误，已跳过该行");
}

bool ReadRow(const nlohmann::json& row, const std::string& path, size_t index,
             const std::vector<std::string>& keys, std::vector<std::string>& out) {
    if (!row.is_object()) {
        LogBadRow(path, index, "");
        return false;
    }
    out.assign(keys.size(), std::string());
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!Cell(row, keys[i], out[i])) {
            LogBadRow(path, index, keys[i]);
            return false;
        }
    }
    return true;
}

bool ForEachRow(const std::string& path, const RowKeys& keysOf, const RowFn& fn) {
    nlohmann::json rows;
    if (!LoadRows(path, rows)) return false;
    size_t index = 0;
    for (const auto& row : rows) {
        ++index;
        std::vector<std::string> cells;
        // keysOf runs before ReadRow checks the row's type, so it must cope with a row that is not
        // an object.
        if (!ReadRow(row, path, index, keysOf(row), cells)) continue;
        if (!fn(cells)) break;
    }
    return true;
}

bool ForEachRow(const std::string& path, const std::vector<std::string>& keys, const RowFn& fn) {
    return ForEachRow(path, [&keys](const nlohmann::json&) { return keys; }, fn);
}

std::string LookUp(const LanguageTexts& table, const std::string& id, const std::string& lang) {
    auto it = table.find(id);
    if (it == table.end()) {
        engine::Log::Info("当前EXCEl里没有该游戏提示，请添加GameID--" + id);
        return "";
    }
    auto found = it->second.find(lang);
    if (found == it->second.end()) {
        engine::Log::Info("当前EXCEl里没有该国家提示，请添加Contury--" + lang);
        return "";
    }
    return found->second;
}

// The map is keyed by id first and language second, the reverse of the first two columns. table is
// not cleared, so entries it already holds remain unless a row overwrites them. A row without a
// "国家" cell reads as empty and so ends the table too.
bool ReadTexts(const std::string& path, LanguageTexts& table) {
    return ForEachRow(path, {"国家", "talkID", "info"}, [&table](std::vector<std::string>& cells) {
        if (cells[0].empty()) return false;  // an empty language ends the table
        table[cells[1]][cells[0]] = cells[2];
        return true;
    });
}

// The id is compared as plain decimal text, so 7 finds "7" but not "07". nullopt marks a miss,
// which keeps it distinct from an entry with no lines.
std::optional<std::vector<std::string>> LookUpLines(const LanguageRows& table, int id) {
    const std::string key = std::to_string(id);
    auto it = table.find(key);
    if (it == table.end()) {
        engine::Log::Info("当前EXCEl里没有该对话id，请添加time--" + key);
        return std::nullopt;
    }
    const std::string lang = RowLanguage();
    for (const auto& row : it->second) {
        auto found = row.find(lang);
        if (found != row.end()) return found->second;
    }
    engine::Log::Info("当前EXCEl里没有该国家提示，请添加Contury--" + lang);
    return std::nullopt;
}

// The flag belongs to the caller and must live across calls; once it is true, fn is dropped
// without being registered.
void ResetOnce(bool& registered, std::function<void()> fn) {
    if (registered) return;
    registered = true;
    engine::Engine::OnReset(std::move(fn));
}

}  // namespace textTable
