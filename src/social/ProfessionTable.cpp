/*
 * Reads the profession names into memory once at construction and answers lookups by a linear
 * search. Load may be called again and replaces the whole table.
 */
#include "social/ProfessionTable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "platform/core/Files.h"

namespace {

constexpr const char* kProfessionFile = "ini/ProfessionalName.ini";
// A name token longer than this is cut there before the 15-byte copy.
constexpr size_t kProfessionLineMax = 256;
constexpr long long kProfessionFileMax = 1 << 20;

}  // namespace

CProfessionTable::CProfessionTable() {
    Load();
    // Kept outside the deque, so reloading does not touch it and IsFallback can recognise it by
    // address.
    SafeStrCopy(m_infoNone.szName, sizeof m_infoNone.szName, "ERROR");
}

int CProfessionTable::Load() {
    Clear();
    std::string strBytes;
    if (!platform::ReadWholeFile(kProfessionFile, strBytes, kProfessionFileMax)) return 0;
    size_t nAt = 0;
    while (nAt < strBytes.size()) {
        size_t nEnd = strBytes.find('\n', nAt);
        if (nEnd == std::string::npos) nEnd = strBytes.size();
        std::string strLine = strBytes.substr(nAt, std::min(nEnd - nAt, kProfessionLineMax));
        nAt = nEnd + 1;
        unsigned uNumber = 0;
        char szName[kProfessionLineMax + 1] = {};
        // Lines without both parts are skipped. The name ends at the first white space, which also
        // drops a carriage return: "21,Sword Master" keeps "Sword".
        if (std::sscanf(strLine.c_str(), "%u,%256s", &uNumber, szName) != 2) continue;
        ProfessionInfo info{};
        SafeStrCopy(info.szName, sizeof info.szName, szName);
        info.dwProfession = uNumber;
        m_dqInfo.push_back(info);
    }
    return 1;
}

const ProfessionInfo* CProfessionTable::Find(DWORD dwProfession) const {
    for (const ProfessionInfo& info : m_dqInfo)
        if (info.dwProfession == dwProfession) return &info;
    return &m_infoNone;
}
