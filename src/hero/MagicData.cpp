/*
 * Loads the magic type tables for persons and creatures from text files and answers look-ups and
 * selections on them. Load parses the person table, lays the extra ini values over its records,
 * parses the creature table and then gathers the action sets. The queries call EnsureLoaded, so
 * the first one triggers the load. The tables own their records, while the person selections and
 * look-ups hand out plain pointers that end with the next Clear or Load; the creature selections
 * copy what they need.
 */
#include "hero/MagicData.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/IniData.h"
#include "platform/core/Files.h"

CMagicData g_objMagicData;

namespace {

constexpr int kMagicLineLimit = 2048;
constexpr long long kMagicTableMaxSize = 16ll * 1024 * 1024;

// The next blank-separated token of a line: its start and length.
bool MagicNextToken(const char*& p, const char*& pStart, size_t& nLen) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    if (!*p) return false;
    // The token is not terminated; it points into the caller's line, so it is usable only together
    // with its length and while that line lives.
    pStart = p;
    while (*p && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') ++p;
    nLen = static_cast<size_t>(p - pStart);
    return true;
}

// strtoul needs a terminated string, so the token is copied, cut to 31 characters. Parsing stops
// at the first character that is no digit of the base: in base 10, "12ab" gives 12 and "ab" gives
// 0.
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

// The record is reset first, so columns that a short line does not reach stay at their initial
// values. FALSE means a null line or one without any token.
BOOL ParseMagicTypeLine(const char* pszLine, MagicTypeRecord& r) {
    r = MagicTypeRecord{};
    if (!pszLine) return FALSE;
    // Entry i belongs to column i + 1. A null entry marks a text column, which must then appear in
    // the list of texts below, or its token is dropped. Adding or removing an entry shifts the
    // meaning of all later columns.
    DWORD* const pNumbers[] = {
        &r.idMagicType, &r.dwSort, nullptr, &r.dwOffensive, &r.dwColumn5, &r.dwColumn6, &r.dwTargetFlags,
        &r.dwLevel, &r.dwUseMp, &r.dwUseEnergy, &r.dwColumn11, &r.dwDelay, &r.dwColumn13, &r.dwColumn14,
        &r.dwColumn15, &r.dwDistance, &r.dwSubSort, &r.dwProfession, &r.dwNeedExp, &r.dwNeedLevel, &r.dwKind,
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
        {3, r.szName, sizeof r.szName},           {38, r.szDescription, sizeof r.szDescription},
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
    // The limit of 61 equals the number of entries in pNumbers and keeps the index inside it;
    // further tokens on the line are ignored.
    while (nColumn < 61 && MagicNextToken(p, pStart, nLen)) {
        ++nColumn;
        // Column 58, the use flags, is read as hexadecimal and the other numbers as decimal, so
        // "10" there means 16.
        if (DWORD* pdw = pNumbers[nColumn - 1]) {
            *pdw = MagicNumber(pStart, nLen, nColumn == 58 ? 16 : 10);
            continue;
        }
        for (const TextColumn& t : texts)
            if (t.nColumn == nColumn) MagicText(t.psz, t.nSize, pStart, nLen);
    }
    if (nColumn == 0) return FALSE;
    // A zero or absent interval becomes 300, which CMagic::ProcessEnable compares with a
    // difference of timeGetTime, that is, in milliseconds.
    if (r.dwIntervalMin == 0) r.dwIntervalMin = 300;
    return TRUE;
}

// Appends to the table without emptying it, which is why Load calls Clear beforehand. A file that
// cannot be read adds no records and raises no error here.
void CMagicData::LoadTable(const char* pszFile, std::vector<std::unique_ptr<MagicTypeRecord>>& table) {
    std::string bytes;
    if (!platform::ReadWholeFile(pszFile, bytes, kMagicTableMaxSize)) return;
    size_t nAt = 0;
    while (nAt < bytes.size()) {
        size_t nEnd = bytes.find('\n', nAt);
        // The last line may lack its line feed; it then runs to the end of the data, and the next
        // start lies beyond the size and ends the loop.
        if (nEnd == std::string::npos) nEnd = bytes.size();
        std::string line = bytes.substr(nAt, nEnd - nAt);
        // Columns past the cut are lost and keep their initial values, and a token at the cut may
        // be read shortened.
        if (line.size() > kMagicLineLimit - 1) line.resize(kMagicLineLimit - 1);
        nAt = nEnd + 1;
        auto pRecord = std::make_unique<MagicTypeRecord>();
        // A blank line ends the table.
        if (!ParseMagicTypeLine(line.c_str(), *pRecord)) break;
        // Each record has its own allocation, so its address stays the same while the vector
        // grows. LoadEx and the result lists rely on this.
        table.push_back(std::move(pRecord));
    }
}

// The selection results point at person records, so they are dropped before the tables that own
// those records.
void CMagicData::Clear() {
    ClearResults();
    m_setSenderAction.clear();
    m_setTargetAction.clear();
    m_vecPerson.clear();
    m_vecCreature.clear();
}

// The order counts: LoadEx only amends person records that are already there, and BuildActionSets
// needs the target actions that LoadEx fills in. The loaded flag is set even when files are
// missing, so look-ups do not try the files again each time.
void CMagicData::Load() {
    Clear();
    LoadTable("ini/MagicType.ini", m_vecPerson);
    LoadEx("ini/MagicTypeEx.ini");
    LoadTable("ini/MagicTypeBst.ini", m_vecCreature);
    BuildActionSets();
    m_bLoaded = TRUE;
}

void CMagicData::LoadEx(const char* pszFile) {
    CIniData ini;
    ini.Open(pszFile, 0);
    // The first person record of each (type, level), found by the section title.
    std::map<std::pair<DWORD, DWORD>, MagicTypeRecord*> mapFirst;
    // emplace keeps an entry that exists, so among duplicates the first record gets the extra
    // values, the same one FindMagicType returns.
    for (const auto& p : m_vecPerson) mapFirst.emplace(std::make_pair(p->idMagicType, p->dwLevel), p.get());
    for (int i = 0; i < ini.GetSectionCount(); ++i) {
        const CIniSection* pSection = ini.GetSectionAt(i);
        const long long nTitle = std::strtoll(pSection->GetTitle(), nullptr, 10);
        MagicTypeRecord* pRecord = nullptr;
        // A title is the type times 100 plus the level: 100503 means type 1005, level 3. Levels
        // above 99 therefore cannot be named. The range test keeps a negative or huge title from
        // being cut down to a type that happens to exist.
        if (nTitle >= 0 && nTitle / 100 <= 0xFFFFFFFFll) {
            auto it = mapFirst.find({static_cast<DWORD>(nTitle / 100), static_cast<DWORD>(nTitle % 100)});
            if (it != mapFirst.end()) pRecord = it->second;
        }
        if (!pRecord) {
            LogAssert("FALSE", __LINE__, MY_SOURCE_FILE);
            continue;
        }
        MagicTypeRecord& r = *pRecord;
        // The default applies only to an absent key; a value that does not start with a number
        // gives 0, even for SelfMask with its default of 1.
        auto number = [pSection](const char* pszKey, DWORD dwDefault) {
            const char* psz = pSection->GetString(pszKey, nullptr);
            return psz ? static_cast<DWORD>(std::strtoul(psz, nullptr, 10)) : dwDefault;
        };
        auto text = [pSection](const char* pszKey, char* pszOut, int nSize, const char* pszDefault) {
            SafeStrCopy(pszOut, nSize, pSection->GetString(pszKey, pszDefault));
        };
        // These defaults reach only records that have a section; the others keep what
        // ParseMagicTypeLine left in them.
        r.dwCheckMask = number("CheckMask", 0);
        r.dwTargetMask = number("TargetMask", 0);
        r.dwSelfMask = number("SelfMask", 1);
        r.dwTypeMask = number("TypeMask", 0);
        r.dwTargetAction = number("TargetAction", 0);
        char szKey[32];
        // The keys count from 1 and the arrays from 0, so IntoneActionEx1 goes into element 0.
        for (int n = 0; n < 3; ++n) {
            std::snprintf(szKey, sizeof szKey, "IntoneActionEx%d", n + 1);
            r.dwIntoneActionEx[n] = number(szKey, 0);
            std::snprintf(szKey, sizeof szKey, "MountIntoneAction%d", n + 1);
            r.dwMountIntoneAction[n] = number(szKey, 0);
            std::snprintf(szKey, sizeof szKey, "FlyIntoneAction%d", n + 1);
            r.dwFlyIntoneAction[n] = number(szKey, 0);
        }
        r.dwIntoneCycTime = number("IntoneCycTime", 0);
        text("AppendDisc", r.szAppendDisc, sizeof r.szAppendDisc, "NULL");
        r.dwSecondAction = number("SecondAction", 0);
        r.dwSecondActionDelay = number("SecondActionDelay", 0);
        text("SecondSenderEffect", r.szSecondSenderEffect, sizeof r.szSecondSenderEffect, "NULL");
        r.dwXpAddition = number("XpAddition", 0);
        r.dwPowType = number("PowType", 0);
        r.dwSecondTargetDelay = number("SecondTargetDelay", 0);
        r.dwSecondActiveTime = number("SecondActiveTime", 0);
        text("IntoneEffect", r.szIntoneEffect, sizeof r.szIntoneEffect, "");
        text("IntoneSound", r.szIntoneSound, sizeof r.szIntoneSound, "");
        r.dwIntoneSoundLoop = number("IntoneSoundLoop", 0);
        r.dwBattleLevReq = number("BattleLevReq", 0);
        r.dwMountSenderAction = number("MountSenderAction", 0);
        r.dwMountSecondAction = number("MountSecondAction", 0);
        r.dwFlySenderAction = number("FlySenderAction", 0);
        r.dwFlySecondAction = number("FlySecondAction", 0);
        r.dwFlyTargetAction = number("FlyTargetAction", 0);
    }
}

void CMagicData::BuildActionSets() {
    m_setSenderAction.clear();
    m_setTargetAction.clear();
    // Only person magics count here. An action of 0 is left out, so both set look-ups answer false
    // for it. Ground and flying target actions share one set.
    for (const auto& p : m_vecPerson) {
        if (p->dwSenderAction) m_setSenderAction.insert(p->dwSenderAction);
        if (p->dwTargetAction) m_setTargetAction.insert(p->dwTargetAction);
        if (p->dwFlyTargetAction) m_setTargetAction.insert(p->dwFlyTargetAction);
    }
}

bool CMagicData::IsSenderAction(DWORD dwAction) {
    EnsureLoaded();
    return m_setSenderAction.count(dwAction) != 0;
}

bool CMagicData::IsTargetAction(DWORD dwAction) {
    EnsureLoaded();
    return m_setTargetAction.count(dwAction) != 0;
}

int CMagicData::IsIntoneAction(DWORD dwAction, BOOL bMounted, BOOL bFlying) {
    EnsureLoaded();
    for (const auto& p : m_vecPerson) {
        for (int n = 0; n < 3; ++n) {
            // A mounted role is matched against the mount actions alone. A flying one is matched
            // against the flying actions and the ordinary ones, and any other role against the
            // ordinary ones.
            if (bMounted) {
                if (p->dwMountIntoneAction[n] == dwAction) return 1;
                continue;
            }
            if (bFlying && p->dwFlyIntoneAction[n] == dwAction) return 1;
            if (p->dwIntoneActionEx[n] == dwAction) return 1;
        }
    }
    return 0;
}

bool CMagicData::IsProfessionMatch(const MagicTypeRecord& record, DWORD dwProfession) {
    // The record holds the profession with one more decimal digit, which the division drops: 105
    // fits profession 10. The values 0 and 9999 fit every profession.
    return record.dwProfession == 0 || record.dwProfession == 9999 || dwProfession == record.dwProfession / 10;
}

void CMagicData::SelectByLearnLevel(DWORD dwLearnLevel, DWORD dwProfession) {
    EnsureLoaded();
    m_vecResult1.clear();
    for (const auto& p : m_vecPerson)
        if (p->dwLearnLevel == dwLearnLevel && IsProfessionMatch(*p, dwProfession) && p->dwLearnable == 1)
            m_vecResult1.push_back(p.get());
}

void CMagicData::SelectByLearnLevelRange(DWORD dwHigh, DWORD dwLow, DWORD dwProfession) {
    EnsureLoaded();
    m_vecResult2.clear();
    for (const auto& p : m_vecPerson) {
        // The upper level is included and the lower one is not: 40 and 15 select the levels 16 to
        // 40. When the upper is not above the lower, only an exact match with the upper remains.
        const bool bLevel = p->dwLearnLevel == dwHigh || (p->dwLearnLevel > dwLow && p->dwLearnLevel < dwHigh);
        if (bLevel && IsProfessionMatch(*p, dwProfession) && p->dwLearnable == 1) m_vecResult2.push_back(p.get());
    }
}

// Lists each type once, by its first record in file order that meets the conditions. A type enters
// the set only after passing them, so a rejected level does not hide a later one that fits.
void CMagicData::SelectLearnable(DWORD dwProfession, DWORD dwLevel, std::vector<const MagicTypeRecord*>& list) {
    EnsureLoaded();
    list.clear();
    std::set<DWORD> setListed;
    for (const auto& p : m_vecPerson) {
        if (p->dwLearnLevel > dwLevel || !IsProfessionMatch(*p, dwProfession) || p->dwLearnable != 1) continue;
        if (setListed.insert(p->idMagicType).second) list.push_back(p.get());
    }
}

const MagicTypeRecord* CMagicData::GetResult1(int nIndex) const {
    return nIndex >= 0 && nIndex < GetResult1Amount() ? m_vecResult1[static_cast<size_t>(nIndex)] : nullptr;
}

const MagicTypeRecord* CMagicData::GetResult2(int nIndex) const {
    return nIndex >= 0 && nIndex < GetResult2Amount() ? m_vecResult2[static_cast<size_t>(nIndex)] : nullptr;
}

void CMagicData::EnsureLoaded() {
    if (!m_bLoaded) Load();
}

// Scans the table in file order, so the first of several equal records wins. The pointer is lost
// at the next Load or Clear; QueryMagicType gives a copy that outlives them.
const MagicTypeRecord* CMagicData::FindMagicType(DWORD idType, DWORD dwLevel, int bCreature) {
    EnsureLoaded();
    for (const auto& pRecord : bCreature ? m_vecCreature : m_vecPerson)
        if (pRecord->idMagicType == idType && pRecord->dwLevel == dwLevel) return pRecord.get();
    return nullptr;
}

int CMagicData::GetMagicTypeAmount(int bCreature) {
    EnsureLoaded();
    return static_cast<int>((bCreature ? m_vecCreature : m_vecPerson).size());
}

const MagicTypeRecord* CMagicData::GetMagicTypeByIndex(int nIndex, int bCreature) {
    EnsureLoaded();
    const auto& table = bCreature ? m_vecCreature : m_vecPerson;
    return nIndex >= 0 && static_cast<size_t>(nIndex) < table.size() ? table[static_cast<size_t>(nIndex)].get() : nullptr;
}

int CMagicData::QueryMagicType(DWORD idType, DWORD dwLevel, MagicTypeRecord& record, int bCreature) {
    const MagicTypeRecord* pRecord = FindMagicType(idType, dwLevel, bCreature);
    if (!pRecord) return 0;
    record = *pRecord;
    return 1;
}

// Shared by the two star selections, which differ only in the test on the star count, stored in
// the learn level column. The kind is compared without the last digit of the profession column, as
// in IsProfessionMatch, but the entry receives the undivided value.
template <class Pass>
void CMagicData::CollectCreatureSkills(std::vector<CRebornSkillInfo>& list, DWORD idKind, Pass pass) {
    list.clear();
    EnsureLoaded();
    for (const auto& pRecord : m_vecCreature) {
        const MagicTypeRecord& record = *pRecord;
        if (record.dwLearnable != 1 || !pass(record.dwLearnLevel)) continue;
        const DWORD dwFor = record.dwProfession;
        if (dwFor / 10 != idKind && dwFor != 9999 && dwFor != 0) continue;
        CRebornSkillInfo info;
        info.idMagicType = record.idMagicType;
        info.strName = record.szName;
        info.dwLevel = record.dwLevel;
        info.idCreatureType = dwFor;
        info.dwCreatureSkill = record.dwLearnable;
        info.dwStars = record.dwLearnLevel;
        info.strDescription = record.szDescription;
        list.push_back(std::move(info));
    }
}

void CMagicData::CollectStarSkills(int nStarLevel, DWORD idKind) {
    // The star count is widened to a signed type, so a negative level matches nothing instead of
    // turning into a huge unsigned number.
    CollectCreatureSkills(m_vecRebornStarSkill, idKind,
                          [nStarLevel](DWORD dwStars) { return static_cast<long long>(dwStars) == nStarLevel; });
}

// Takes the stars above the old count up to and including the new one: going from 2 to 4 lists the
// skills of stars 3 and 4. Without a rise the list comes out empty.
void CMagicData::CollectGainedSkills(int nNewStar, int nOldStar, DWORD idKind) {
    CollectCreatureSkills(m_vecRebornGainSkill, idKind, [nNewStar, nOldStar](DWORD dwStars) {
        const long long n = dwStars;
        return n > nOldStar && n <= nNewStar;
    });
}
