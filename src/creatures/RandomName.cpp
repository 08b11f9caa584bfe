/*
 * Composes random names from parts that are loaded on the first request and grouped by category.
 * GetName draws a first part and a second part through PickOrCommon, sometimes extends the second,
 * and copies the joined text into the caller's buffer. Category 0 serves as the common stock for
 * categories that have no fitting part.
 */
#include "creatures/RandomName.h"

#include <cstdio>
#include <cstdlib>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "platform/core/Files.h"
#include "platform/core/Rand.h"

namespace {

constexpr const char* kFile = "ini/BestionRandomName.ini";
constexpr int kMaxDraws = 10000;

}  // namespace

void CRandomName::Load() {
    if (m_bLoaded) return;
    FILE* pFile = platform::OpenConfigFile(kFile, "r");
    if (!pFile) {
        LogMsgText("error on open %s.", kFile);
        return;
    }
    char szLine[1024];
    while (std::fgets(szLine, sizeof szLine, pFile)) {
        if (szLine[0] == '/' || szLine[0] == ';') continue;
        int nCategory = 0, nBits = 0, nWhole = 0;
        char szText[1024] = "";
        // All four fields must be read or the line is skipped. The text ends at white space, so a
        // part can't contain any. "5 0 Ko 0" becomes a part of category 5 usable in both places,
        // since 0 bits are stored as 3.
        if (std::sscanf(szLine, "%d %d %1023s %d", &nCategory, &nBits, szText, &nWhole) != 4) continue;
        m_mapParts[nCategory].push_back(
            CPart{nBits == 0 ? 3u : static_cast<DWORD>(nBits), szText, static_cast<BYTE>(nWhole == 1 ? 1 : 0)});
    }
    std::fclose(pFile);
    m_bLoaded = 1;
}

const std::vector<CRandomName::CPart>* CRandomName::GetParts(int nCategory) const {
    auto it = m_mapParts.find(nCategory);
    return it != m_mapParts.end() ? &it->second : nullptr;
}

// Draws at random until a part carries the bit. The limit on draws ends the search when none in
// the category does.
const CRandomName::CPart* CRandomName::Pick(int nCategory, DWORD dwBit) const {
    const std::vector<CPart>* pParts = GetParts(nCategory);
    if (!pParts || pParts->empty()) return nullptr;
    for (int i = 0; i < kMaxDraws; ++i) {
        const CPart& part = (*pParts)[static_cast<size_t>(rand()) % pParts->size()];
        if (part.dwBits & dwBit) return &part;
    }
    return nullptr;
}

const CRandomName::CPart* CRandomName::PickOrCommon(int nCategory, DWORD dwBit) const {
    const CPart* pPart = Pick(nCategory, dwBit);
    return pPart ? pPart : Pick(0, dwBit);
}

void CRandomName::GetName(int nCategory, char* pszBuf, int nLen) {
    if (!pszBuf || nLen <= 0) return;
    Load();
    std::string strName;
    if (const CPart* pFirst = PickOrCommon(nCategory, 1)) strName = pFirst->strText;
    m_strWork.clear();
    if (const CPart* pSecond = PickOrCommon(nCategory, 2)) {
        m_strWork = pSecond->strText;
        // A second part that isn't whole is extended about half the time; if the extra part is a
        // whole one, it replaces the text instead of being appended.
        if (!pSecond->ucWhole && (rand() & 1)) {
            if (const CPart* pMore = PickOrCommon(nCategory, 2)) {
                if (pMore->ucWhole)
                    m_strWork = pMore->strText;
                else
                    m_strWork += pMore->strText;
            }
        }
    }
    strName += m_strWork;
    SafeStrCopy(pszBuf, nLen, strName.c_str());
}

CRandomName* GetRandomNameGenerator() {
    static CRandomName s_objNames;
    return &s_objNames;
}
