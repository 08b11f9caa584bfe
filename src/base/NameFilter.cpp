// The character-name filter. The barred words are data of the operator:
// "ini/BannedNames.txt", UTF-8, one word a line, '#' starts a comment line.
#include <cstring>
#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/SharedHelpers.h"
#include "platform/core/Files.h"
#include "platform/core/Gbk.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"

namespace {

const char BANNED_NAMES_FILE[] = "ini/BannedNames.txt";
// Game texts naming the fonts of the glyph tests.
constexpr DWORD TEXT_FONT_SINGLE_CHAR = 50000;
constexpr DWORD TEXT_FONT_NAME = 10049;
constexpr int NAME_FONT_SIZE = 14;
constexpr int MAX_NAME_COPY = 63;

// The barred words in GBK.
std::vector<std::string> ReadBannedWords() {
    std::vector<std::string> vecWords;
    std::string strBytes;
    if (!platform::ReadWholeFile(BANNED_NAMES_FILE, strBytes)) {
        LogMsg("Error: %s not found, no name words are barred.", BANNED_NAMES_FILE);
        return vecWords;
    }
    size_t nStart = 0;
    while (nStart < strBytes.size()) {
        size_t nEnd = strBytes.find('\n', nStart);
        if (nEnd == std::string::npos) nEnd = strBytes.size();
        std::string strLine = strBytes.substr(nStart, nEnd - nStart);
        nStart = nEnd + 1;
        while (!strLine.empty() && (strLine.back() == '\r' || strLine.back() == ' ' || strLine.back() == '\t')) {
            strLine.pop_back();
        }
        if (strLine.empty() || strLine[0] == '#') continue;
        vecWords.push_back(platform::Utf8ToGbk(strLine));
    }
    return vecWords;
}

size_t CharLength(const char* p) { return (IsDBCSLeadByte(static_cast<BYTE>(p[0])) && p[1]) ? 2 : 1; }

// Whether the word occurs in the name starting at a character boundary, so a
// match never begins on the trail byte of a two-byte character.
bool ContainsWord(const char* pszName, const std::string& strWord) {
    if (strWord.empty()) return false;
    for (const char* p = pszName; *p; p += CharLength(p)) {
        if (std::strncmp(p, strWord.c_str(), strWord.size()) == 0) return true;
    }
    return false;
}

bool DrawsVisibly(const char* pszText, int nValue, DWORD idFont) {
    const char* pszFont = GameDataSetQuery()->GetStr(idFont);
    return CMyBitmap::CheckStringPixels(pszText, nValue, pszFont, NAME_FONT_SIZE) != FALSE;
}

}  // namespace

BOOL IsNameAllowed(const char* pszName) {
    if (!pszName) return FALSE;
    for (const std::string& strWord : ReadBannedWords()) {
        if (ContainsWord(pszName, strWord)) return FALSE;
    }
    if (std::strcmp(GameDataSetQuery()->GetLanguage(), "Japanese") == 0 || pszName[0] == '\0') return TRUE;

    // A single-byte first or last character must draw visibly on its own.
    const char* pLast = pszName;
    for (const char* p = pszName; *p; p += CharLength(p)) pLast = p;
    for (const char* pChar : {pszName, pLast}) {
        if (static_cast<BYTE>(*pChar) >= 0x80) continue;
        const char szChar[2] = {*pChar, '\0'};
        if (!DrawsVisibly(szChar, 5, TEXT_FONT_SINGLE_CHAR)) return FALSE;
    }

    char szCopy[MAX_NAME_COPY + 1];
    SafeStrCopy(szCopy, sizeof szCopy, pszName);
    ReplaceChar(szCopy, '.', 'A');
    return DrawsVisibly(szCopy, 2, TEXT_FONT_NAME) ? TRUE : FALSE;
}
