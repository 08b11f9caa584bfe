/*
 * Keeps the hero's companion spirit near its owner and works out its name, panel values and
 * cultivation figures. Each Process step refreshes the name, moves the target m_posFollow when the
 * owner has changed cell, and lets Follow turn, jump or walk the spirit towards it. A walk becomes
 * a command that AcceptCommand places in cmdProc, while a jump sets the cell directly. The panel
 * values are summed from the hero's equipment on each call, so nothing has to be updated when an
 * item changes. The owner is known only by id, which must be set before the first Process; the
 * hero's getters do this on creation.
 */
#include "role/HolySpirit.h"

#include <cstdlib>
#include <new>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "platform/data/ClientData.h"
#include "role/GamePlayerSet.h"
#include "shell/ClientState.h"

namespace {

// The owner is looked up afresh on each use and no pointer is kept, so callers must handle null.
CPlayer* FindSpiritOwner(OBJID id) { return GetGameMapManager()->FindRoleInAllMaps(id, TRUE); }

}  // namespace

CHolySpirit::CHolySpirit() = default;

CHolySpirit::~CHolySpirit() = default;

// The target is updated before Follow so that it works with the owner's present cell, and a
// command accepted there is already in cmdProc when CPlayer::Process runs.
void CHolySpirit::Process(int nParam) {
    RefreshName();
    UpdateFollowTarget();
    Follow(2);
    CPlayer::Process(nParam);
}

// Makes the current command's target the new follow target, which then holds until the owner
// changes cell or Follow replaces it.
int CHolySpirit::ResetJump(int /*nParam*/) {
    m_posFollow = m_Info.cmdProc.posTarget;
    return m_posFollow.x;
}

void CHolySpirit::SetExp(long long i64Exp) {
    long long i64Old = GetExp();
    if (i64Exp == i64Old)
        return;
    CPlayer::SetExp(i64Exp);
    // The message carries the addresses of two locals, so the receiver must read both values
    // during the call and not keep the pointers. SetLevel does the same.
    SendMainWndMsg(2026, reinterpret_cast<WPARAM>(&i64Old), reinterpret_cast<LPARAM>(&i64Exp));
}

void CHolySpirit::SetLevel(int nLevel) {
    int nOld = GetLevel();
    if (nLevel == nOld)
        return;
    CPlayer::SetLevel(nLevel);
    SendMainWndMsg(2025, reinterpret_cast<WPARAM>(&nOld), reinterpret_cast<LPARAM>(&nLevel));
}

void CHolySpirit::SetMaxMana(DWORD dwMana) { m_dwMaxMana = dwMana; }

// Panel values: the spirit's bases plus the hero's spirit equipment
// (positions 20..33) with each item's addition bonus.
namespace {

// Passes the addition row as a pointer that fn must be ready to find null. Empty positions are
// skipped.
template <typename F>
void ForEachSpiritItem(F fn) {
    // The hero's equipment indexes 20..33 (positions 21..34).
    for (int nPosition = 21; nPosition <= 34; ++nPosition)
        if (CItem* pItem = g_objHero.GetEquipment(nPosition))
            fn(*pItem, GetItemTypeData()->GetAddition(pItem->GetTypeID(), pItem->m_ucAdditionLevel));
}

}  // namespace

// Dodge ignores the addition row, and negative item values can pull the sum down only as far as 0.
int CHolySpirit::GetDodge() {
    int nSum = m_nDodgeBase;
    ForEachSpiritItem([&nSum](const CItem& item, const int*) { nSum += item.m_sDodge; });
    return nSum < 0 ? 0 : nSum;
}

int CHolySpirit::GetMagicAttack() {
    float f = static_cast<float>(GetMagicAttackBase());
    ForEachSpiritItem([&f](const CItem& item, const int* pAdd) {
        f += static_cast<float>(item.GetMagicAttack()) + static_cast<float>(pAdd ? pAdd[4] : 0);
    });
    // Adding a half before the cast rounds to the nearest whole number; GetDefence below truncates
    // instead.
    f += 0.5f;
    return f < 0 ? 0 : static_cast<int>(f);
}

