// The hero's voice: talk lines on the channels, coded refusals of requests,
// the periodic tip line and the companion link effects.
#include <cstring>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "map/GameMap.h"
#include "effects/MagicEffect.h"
#include "messages/MsgFriend2059.h"
#include "messages/MsgTalk.h"
#include "social/RelationRequestHelper.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "base/GameTextFormat.h"

namespace {

// The skill visual effect between the hero and a riding pet.
constexpr DWORD kHeroLinkMagicType = 99999;

constexpr DWORD kHeroWorldTalkGapMs = 5000;
constexpr DWORD kHeroTipGapMs = 300000;
constexpr DWORD kHeroLinkEffectGapMs = 10000;
constexpr int kHeroTalkTextSize = 256;
constexpr size_t kHeroMaxReceiverName = 15;

// The talk text step: the words, with item marks stripped and "//" comments
// cut, into a bounded text (DBCS-safe).
void HeroPrepareTalkText(const char* pszWords, char* pszOut, int nSize) {
    // A byte from 0x81 to 0xFE with another byte after it is copied as a pair, so the second half
    // is never examined by itself. Such a byte at the very end is copied alone. "abc//def" becomes
    // "abc".
    std::string strText;
    for (const char* p = pszWords; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 0x81 && c <= 0xFE && p[1]) {
            strText += p[0];
            strText += p[1];
            ++p;
            continue;
        }
        if (c == '/' && p[1] == '/') break;
        strText += *p;
    }
    SafeStrCopy(pszOut, nSize, strText.c_str());
}

}  // namespace

// Prepares the text, decides by channel whether it may be sent, and then shows it in the hero's
// own chat whether or not it went out. A null receiver or null words end the call at once.
void CHero::Talk(const char* pszReceiver, const char* pszWords, const char* pszEmotion, DWORD dwColor,
                 DWORD dwChannel, DWORD dwStyle) {
    if (!pszReceiver || !pszWords) return;
    // The swap comes before the channel tests, so the message and the local line both carry 2013.
    if (TestStatusBit(66) && dwChannel == 2007) dwChannel = 2013;
    // Searched in the raw words, because the prepared text may have been cut before the mark.
    const bool bLink = std::strstr(pszWords, "HYLINK") != nullptr;

    char szShow[kHeroTalkTextSize];
    char szSend[kHeroTalkTextSize];
    HeroPrepareTalkText(pszWords, szShow, sizeof szShow);
    SafeStrCopy(szSend, sizeof szSend, szShow);

    bool bSend = true;
    const DWORD dwNow = timeGetTime();
    if (dwChannel == 2002) {
        // The gap must exceed 5000 ms; exactly 5000 is still too soon. The time moves on just for
        // a granted line, so refused tries do not lengthen the wait.
        bSend = dwNow - m_dwLastWorldTalk > kHeroWorldTalkGapMs;
        if (bSend) m_dwLastWorldTalk = dwNow;
    } else if (dwChannel == 2023) {
        // The mission and dungeon managers that allow team talk come with the instances.
        bSend = false;
        PostCmd(3610, 0);
    } else if (dwChannel == 2006) {
        bSend = GetSynMgr() && GetSynMgr()->GetSynId() != 0;
    }
    if (bSend) {
        CMsgTalk msg;
        if (msg.Create(GetName(), pszReceiver, szSend, pszEmotion, dwColor, static_cast<WORD>(dwStyle),
                       static_cast<WORD>(dwChannel), -1))
            msg.Send();
    }
    // Hour and minute are packed into one number: 14:05 becomes 1405.
    const std::tm now = platform::clock::LocalNow();
    g_objChatMsgManager.AddTalkMsg(GetName(), pszReceiver, pszEmotion, szShow, dwColor, static_cast<short>(dwStyle),
                                   static_cast<unsigned short>(dwChannel), now.tm_hour * 100 + now.tm_min, 0);
    m_strLastTalkWords = pszWords;
    m_strLastTalkName = pszReceiver;
    // Lines with a link and those on channels 2001, 2002 and 2113 get no speech text.
    // RefuseRequest talks on 2113, so refusals stay off the hero's head.
    if (!bLink && dwChannel != 2001 && dwChannel != 2002 && dwChannel != 2113) SetSpeechText(szShow, 6000, 1.0f);
}

