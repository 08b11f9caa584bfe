/*
 * Runs the hero's part in a two-player action up to its performance: conditions, invitations,
 * cells and the pair block. Invite checks with CanStart, fills the block with state 1 and side 1
 * and sends action 0. On the invited side OnInvitation stores the inviter, and AnswerInvitation
 * sends action 1 to refuse or goes on to action 2, state 2 and side 2. These requests, the pose
 * and the end go out through Send2100, which adds the current mode. Process has to run regularly,
 * since it sends the delayed pose and marks candidates while a flag is set.
 */
#include "creatures/PairActionManager.h"
#include "creatures/PairActionHelpers.h"

#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/LogToFile.h"
#include "base/PostCmd.h"
#include "base/BaseFunc.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "messages/MsgPetSide2100.h"
#include "platform/core/Clock.h"
#include "role/GamePlayerSet.h"
#include "ui/tasks/AutoPathManager.h"
#include "views/WeddingMgr.h"

namespace pairact {

// Opposite directions are four apart, which the nDir + 4 turns rely on: 1 is (-1, 1) and 5 is (1,
// -1). FindFreeCellAround walks this order, so reordering the table changes which free cell it
// picks.
const int kOffsets[8][2] = {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}};

void ChatLine(int idText, std::initializer_list<GameTextArg> args) {
    char szLine[256];
    const char* pszFormat = GameText(static_cast<DWORD>(idText));
    if (pszFormat && std::strcmp(pszFormat, "null") != 0 && FormatGameText(szLine, sizeof szLine, pszFormat, args))
        g_objChatMsgManager.AddMsg(szLine, 2005, 0xff0000, 0, 0, 0);
}

CGamePlayerSet* Scene() {
    CGamePlayerSet* pSet = g_objHero.GetPlayerSet();
    return pSet ? pSet : &GetPlayerSet();
}

CPlayer* SceneRole(OBJID id) { return id ? Scene()->GetPlayer(id, TRUE) : nullptr; }

int SexOf(const CPlayer& role) { return role.m_Info.nSex; }

bool IsWeakMount(const CItem& item) { return !item.GetPetInfo() || item.GetPetInfo()->nGrade < 3500; }

namespace {
const char* EffectName(int idText) {
    const char* pszName = GameText(static_cast<DWORD>(idText));
    return pszName && *pszName && std::strcmp(pszName, "null") != 0 ? pszName : nullptr;
}
}  // namespace

void AddNamedEffect(CPlayer& role, int idText) {
    if (const char* pszName = EffectName(idText)) role.GetBodyEffect().Add(pszName);
}

void DelNamedEffect(CPlayer& role, int idText) {
    if (const char* pszName = EffectName(idText)) role.GetBodyEffect().Del(pszName);
}

void Face(CPlayer& role, int nDir) {
    if (nDir >= 0) role.SetDir(nDir % 8);
}

// Returns null for a kind without a row, such as 3, so callers test it. The columns follow
// KindRow: kind 4 has candidate bit 2, notice 55, refusal text 120038, refusal notice 50 and
// placement mode 2.
const KindRow* FindKind(int nKind) {
    static const KindRow kRows[] = {
        {1, 8, 57, 120039, 54, 4}, {2, 4, 56, 220059, 52, 3}, {4, 2, 55, 120038, 50, 2},
        {5, 0, 59, 220056, 53, 5}, {6, 0, 58, 220057, 51, 6}, {10, 0, 0, 161779, 0, 7},
        {7, 0, 0, 161779, 0, 0},   {8, 0, 0, 161779, 0, 0},   {9, 0, 0, 161779, 0, 0},
    };
    for (const KindRow& row : kRows)
        if (row.nKind == nKind) return &row;
    return nullptr;
}

}  // namespace pairact

