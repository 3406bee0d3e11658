/*
 * Loads the talk table, whose rows vary in length, into a static map and hands out the lines of
 * one talk. newRead derives the keys of each row from its cell count, drops empty lines and
 * appends the rest under the talk id. getTalkList leaves the choice among a talk's rows to
 * LookUpLines.
 */
#include "ui/talkInfos.h"

#include "platform/engine/Fields.h"
#include "ui/TextTable.h"

ENGINE_COMPONENT(talkInfos, "talkInfos");

std::map<std::string, std::vector<talkInfos::RowMap>> talkInfos::langhuageDire;

namespace {
const char* kPath = "Data/talkInfo";
bool resetRegistered = false;
}  // namespace

void talkInfos::Start() { newRead(); }

void talkInfos::newRead() {
    textTable::ResetOnce(resetRegistered, [] { langhuageDire.clear(); });
    if (!langhuageDire.empty()) return;
    nlohmann::json rows;
    if (!textTable::LoadRows(kPath, rows)) return;
    size_t index = 0;
    for (const auto& row : rows) {
        ++index;
        // Only the first (cell count - 2) numbered cells hold lines: a row needs
        // "info" and "info1" and contiguous numbering to keep all its lines.
        std::vector<std::string> keys{"国家", "talkID", "info", "info1"};
        // Two cells are taken up by language and id: a row of 5 cells gives 3, so info, info1 and
        // info2 are read.
        size_t tried = row.is_object() && row.size() > 2 ? row.size() - 2 : 0;
        for (size_t k = 2; k < tried; ++k) keys.push_back("info" + std::to_string(k));
        std::vector<std::string> cells;
        if (!textTable::ReadRow(row, kPath, index, keys, cells)) continue;
        std::vector<std::string> lines;
        // Lines start at index 2 of the cells, after language and id.
        for (size_t k = 0; k < tried; ++k)
            if (!cells[2 + k].empty()) lines.push_back(cells[2 + k]);
        langhuageDire[cells[1]].push_back(RowMap{{cells[0], std::move(lines)}});
    }
}

std::optional<std::vector<std::string>> talkInfos::getTalkList(int time) {
    return textTable::LookUpLines(langhuageDire, time);
}
