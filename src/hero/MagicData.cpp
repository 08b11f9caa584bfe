#include "hero/MagicData.h"

#include <cstdlib>
#include <cstring>

#include "base/BaseFunc.h"
#include "platform/core/Files.h"

CMagicData g_objMagicData;

namespace {

constexpr int kMagicLineLimit = 2048;
constexpr long long kMagicTableMaxSize = 16ll * 1024 * 1024;

// The next blank-separated token of a line: its start and length.
bool MagicNextToken(const char*& p, const char*& pStart, size_t& nLen) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    if (!*p) return false;
    pStart = p;
    while (*p && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') ++p;
    nLen = static_cast<size_t>(p - pStart);
    return true;
}

DWORD MagicNumber(const char* pStart, size_t nLen, int nBase) {
    char sz[32] = {};
    std::memcpy(sz, pStart, nLen < sizeof sz - 1 ? nLen : sizeof sz - 1);
    return static_cast<DWORD>(std::strtoul(sz, nullptr, nBase));
}

void MagicText(char* pszOut, size_t nSize, const char* pStart, size_t nLen) {
    const std::string str(pStart, nLen);
    SafeStrCopy(pszOut, static_cast<int>(nSize), str.c_str());
}

}  // namespace

BOOL ParseMagicTypeLine(const char* pszLine, MagicTypeRecord& r) {
    r = MagicTypeRecord{};
    r.dwSelfMask = 1;
    if (!pszLine) return FALSE;
    DWORD* const pNumbers[] = {
        &r.idMagicType, &r.dwSort, nullptr, &r.dwOffensive, &r.dwColumn5, &r.dwColumn6, &r.dwTargetFlags,
        &r.dwLevel, &r.dwUseMp, &r.dwUseEnergy, &r.dwColumn11, &r.dwDelay, &r.dwColumn13, &r.dwColumn14,
        &r.dwColumn15, &r.dwDistance, &r.dwSubSort, &r.dwProfession, &r.dwColumn19, &r.dwColumn20, &r.dwKind,
        &r.dwWeaponType, &r.dwColumn23, &r.dwColumn24, &r.dwColumn25, &r.dwLearnable, &r.dwLearnLevel,
        &r.dwColumn28, &r.dwNeedPoints, &r.dwColumn30, &r.dwColumn31, &r.dwColumn32, &r.dwDelay2, &r.dwClickSort,
        &r.dwSenderAction, &r.dwColumn36, &r.dwColumn37, nullptr, nullptr, nullptr, nullptr, nullptr,
        &r.dwColumn43, nullptr, nullptr, nullptr, nullptr, &r.dwColumn48, &r.bMapKindAllowed, &r.dwColumn50,
        &r.dwIntervalMin, &r.bBarredInStatus126, nullptr, &r.idAliasMagic, &r.dwColumn55, &r.dwColumn56,
        &r.dwColumn57, &r.dwUseFlags, &r.dwColumn59, &r.dwColumn60, &r.dwCoolDown,
    };
    struct TextColumn {
        int nColumn;
        char* psz;
        size_t nSize;
    };
    const TextColumn texts[] = {
        {3, r.szName, sizeof r.szName},           {38, r.szColumn38, sizeof r.szColumn38},
        {39, r.szSenderEffect, sizeof r.szSenderEffect}, {40, r.szColumn40, sizeof r.szColumn40},
        {41, r.szColumn41, sizeof r.szColumn41},   {42, r.szColumn42, sizeof r.szColumn42},
        {44, r.szColumn44, sizeof r.szColumn44},   {45, r.szColumn45, sizeof r.szColumn45},
        {46, r.szColumn46, sizeof r.szColumn46},   {47, r.szColumn47, sizeof r.szColumn47},
        {53, r.szColumn53, sizeof r.szColumn53},
    };
    const char* p = pszLine;
    const char* pStart = nullptr;
    size_t nLen = 0;
    int nColumn = 0;
    while (nColumn < 61 && MagicNextToken(p, pStart, nLen)) {
        ++nColumn;
        if (DWORD* pdw = pNumbers[nColumn - 1]) {
            *pdw = MagicNumber(pStart, nLen, nColumn == 58 ? 16 : 10);
            continue;
        }
        for (const TextColumn& t : texts)
            if (t.nColumn == nColumn) MagicText(t.psz, t.nSize, pStart, nLen);
    }
    if (nColumn == 0) return FALSE;
    if (r.dwIntervalMin == 0) r.dwIntervalMin = 300;
    return TRUE;
}

void CMagicData::LoadTable(const char* pszFile, std::vector<std::unique_ptr<MagicTypeRecord>>& table) {
    std::string bytes;
    if (!platform::ReadWholeFile(pszFile, bytes, kMagicTableMaxSize)) return;
    size_t nAt = 0;
    while (nAt < bytes.size()) {
        size_t nEnd = bytes.find('\n', nAt);
        if (nEnd == std::string::npos) nEnd = bytes.size();
        std::string line = bytes.substr(nAt, nEnd - nAt);
        if (line.size() > kMagicLineLimit - 1) line.resize(kMagicLineLimit - 1);
        nAt = nEnd + 1;
        auto pRecord = std::make_unique<MagicTypeRecord>();
        // A blank line ends the table.
        if (!ParseMagicTypeLine(line.c_str(), *pRecord)) break;
        table.push_back(std::move(pRecord));
    }
}

void CMagicData::Clear() {
    m_vecPerson.clear();
    m_vecCreature.clear();
}

void CMagicData::Load() {
    Clear();
    LoadTable("ini/MagicType.ini", m_vecPerson);
    LoadTable("ini/MagicTypeBst.ini", m_vecCreature);
    m_bLoaded = TRUE;
}

void CMagicData::EnsureLoaded() {
    if (!m_bLoaded) Load();
}

const MagicTypeRecord* CMagicData::FindMagicType(DWORD idType, DWORD dwLevel, int bCreature) {
    EnsureLoaded();
    for (const auto& pRecord : bCreature ? m_vecCreature : m_vecPerson)
        if (pRecord->idMagicType == idType && pRecord->dwLevel == dwLevel) return pRecord.get();
    return nullptr;
}

int CMagicData::QueryMagicType(DWORD idType, DWORD dwLevel, MagicTypeRecord& record, int bCreature) {
    const MagicTypeRecord* pRecord = FindMagicType(idType, dwLevel, bCreature);
    if (!pRecord) return 0;
    record = *pRecord;
    return 1;
}