namespace {

using namespace pairact;

// A numbered text formatted with the arguments into the buffer (at most
// size - 1 bytes); an unknown text leaves it empty.
void WritePairText(char* pszBuf, int nSize, int idText, std::initializer_list<GameTextArg> args) {
    if (!pszBuf || nSize <= 0) return;
    pszBuf[0] = '\0';
    const char* pszFormat = GameText(static_cast<DWORD>(idText));
    if (pszFormat) FormatGameText(pszBuf, nSize, pszFormat, args);
}

bool IsPairBlocked(const CPlayer& role) { return role.TestStatusBit(65) || role.TestStatusBit(66); }

// A player, or a role with the player-look flag, of no monster kind.
bool IsPairPlayer(const CPlayer& role) {
    const OBJID id = role.GetRoleId();
    // The id tests apply only to a role that is not owned: its id must lie from 1000000 to
    // 4000999999 and be no creature id. The monster test applies to owned roles as well.
    const bool bNotPlayer = (!role.m_Info.bOwned && (IsIdInRange(id, 400001u, 599999u) ||
                                                     IsIdInRange(id, 801001u, 829999u) || id <= 999999u ||
                                                     id >= 4001000000u || IsCreatureId(id))) ||
                            role.IsMonsterKind();
    return !bNotPlayer;
}

}  // namespace

BOOL CPairActionManager::IsPartner(OBJID idRole) const {
    if (idRole == 0) return FALSE;
    if (m_block.nSide == 1) return idRole == m_block.idSecond;
    if (m_block.nSide == 2) return idRole == m_block.idFirst;
    return FALSE;
}

// Sex 2 is busy from acceptance on, in the block's kind; sex 1 only while performing kind 4 or 5,
// where asking for either matches both. With kind 4 in state 3, asking for 5 is busy for sex 1 but
// not for sex 2. A busy answer also posts command 1972, even without the text.
BOOL CPairActionManager::IsBusy(BOOL bShowText, int nKind) {
    const int nSex = SexOf(g_objHero);
    const bool bSide = m_block.nSide == 1 || m_block.nSide == 2;
    bool bBusy = false;
    if (nSex == 2)
        bBusy = bSide && (m_block.nState == 2 || m_block.nState == 3) && (nKind == 0 || nKind == m_block.nKind);
    else if (nSex == 1)
        bBusy = bSide && (m_block.nKind == 4 || m_block.nKind == 5) && m_block.nState == 3 &&
                (nKind == 0 || nKind == 4 || nKind == 5);
    if (!bBusy) return FALSE;
    if (bShowText) {
        const int idText = GetKindTextId(220125, m_block.nKind);
        const char* pszText = GameText(static_cast<DWORD>(idText));
        if (pszText && std::strcmp(pszText, "null") != 0) PostCmd(1197, static_cast<DWORD>(idText));
    }
    PostCmd(1972, 0);
    return TRUE;
}

// Sex 1 is the one who walks to the partner, so an accepted pair counts as waiting for it only
// when no path search runs. Sex 2 waits through the whole of state 2.
BOOL CPairActionManager::IsWaiting(int nKind) const {
    const bool bSide = m_block.nSide == 1 || m_block.nSide == 2;
    if (!bSide || m_block.nState != 2 || (nKind != 0 && nKind != m_block.nKind)) return FALSE;
    const int nSex = SexOf(g_objHero);
    return nSex == 2 || (nSex == 1 && !GetAutoPathManager()->IsSearching());
}

// The name lives in a member buffer that the next call overwrites, so use or copy it before asking
// for another kind.
const char* CPairActionManager::GetKindName(int nKind) {
    const char* pszName = GameText(static_cast<DWORD>(GetKindTextId(230139, nKind)));
    SafeStrCopy(m_szKindName, sizeof m_szKindName, pszName ? pszName : "");
    return m_szKindName;
}

DWORD CPairActionManager::SetCandidateFlags(DWORD dwBits, int nMode) {
    if (nMode == 0) return m_dwCandidateFlags |= dwBits;
    if (nMode == 1) return m_dwCandidateFlags &= ~dwBits;
    return static_cast<DWORD>(nMode);
}

// Takes the first neighbour that exists and whose mask is not 1; the centre cell itself is not
// tried. On FALSE the output keeps its old value.
BOOL CPairActionManager::FindFreeCellAround(const CMyPos* pCell, CMyPos* pOut) {
    CGameMap* pMap = g_objHero.GetMap();
    if (!pCell || !pOut || !pMap) return FALSE;
    for (const auto& d : kOffsets) {
        const int nX = pCell->x + d[0], nY = pCell->y + d[1];
        if (pMap->GetCell(nX, nY) && pMap->GetMask(nX, nY) != 1) {
            *pOut = CMyPos{nX, nY};
            return TRUE;
        }
    }
    return FALSE;
}