int CHolySpirit::GetDefence() {
    float f = 0;
    ForEachSpiritItem([&f](const CItem& item, const int* pAdd) {
        f += static_cast<float>(item.GetDefence()) + static_cast<float>(pAdd ? pAdd[3] : 0);
    });
    return static_cast<int>(f);
}

int CHolySpirit::GetMagicDefence() {
    float f = 0;
    ForEachSpiritItem([&f](const CItem& item, const int* pAdd) {
        f += static_cast<float>(item.GetMagicDefence()) + static_cast<float>(pAdd ? pAdd[6] : 0);
    });
    return static_cast<int>(f + 0.5f);
}

// Indexes 1 to 14 map to positions 21 to 34, the same range that ForEachSpiritItem walks.
CItem* CHolySpirit::GetEquipment(int nIndex) {
    if (nIndex < 1 || nIndex > 14)
        return nullptr;
    // Index + 19 counts the hero's equipment from 0.
    return g_objHero.GetEquipment(nIndex + 20);
}

long long CHolySpirit::GetLevelExp(int nLevel) { return g_objHero.CheckLevelData(8, nLevel); }

// There is no upper limit: 1500 experience over a need of 1000 gives 1.5.
double CHolySpirit::GetExpRatio() {
    const long long i64Need = GetNextLevelExp();
    if (i64Need == 0)
        return 0.0;
    const long long i64Divisor = i64Need >= 2 ? i64Need : 1;
    return static_cast<double>(GetExp()) / static_cast<double>(i64Divisor);
}

// Besides returning the last-stage word, this stores the figure of the current record.
// GetXiuZhenInfo does the same lookup without changing anything.
int CHolySpirit::QueryStageInfo() {
    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::CXiuZhenTable* pTable = pClient ? pClient->QueryXiuZhenData() : nullptr;
    const int nProfession = g_objHero.GetProfession(), nLevel = g_objHero.GetXiuZhenLevel();
    const platform::data::CXiuZhenInfo* pRecord = pTable ? pTable->Find(nProfession, nLevel, GetXiuZhenStage()) : nullptr;
    if (!pRecord)
        return 0;
    // Only a last stage has a next figure, taken from stage 0 of the following level. In other
    // cases m_usNextFigure keeps its earlier value.
    if (pRecord->nLastStage == 1) {
        if (const platform::data::CXiuZhenInfo* pNext = pTable->Find(nProfession, nLevel + 1, 0))
            m_usNextFigure = static_cast<WORD>(pNext->nFigure);
    }
    m_usFigure = static_cast<WORD>(pRecord->nFigure);
    return pRecord->nLastStage;
}

// Formats the name only when the level has changed. m_nNamedLevel starts at 0, so a spirit at
// level 0 gets no name here until its level moves.
void CHolySpirit::RefreshName() {
    if (GetLevel() == m_nNamedLevel)
        return;
    m_nNamedLevel = GetLevel();
    char szName[32];
    FormatGameText(szName, sizeof szName, GameText(300260), {GetLevel()});
    SetNameText(szName);
}

void CHolySpirit::UpdateFollowTarget() {
    CPlayer* pOwner = FindSpiritOwner(m_idSpiritOwner);
    if (!pOwner) {
        PostCmd(4242, m_idSpiritOwner);
        return;
    }
    const CMyPos cell = pOwner->m_Info.posCell;
    // An owner who only turns on the spot does not move the target.
    if (cell.x == m_posOwnerCell.x && cell.y == m_posOwnerCell.y)
        return;
    m_posOwnerCell = cell;
    const int nProfession = pOwner->GetProfession();
    int k = -1;
    // Adding 4 of 8 directions points behind the owner, adding 1 points to the neighbouring
    // direction: facing 6 gives 2 or 7. Other professions leave k at -1 and use the owner's own
    // cell.
    if (nProfession == 10 || nProfession == 30)
        k = (pOwner->GetDir() + 4) % 8;
    else if (nProfession == 20 || nProfession == 40)
        k = (pOwner->GetDir() + 1) % 8;
    if (k < 0)
        m_posFollow = cell;
    else
        m_posFollow = CMyPos{cell.x + 4 * _DELTA_X[k], cell.y + 4 * _DELTA_Y[k]};
}

