/*
 * Holds the item lists of the transfer link and turns the player's operations into server
 * requests. SetPartner stores the partner id that later requests carry, so it comes first; Move
 * takes its role id from the caller instead. The list methods share one set of routines picked by
 * list number, and a list owns its items until it releases them. Where a request opens or closes a
 * list, the local copy is cleared before sending, without waiting for an answer.
 */
#include "views/HeroDepot.h"

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgBstPackage.h"
#include "messages/MsgHeroData1045.h"
#include "messages/MsgItem.h"
#include "messages/MsgPackage.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"

namespace {
// The staged copies stay few: the oldest goes first.
constexpr size_t kDepotStagedCopies = 200;
constexpr DWORD kCmdMessageBox = 1197;
constexpr DWORD kCmdMoveRefused = 4217;
constexpr DWORD kTextRoleOutOfView = 300167;
constexpr DWORD kTextHeroBusy = 300168;
constexpr DWORD kTextPartnerBusy = 300169;
constexpr int kItemPackageType = 10;

BOOL IsTransferBlocked(const CRole& role) { return role.TestStatusBit66() || role.TestStatusBit65(); }
}  // namespace

// The hero's own id is ignored for linking and unlinking alike. An unlink clears whichever partner
// is held, without comparing ids, and leaves the item lists filled.
void CHeroDepot::SetPartner(OBJID id, const char* pszName, BOOL bLinked, BOOL bSend) {
    if (id == g_objHero.GetID()) return;
    m_ucFlag = bLinked ? 1 : 0;
    if (bLinked) {
        m_idPartner = id;
        // A null name links the id alone: the earlier name stays and action 1 is not sent.
        if (!pszName) return;
        m_strName = pszName;
        if (bSend) SendAction(1, id, 0, 0, 0, 0, 0);
        return;
    }
    m_idPartner = 0;
    m_strName.clear();
    if (bSend) SendAction(2, id, 0, 0, 0, 0, 0);
}

BOOL CHeroDepot::SendAction(WORD usAction, DWORD dwFirst, DWORD dwSecond, BYTE ucKind, BYTE ucFlag, DWORD dwThird,
                            DWORD dwFourth) {
    CMsgHeroData1045 msg;
    if (!msg.Create(usAction, dwFirst, dwSecond, ucKind, ucFlag, dwThird, dwFourth)) return FALSE;
    return msg.Send();
}

// Only asks the server; no list or money value changes here. The first failing check picks the
// text: role not found, then the hero's status, then the partner's.
BOOL CHeroDepot::Move(BYTE ucKind, DWORD dwAmount, OBJID idRole, BYTE ucFlag, DWORD dwThird, DWORD dwFourth) {
    if (dwAmount == 0 || idRole == 0) return FALSE;
    DWORD dwText = 0;
    CPlayer* pRole = GetPlayerSet().GetPlayer(idRole, FALSE);
    if (!pRole)
        dwText = kTextRoleOutOfView;
    else if (IsTransferBlocked(g_objHero))
        dwText = kTextHeroBusy;
    else if (IsTransferBlocked(*pRole))
        dwText = kTextPartnerBusy;
    if (dwText) {
        PostCmd(kCmdMessageBox, dwText);
        PostCmd(kCmdMoveRefused, 0);
        return FALSE;
    }
    return SendAction(3, idRole, dwAmount, ucKind, ucFlag, dwThird, dwFourth);
}

// Code 52 empties package C and 50 package A; other codes clear nothing here but are still
// reported.
void CHeroDepot::CloseLinkedPackage(int nCode) {
    if (nCode == 52) ClearPackageC();
    if (nCode == 50) ClearPackageA();
    SendAction(4, m_idPartner, 0, static_cast<BYTE>(nCode), 1, 0, 0);
}

void CHeroDepot::CloseEggPackage() {
    ClearPackageB();
    SendAction(5, m_idPartner, 0, 0, 1, 0, 0);
}

