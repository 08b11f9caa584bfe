// The hero's chat helpers: emotes asked for from a chat line and the at-sign
// codes removed from a line.
#include <cctype>
#include <cstring>

#include "hero/Hero.h"

int CHero::PlayAction(int nAction, CRole* pTarget) {
    const int nDir = pTarget ? GetDirToRole(pTarget) : GetDir();
    CRole::PlayAction(nAction, nDir, 0, 0);
    return 0;
}

void CHero::StripChatCodes(char* pszText, int nSize) {
    if (!pszText || nSize <= 0) return;
    const int nLength = static_cast<int>(strnlen(pszText, static_cast<size_t>(nSize)));
    int nOut = 0;
    for (int i = 0; i < nLength && i < nSize - 1;) {
        const unsigned char c = static_cast<unsigned char>(pszText[i]);
        // A byte from 0x81 to 0xFE is copied with its follower as one double-byte character, so a
        // second byte equal to the at sign is not taken for a code.
        if (c >= 0x81 && c <= 0xFE && i + 1 < nLength) {
            pszText[nOut++] = pszText[i++];
            pszText[nOut++] = pszText[i++];
            continue;
        }
        // A code is the at sign and exactly two digits: "hi@12you" becomes "hiyou", while "a@1"
        // stays. nOut cannot overtake i, so writing in place is possible.
        if (c == '@' && i + 2 < nLength && std::isdigit(static_cast<unsigned char>(pszText[i + 1])) &&
            std::isdigit(static_cast<unsigned char>(pszText[i + 2]))) {
            i += 3;
            continue;
        }
        pszText[nOut++] = pszText[i++];
    }
    pszText[nOut < nSize ? nOut : nSize - 1] = '\0';
}
