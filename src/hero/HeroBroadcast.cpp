// The hero's copies of the broadcast queue (the server's page, a page built
// here, every broadcast line and the hero's own), the queue window's
// requests, and small one-message requests of the dialogs.
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgAction.h"
#include "messages/MsgDataArray.h"
#include "role/GamePlayerSet.h"

namespace {

constexpr int kBroadcastPageSize = 10;
constexpr DWORD kCmdBroadcastPage = 1227;

// Returns 0 when the message cannot be built, otherwise the result of Send; the other two helpers
// do the same.
int SendValued(DWORD dwLead, OBJID idUser, DWORD dwData, int nAction) {
    CMsgAction msg;
    return msg.CreateValued(dwLead, idUser, dwData, nAction) ? msg.Send() : 0;
}

int SendHeroAction(int nAction) {
    CMsgAction msg;
    return msg.Create(g_objHero.GetID(), nAction) ? msg.Send() : 0;
}

int SendBroadcastArray(int nAction, DWORD a, DWORD b, DWORD c) {
    const DWORD values[3] = {a, b, c};
    CMsgDataArray msg;
    return msg.Create(nAction, 3, values) ? msg.Send() : 0;
}

}  // namespace

// 0 selects the broadcast queue and any other value the page that FillBroadcastPage builds.
std::deque<CHero::BroadcastRecord>& CHero::BroadcastList(int nWhich) {
    return nWhich == 0 ? m_dequeBroadcast : m_dequeBroadcastPage;
}

void CHero::AddBroadcast(const BroadcastRecord& record, int nWhich) { BroadcastList(nWhich).push_back(record); }

// Null outside the list. The pointer leads into the deque, so it must not be kept across a removal
// or a clear.
const CHero::BroadcastRecord* CHero::GetBroadcast(int nIndex, int nWhich) {
    const auto& list = BroadcastList(nWhich);
    return nIndex >= 0 && nIndex < static_cast<int>(list.size()) ? &list[static_cast<size_t>(nIndex)] : nullptr;
}

int CHero::GetBroadcastAmount(int nWhich) { return static_cast<int>(BroadcastList(nWhich).size()); }

void CHero::ClearBroadcast(int nWhich) { BroadcastList(nWhich).clear(); }

void CHero::RemoveBroadcast(DWORD idBroadcast) {
    if (idBroadcast == 0) return;
    for (auto it = m_dequeBroadcast.begin(); it != m_dequeBroadcast.end(); ++it) {
        if (it->idBroadcast != idBroadcast) continue;
        m_dequeBroadcast.erase(it);
        // Leaving at once is needed, as erase has made the iterator invalid. Only the first record
        // with this id goes.
        return;
    }
}

// Here nWhich picks the source, 0 for all lines and otherwise the hero's own, unlike in
// BroadcastList. An empty source empties the page, while a start past the end keeps the old page;
// neither posts the command.
void CHero::FillBroadcastPage(int nPage, int nWhich) {
    // Pages count from 1, so page 3 starts at index 20; page 0 and negative pages start at 0 like
    // page 1.
    const int nStart = nPage > 0 ? (nPage - 1) * kBroadcastPageSize : 0;
    const auto& source = nWhich == 0 ? m_dequeBroadcastAll : m_dequeBroadcastMine;
    if (source.empty()) {
        m_dequeBroadcastPage.clear();
        return;
    }
    if (nStart >= static_cast<int>(source.size())) return;
    m_dequeBroadcastPage.clear();
    for (size_t i = static_cast<size_t>(nStart); i < source.size(); ++i) {
        BroadcastRecord record = source[i];
        // The position counts from 1 in the whole source, not in the page: index 20 gets 21.
        record.usPos = static_cast<WORD>(i + 1);
        m_dequeBroadcastPage.push_back(record);
    }
    PostCmd(kCmdBroadcastPage, static_cast<DWORD>(nPage));
}

int CHero::PayBroadcast(int nIndex, int nAmount) {
    const BroadcastRecord* pRecord = GetBroadcast(static_cast<WORD>(nIndex), 0);
    if (!pRecord) return 0;
    // The amount is sent in whole units of 15 with the remainder dropped, so 100 is sent as 6.
    return SendValued(1, pRecord->idBroadcast, static_cast<WORD>(nAmount) / 15, 9697);
}

