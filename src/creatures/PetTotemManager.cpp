/*
 * Takes the syndicate's totem offers through a queue, one at a time, and builds the totem requests
 * sent to the server. AddOffer fills the queue, ProcessQueues moves the front offer into
 * m_offerCurrent, and CheckOffer decides whether it stays open or is dropped. Page 1 acts as the
 * lock: while it is set no further offer is taken, and a refusal sets it back to 0. Nothing is
 * shown or taken from the queues until the manager is enabled. The remaining methods keep totem
 * data for lookup or wrap their arguments into action and data array messages.
 */
#include "creatures/PetTotemManager.h"

#include <algorithm>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgAction.h"
#include "messages/MsgDataArray.h"
#include "platform/data/RoleData.h"
#include "social/SyndicateManager.h"

namespace {

constexpr DWORD kCmdTotemInfo = 1422;
constexpr DWORD kCmdNameNotice = 1086;
constexpr DWORD kCmdAutoRegister = 1433;
constexpr DWORD kCmdLevelNotice = 1434;
constexpr DWORD kCmdItemChanged = 1003;
constexpr DWORD kTextOfferNotice = 129413;
constexpr int kNoticeRank = 900;
constexpr int kNoticePercent = 64;
constexpr int kLeaderRank = 1000;
constexpr int kDeputyRank = 990;
constexpr int kMinGrade = 5000;
constexpr int kDataArrayRegister = 203;
constexpr int kDataArrayQuery = 204;
constexpr WORD kChatChannel = 2005;
constexpr DWORD kChatColour = 0xff0000;

// Puts the value together byte by byte, lowest first, so it works at any alignment: 10 27 00 00 in
// hex gives 10000.
DWORD U32At(const BYTE* p) {
    return static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[2]) << 16 |
           static_cast<DWORD>(p[3]) << 24;
}

// First word, id word, data word; nothing goes without an id.
void SendTotemAction(DWORD dwFirst, DWORD idWord, DWORD dwData, int nAction) {
    CMsgAction msg;
    if (msg.CreateValuedMarked(dwFirst, idWord, dwData, nAction)) msg.Send();
}

int PetGrade(const CItem& item) { return item.GetPetInfo() ? item.GetPetInfo()->nGrade : 0; }

// Sends the value as an array of one element; if the message can't be created nothing goes out.
void SendDataArray(int nAction, DWORD dwValue) {
    CMsgDataArray msg;
    if (msg.Create(nAction, 1, &dwValue)) msg.Send();
}

}  // namespace

// The record is packed, with the limit at offset 14 directly after the two flags, so the fields
// are read one by one instead of copying the struct whole. The last 10 bytes start at 18 and end
// the 28. A null record gives an offer of zeros; otherwise all 28 bytes must be readable.
CTotemOffer CTotemOffer::FromBytes(const BYTE* pRecord) {
    CTotemOffer offer;
    if (!pRecord) return offer;
    offer.idItem = U32At(pRecord);
    offer.dwValue = U32At(pRecord + 4);
    offer.dwPercent = U32At(pRecord + 8);
    offer.ucFlag[0] = pRecord[12];
    offer.ucFlag[1] = pRecord[13];
    offer.dwLimit = U32At(pRecord + 14);
    std::memcpy(offer.ucRest, pRecord + 18, sizeof offer.ucRest);
    return offer;
}

// Leaves the registered pets, the ranking, the totem values and m_offerCurrent as they are.
// Forgetting the offered items lets AddOffer accept them again.
void CPetTotemManager::Reset() {
    m_nPage = 0;
    m_bEnabled = 0;
    m_queueOffer.clear();
    m_queueChat.clear();
    m_setOffered.clear();
    m_bNoticeShown = 0;
}