// The search begins at the role's direction plus the offset and goes once round. From direction 5
// with offset 6 it starts at 11 % 8 = 3. Offset 0 also turns the role, so it is no pure query.
BOOL CPairActionManager::FindFreeCellFacing(CPlayer* pRole, CMyPos* pOut, int nStartOffset) {
    CGameMap* pMap = g_objHero.GetMap();
    if (!pRole || !pOut || !pMap) return FALSE;
    const CMyPos pos = pRole->m_Info.posCell;
    for (int i = 0; i < 8; ++i) {
        const int d = (((pRole->GetDir() + nStartOffset + i) % 8) + 8) % 8;
        const int nX = pos.x + kOffsets[d][0], nY = pos.y + kOffsets[d][1];
        if (!pMap->GetCell(nX, nY) || pMap->GetMask(nX, nY) == 1) continue;
        *pOut = CMyPos{nX, nY};
        if (nStartOffset == 0) pRole->SetDir(d);
        return TRUE;
    }
    return FALSE;
}

void CPairActionManager::PlacePartner() {
    CPlayer* pFirst = SceneRole(m_block.idFirst);
    CPlayer* pSecond = SceneRole(m_block.idSecond);
    CGameMap* pMap = g_objHero.GetMap();
    if (!pFirst || !pSecond || !pMap) return;
    const CMyPos pos = pFirst->m_Info.posCell;
    // Offsets from the first role's direction in order of preference; the cell straight ahead (0)
    // comes sixth. Facing 3, the tries are 5, 7, 0, 1, 2, 3, 4, 6. With none usable the second
    // role stays where it is.
    for (int nOffset : {2, 4, 5, 6, 7, 0, 1, 3}) {
        const int d = (pFirst->GetDir() + nOffset) % 8;
        const int nX = pos.x + kOffsets[d][0], nY = pos.y + kOffsets[d][1];
        if (pMap->GetCell(nX, nY) && pMap->GetMask(nX, nY) != 1) {
            pSecond->SetPos(nX, nY);
            return;
        }
    }
}

void CPairActionManager::MarkCandidates() {
    if (m_dwCandidateFlags == 0) return;
    CGamePlayerSet* pSet = Scene();
    const int nHeroSex = SexOf(g_objHero);
    const char* pszRiding = GameText(161797);
    const char* pszPlain = GameText(161710);
    for (int i = 0; i < pSet->GetPlayerAmount(); ++i) {
        CPlayer* pRole = pSet->GetPlayerByIndex(i);
        if (!IsValidRolePtr(pRole) || !IsPairPlayer(*pRole) || IsPairBlocked(*pRole) || pRole->pInteractRole ||
            SexOf(*pRole) == nHeroSex)
            continue;
        const char* pszEffect = pRole->IsRiding() ? pszRiding : pszPlain;
        if (!pszEffect || !*pszEffect || std::strcmp(pszEffect, "null") == 0) continue;
        if (!pRole->GetBodyEffect().Test(pszEffect)) pRole->GetBodyEffect().Add(pszEffect);
    }
}

BOOL CPairActionManager::IsLoggedName(const char* pszName) const {
    if (!pszName || !*pszName) return FALSE;
    for (const std::string& strName : m_vecLoggedName)
        if (strName == pszName) return TRUE;
    return FALSE;
}

