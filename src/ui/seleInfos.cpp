/*
 * Loads the choice table into a static map and hands out the options of one choice. newRead checks
 * each row, brings its id into a uniform form through ParseId and appends the row under that id,
 * so rows for several languages can share it. getTalkList leaves the choice among them to
 * LookUpLines.
 */
#include "ui/seleInfos.h"

#include <charconv>

#include "platform/engine/Fields.h"
#include "ui/TextTable.h"

ENGINE_COMPONENT(seleInfos, "seleInfos");

std::map<std::string, std::vector<seleInfos::RowMap>> seleInfos::langhuageDire;

namespace {
const char* kPath = "Data/seleInfo";
bool resetRegistered = false;

// Whole-text int parse with surrounding blanks allowed, so "05" keys as "5".
bool ParseId(const std::string& text, int& out) {
    size_t b = text.find_first_not_of(" \t");
    size_t e = text.find_last_not_of(" \t");
    if (b == std::string::npos) return false;
    const char* first = text.data() + b;
    const char* last = text.data() + e + 1;
    // from_chars accepts a minus sign but not a plus, so a plus is stepped over first.
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last;
}
}  // namespace

void seleInfos::Start() { newRead(); }

void seleInfos::newRead() {
    textTable::ResetOnce(resetRegistered, [] { langhuageDire.clear(); });
    if (!langhuageDire.empty()) return;
    nlohmann::json rows;
    if (!textTable::LoadRows(kPath, rows)) return;
    size_t index = 0;
    for (const auto& row : rows) {
        ++index;
        std::vector<std::string> cells;
        if (!textTable::ReadRow(row, kPath, index, {"国家", "选择ID", "选A", "选B", "选C", "选D"}, cells))
            continue;
        if (cells[1].empty()) break;  // an empty id ends the table
        int id = 0;
        // A malformed id such as "5a" costs only its own row, while an empty one stops the whole
        // read.
        if (!ParseId(cells[1], id)) {
            textTable::LogBadRow(kPath, index, "选择ID");
            continue;
        }
        // The cells follow the order of the keys above, so the options start at index 2.
        langhuageDire[std::to_string(id)].push_back(
            RowMap{{cells[0], std::vector<std::string>(cells.begin() + 2, cells.end())}});
    }
}

std::optional<std::vector<std::string>> seleInfos::getTalkList(int time) {
    return textTable::LookUpLines(langhuageDire, time);
}
