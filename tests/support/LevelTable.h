// The client level table (data/clientdata/level.tsv) as tests write it: rows
// of kind, level, experience to the next level, points and level units, then
// the client data reloaded so the hero's level look-ups read them.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/data/DataLibraries.h"
#include "tests/support/ClientFolder.h"

namespace testkit {

struct LevelRow {
    int kind;
    int level;
    long long exp;
    int point = 0;
    int units = 0;
};

inline void WriteLevelTable(const ClientFolder& folder, std::initializer_list<LevelRow> rows) {
    std::string text = "Kind\tLevel\tExp\tPoint\tUnits\n";
    for (const LevelRow& r : rows)
        text += std::to_string(r.kind) + "\t" + std::to_string(r.level) + "\t" + std::to_string(r.exp) + "\t" +
                std::to_string(r.point) + "\t" + std::to_string(r.units) + "\n";
    folder.Write("data/clientdata/level.tsv", text);
    platform::data::ReloadClientData();
}

}  // namespace testkit