int CHero::SendAction9698(int nPage) { return SendValued(1, 1, static_cast<WORD>(nPage), 9698); }
int CHero::SendAction9699(int nPage) { return SendValued(1, 1, static_cast<WORD>(nPage), 9699); }

int CHero::CancelBroadcast(int nIndex) {
    const BroadcastRecord* pRecord = GetBroadcast(static_cast<WORD>(nIndex), 0);
    if (!pRecord) return 0;
    // The record's id travels in the data field here, whereas PayBroadcast puts it in the user
    // field.
    return SendValued(1, 1, pRecord->idBroadcast, 9700);
}

int CHero::RemoveGem(DWORD idItem, DWORD dwCode1, DWORD dwCode2) {
    return SendBroadcastArray(77, idItem, dwCode1, dwCode2);
}
int CHero::InlayGems(DWORD idItem, DWORD idGem1, DWORD idGem2) {
    return SendBroadcastArray(76, idItem, idGem1, idGem2);
}

int CHero::SendAction9631() {
    // The mount has to be saved before the view part is set to 0, because SendAction9632 puts this
    // saved value back.
    m_dwSavedPart7 = m_Info.idMount;
    if (m_dwSavedPart7 != 0) SetViewPart7(0);
    return SendHeroAction(9631);
}

int CHero::SendAction9632() {
    SetViewPart7(m_dwSavedPart7);
    return SendHeroAction(9632);
}

int CHero::RequestRevive(int nKind) {
    if (IsMoving()) {
        g_objChatMsgManager.AddMsgById(100034, 2005, 0xff0000, 0, 0, 0);
        return 0;
    }
    // Reviving needs status 66 or the revive effect; without either the request is dropped
    // silently, while a moving hero gets a text.
    if (!TestStatusBit(66) && !IsReviveEffectOn()) return 0;
    return SendHeroAction(nKind == 1 ? 9687 : nKind == 2 ? 9859 : 9552);
}

int CHero::CheckBoothSpace(CPlayer* pRole) {
    if (m_Info.idMount != 0) {
        g_objChatMsgManager.AddMsgById(100186, 2005, 0xff0000, 0, 0, 0);
        return 0;
    }
    if (m_bBoothOpen || !pRole) return 0;
    CGameMap* pMap = GetMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    // Without a map or player set there is nothing to collide with, so the space counts as free.
    if (!pSet) return 1;
    const int x = pRole->GetPosX(), y = pRole->GetPosY();
    // Searches the 25 cells around pRole, not around the hero: at (50, 50) both axes run from 48
    // to 52. One role of kind 14 or 34 is enough to refuse.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (pSet->GetPlayerAtCell(x + dx, y + dy, 14) || pSet->GetPlayerAtCell(x + dx, y + dy, 34)) return 0;
    return 1;
}

void CHero::AddTextRecord(DWORD dwType, const char* pszText) {
    constexpr size_t kMaxTextRecords = 64;
    m_dequeTextRecord.push_back(TextRecord{dwType, pszText ? pszText : ""});
    // Trimming after the push keeps the newest 64: the 65th record pushes out the oldest, and all
    // indexes move down by one.
    if (m_dequeTextRecord.size() > kMaxTextRecords) m_dequeTextRecord.pop_front();
}

const CHero::TextRecord* CHero::GetTextRecord(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetTextRecordAmount()) return nullptr;
    return &m_dequeTextRecord[static_cast<size_t>(nIndex)];
}

BOOL CHero::PublishBuyRequest(DWORD dwFirst, DWORD idKind, DWORD dwPayment, DWORD dwPrice, DWORD idAttribute,
                              DWORD dwValue) {
    // With the lock at 1 the request is replaced by command 2002 and nothing is sent.
    if (m_nAccountLock == 1) {
        PostCmd(2002, 0);
        return FALSE;
    }
    const DWORD values[6] = {dwFirst, idKind, dwPayment, dwPrice, idAttribute, dwValue};
    CMsgDataArray msg;
    return msg.Create(96, 6, values) ? msg.Send() : FALSE;
}
