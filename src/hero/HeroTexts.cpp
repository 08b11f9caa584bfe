// Texts the server leaves with the hero: watched names, recent private-chat partners, notice slots, the syndicate's
// family bulletin and the work text of the message box.
#include <algorithm>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgTalk.h"
#include "platform/core/Gbk.h"

namespace {
constexpr int kHeroNoticeSlots = 3;
constexpr int kHeroBulletinRank = 100;
}  // namespace

// Indexes count from WATCHED_NAME1, stored one lower. The field is emptied first, so a null name
// clears it; an index out of range changes nothing.
void CHero::SetWatchedName(int nIndex, const char* pszName) {
    if (nIndex < WATCHED_NAME1 || nIndex > LOOK_QUERY_NAME) return;
    char* pszField = m_szWatchedName[nIndex - 1];
    pszField[0] = 0;
    if (pszName) SafeStrCopy(pszField, sizeof m_szWatchedName[0], pszName);
}

// Points into the hero's own buffer, so the text changes with the next SetWatchedName for that
// index. An index out of range gives an empty text, not null.
const char* CHero::GetWatchedName(int nIndex) const {
    if (nIndex < WATCHED_NAME1 || nIndex > LOOK_QUERY_NAME) return "";
    return m_szWatchedName[nIndex - 1];
}

// Keeps the latest partner in front and each name once: adding C to A, B, C gives C, A, B. When
// the list is over its limit the oldest names fall off the back.
void CHero::AddPrivateTalker(const char* pszName, int /*nFlag*/) {
    if (!pszName || !pszName[0]) return;
    // The cut to 15 bytes comes before the search, so a longer name is compared in the same form
    // in which it was stored.
    const std::string strName(pszName, strnlen(pszName, 15));
    auto it = std::find(m_dqPrivateTalker.begin(), m_dqPrivateTalker.end(), strName);
    if (it != m_dqPrivateTalker.end()) m_dqPrivateTalker.erase(it);
    m_dqPrivateTalker.push_front(strName);
    while (m_dqPrivateTalker.size() > MAX_PRIVATE_TALKERS) m_dqPrivateTalker.pop_back();
}

void CHero::SetNoticeName(int nSlot, const char* pszText) {
    if (nSlot < 0 || nSlot >= kHeroNoticeSlots) return;
    m_strNoticeName[nSlot] = pszText ? pszText : "";
}

void CHero::SetNoticeWords(int nSlot, const char* pszText) {
    if (nSlot < 0 || nSlot >= kHeroNoticeSlots) return;
    m_strNoticeWords[nSlot] = pszText ? pszText : "";
}

// Null means a slot out of range, an empty text a valid slot with nothing in it. The pointer holds
// until SetNoticeName changes that slot.
const char* CHero::GetNoticeName(int nSlot) const {
    return nSlot >= 0 && nSlot < kHeroNoticeSlots ? m_strNoticeName[nSlot].c_str() : nullptr;
}

const char* CHero::GetNoticeWords(int nSlot) const {
    return nSlot >= 0 && nSlot < kHeroNoticeSlots ? m_strNoticeWords[nSlot].c_str() : nullptr;
}

void CHero::SetFamilyBulletin(const char* pszText) {
    char szText[256];
    // The text is cut to fit 256 bytes with its end mark, and a null pointer is stored as an empty
    // bulletin.
    platform::CopyGbk(szText, sizeof szText, pszText ? pszText : "");
    m_strFamilyBulletin = szText;
    m_bFamilyBulletin = true;
    // Posted after the text and its flag are stored. The parameter is 1 for rank 100 and 0 for any
    // other.
    PostCmd(1405, GetSynInfo().nRank == kHeroBulletinRank ? 1 : 0);
}

BOOL CHero::SendFamilyBulletin(const char* pszText) {
    CMsgTalk msg;
    if (!msg.Create("", "", pszText ? pszText : "", nullptr, 0xFFFFFF, 0, 2130, 0)) return FALSE;
    return msg.Send();
}

// Copies the text into m_szWorkName and turns each single '~' into a space, so "a~b" becomes "a
// b". An empty text or one too long for the buffer is not cut but ignored, and the former work
// text stays.
void CHero::FormatName(const char* pszText) {
    if (!pszText || !pszText[0] || std::strlen(pszText) >= sizeof m_szWorkName) return;
    SafeStrCopy(m_szWorkName, sizeof m_szWorkName, pszText);
    // A '~' that is the second byte of a GBK character stays.
    for (char* p = m_szWorkName; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        // A lead byte skips its partner, so the pair 0x81 0x7E is left whole although 0x7E is '~'.
        // Testing p[1] keeps a lone lead byte at the end from carrying the loop past the
        // terminator.
        if (c >= 0x81 && c <= 0xFE && p[1]) {
            ++p;
            continue;
        }
        if (*p == '~') *p = ' ';
    }
}

void CHero::ClearBagItemMarks() {
    m_bItemNotice = TRUE;
    for (int i = 0; i < GetPackageAmount(0); ++i) {
        CItem* pItem = GetPackageItem(i, 0);
        if (!pItem) continue;
        // The count must be read before it is set to 0 below. Only items with a count above 1 post
        // a command, but all lose their count.
        if (pItem->GetNoticeCount() > 1) PostCmd(1436, pItem->GetID());
        pItem->SetNoticeCount(0);
    }
    g_objChatMsgManager.AddMsgById(127249, 2005, 0xFF0000);
}

