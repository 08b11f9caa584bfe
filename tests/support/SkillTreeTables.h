// The skill tree tables of the client data (data/clientdata/skilltree.tsv and
// skilltreelayout.tsv) as tests write them, then the client data reloaded so
// the skill pages read them; and the hero's magics the pages look at.
#pragma once

#include <initializer_list>
#include <string>

#include "hero/Hero.h"
#include "hero/Magic.h"
#include "platform/data/DataLibraries.h"
#include "tests/support/ClientFolder.h"

namespace testkit {

// One skill at one tree level; column and row place it on the 4 x 4 grid.
struct SkillTreeRow {
    DWORD idEntry;
    DWORD idType;
    int nLevel;
    int nColumn = 0;
    int nRow = 0;
    int nHeroLevel = 0;
    int nCost = 0;
    DWORD idTask = 0;
    int nGlint = 0;
    int nKind = 0;
    int nProfession = 1;
};

template <class Rows>
inline void WriteSkillTreeRows(const ClientFolder& folder, const Rows& rows) {
    std::string text = "Entry\tMagicType\tLevel\tKind\tProfession\tHeroLevel\tColumn\tRow\tCost\tTask\tGlint\n";
    for (const SkillTreeRow& r : rows)
        text += std::to_string(r.idEntry) + "\t" + std::to_string(r.idType) + "\t" + std::to_string(r.nLevel) + "\t" +
                std::to_string(r.nKind) + "\t" + std::to_string(r.nProfession) + "\t" + std::to_string(r.nHeroLevel) +
                "\t" + std::to_string(r.nColumn) + "\t" + std::to_string(r.nRow) + "\t" + std::to_string(r.nCost) +
                "\t" + std::to_string(r.idTask) + "\t" + std::to_string(r.nGlint) + "\n";
    folder.Write("data/clientdata/skilltree.tsv", text);
    platform::data::ReloadClientData();
}

inline void WriteSkillTree(const ClientFolder& folder, std::initializer_list<SkillTreeRow> rows) {
    WriteSkillTreeRows(folder, rows);
}

// The layout of a profession index: 40 x 40 cells 70 apart from (20, 20), the
// tree band from y 8 over 330, buttons beside each cell.
inline void WriteSkillTreeLayout(const ClientFolder& folder, int nProfession = 1) {
    std::string pos;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row)
            pos += (pos.empty() ? "" : ";") + std::to_string(20 + col * 70) + ";" + std::to_string(20 + row * 70);
    folder.Write("data/clientdata/skilltreelayout.tsv",
                 "Profession\tCellWidth\tCellHeight\tQuickLeft\tQuickTop\tQuickRight\tQuickBottom\tMarkerLeft\t"
                 "MarkerTop\tMarkerRight\tMarkerBottom\tUpgradeLeft\tUpgradeTop\tUpgradeRight\tUpgradeBottom\tTreeX\t"
                 "TreeY\tTreeWidth\tTreeHeight\tTitle\tCellPos\n" +
                     std::to_string(nProfession) + "\t40\t40\t-8\t28\t8\t44\t-4\t-4\t44\t44\t32\t-8\t48\t8\t8\t8\t316\t330\t\t" +
                     pos + "\n");
    platform::data::ReloadClientData();
}

// A magic of the hero at a 0-based level; use flag 8 makes it passive, XP kind 1 an XP skill.
inline CMagic* GiveHeroMagic(DWORD idType, DWORD dwLevel, BOOL bPassive = FALSE, DWORD dwXpKind = 0) {
    MagicTypeRecord info{};
    info.idMagicType = idType;
    info.dwLevel = dwLevel;
    info.dwUseFlags = bPassive ? 8 : 0;
    info.dwKind = dwXpKind;
    g_objHero.InsertMagic(new CMagic(info), 0);
    return g_objHero.GetMagic(idType);
}

}  // namespace testkit
