// The hero's walk to a castle cell and the talk of castle objects in the
// hero's task dialog.
#include <cstdlib>
#include <new>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "creatures/WanderRole.h"
#include "hero/DialogLineList.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/ClientData.h"
#include "role/GamePlayerSet.h"
#include "social/CastleCommands.h"
#include "social/CastleManager.h"
#include "ui/tasks/AutoPathManager.h"

namespace {

// Counted on each axis apart, so the near area is a square of 9 by 9 cells around the target. The
// same number goes out as the data of NEAR_CELL.
constexpr int kNearCells = 4;
constexpr int kMaxBlockedSteps = 99;
constexpr int kPathLimit = 100;
constexpr int kWanderKind = 4;

enum { LINE_TEXT = 0, LINE_OPTION = 1, LINE_FACE = 3, LINE_CLOSE = 4 };

int Sign(int n) { return (n > 0) - (n < 0); }

// The new line starts zeroed, and the hero receives the pointer with no delete here. A null text
// becomes an empty one, and a failed allocation drops the line silently.
void AddDialogLine(DWORD dwKind, const char* pszText, DWORD dwData) {
    TaskDialogLine* pLine = new (std::nothrow) TaskDialogLine{};
    if (!pLine) return;
    pLine->dwKind = dwKind;
    SafeStrCopy(pLine->szText, sizeof pLine->szText, pszText ? pszText : "");
    pLine->dwData1 = dwData;
    g_objHero.AddTaskDialogLine(pLine);
}

}  // namespace

// TRUE means the hero is near already or the walk has been passed on; FALSE means there is no map,
// no path object or no free cell within the step limit.
BOOL CCastleManager::WalkToCell(int nPurpose, CMyPos posCell) {
    CGameMap* pMap = GetGameMap();
    if (!pMap) return FALSE;
    const CMyPos posHero{g_objHero.GetPosX(), g_objHero.GetPosY()};
    const int dx = posHero.x - posCell.x, dy = posHero.y - posCell.y;
    if (std::abs(dx) <= kNearCells && std::abs(dy) <= kNearCells) {
        PostCmd(castlecmd::NEAR_CELL, kNearCells);
        return TRUE;
    }
    // From the target towards the hero until a free cell.
    CMyPos posFree = posCell;
    int nMovesX = 0, nMovesY = 0;
    // Each axis stops after its own distance, so the search goes diagonally first and then
    // straight, and never passes the hero. With the hero at (30,20) and the cell at (20,14), it
    // tries (21,15) up to (26,20), then (27,20) up to (30,20). If that last cell is blocked too,
    // the position stays put and the step limit ends the loop.
    for (int nSteps = 0; pMap->GetCellBlock(posFree.x, posFree.y) == 1; ++nSteps) {
        if (nSteps >= kMaxBlockedSteps) return FALSE;
        if (nMovesX < std::abs(dx)) {
            posFree.x += Sign(dx);
            ++nMovesX;
        }
        if (nMovesY < std::abs(dy)) {
            posFree.y += Sign(dy);
            ++nMovesY;
        }
    }
    IPath* pPath = g_objHero.GetPath();
    if (!pPath) return FALSE;
    CMyPos posTo = posFree;
    // The distance test comes first, so no local path search is run for a far cell. Either result
    // falls back to a walk request for the free cell.
    if (CGameMap::IsFarCell(posFree, posHero) ||
        pMap->FindPath(pPath, posHero, posTo, kPathLimit, nullptr, TRUE, FALSE, 0) == 0) {
        SendWalkRequest(posFree);
        return TRUE;
    }
    // The hero may already stand on the free cell although the target is more than four cells
    // away; no walk follows then, so the near command is posted here.
    if (GetAutoPathManager()->MoveTo(posFree.x, posFree.y, nullptr, 0, nPurpose, 1) == CAutoPathManager::MOVE_AT_TARGET)
        PostCmd(castlecmd::NEAR_CELL, kNearCells);
    return TRUE;
}

// Picks the talk that ShowObjectTalk later reads from the members. They are written only after the
// lookups succeed, so a failed call leaves the former choice in place.
void CCastleManager::ChooseObjectTalk(OBJID idRole) {
    const BuildingEntry* pEntry = m_objObjectList.FindByRole(idRole);
    IClientDataMgr* pData = QueryClientDataMgr();
    if (!pEntry || !pData) return;
    // Drops the last digit of the type and keeps the three before it: 1234567 gives 456.
    const platform::data::CBuildingLookInfo* pLook = pData->GetTable21()->Find(pEntry->idType / 10 % 1000);
    if (!pLook || pLook->vecTalk.size() < 2) return;
    const int nChoice = RandomRange(0, static_cast<int>(pLook->vecTalk.size()) - 1);
    m_idTalkText = static_cast<DWORD>(pLook->vecTalk[static_cast<size_t>(nChoice)]);
    m_dwTalkLook = pLook->idLook;
    m_idTalkObject = idRole;
    if (GetBuildingKind(pEntry->idType) != kWanderKind) return;
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    if (auto* pWander = dynamic_cast<CWanderRole*>(pSet ? pSet->GetPlayer(idRole, FALSE) : nullptr)) pWander->Pause();
}

// Option 0 ends the talk, 1 opens the text picked by ChooseObjectTalk, and other values look up
// the entry for that option under the same text id.
void CCastleManager::ShowObjectTalk(int nOption) {
    if (nOption == 0) {
        m_idTalkObject = 0;
        m_dwTalkLook = 0;
        m_idTalkText = 0;
        return;
    }
    IClientDataMgr* pData = QueryClientDataMgr();
    if (!pData) return;
    platform::data::IClientDataTable20* pTable = pData->GetTable20();
    const platform::data::CCastleTalkInfo* pTalk =
        nOption == 1 ? pTable->FindText(m_idTalkText) : pTable->Find(m_idTalkText, nOption);
    if (!pTalk) return;
    CHero& hero = g_objHero;
    // The owner is greeted as such; anyone else hears whose castle it is.
    char szFill[256];
    if (GetCastleData(5) == hero.GetID())
        SafeStrCopy(szFill, sizeof szFill, GameText(143550));
    else
        FormatGameText(szFill, sizeof szFill, GameText(143551), {hero.GetName(), GetOwnerName()});
    char szText[256];
    // If the fill-in fails, the raw text is shown instead of an empty line.
    if (!FormatGameText(szText, sizeof szText, pTalk->strText.c_str(), {szFill}))
        SafeStrCopy(szText, sizeof szText, pTalk->strText.c_str());
    AddDialogLine(LINE_FACE, "", m_dwTalkLook);
    AddDialogLine(LINE_TEXT, szText, 0);
    for (size_t i = 0; i < pTalk->vecOptionText.size(); ++i) {
        // The value list may be shorter than the text list; an option without a value carries 0.
        const int nValue = i < pTalk->vecOptionValue.size() ? pTalk->vecOptionValue[i] : 0;
        AddDialogLine(LINE_OPTION, pTalk->vecOptionText[i].c_str(), static_cast<DWORD>(nValue));
    }
    const BuildingEntry* pEntry = m_objObjectList.FindByRole(m_idTalkObject);
    const BOOL bWander = pEntry && GetBuildingKind(pEntry->idType) == kWanderKind;
    // Only a wandering object passes its id with the closing line; the others pass 0.
    AddDialogLine(LINE_CLOSE, "", bWander ? m_idTalkObject : 0);
    hero.SetTaskDialogUpdated();
    PostCmd(1017, 1);
}
