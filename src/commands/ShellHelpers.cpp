// The main window's helpers of the command bodies: item and interface
// sounds, the use of an item on a clicked role or creature, the memory
// stone, the soul button with its countdown and the small per-frame steps.
#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "commands/CommandReplies.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/RoleData.h"
#include "platform/ui/MessageBox.h"
#include "role/RoleId.h"
#include "role/ScreenEffectManager.h"
#include "shell/MyShellDlg.h"
#include "ui/activities/DlgNumenSelect.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/trade/DlgSkipAnimation.h"

namespace {

// Carries out small steps of the main window for the command bodies. A clicked item use starts in
// UseItemOnRole, which tests the role's kind and the item's kind, then sends the use itself or
// hands a creature to UseItemOnCreature. The soul button casts first and changes its screen
// effects only if the cast went through. The countdown derives the current second from a start
// time on every call, and it adds and removes its digits by effect name, so the button, the
// countdown and the reset must agree on those names.
constexpr DWORD kNoticeChannel = 2005;
constexpr DWORD kNoticeRed = 0xff0000;
constexpr DWORD kCmdTextBox = 1197;
constexpr DWORD kCmdCreatureItem = 80;
constexpr DWORD kCmdStoreMemory = 226;
constexpr DWORD kCmdElectricConfirmed = 266;

constexpr int kStatusNoTeleport = 68;
constexpr int kBtnSoul = 3597;
constexpr DWORD kMagicSoul = 6000;
constexpr DWORD kTextSoulRefused = 310018;
constexpr DWORD kTextSoulDigit = 310019;
constexpr int kSoulDigits = 5;
// Soul effects sit at the button plus (20, 20).
constexpr int kSoulEffectOffset = 20;


// The countdown effect of a second (0 to 4): text 310019 with digit 5 - second.
BOOL SoulDigitName(int nSecond, char* pszName, int nSize) {
    // Second 0 gives digit 5 and second 4 gives digit 1. The range isn't tested here, so callers
    // keep nSecond within 0 to 4.
    return FormatGameText(pszName, nSize, GameText(kTextSoulDigit), {kSoulDigits - nSecond});
}

}  // namespace

// With bByType zero, dwValue is an item id and is turned into the type through the hero's items;
// an item not found gives type 0. The pair is recorded before the data library is asked, so the
// record is kept even when no sound plays.
void CMyShellDlg::PlayItemSound(int nKind, DWORD dwValue, int bByType) {
    DWORD idType = dwValue;
    if (!bByType) {
        CItem* pItem = g_objHero.FindItem(dwValue, 1);
        idType = pItem ? pItem->GetTypeID() : 0;
    }
    m_vecItemSound.push_back({nKind, idType});
    IRoleData* pRoleData = RoleDataQuery();
    if (!pRoleData) return;
    if (const char* pszFile = pRoleData->GetItemSoundFile(nKind, idType)) pRoleData->PlaySound(pszFile);
}

// Type 0 stops here, while PlayItemSound itself would record it.
void CMyShellDlg::PlayKindSound(int nKind, DWORD idType) {
    if (idType != 0) PlayItemSound(nKind, idType, TRUE);
}

void CMyShellDlg::UseItemOnRole(CRole* pRole) {
    if (!pRole) return;
    const OBJID idRole = pRole->GetRoleId();
    const BOOL bOwned = pRole->m_Info.idOwner != 0;
    const bool bTakes = IsPlayerId(idRole) || IsCreatureId(idRole) || IsMonsterId(idRole) || bOwned;
    if (!bTakes) return;
    CItem* pItem = g_objHero.FindItem(m_idUseItem, 1);
    if (!pItem) return;
    // Both ids are stored before the item's kind is tested, so they stay set even when a check
    // below refuses the use.
    m_idUseTargetRole = idRole;
    m_idUseTargetItem = pItem->GetID();
    // These kinds go out as command 80 with the role's type and leave the operate mode as it is.
    // The reborn item takes this way only for a creature without an owner; with an owner it goes
    // on to the creature branch below.
    if (pItem->IsExpCrystal() || pItem->IsMedicaAttribute() || pItem->IsBstLock() ||
        (pItem->IsAddBstRebornTimes() && IsCreatureId(idRole) && !bOwned)) {
        PostCmd(kCmdCreatureItem, pRole->m_Info.idType);
        return;
    }
    if (pItem->IsMoonBoxCommon()) return;
    if (pItem->IsMedicaBstStar()) {
        // Only a wild monster takes it.
        if (!IsMonsterId(idRole) || bOwned) return cmdreply::SystemLine(142200);
        IRoleData* pRoleData = RoleDataQuery();
        const platform::data::CMonsterTypeInfo* pRecord = pRoleData ? pRoleData->QueryInfo10(pRole->m_Info.idType) : nullptr;
        if (!pRecord) return;
        if (pRecord->nStar > 0) return cmdreply::SystemLine(142201);
        // The gap starts at 10 unless the ROLE entry replaces it. With 10, a hero of level 50 may
        // target up to level 59, since 60 > 60 fails. A role that isn't a CPlayer counts as level
        // 0.
        int nLevelGap = 10;
        GetLevelData().GetLevel("ROLE", "HeroLowerThanPet_MaxLevel", &nLevelGap);
        CPlayer* pPlayer = dynamic_cast<CPlayer*>(pRole);
        const int nRoleLevel = pPlayer ? pPlayer->GetLevel() : 0;
        if (!(g_objHero.GetLevel() + nLevelGap > nRoleLevel)) return cmdreply::SystemLine(142202);
    } else if (pItem->IsMedicaEletric()) {
        if (!IsCreatureId(idRole) || bOwned) {
            PostCmd(kCmdTextBox, 142220);
            return;
        }
        if (!pRole->IsCreature()) {
            PostCmd(kCmdTextBox, 142221);
            return;
        }
    }
    // A creature id never reaches the plain use below. One that isn't among the hero's pets ends
    // here with nothing sent and the mode unchanged.
    if (IsCreatureId(idRole)) {
        if (CPlayer* pCreature = g_objHero.GetPetById(idRole)) UseItemOnCreature(pItem, pCreature);
        return;
    }
    g_objHero.UseItem(pItem->GetID(), idRole);
    SetOperateMode(0);
}

