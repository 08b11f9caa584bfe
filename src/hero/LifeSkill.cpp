/*
 * Reads the life skill table from ini/LifeSkill.ini and creates skill objects from its records.
 * The first query loads the file through a small scanner that fills a record column by column;
 * complete records go into one table shared by the functions here. Lookups then search the table
 * by type and level and copy the record found. CreateLifeSkill builds on such a lookup, so a skill
 * exists only for a type and level that the table holds.
 */
#include "hero/LifeSkill.h"

#include <cctype>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "platform/core/Files.h"

namespace {

constexpr long long kLifeSkillFileMaxSize = 8ll * 1024 * 1024;
constexpr int kLifeSkillColumns = 36;

// Tells "not loaded yet" from "loaded but empty". An empty table alone would make each query read
// the file again.
bool g_bLifeSkillsLoaded = false;

std::vector<std::unique_ptr<LifeSkillRecord>>& LifeSkillTable() {
    static std::vector<std::unique_ptr<LifeSkillRecord>> s_vecTable;
    return s_vecTable;
}

// A scanf-like reader over the file's bytes: numbers and words after any
// whitespace; a number must start with a sign or a digit.
class LifeSkillScanner {
public:
    // Keeps a reference, so the string must outlive the scanner.
    explicit LifeSkillScanner(const std::string& bytes) : m_bytes(bytes) {}
    bool AtEnd() {
        SkipSpace();
        return m_nPos >= m_bytes.size();
    }
    // On failure only whitespace has been consumed and dwValue is untouched, so the caller can
    // still skip the bad word. Reading stops at the first non-digit: "12abc" gives 12 and leaves
    // "abc" for the next read.
    bool Number(DWORD& dwValue) {
        SkipSpace();
        size_t n = m_nPos;
        if (n < m_bytes.size() && (m_bytes[n] == '+' || m_bytes[n] == '-')) ++n;
        if (n >= m_bytes.size() || !std::isdigit(static_cast<unsigned char>(m_bytes[n]))) return false;
        const bool bNegative = m_bytes[m_nPos] == '-';
        unsigned long long u = 0;
        while (n < m_bytes.size() && std::isdigit(static_cast<unsigned char>(m_bytes[n]))) {
            u = u * 10 + static_cast<unsigned>(m_bytes[n] - '0');
            // Clamping after each digit keeps u small enough that the next multiplication by 10
            // cannot overflow 64 bits. "5000000000" ends as 4294967295.
            if (u > 0xFFFFFFFFull) u = 0xFFFFFFFFull;
            ++n;
        }
        m_nPos = n;
        // A negative number is stored as its 32-bit wrap-around: "-1" becomes 4294967295.
        dwValue = bNegative ? static_cast<DWORD>(0u - static_cast<DWORD>(u)) : static_cast<DWORD>(u);
        return true;
    }
    // The next word cut to the field (size - 1 bytes and the terminator).
    bool Word(char* pszOut, int nSize) {
        SkipSpace();
        const size_t nStart = m_nPos;
        while (m_nPos < m_bytes.size() && !IsSpace(m_bytes[m_nPos])) ++m_nPos;
        if (m_nPos == nStart) return false;
        SafeStrCopy(pszOut, nSize, m_bytes.substr(nStart, m_nPos - nStart).c_str());
        return true;
    }
    void SkipWord() {
        SkipSpace();
        while (m_nPos < m_bytes.size() && !IsSpace(m_bytes[m_nPos])) ++m_nPos;
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
    void SkipSpace() {
        while (m_nPos < m_bytes.size() && IsSpace(m_bytes[m_nPos])) ++m_nPos;
    }
    const std::string& m_bytes;
    size_t m_nPos = 0;
};

// The values of one record in column order; the number read.
int ScanLifeSkill(LifeSkillScanner& in, LifeSkillRecord& r) {
    DWORD dwDropped = 0;
    // The two tables run in parallel by column. A null here marks a text column, whose buffer must
    // stand at the same index in texts; adding or moving a column means changing both. Column 33
    // is read into dwDropped just to keep the later columns in place.
    DWORD* const pNumbers[kLifeSkillColumns] = {
        &r.idType, &r.dwSort, nullptr, &r.dwColumn4, &r.dwTargetFlags, &r.dwLevel, &r.dwColumn7, &r.dwColumn8,
        &r.dwColumn9, &r.dwColumn10, &r.dwIntervalMin, &r.dwColumn12, &r.dwColumn13, &r.dwColumn14, &r.dwColumn15,
        &r.dwColumn16, &r.dwColumn17, &r.dwColumn18, &r.dwColumn19, &r.dwColumn20, &r.dwColumn21, &r.dwColumn22,
        nullptr, nullptr, nullptr, nullptr, nullptr, &r.dwColumn28, nullptr, nullptr, nullptr, nullptr,
        &dwDropped, &r.dwColumn34, &r.dwColumn35, &r.dwColumn36,
    };
    struct Text {
        char* psz;
        int nSize;
    };
    const Text texts[kLifeSkillColumns] = {
        {}, {}, {r.szName, sizeof r.szName}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
        {r.szColumn23, sizeof r.szColumn23}, {r.szColumn24, sizeof r.szColumn24},
        {r.szColumn25, sizeof r.szColumn25}, {r.szColumn26, sizeof r.szColumn26},
        {r.szColumn27, sizeof r.szColumn27}, {}, {r.szColumn29, sizeof r.szColumn29},
        {r.szColumn30, sizeof r.szColumn30}, {r.szColumn31, sizeof r.szColumn31},
        {r.szColumn32, sizeof r.szColumn32}, {}, {}, {}, {},
    };
    for (int i = 0; i < kLifeSkillColumns; ++i) {
        const bool bRead = pNumbers[i] ? in.Number(*pNumbers[i]) : in.Word(texts[i].psz, texts[i].nSize);
        // A result below 36 means that the record is partly filled; the loader throws such a
        // record away.
        if (!bRead) return i;
    }
    return kLifeSkillColumns;
}

}  // namespace

void ClearLifeSkillTable() { LifeSkillTable().clear(); }

int GetLifeSkillTableSize() { return static_cast<int>(LifeSkillTable().size()); }

void LoadLifeSkillTable() {
    ClearLifeSkillTable();
    // Set before the read, so a missing file is not tried again at each query. Calling
    // LoadLifeSkillTable directly still reloads.
    g_bLifeSkillsLoaded = true;
    std::string bytes;
    if (!platform::ReadWholeFile("ini/LifeSkill.ini", bytes, kLifeSkillFileMaxSize)) return;
    LifeSkillScanner in(bytes);
    int nRecord = 1;
    // A broken file fails at every word: the first few are logged, the rest
    // counted.
    const int kLoggedErrors = 3;
    int nErrors = 0;
    // Line ends count as plain whitespace, so a record is any 36 fitting values in a row. After an
    // error the next attempt begins at column 1 with the word after the bad one, not at the next
    // line.
    while (!in.AtEnd()) {
        auto pRecord = std::make_unique<LifeSkillRecord>();
        if (ScanLifeSkill(in, *pRecord) == kLifeSkillColumns) {
            // An interval of 0 in the file is replaced by 300, so loaded records do not carry 0.
            if (pRecord->dwIntervalMin == 0) pRecord->dwIntervalMin = 300;
            LifeSkillTable().push_back(std::move(pRecord));
            ++nRecord;
            continue;
        }
        if (++nErrors <= kLoggedErrors) LogMsg("error in read ini/LifeSkill.ini in line %d", nRecord);
        // Needed for progress: a failed number read leaves its word in place, and without the skip
        // the loop would meet it forever.
        in.SkipWord();
    }
    // With 10 errors, 3 have been logged one by one and this line reports the other 7.
    if (nErrors > kLoggedErrors)
        LogMsg("error in read ini/LifeSkill.ini (%d more like it not logged)", nErrors - kLoggedErrors);
}

// Returns 1 with a copy of the first match, which stays valid after the table is cleared or
// reloaded. On 0 the caller's record is unchanged.
int QueryLifeSkill(DWORD idType, DWORD dwLevel, LifeSkillRecord& record) {
    if (!g_bLifeSkillsLoaded) LoadLifeSkillTable();
    for (const auto& p : LifeSkillTable())
        if (p->idType == idType && p->dwLevel == dwLevel) {
            record = *p;
            return 1;
        }
    return 0;
}

// The caller owns the returned object. Null means that memory ran out or that the table has no
// such type and level; in the second case the half-built skill is deleted first.
CLifeSkill* CreateLifeSkill(DWORD idType, DWORD dwLevel, DWORD dwData) {
    CLifeSkill* pSkill = new (std::nothrow) CLifeSkill;
    if (!pSkill) {
        LogAssert("pSkill", __LINE__, MY_SOURCE_FILE);
        return nullptr;
    }
    if (!QueryLifeSkill(idType, dwLevel, pSkill->m_infoLifeSkill)) {
        delete pSkill;
        return nullptr;
    }
    pSkill->m_idType = idType;
    pSkill->m_dwExp = dwData;
    return pSkill;
}