// Posts the level notice for ranks from 900 while the level is below 64, with the missing amount
// as data: level 50 posts 14.
void CPetTotemManager::Process() {
    if (!m_bEnabled || m_bNoticeShown) return;
    // Set before the other conditions are tested, so the first enabled call uses up the attempt
    // until Reset, even if the rank or level stops the notice.
    m_bNoticeShown = 1;
    if (g_objHero.GetSynMgr()->GetRank() < kNoticeRank || m_nLevelPercent >= kNoticePercent) return;
    IRoleDataEx* pData = RoleDataQueryEx();
    platform::data::COnceFlagInfo* pFlag = pData ? pData->QueryInfo06() : nullptr;
    if (!pFlag || pFlag->dwFlag != 1) return;
    // Clearing the flag in the role data record prevents another notice after Reset unless the
    // flag becomes 1 again.
    pFlag->dwFlag = 0;
    PostCmd(kCmdLevelNotice, static_cast<DWORD>(kNoticePercent - m_nLevelPercent));
}

// Compares only with items whose offer passed CheckOffer, as that is where m_setOffered is filled.
// An item refused there can be queued again.
void CPetTotemManager::AddOffer(const CTotemOffer& offer) {
    const bool bOffered = std::any_of(m_setOffered.begin(), m_setOffered.end(),
                                      [&offer](const std::pair<DWORD, int>& p) { return p.first == offer.idItem; });
    if (!bOffered) m_queueOffer.push_back(offer);
}

// Returns 1 while an offer is open and 0 otherwise. Chat lines added while disabled stay queued
// and come out in order on the first enabled call.
int CPetTotemManager::ProcessQueues() {
    Process();
    if (m_bEnabled) {
        for (const std::string& strLine : m_queueChat)
            g_objChatMsgManager.AddMsg(strLine.c_str(), kChatChannel, kChatColour, 0, 0, 0);
        m_queueChat.clear();
    }
    if (GetPage() == 1) return 1;
    if (!m_bEnabled || m_queueOffer.empty()) return 0;
    m_offerCurrent = m_queueOffer.front();
    // The offer leaves the queue before it is checked, so a refused one is dropped and not retried
    // on the next call.
    m_queueOffer.pop_front();
    // The page is set ahead of the check because CheckOffer closes it again on refusal.
    SetPage(1);
    return CheckOffer();
}

// Works on m_offerCurrent and returns 1 only if the first flag is set, the second is clear and the
// creature's grade exceeds the limit. Before that the item must be found with grade 5000 or more
// and no pet tag, and the hero must belong to a syndicate.
int CPetTotemManager::CheckOffer() {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    CItem* pItem = g_objHero.FindItem(m_offerCurrent.idItem, true);
    if (!pItem || PetGrade(*pItem) < kMinGrade || pItem->GetPetTag() != 0 || pSyn->GetSynId() == 0) {
        SetPage(0);
        return 0;
    }
    // With the first flag clear the offer can at most lead to a notice, for ranks 1000 and 990 and
    // a percentage from 1 to 100. The page closes in each case.
    if (m_offerCurrent.ucFlag[0] == 0) {
        const int nRank = pSyn->GetRank();
        if (nRank != kLeaderRank && nRank != kDeputyRank) {
            SetPage(0);
            return 0;
        }
        if (m_offerCurrent.dwPercent >= 1 && m_offerCurrent.dwPercent <= 100) {
            char szText[256];
            FormatGameText(szText, sizeof szText, GameText(kTextOfferNotice), {pItem->GetName()});
            g_objHero.FormatName(szText);
            PostCmd(kCmdNameNotice, 0);
        }
        SetPage(0);
        return 0;
    }
    if (m_offerCurrent.ucFlag[1] == 0) {
        // An equal grade is refused too: limit 6500 turns away grade 6500 and lets 6501 through.
        if (m_offerCurrent.dwLimit >= static_cast<DWORD>(PetGrade(*pItem))) {
            SetPage(0);
            return 0;
        }
        // Remembering the item makes AddOffer ignore repeats. The page stays at 1 here, which
        // holds back the next offer until SetPage changes it.
        m_setOffered.emplace_back(m_offerCurrent.idItem, 1);
        PostCmd(kCmdAutoRegister, 0);
        return 1;
    }
    SetPage(0);
    return 0;
}