void CMyShellDlg::UseItemOnCreature(CItem* pItem, CPlayer* pCreature) {
    if (!pItem || !pCreature) return;
    CPet* pPet = dynamic_cast<CPet*>(pCreature);
    const DWORD idCreatureItem = pPet ? pPet->GetItemId() : 0;
    // The checks below read the creature's own item, found through the pet's item id. A creature
    // that isn't a CPet gives id 0, and without a found item nothing is used.
    CItem* pCreatureItem = g_objHero.FindItem(idCreatureItem, 1);
    if (!pCreatureItem) return;
    const CItemBestionAttr* pAttr = pCreatureItem->GetBestionAttr();
    if (pItem->IsMedicaEletric()) {
        if (!g_objHero.GetPetById(pCreature->GetRoleId())) {
            PostCmd(kCmdTextBox, 142222);
            return;
        }
        if ((pAttr && pAttr->dwF21 != 0) || pCreatureItem->m_nData1 == 0) {
            PostCmd(kCmdTextBox, 142223);
            return;
        }
        // The value works as an upper limit: with 1, a creature of level 1 passes and one of level
        // 2 gets text 142224.
        int nMinLevel = 1;
        GetLevelData().GetLevel("PET", "LiquidMedicine_MinLevel", &nMinLevel);
        if (pCreatureItem->m_nCreatureLevel > nMinLevel) {
            PostCmd(kCmdTextBox, 142224);
            return;
        }
        if (pCreatureItem->m_ucGrade == 5) {
            PostCmd(kCmdTextBox, 142225);
            return;
        }
        // The medicine isn't used yet. The box carries command 266 for the agreed case, and the
        // operate mode ends while the question is still open.
        ShowConfirmBox(kCmdElectricConfirmed, GameText(142226), -1);
        SetOperateMode(0);
        return;
    }
    // Missing attributes refuse the use here, while the medicine test above lets them pass.
    if (pItem->IsMedicaBstRelive() && (!pAttr || pAttr->dwF1 == 0)) return cmdreply::SystemLine(142261);
    g_objHero.UseItem(pItem->GetID(), pCreature->GetRoleId());
    SetOperateMode(0);
}

void CMyShellDlg::UseMemoryStone(CItem* pItem) {
    if (!pItem) return;
    // Map 0 marks a stone with nothing stored. Its id is kept in the hero because the posted
    // command carries only the value 1.
    if (pItem->GetMemoryMap() == 0) {
        g_objHero.m_idMemoryStone = pItem->GetID();
        PostCmd(kCmdStoreMemory, 1);
        return;
    }
    CGameMap* pMap = GetGameMap();
    // The stone is compared with the map's GetID, not with the GetDocID that GetCurMapId returns,
    // so the two ids must not be swapped.
    if (!pMap || pItem->GetMemoryMap() != pMap->GetID()) return cmdreply::SystemLine(141408);
    if (g_objHero.TestStatusBit(kStatusNoTeleport)) {
        char szText[256] = "";
        if (FormatGameText(szText, sizeof szText, GameText(110105), {pItem->GetName()}))
            GetChatMsgManager().AddMsg(szText, kNoticeChannel, kNoticeRed, 0, 0, 0);
        return;
    }
    g_objHero.UseMemoryStone(pItem->GetID());
}