void CHero::TalkToRole(CRole* pReceiver, const char* pszWords, const char* pszEmotion, DWORD dwColor,
                       DWORD dwChannel, DWORD dwStyle) {
    Talk(pReceiver ? pReceiver->GetName() : GameText(100026), pszWords, pszEmotion, dwColor, dwChannel, dwStyle);
}

// Returns a kind outside 0 to 7 unchanged, 1 after a refusal went through Talk, and 0 when no line
// was spoken. Kind 0 sends a relation refusal before its line is tried, and kind 5 sends its own
// message in place of a line.
int CHero::RefuseRequest(int nKind, const char* pszRecordName) {
    // Indexed by kind. Slot 5 is empty because kind 5 returns before Talk, but it keeps 6 and 7 in
    // their places.
    static const char* const s_words[8] = {"a", "b", "c", "d", "e", nullptr, "f", "g"};
    if (nKind < 0 || nKind > 7) return nKind;
    const char* pszName = nullptr;
    switch (nKind) {
    case 0:
        GetRelationRequestHelper()->SendRefusal(GetFriendRequesterId(0), 6);
        pszName = GetFriendRequesterName(0);
        break;
    case 5: {
        CMsgFriend2059 msg;
        if (m_idPendingFriend != 0 && msg.Create(3, m_idPendingFriend)) msg.Send();
        return 0;
    }
    case 6:
    case 7: pszName = pszRecordName; break;
    // Kinds 1 to 4 arrive here, so the kind is used directly as the index.
    default: pszName = m_strRequestName[nKind].c_str(); break;
    }
    // A request without a stored name has nobody to tell.
    if (!pszName || !pszName[0]) return 0;
    char szName[64 + 1];
    SafeStrCopy(szName, sizeof szName, pszName);
    // The buffer holds 64 characters, well over the limit, so a long name is seen as too long and
    // not cut to fit: 15 characters pass, 16 do not.
    if (std::strlen(szName) > kHeroMaxReceiverName) return 0;
    Talk(szName, s_words[nKind], nullptr, 0xFFFFFFFF, 2113, 0);
    return 1;
}

void CHero::ProcessTips() {
    const DWORD dwNow = timeGetTime();
    // The signed difference keeps the test right when the clock wraps. The next time is set before
    // the tips are looked at, so an empty list also waits five minutes.
    if (static_cast<int>(dwNow - m_dwNextTip) < 0) return;
    m_dwNextTip = dwNow + kHeroTipGapMs;
    IRoleData* pData = RoleDataQuery();
    const int nAmount = pData ? pData->GetTipAmount() : 0;
    if (nAmount <= 0) return;
    const char* pszTip = pData->GetTip(RandomInt(nAmount, FALSE));
    const DWORD dwColor = IsGameLanguage("English") ? 0xff008fff : 0xff0000ff;
    g_objChatMsgManager.AddMsg(pszTip ? pszTip : "", 2000, dwColor, 16, 0, 0);
}

// Repeats the link effect every ten seconds at most, for active pets that carry bit 87 themselves.
// The timer is set before the map lookup, so a call without a map uses up its turn.
void CHero::ShowCompanionLinks() {
    const DWORD dwNow = timeGetTime();
    if (static_cast<int>(dwNow - m_dwNextLinkEffect) < 0) return;
    m_dwNextLinkEffect = dwNow + kHeroLinkEffectGapMs;
    CGameMap* pMap = GetMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    if (!pSet) return;
    for (OBJID idPet : m_vecActivePet) {
        CPlayer* pPet = pSet->GetPlayer(idPet, FALSE);
        if (!pPet || !pPet->TestStatusBit(87)) continue;
        if (CMagicEffect* pEffect = CMagicEffect::CreateNew(GetID(), idPet, kHeroLinkMagicType, 0, 0, 0))
            pMap->AddDeferred(pEffect);
    }
}