void CPetTotemManager::SendAction9840(int nData, DWORD dwValue) {
    SendTotemAction(dwValue, g_objHero.GetID(), static_cast<DWORD>(nData), 9840);
}

void CPetTotemManager::SendTotemQuery(DWORD id) { SendDataArray(kDataArrayQuery, id); }

// The pointer must lead to three values. Null keeps the old ones and posts nothing.
void CPetTotemManager::SetTotemInfo(const DWORD* pValues) {
    if (!pValues) return;
    std::memcpy(m_anTotemInfo, pValues, sizeof m_anTotemInfo);
    PostCmd(kCmdTotemInfo, m_anTotemInfo[0]);
}

// The request is sent before the item is looked up, so a result of 0 does not mean that nothing
// was sent.
int CPetTotemManager::SendTotemRegister(DWORD idItem) {
    SendDataArray(kDataArrayRegister, idItem);
    CItem* pItem = g_objHero.FindItem(idItem, true);
    if (!pItem || pItem->GetPetMark() == 0) return 0;
    pItem->SetPetMark(0);
    PostCmd(kCmdItemChanged, 1);
    return 1;
}

void CPetTotemManager::SendAction9842(int nData) { SendTotemAction(1, 1, static_cast<DWORD>(nData), 9842); }

void CPetTotemManager::SendAction9846(DWORD dwKey, int nCount, BOOL bFlag) {
    if (bFlag) return SendTotemAction(dwKey, 1, static_cast<DWORD>(nCount), 9846);
    // Paid in gold the id word stays 0, which the marked form refuses.
    CMsgAction msg;
    if (msg.CreateValuedDir(dwKey, 0, static_cast<DWORD>(nCount), 9846)) msg.Send();
}

// The tests run from the highest bound down, so the first match is the right band: grade 7 gives
// 5000000, 8 to 12 give 10000000 and 28 gives 25000000.
int CPetTotemManager::GetGradeCap() const {
    const int g = m_nTotemGrade;
    if (g >= 29) return 30000000;
    if (g >= 25) return 25000000;
    if (g >= 19) return 20000000;
    if (g >= 13) return 15000000;
    if (g >= 8) return 10000000;
    return 5000000;
}

void CPetTotemManager::SendAction9849(int nData, DWORD dwValue) {
    SendTotemAction(1, dwValue, static_cast<DWORD>(nData), 9849);
}

void CPetTotemManager::SendAction9850(int nData, DWORD dwFirst, DWORD dwValue) {
    SendTotemAction(dwFirst, dwValue, static_cast<DWORD>(nData), 9850);
}

void CPetTotemManager::SendAction9839(int nData) { SendTotemAction(1, 1, static_cast<DWORD>(nData), 9839); }

// Returns the first match under the key. The pointer leads into the stored list, so don't keep it
// across AddPet, ClearPets or RebuildList.
const CTotemPetInfo* CPetTotemManager::GetPetRecord(int nKey, DWORD idType) const {
    auto it = m_mapPet.find(nKey);
    if (it == m_mapPet.end()) return nullptr;
    for (const CTotemPetInfo& info : it->second)
        if (info.idType == idType) return &info;
    return nullptr;
}

// Multiplying before dividing keeps the fraction's effect: 50 at level 64 gives 3200 / 100 = 32.
// Without role data the result is 0.
int CPetTotemManager::ScaleValue(DWORD id) const {
    IRoleDataEx* pData = RoleDataQueryEx();
    const int nValue = pData ? pData->QueryInfo14(static_cast<int>(id & 0xffff)) : 0;
    return nValue * m_nLevelPercent / 100;
}