// With nWho 1 the hero invites and the full list of conditions applies; otherwise the hero
// answers, and kind 2 is the one kind tested again. The map test closes both paths. Bad arguments,
// an absent target and the combined test for kind 2 return FALSE without writing a reason to the
// buffer.
BOOL CPairActionManager::CanStart(int nWho, int nKind, OBJID idTarget, char* pszBuf, int nSize) {
    if (!pszBuf || nSize <= 0) return FALSE;
    CPlayer* pTarget = Scene()->GetPlayer(idTarget, FALSE);
    if (!pTarget) return FALSE;
    CHero& hero = g_objHero;
    const char* pszKind = GetKindName(nKind);
    if (nWho == 1) {
        if (IsPairBlocked(hero)) return WritePairText(pszBuf, nSize, 161701, {pszKind}), FALSE;
        if (IsPairBlocked(*pTarget)) return WritePairText(pszBuf, nSize, 161704, {}), FALSE;
        // An unowned creature skips the test of sex here, so that the later IsPairPlayer test
        // turns it down with its own text 161775.
        if (!(IsCreatureId(idTarget) && !pTarget->m_Info.bOwned) && SexOf(*pTarget) == SexOf(hero))
            return WritePairText(pszBuf, nSize, 161705, {}), FALSE;
        if (hero.GetFollower()) return WritePairText(pszBuf, nSize, 161706, {pszKind}), FALSE;
        if (pTarget->TestStatusBit(126)) return WritePairText(pszBuf, nSize, 161774, {pszKind}), FALSE;
        if (!IsPairPlayer(*pTarget)) return WritePairText(pszBuf, nSize, 161775, {pszKind}), FALSE;
        if (pTarget->pInteractRole) return WritePairText(pszBuf, nSize, 120348, {}), FALSE;
        if (pTarget->TestStatusBit(120)) return WritePairText(pszBuf, nSize, 290451, {}), FALSE;
        CMyPos posFree{0, 0};
        const CMyPos posTarget = pTarget->m_Info.posCell;
        // The cell found is not kept: this just proves there is room beside the target now, and
        // the placement picks its own later.
        if (!FindFreeCellAround(&posTarget, &posFree)) return WritePairText(pszBuf, nSize, 161707, {pTarget->GetName()}), FALSE;
    } else if (nKind == 2) {
        if (IsPairBlocked(hero) || IsPairBlocked(*pTarget) || hero.GetFollower() || pTarget->GetFollower() ||
            pTarget->TestStatusBit(126))
            return FALSE;
        if (pTarget->TestStatusBit(120)) return WritePairText(pszBuf, nSize, 290451, {}), FALSE;
        CMyPos posFree{0, 0};
        const CMyPos posHero = hero.m_Info.posCell;
        if (!FindFreeCellAround(&posHero, &posFree)) return WritePairText(pszBuf, nSize, 161708, {}), FALSE;
    }
    CGameMap* pMap = hero.GetMap();
    if (pMap && (pMap->GetFlag() & (0x1000 | 0x80 | 0x400)) != 0) return WritePairText(pszBuf, nSize, 161780, {}), FALSE;
    return TRUE;
}

// Every check comes before the block is written, so a refused invitation leaves the current pair
// as it was. Once they pass, the old block is replaced.
BOOL CPairActionManager::Invite(int nKind, CPlayer* pTarget, char* pszBuf, int nSize) {
    if (!pTarget || !pszBuf || nSize <= 0 || !CanStart(1, nKind, pTarget->GetID(), pszBuf, nSize)) return FALSE;
    CHero& hero = g_objHero;
    if (hero.TestStatusBit(87)) {
        const char* pszText = GameText(static_cast<DWORD>(GetKindTextId(220095, nKind)));
        if (pszText && std::strcmp(pszText, "null") != 0) PostCmd(1197, static_cast<DWORD>(GetKindTextId(220095, nKind)));
        return FALSE;
    }
    BOOL bResult = TRUE;
    if (nKind == 1) {
        // In kind 1 the role of sex 1 supplies the mount. So a hero of sex 1 needs a mount id
        // whose item, if found, is not weak, and a hero of sex 2 needs a target already riding.
        if (SexOf(hero) == 1) {
            const DWORD idRidden = hero.m_idMountPet;
            if (idRidden == 0) {
                WritePairText(pszBuf, nSize, 120027, {});
                bResult = FALSE;
            } else if (CItem* pItem = hero.FindItem(idRidden, 1); pItem && IsWeakMount(*pItem)) {
                WritePairText(pszBuf, nSize, 120028, {});
                return FALSE;
            }
            if (!bResult) return FALSE;
        } else if (!pTarget->IsRiding()) {
            WritePairText(pszBuf, nSize, 161794, {});
            return FALSE;
        }
    }
    // Written before SendInvite, which takes the inviter's id from the block.
    m_block = CPairBlock{hero.GetID(), pTarget->GetID(), 1, 1, nKind};
    const char* pszEffect = GameText(static_cast<DWORD>(GetKindTextId(220100, nKind)));
    if (pszEffect && *pszEffect && std::strcmp(pszEffect, "null") != 0) pTarget->GetBodyEffect().Add(pszEffect);
    // A hero of sex 2 dismounts for every kind; one of sex 1 keeps the mount in kind 1, where it
    // is needed.
    if (hero.IsRiding() && (nKind == 2 || nKind == 4 || SexOf(hero) == 2)) hero.Dismount();
    SendInvite(nKind, pTarget->GetID());
    const KindRow* pRow = FindKind(nKind);
    SetCandidateFlags(pRow ? pRow->dwFlag : 0, 1);
    if (ShowsNotices()) ChatLine(161770, {pTarget->GetName(), GetKindName(nKind)});
    return bResult;
}

