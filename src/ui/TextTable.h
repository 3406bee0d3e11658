#pragma once
// Shared reading helpers of the six text tables: the language column picked from
// the system language, loading a table resource and reading its cells as text.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/App.h"

namespace textTable {

enum class Lang { Chinese, Japanese, Other };

// Chinese of any kind, Japanese, or anything else, from the current system language.
Lang CurrentLang();
Lang LangOf(engine::SystemLanguage language);

// "国家" value of the talk, choice and UI text tables: "中国", "日本" or "USA".
std::string RowLanguage();
// "国家" value of the hint page and hint toast tables: "中国", "日本" or "美国".
std::string TipLanguage();

// Loads a table resource ("Data/talkInfo") as a JSON array of rows. A missing
// resource, invalid JSON or a top-level value that is not an array is logged
// with the path and gives false.
bool LoadRows(const std::string& path, nlohmann::json& rows);

// Reads one cell as text: a string as is, a number as its decimal text (26.0 is
// "26", 2.5 is "2.5"), a missing or null cell as "". A bool, object or array
// gives false (a bad cell).
bool Cell(const nlohmann::json& row, const std::string& key, std::string& out);

// Reads the cells named by keys, in order, into out. A row that is not an object
// or holds a bad cell is logged and gives false; the caller skips the whole row.
// index counts from 1.
bool ReadRow(const nlohmann::json& row, const std::string& path, size_t index,
             const std::vector<std::string>& keys, std::vector<std::string>& out);

// Logs a row that is skipped because of a bad cell (key) or because it is not an
// object (empty key). index counts from 1.
void LogBadRow(const std::string& path, size_t index, const std::string& key);

// Loads the table at path and calls fn with the cells (named by keysOf for each
// row) of every readable row, in order; a row with a bad cell is logged and
// skipped; fn returns false to stop reading. False when the table could not load.
using RowKeys = std::function<std::vector<std::string>(const nlohmann::json& row)>;
using RowFn = std::function<bool(std::vector<std::string>& cells)>;
bool ForEachRow(const std::string& path, const RowKeys& keysOf, const RowFn& fn);
bool ForEachRow(const std::string& path, const std::vector<std::string>& keys, const RowFn& fn);

// The text of id in the given language column of an id -> language -> text table,
// logging the table's miss lines when either is absent.
using LanguageTexts = std::map<std::string, std::map<std::string, std::string>>;
std::string LookUp(const LanguageTexts& table, const std::string& id, const std::string& lang);
// Reads a "国家", "talkID", "info" table into table, later rows winning; an
// empty language ends the table.
bool ReadTexts(const std::string& path, LanguageTexts& table);

// The lines of id in the current row language of an id -> rows (each language ->
// lines, first match in row order) table, logging the table's miss lines when
// either is absent.
using LanguageRows = std::map<std::string, std::vector<std::map<std::string, std::vector<std::string>>>>;
std::optional<std::vector<std::string>> LookUpLines(const LanguageRows& table, int id);

// Registers fn with engine::Engine::OnReset once per flag.
void ResetOnce(bool& registered, std::function<void()> fn);

}  // namespace textTable