void CHolySpirit::Follow(int nTolerance) {
    CPlayer* pOwner = FindSpiritOwner(m_idSpiritOwner);
    if (!pOwner) {
        PostCmd(4242, m_idSpiritOwner);
        return;
    }
    CGameMap* pMap = GetMap();
    const CMyPos O = pOwner->m_Info.posCell;
    const CMyPos S = m_Info.posCell;
    CMyPos T = m_posFollow;
    // The target starts as {0, 0}, so an x of 0 stands for no target yet.
    if (T.x == 0 || !pMap)
        return;
    if (S.x == T.x && S.y == T.y) {
        if (GetDir() != pOwner->GetDir())
            SetDir(pOwner->GetDir());
        return;
    }
    // When the target cell is missing or blocked, a random one near the owner is tried, with
    // separate draws for x and y. It is stored only if a path is found, yet this step uses it
    // either way.
    if (!pMap->GetCell(T.x, T.y) || pMap->GetCellBlock(T.x, T.y) == 1) {
        const int r1 = RandomInt(8, FALSE), r2 = RandomInt(2, FALSE);
        const int r3 = RandomInt(8, FALSE), r4 = RandomInt(2, FALSE);
        T = CMyPos{O.x + 4 * _DELTA_X[r1] - r2, O.y + 4 * _DELTA_Y[r3] - r4};
        if (!GetPath())
            return;
        if (FindPath(S, T, 20, 0) != 0)
            m_posFollow = T;
    }
    if (std::abs(O.x - S.x) < nTolerance && std::abs(O.y - S.y) < nTolerance && S.x == T.x && S.y == T.y) {
        SetDir(pOwner->GetDir());
        return;
    }
    if (!pMap->GetCell(S.x, S.y))
        return;
    // A gap of 16 cells on either axis is enough to jump; at 15 and 15 the spirit still walks.
    if (std::abs(O.x - S.x) >= 16 || std::abs(O.y - S.y) >= 16) {
        JumpTo(T.x, T.y);
        return;
    }
    if (!IsFighting() && !pOwner->IsJumping() && !IsJumping())
        WalkTo(T.x, T.y, FALSE);
}

// Does nothing if the cell is the present one, occupied, missing or blocked, so callers cannot
// count on the spirit having moved.
void CHolySpirit::JumpTo(int nPosX, int nPosY) {
    CGameMap* pMap = GetMap();
    if (!pMap || (m_Info.posCell.x == nPosX && m_Info.posCell.y == nPosY))
        return;
    CGamePlayerSet* pSet = GetPlayerSet();
    if (pSet && pSet->GetPlayerAtCell(nPosX, nPosY, 0))
        return;
    if (!pMap->GetCell(nPosX, nPosY) || pMap->GetCellBlock(nPosX, nPosY) == 1)
        return;
    SetCellPos(nPosX, nPosY);
}

void CHolySpirit::WalkTo(int nPosX, int nPosY, BOOL bForce) {
    if (TestStatusBit(74) || TestStatusBit(10))
        return;
    const int nMotion = GetMotion();
    // In these motions the position is settled before a new walk starts, with a second pass if the
    // motion is still 8.
    if (nMotion == 6 || nMotion == 7 || nMotion == 8 || nMotion == 15 || nMotion == 16) {
        SyncPos(0);
        if (GetMotion() == 8)
            SyncPos(0);
    }
    if (g_nStatus != _STATUS_NORMAL)
        return;
    const CommandInfo& cur = m_Info.cmdProc;
    // Follow asks for the same walk on each step, so without this test the running command would
    // be issued again and again.
    if (cur.iType == _COMMAND_HEROPATH && cur.posTarget.x == nPosX && cur.posTarget.y == nPosY)
        return;
    CGamePlayerSet* pSet = GetPlayerSet();
    CPlayer* pOther = pSet ? pSet->GetPlayerAtCell(nPosX, nPosY, 0) : nullptr;
    // Another player on the target cell stops the walk unless that player has status 65 or the
    // caller forces it. Follow never forces.
    if (pOther && pOther != this && !pOther->TestStatusBit(65) && !bForce)
        return;
    CommandInfo cmd = MakeCommand(_COMMAND_HEROPATH);
    cmd.posTarget = CMyPos{nPosX, nPosY};
    AcceptCommand(cmd);
}