BOOL CPairActionManager::Send2100(BYTE ucAction, int nKind, OBJID idFirst, OBJID idSecond, DWORD dwWord16,
                                  DWORD dwWord20, int nDir) {
    CMsgPetSide2100 msg;
    if (!msg.Create(idFirst, idSecond, ucAction, static_cast<BYTE>(nKind), m_ucMode, dwWord16, dwWord20, nDir)) return FALSE;
    return msg.Send();
}

BOOL CPairActionManager::SendInvite(int nKind, OBJID idTarget) {
    return Send2100(0, nKind, m_block.idFirst, idTarget, g_objHero.m_dwPairStyle, 0, -1);
}

// Just the low 16 bits of the style are kept: 0x12345 becomes 0x2345. The hero stands second with
// side 0 until it answers, so IsHeld stays FALSE, and a block held before is overwritten.
void CPairActionManager::OnInvitation(OBJID idInviter, int nKind, DWORD dwStyle) {
    m_idInviter = idInviter;
    m_nInvitedKind = nKind;
    m_usInviterStyle = dwStyle & 0xFFFF;
    m_block = CPairBlock{idInviter, g_objHero.GetID(), 1, 0, nKind};
}

void CPairActionManager::GetInvitation(OBJID* pInviter, int* pKind) const {
    if (pInviter) *pInviter = m_idInviter;
    if (pKind) *pKind = m_nInvitedKind;
}

BOOL CPairActionManager::AnswerInvitation(char* pszBuf, int nSize, int nAnswer) {
    if (!pszBuf) return FALSE;
    if (nAnswer == 1) {
        SendAnswer(m_nInvitedKind, 1, m_idInviter);
        return TRUE;
    }
    if (nAnswer != 0) return TRUE;
    CHero& hero = g_objHero;
    const int nKind = m_nInvitedKind;
    if (!Scene()->GetPlayer(m_idInviter, FALSE) || !CanStart(2, nKind, m_idInviter, pszBuf, nSize)) {
        SendAnswer(nKind, 0, m_idInviter);
        return FALSE;
    }
    if (hero.TestStatusBit(87)) hero.SendAction9632();
    if (nKind == 1) {
        if (SexOf(hero) == 1) {
            if (hero.m_idMountPet == 0)
                ChatLine(161795, {});
            else if (CItem* pItem = hero.FindItem(hero.m_idMountPet, 1); pItem && IsWeakMount(*pItem))
                ChatLine(161796, {});
        } else if (hero.IsRiding()) {
            hero.Dismount();
        }
    } else if (hero.IsRiding() && ((nKind >= 2 && nKind <= 6) || nKind == 10)) {
        hero.Dismount();
    }
    hero.m_dwPairStyle = m_usInviterStyle;
    SendAnswer(nKind, 0, m_idInviter);
    m_block = CPairBlock{m_idInviter, hero.GetID(), 2, 2, nKind};
    // Clears what is queued, including the motion SendAnswer gives a moving hero, before the stand
    // command.
    hero.FlushCommands();
    CommandInfo stand = MakeCommand(2);
    hero.SetCommand(&stand, 0);
    return TRUE;
}

// Answer 0 becomes action 2, 1 becomes action 1, anything else 255. Answer 0 also halts a hero on
// the move, so that it doesn't walk on.
BOOL CPairActionManager::SendAnswer(int nKind, int nAnswer, OBJID idInviter) {
    const BYTE ucAction = nAnswer == 0 ? 2 : nAnswer == 1 ? 1 : 255;
    const BOOL bSent = Send2100(ucAction, nKind, idInviter, g_objHero.GetID(), 0, 0, -1);
    if (nAnswer == 0 && g_objHero.IsMoving()) {
        g_objHero.FlushCommands();
        CommandInfo cmd = MakeCommand(7);
        cmd.nData = g_objHero.GetRoleData(8);
        g_objHero.SetCommand(&cmd, 0);
    }
    return bSent;
}