void CHeroDepot::RequestOpen() {
    IRoleDataEx* pRoleData = RoleDataQueryEx();
    // Without role data the setting is sent as 0 and the request still goes out.
    const DWORD dwSetting = pRoleData ? static_cast<DWORD>(pRoleData->QueryInfo21(1)) : 0;
    SendAction(6, 0, 0, 0, 0, dwSetting, m_idPartner);
}

void CHeroDepot::SendItemAction125() {
    CMsgItem msg;
    if (msg.Create(m_idPartner, ITEMACT_CODE_125)) msg.Send();
}

void CHeroDepot::SendItemAction126() {
    CMsgItem msg;
    if (msg.Create(m_idPartner, ITEMACT_CODE_126)) msg.Send();
}

void CHeroDepot::OpenCreaturePackage(DWORD dwLimit, int nType, int nCapacity) {
    // A capacity of -1 selects the default, so -1 is stored as 10 and 25 stays 25. IsFull tests
    // LIST_1_SIZE, not this stored value.
    m_meta[LIST_1] = {nType, nCapacity == -1 ? static_cast<int>(LIST_1_SIZE) : nCapacity, dwLimit};
    ClearList();
    PostCmd(4216, 0);
    CMsgBstPackage msg;
    if (msg.Create(0, static_cast<BYTE>(nType), dwLimit, 0, 0, m_idPartner)) msg.Send();
}

void CHeroDepot::OpenItemPackage(DWORD dwLimit, int nType, int nCapacity) {
    // Other types leave the list and its stored values untouched and send nothing.
    if (nType != kItemPackageType) return;
    m_meta[LIST_2] = {nType, nCapacity == -1 ? static_cast<int>(LIST_2_SIZE) : nCapacity, dwLimit};
    ClearList2();
    CMsgPackage msg;
    if (msg.Create(0, static_cast<BYTE>(nType), dwLimit, 0, m_idPartner)) msg.Send();
}

void CHeroDepot::AddItem(const CItem& item) {
    std::vector<CItem*>& staged = m_vecList[LIST_STAGED];
    // With 200 copies staged, the next call releases the first and the count stays at 200. The
    // caller keeps its own item.
    if (staged.size() >= kDepotStagedCopies) {
        staged.front()->Release();
        staged.erase(staged.begin());
    }
    staged.push_back(new CItem(item));
}

BOOL CHeroDepot::Add(int nList, CItem* pItem) {
    // On FALSE the caller still owns the item. Neither duplicates nor the package sizes are
    // checked here.
    if (!ValidList(nList) || !pItem) return FALSE;
    m_vecList[nList].push_back(pItem);
    return TRUE;
}

CItem* CHeroDepot::Find(int nList, DWORD idItem) const {
    if (!ValidList(nList)) return nullptr;
    for (CItem* pItem : m_vecList[nList])
        if (pItem->GetID() == idItem) return pItem;
    return nullptr;
}

CItem* CHeroDepot::At(int nList, int nIndex) const {
    if (!ValidList(nList) || nIndex < 0 || nIndex >= GetAmount(nList)) return nullptr;
    return m_vecList[nList][static_cast<size_t>(nIndex)];
}

BOOL CHeroDepot::Del(int nList, DWORD idItem) {
    if (!ValidList(nList)) return FALSE;
    std::vector<CItem*>& list = m_vecList[nList];
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->GetID() != idItem) continue;
        // The pointer is saved first because erase invalidates the iterator; returning at once
        // also ends the loop, so only the first match goes.
        CItem* pItem = *it;
        list.erase(it);
        pItem->Release();
        return TRUE;
    }
    return FALSE;
}

int CHeroDepot::GetAmount(int nList) const { return ValidList(nList) ? static_cast<int>(m_vecList[nList].size()) : 0; }

void CHeroDepot::ClearOf(int nList) {
    if (!ValidList(nList)) return;
    for (CItem* pItem : m_vecList[nList]) pItem->Release();
    m_vecList[nList].clear();
}

// Empties the lists only: the partner, the stored list types and limits and the money values
// remain.
void CHeroDepot::Reset() {
    for (int nList = 0; nList < LIST_AMOUNT; ++nList) ClearOf(nList);
}

CHeroDepot* GetHeroDepot() { return &g_objHero.GetDepot(); }