// Returns the new sequence number, or 0 when the command is refused. A refused command still uses
// up a number.
int CHolySpirit::AcceptCommand(const CommandInfo& cmdIn) {
    CommandInfo cmd = cmdIn;
    cmd.nSeq = ++m_Info.nCmdSeq;
    const int t = cmd.iType;
    // Types 3, 4 and 5 drop the command at the front of the queue, and type 19 drops the first
    // queued 19, so the new one takes its place.
    if ((t == 3 || t == 4 || t == 5) && !m_deqCmd.empty()) {
        m_deqCmd.pop_front();
    } else if (t == 19) {
        for (auto it = m_deqCmd.begin(); it != m_deqCmd.end(); ++it)
            if (it->iType == 19) {
                m_deqCmd.erase(it);
                break;
            }
    }
    if (!m_deqCmd.empty()) {
        // While other commands are queued, type 7 with either of these role data values and an
        // unforced 23 are refused.
        if (t == 7 && (cmd.nData == GetRoleData(97) || cmd.nData == GetRoleData(98)))
            return 0;
        if (t == 23 && cmd.nForce == 0)
            return 0;
    }
    if (t != 6)
        m_deqCmd.push_back(cmd);
    if (t != 2) {
        // The synchronising runs while cmdProc still holds the old command, so it must stay ahead
        // of the assignment at the end.
        const int c = m_Info.cmdProc.iType;
        if ((c == 7 || c == 8 || c == 15 || c == 16 || c == 26) && (t == 3 || t == 4 || t == 5))
            SyncPos(0);
        if (c == 2 || c == 6 || c == 23)
            SyncPos(0);
        if (m_Info.cmdProc.iStatus == _CMDSTATUS_DONE &&
            (IsStatusEqual(8) || IsStatusEqual(95) || IsStatusEqual(9) || IsStatusEqual(10) || IsStatusEqual(11)))
            SyncPos(0);
        if (t == 11)
            SyncPos(0);
    } else if (CPlayer* pOwner = FindSpiritOwner(m_idSpiritOwner)) {
        cmd.nDir = pOwner->GetDir();
    }
    m_Info.cmdProc = cmd;
    return cmd.nSeq;
}

// The hero's spirit.

CPlayer* CHero::GetHolySpirit() {
    if (!m_pHolySpirit) {
        CHolySpirit* pSpirit = new CHolySpirit;
        if (!pSpirit)
            return nullptr;
        pSpirit->SetOwner(GetRoleId());
        m_pHolySpirit = pSpirit;
    }
    return m_pHolySpirit;
}

void CHero::DestroyHolySpirit() {
    // Release is called only if the pointer still counts as a valid role; the member is cleared in
    // either case.
    if (m_pHolySpirit && IsValidRolePtr(m_pHolySpirit))
        m_pHolySpirit->Release();
    m_pHolySpirit = nullptr;
}

// A second, separate object with the same owner id, so creating or destroying the preview leaves
// the hero's real spirit alone.
CPlayer* CHero::GetPreviewSpirit() {
    if (!m_pPreviewSpirit) {
        CHolySpirit* pSpirit = new CHolySpirit;
        if (!pSpirit)
            return nullptr;
        pSpirit->SetOwner(GetRoleId());
        m_pPreviewSpirit = pSpirit;
    }
    return m_pPreviewSpirit;
}

void CHero::DestroyPreviewSpirit() {
    if (m_pPreviewSpirit && IsValidRolePtr(m_pPreviewSpirit))
        m_pPreviewSpirit->Release();
    m_pPreviewSpirit = nullptr;
}

int CHolySpirit::GetXiuZhenInfo() const {
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CXiuZhenTable* pTable = pData ? pData->QueryXiuZhenData() : nullptr;
    const platform::data::CXiuZhenInfo* pInfo =
        pTable ? pTable->Find(g_objHero.GetProfession(), g_objHero.GetXiuZhenLevel(), GetXiuZhenStage()) : nullptr;
    return pInfo ? pInfo->nLastStage : 0;
}
