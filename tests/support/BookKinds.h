// The creature book's role-data tables for a test's client folder: the
// sample's three types ("Warrior", "Mage", "Special"), the first holding the
// kinds given, the others none; kind names and needed experience as given.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "tests/support/ClientFolder.h"

namespace testkit {

struct BookKind {
    DWORD idKind;
    const char* pszName;
};

// vecNeeded: (level, experience that fills it).
inline void WriteBookKinds(const ClientFolder& folder, const std::vector<BookKind>& vecKinds,
                           const std::vector<std::pair<int, int>>& vecNeeded = {}) {
    std::string strList, strPairs = "First\tSecond\tText\tValue\n";
    for (size_t i = 0; i < vecKinds.size(); ++i) {
        strList += (i ? ";" : "") + std::to_string(vecKinds[i].idKind);
        strPairs += "0\t" + std::to_string(i) + "\t" + vecKinds[i].pszName + "\t0\n";
    }
    folder.Write("data/roledataex/42.tsv", "Index\tText\n0\tWarrior\n1\tMage\n2\tSpecial\n");
    folder.Write("data/roledataex/44.tsv", "Key\tText\tValue\tList\n0\tBstBookTab0\t" + std::to_string(vecKinds.size()) +
                                               "\t" + strList + "\n1\tBstBookTab1\t0\t\n2\tBstBookTab2\t0\t\n");
    folder.Write("data/roledataex/47.tsv", strPairs);
    std::string strNeeded = "Key\tValue\n";
    for (const auto& [nLevel, nExp] : vecNeeded) strNeeded += std::to_string(nLevel + 1) + "\t" + std::to_string(nExp) + "\n";
    folder.Write("data/roledataex/40.tsv", strNeeded);
}

}  // namespace testkit