// Works in two calls. The first stores the time, kind and style and returns TRUE with nothing
// sent; the next, such as the one from Process, sends. That second call takes the style from the
// hero, so its own nStyle is not used.
BOOL CPairActionManager::SendPose(int nKind, int nStyle) {
    if (m_dwPoseTime == 0) {
        m_dwPoseTime = timeGetTime();
        m_nPoseKind = nKind;
        g_objHero.m_dwPairStyle = static_cast<DWORD>(nStyle) & 0xFFFF;
        return TRUE;
    }
    const BOOL bSent = Send2100(3, nKind, m_block.idFirst, m_block.idSecond, g_objHero.m_dwPairStyle, 0, -1);
    // Cleared whether or not the send worked, so a failed request is not repeated.
    m_dwPoseTime = 0;
    m_nPoseKind = 0;
    return bSent;
}

void CPairActionManager::Process() {
    // The unsigned difference holds when timeGetTime wraps: from 0xFFFFFF00 to 0x100 is 512 ms,
    // which is over 400.
    if (m_dwPoseTime != 0 && timeGetTime() - m_dwPoseTime > 400) SendPose(m_nPoseKind, 0);
    MarkCandidates();
}

// The end mark stays set when the send fails. The block is not touched; OnEnd clears it.
BOOL CPairActionManager::SendEnd() {
    const BOOL bSent = Send2100(5, m_block.nKind, m_block.idFirst, m_block.idSecond, 0, 0, -1);
    if (bSent) m_bEndPending = FALSE;
    return bSent;
}

std::string CPairActionManager::LogFileName(const char* pszHeroName, OBJID idHero) {
    bool bSafe = pszHeroName && *pszHeroName && std::strstr(pszHeroName, "..") == nullptr;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(pszHeroName); bSafe && *p; ++p) {
        // A GBK pair is read whole; a lead byte without a trail byte
        // (0x40 to 0xFE, not 0x7F) is no pair and its next byte is tested.
        if (*p >= 0x81 && *p <= 0xFE && p[1] >= 0x40 && p[1] <= 0xFE && p[1] != 0x7F) {
            // Steps over the trail byte, which may equal a backslash: the pair 0x95 0x5C is one
            // character, not a path separator.
            ++p;
            continue;
        }
        if (*p < 0x20 || *p == 0x7F || *p == '/' || *p == '\\' || *p == ':') bSafe = false;
    }
    char szName[160];
    if (bSafe)
        std::snprintf(szName, sizeof szName, "%.127s.log", pszHeroName);
    else
        std::snprintf(szName, sizeof szName, "%u.log", static_cast<unsigned>(idHero));
    return szName;
}

void CPairActionManager::WriteLog(const char* pszText) {
    if (!pszText || !*pszText) return;
    // The text goes in as an argument, so a percent sign in it isn't read as a format.
    LogToFile(LogFileName(g_objHero.GetName(), g_objHero.GetID()).c_str(), "%s", pszText);
}

// Touches no role: links and poses are undone in OnEnd, so a Reset during state 3 leaves the roles
// linked. Duel targets and logged names also stay.
void CPairActionManager::Reset() {
    m_ucHeld = 0;
    m_nValue = 0;
    m_mapRoleCell.clear();
    m_dwPoseTime = 0;
    m_bStarted = FALSE;
    m_dwCandidateFlags = 0;
    m_block = CPairBlock{};
    m_idInviter = 0;
    m_nInvitedKind = 0;
    m_bEndPending = FALSE;
    m_nStartedKind = 0;
    m_ucMode = 0;
}

CPairActionManager* GetPairActionManager() {
    static CPairActionManager s_objMgr;
    return &s_objMgr;
}

// Does nothing outside mode 1 or without a ceremony manager; kinds 1 and 6 to 9 have no trigger
// either.
void CPairActionManager::NotifyConfirmDone(int nKind, int nMode) {
    CWeddingMgr* pWedding = GetWeddingMgr();
    if (nMode != 1 || !pWedding) return;
    if (nKind == 2 || nKind == 10)
        pWedding->RunStepTrigger();
    else if (nKind == 4)
        pWedding->RunTrigger1004();
    else if (nKind == 5)
        pWedding->RunTrigger1003();
}

int CPairActionManager::NotifyConfirmStep(int nKind, int nMode) {
    CWeddingMgr* pWedding = GetWeddingMgr();
    if (nMode != 1 || (nKind != 2 && nKind != 10) || !pWedding) return 0;
    return pWedding->RunPairTrigger();
}
