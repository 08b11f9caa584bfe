/*
 * Keeps the client's picture of the luck areas and turns the player's wishes about them into
 * messages. UpdateArea files each record in one of two maps: the single one serves FindArea, and
 * through it EnterArea and GiveUpChallenge, while the listed one serves FindAreaByKey and
 * BuildAreaList. Where a question is due, the unconfirmed call only opens a box carrying the area
 * id, and a later call with the flag set sends the request. Sending changes no state here; the
 * setters and UpdateArea do that.
 */
#include "views/LuckAreaManager.h"

#include <memory>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "messages/MsgLuckArea.h"
#include "platform/data/ClientData.h"
#include "ui/system/ConfirmRequests.h"

namespace {

const platform::data::CLuckAreaInfo* LuckKindRecord(DWORD idKind) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::CLuckAreaTable* pTable = pData ? pData->QueryLuckAreaData() : nullptr;
    return pTable ? pTable->Find(idKind) : nullptr;
}

void LuckConfirm(int nBox, DWORD idText, DWORD idArea) {
    ShowConfirmBox(nBox, GameText(idText), static_cast<int>(idArea));
}

}  // namespace

CLuckAreaManager* GetLuckAreaManager() {
    static std::unique_ptr<CLuckAreaManager> s_pMgr(new CLuckAreaManager);
    return s_pMgr.get();
}

void CLuckAreaManager::Send(int nAction, DWORD idArea) {
    CMsgLuckArea msg;
    if (msg.Create(nAction, idArea)) msg.Send();
}

void CLuckAreaManager::Reset() {
    m_nIconFlag = 0;
    m_nOccupying = 0;
    m_nChallenging = 0;
    m_idOccupied = 0;
    m_idChallenged = 0;
    m_mapSingle.clear();
    m_mapListed.clear();
}

void CLuckAreaManager::SendLuckAreaQuery(DWORD idArea) {
    if (idArea != 0) Send(ACTION_QUERY, idArea);
}

void CLuckAreaManager::EnterArea(DWORD idArea, BOOL bConfirmed, BOOL bFeeConfirmed) {
    if (idArea == 0 || idArea == m_idOccupied || idArea == m_idChallenged) return;
    // Each question returns at once, so one call opens at most one box, and the occupied area is
    // asked about before the challenged one.
    if (!bConfirmed && m_idOccupied != 0) {
        LuckConfirm(BOX_ENTER, 240344, idArea);
        return;
    }
    if (!bConfirmed && m_idChallenged != 0) {
        LuckConfirm(BOX_ENTER, 240330, idArea);
        return;
    }
    // Only the single map is searched, so an area known just from the list, or one whose kind has
    // no record, sends nothing.
    const CLuckArea* pArea = FindArea(idArea);
    const platform::data::CLuckAreaInfo* pKind = pArea ? LuckKindRecord(pArea->idKind) : nullptr;
    if (!pKind) return;
    if (pArea->bOccupied) {
        // Only an occupied area costs a fee. Money equal to the fee is enough: with a fee of 500,
        // 499 is refused and 500 goes on to the fee question.
        if (g_objHero.GetMoneyAmount() < pKind->dwFee) {
            char szText[128];
            if (FormatGameText(szText, sizeof szText, GameText(240326), {static_cast<unsigned>(pKind->dwFee)}))
                ShowMsgBox(szText);
            return;
        }
        if (!bFeeConfirmed) {
            char szText[256];
            if (FormatGameText(szText, sizeof szText, GameText(240327), {static_cast<unsigned>(pKind->dwFee)}))
                ShowConfirmBox(BOX_ENTER_FEE, szText, static_cast<int>(idArea));
            return;
        }
    }
    Send(ACTION_ENTER, idArea);
}

void CLuckAreaManager::GiveUpOccupation(DWORD idArea, BOOL bConfirmed) {
    if (idArea == 0 || idArea != m_idOccupied) return;
    if (!bConfirmed)
        LuckConfirm(BOX_GIVE_UP_OCCUPATION, 240328, idArea);
    else
        Send(ACTION_GIVE_UP_OCCUPATION, idArea);
}

void CLuckAreaManager::GiveUpChallenge(DWORD idArea, BOOL bConfirmed) {
    if (idArea == 0 || idArea != m_idChallenged) return;
    // The question takes its map name and position from this record, and without it even a
    // confirmed call sends nothing.
    const CLuckArea* pArea = FindArea(idArea);
    if (!pArea) return;
    if (bConfirmed) {
        Send(ACTION_GIVE_UP_CHALLENGE, idArea);
        return;
    }
    char szText[256];
    if (FormatGameText(szText, sizeof szText, GameText(240329),
                       {pArea->strMapName.c_str(), pArea->nPosX, pArea->nPosY}))
        ShowConfirmBox(BOX_GIVE_UP_CHALLENGE, szText, static_cast<int>(idArea));
}

void CLuckAreaManager::UpdateArea(CLuckArea area, int nWhich) {
    std::map<DWORD, CLuckArea>& areas = nWhich != 0 ? m_mapSingle : m_mapListed;
    // A full map still takes updates: with 4096 keys held, a known area is overwritten while a new
    // one is dropped.
    if (areas.size() < MAX_AREAS || areas.count(area.idArea)) areas[area.idArea] = area;
}

void CLuckAreaManager::RemoveArea(DWORD idArea) {
    m_mapSingle.erase(idArea);
    m_mapListed.erase(idArea);
}

const CLuckArea* CLuckAreaManager::FindArea(DWORD idArea) const {
    auto it = m_mapSingle.find(idArea);
    return it == m_mapSingle.end() ? nullptr : &it->second;
}

const CLuckArea* CLuckAreaManager::FindAreaByKey(DWORD idArea, int nOwn) const {
    if (nOwn == 1 && idArea != m_idOccupied) return nullptr;
    auto it = m_mapListed.find(idArea);
    return it == m_mapListed.end() ? nullptr : &it->second;
}

void CLuckAreaManager::BuildAreaList(std::vector<DWORD>* pOut, int nOwn) const {
    if (!pOut) return;
    pOut->clear();
    for (const auto& entry : m_mapListed)
        if (nOwn != 1 || (m_idOccupied != 0 && entry.first == m_idOccupied)) pOut->push_back(entry.first);
}