void CMyShellDlg::OnBtnSoul() {
    CPlayer* pSpirit = g_objHero.GetHolySpirit();
    if (!pSpirit) return;
    // Bits 65 and 66 of the spirit count only for spirit type 1; the hero's own bit 8 refuses for
    // every type.
    if ((g_objHero.GetHolySpiritType() == 1 && (pSpirit->TestStatusBit(66) || pSpirit->TestStatusBit(65))) ||
        g_objHero.TestStatusBit(8)) {
        ::MessageBoxA(GetSafeHwnd(), GameText(kTextSoulRefused), "Error", MB_OK);
        return;
    }
    const int nX = g_objHero.GetPosX();
    const int nY = g_objHero.GetPosY();
    // A failed cast returns before the effects and the button change, so the button can be pressed
    // again.
    if (!g_objHero.UseMagicEx(kMagicSoul, nX, nY, 0, 0, 0)) return;
    CScreenEffectManager* pEffects = GetScreenEffectManager();
    pEffects->DelEffect("soul_btn");
    const POINT pt = SoulEffectPoint();
    pEffects->AddEffectAt(pt.x, pt.y, "soul_fire", TRUE);
    DisableShownButton(kBtnSoul);
}

POINT CMyShellDlg::SoulEffectPoint() {
    POINT pt{0, 0};
    CMyButton* pBtn = GetCtrlButton(kBtnSoul);
    if (pBtn && pBtn->GetSafeHwnd()) {
        RECT rc{0, 0, 0, 0};
        pBtn->GetWindowRect(&rc);
        // The corner is in screen coordinates and is moved into those of the main window. A button
        // at (300, 400) with the client area starting at (100, 50) gives (200, 350), and (220,
        // 370) with the offset. Without a button window the result is (20, 20).
        pt = POINT{rc.left, rc.top};
        if (GetSafeHwnd()) ScreenToClient(&pt);
    }
    return POINT{pt.x + kSoulEffectOffset, pt.y + kSoulEffectOffset};
}

void CMyShellDlg::ProcessSoulCountdown() {
    if (!m_bSoulCounting) return;
    // The unsigned difference stays right when the millisecond timer wraps: a start of 0xFFFFFF00
    // and a reading of 0x2E8 give 1000 ms, so second 1.
    const DWORD dwSecond = (timeGetTime() - m_dwSoulStart) / 1000;
    CScreenEffectManager* pEffects = GetScreenEffectManager();
    char szName[64] = "";
    if (dwSecond >= 1) {
        // Second 2 removes the digit of second 1 before its own is added below. Second 5 still
        // removes the last digit but adds none.
        const DWORD dwLast = dwSecond - 1;
        if (dwLast < kSoulDigits && SoulDigitName(static_cast<int>(dwLast), szName, sizeof szName))
            pEffects->DelEffect(szName);
        pEffects->DelEffect("soul_fire");
    }
    if (dwSecond < kSoulDigits && SoulDigitName(static_cast<int>(dwSecond), szName, sizeof szName)) {
        const POINT pt = SoulEffectPoint();
        pEffects->AddEffectAt(pt.x, pt.y, szName, TRUE);
    }
    // If the calls jump from second 4 to 6, dwLast is 5 and the removal above skips it, so the
    // last digit is removed here by name before the countdown ends.
    if (dwSecond >= 6) {
        if (SoulDigitName(kSoulDigits - 1, szName, sizeof szName)) pEffects->DelEffect(szName);
        m_bSoulDone = 1;
        m_bSoulCounting = 0;
    }
}

// Only the effects go. m_bSoulCounting isn't touched, so a countdown still within its five digits
// adds its digit again on the next call.
void CMyShellDlg::ResetSoulButtons() {
    CScreenEffectManager* pEffects = GetScreenEffectManager();
    for (const char* pszName : {"soul_btn", "soul_fire", "soul_ale"}) pEffects->DelEffect(pszName);
    char szName[64] = "";
    for (int nSecond = 0; nSecond < kSoulDigits; ++nSecond)
        if (SoulDigitName(nSecond, szName, sizeof szName)) pEffects->DelEffect(szName);
}

void CMyShellDlg::ShowSkipAnimation(DWORD idScene) {
    // This is the same set that IsSkippableScene accepts when the prompt is hidden again, so a
    // scene added here must be added there too.
    if (idScene < 2200 || idScene > 2212 || idScene == 2202 || idScene == 2205 || idScene == 2208) return;
    CDlgSkipAnimation& dlg = GetDlgSkipAnimation();
    dlg.SetShowGuard(FALSE);
    dlg.ShowWindow(SW_SHOW);
}

void CMyShellDlg::ShowNumenSelect() {
    CDlgNumenSelect& dlg = GetDlgNumenSelect();
    if (dlg.IsOpen()) dlg.Show();
}

DWORD CMyShellDlg::GetCurMapId() const {
    CGameMap* pMap = GetGameMap();
    return pMap ? pMap->GetDocID() : 0;
}
