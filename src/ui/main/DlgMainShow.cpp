// The main panel's drawing, once a frame: the panel, the blinking message
// icon, the battle power, the two experience bars with their catch-up, the
// usable cells of the skill bar, the XP gauge, the creature button's pulse
// and flash, and the tips of the PK-mode and battle-power buttons.
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "gui/ControlPicture.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/ui/Input.h"
#include "shell/MyShellDlg.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMainMembers.h"
#include "ui/main/DlgMainPanelKit.h"
#include "views/BattlePowerManager.h"

namespace {

constexpr DWORD kMessageBlinkMs = 600;
constexpr DWORD kPetPulsePeriodMs = 30000;
constexpr DWORD kPetPulseOnMs = 2000;
constexpr DWORD kPetBlinkMs = 200;
constexpr int kPetButtonFlashLevel = 20;
constexpr DWORD kTextPowerChangeMs = 127906;
constexpr DWORD kDefaultPowerChangeMs = 1500;
// A shade of 172 / 255 in the top byte: the cell of a creature skill that
// cannot be used.
constexpr DWORD kCellShade = 0xac000000;
constexpr int kCellShadeAlpha = 172;

// The blink clock and state that every panel shares.
DWORD g_dwPanelBlinkClock = 0;
BYTE g_ucPanelBlink = 0;

void StepPanelBlink() {
    if (GetTickCount() - g_dwPanelBlinkClock > kPetBlinkMs) {
        g_ucPanelBlink = g_ucPanelBlink ? 0 : 1;
        g_dwPanelBlinkClock = GetTickCount();
    }
}

}  // namespace

BOOL CDlgMain::Show() {
    CKvDialog::Show();
    CHero& hero = g_objHero;
    CDlgMainMembers& m = *m_pMembers;
    const DWORD dwNow = timeGetTime();

    // The message icon blinks while messages wait to be read.
    if (GetChatMsgManager().HasPendingFrom("")) {
        if (platform::data::IDataAni* pAni = ControlPicture("Message")) {
            if (dwNow - m_dwMessageToggle >= kMessageBlinkMs) {
                m_ucMessageBlink = m_ucMessageBlink ? 0 : 1;
                m_dwMessageToggle = dwNow;
            }
            pAni->Show(m_ucMessageBlink, m_rcMessageNotice.left, m_rcMessageNotice.top, 0, 0);
        }
    } else {
        m_dwMessageToggle = 0;
    }

    DrawContributionBadge();

    // The battle power: a change shows its animation for a while instead of
    // the digits.
    const int nPower = GetBattlePowerManager()->GetTotalPower();
    if (m_nLastPower != 0 && nPower != m_nLastPower)
        StartPowerChange(m_nLastPower < nPower, nPower > m_nLastPower ? nPower - m_nLastPower : m_nLastPower - nPower);
    m_nLastPower = nPower;
    if (m_dwPowerChangeStart != 0) {
        const int nDuration = GameTextNumber(kTextPowerChangeMs);
        if (dwNow - m_dwPowerChangeStart < static_cast<DWORD>(nDuration != 0 ? nDuration : kDefaultPowerChangeMs)) {
            PlacePowerChange();
        } else {
            m_dwPowerChangeStart = 0;
            m_nPowerChangeDigits = 0;
        }
    } else {
        IClientDataMgr* pClient = QueryClientDataMgr();
        const char* pszPicture = pClient ? pClient->GetTable46()->GetName(nPower) : nullptr;
        if (pszPicture) {
            char szPicture[256] = "";
            SafeStrCopy(szPicture, sizeof szPicture, pszPicture);
            m_btnBattlePower.SetBackGroundAni(szPicture);
        }
        CGameMap* pMap = GetGameMap();
        DrawBattlePowerDigits(pMap && CHero::IsPowerMap(pMap->GetDocID()) ? hero.GetPowerMapValue() : nPower);
    }

    // The experience bars: a need of 2^31 or more is shifted right by tens
    // of bits so that both bars' ranges fit 31 bits.
    const long long llNext = hero.CheckLevelData(0, hero.GetLevel());
    int nShift = 0;
    while (nShift < 40 && ((static_cast<unsigned long long>(llNext) >> 31) >> nShift) != 0) nShift += 10;
    const int nMax = static_cast<int>(static_cast<unsigned long long>(llNext) >> nShift);
    const long long llExp = hero.GetExp();
    const int nCur = static_cast<int>(llExp >> nShift);
    long long& llShown = hero.m_i64BarExp;
    if (llShown > llExp) llShown = llExp;
    if (llShown != 0 && llShown != llExp) {
        m_progressExp2.ResetValue(0, nMax);
        m_progressExp2.m_nValue = nCur;
    }
    m_progressExp.ResetValue(0, nMax);
    if (llShown != 0 && llShown < llExp) {
        llShown += hero.m_dwBarExpStep;
        if (llShown >= llExp) llShown = llExp;
    } else {
        m_progressExp.DeleteBgEffect(nullptr);
        llShown = llExp > 0 ? 0 : llExp;
    }
    if (llShown != 0) {
        m_progressExp.AddEffect("XPJ01");
        m_progressExp.m_nValue = static_cast<int>(llShown >> nShift);
    } else {
        m_progressExp.m_nValue = nCur;
    }

    // The experience gained since the last look, when asked for.
    if (m_bExpTextWanted) {
        if (hero.GetShownExp() < hero.GetExp())
            ShowExpGain();
        else
            UpdateExpText();
    }

    RefreshSkillBarUsable();
    UpdateXpGauge();
    hero.ProcessHud();
    if (m_bPkBadge) DrawPkBadge();

    // The creature button pulses while the hatching or creature panel is open.
    if (m.m_dlgBatchHatch.IsWindowVisible() || m.m_dlgBestionMain.IsWindowVisible()) {
        if (dwNow - m_dwPetPulseStart > kPetPulsePeriodMs) {
            m_dwPetPulseStart = dwNow;
            m_ucPetPulse = 1;
        } else if (dwNow - m_dwPetPulseStart > kPetPulseOnMs && m_dwPetPulseStart != 0) {
            m_ucPetPulse = 0;
        }
    } else {
        m_ucPetPulse = 0;
    }
    if (g_dwPanelBlinkClock == 0) g_dwPanelBlinkClock = GetTickCount();
    CKvHoverButton* pPetButton = GetMainButton(1009);
    if (pPetButton && (m_ucPetFlash || (hero.GetHatchNotice() && !m.m_dlgBatchHatch.IsWindowVisible()) || m_ucPetPulse)) {
        StepPanelBlink();
        pPetButton->SetCurFrame(g_ucPanelBlink);
        pPetButton->AddFgEffect("interface040", 0, 1);
    }
    // Until the creature panel was opened at level 20, the creature button flashes.
    if (pPetButton && !m_bPetFlashDone && hero.GetLevel() >= kPetButtonFlashLevel) {
        StepPanelBlink();
        if (platform::data::IDataAni* pAni = ControlPicture("MainPet_Flash")) {
            RECT rcPanel{0, 0, 0, 0}, rcButton{0, 0, 0, 0};
            GetWindowRect(&rcPanel);
            pPetButton->GetWindowRect(&rcButton);
            pAni->Show(g_ucPanelBlink, rcPanel.left + (rcButton.left - rcPanel.left),
                       rcPanel.top + (rcButton.top - rcPanel.top), 0, 0);
        }
    }

    m.m_dlgXpBar.Show();
    m_imgBar.Show();
    if (CKvHoverButton* pTask = GetMainButton(1027)) pTask->ShowBgEffect();
    if (pPetButton) pPetButton->ShowBgEffect();
    ShowMouseEffect();

    // The tips of the PK-mode and battle-power buttons under the cursor.
    POINT ptCursor{0, 0};
    GetCursorPos(&ptCursor);
    RECT rcPk{0, 0, 0, 0}, rcPower{0, 0, 0, 0};
    m_btnPkMode.GetWindowRect(&rcPk);
    m_btnBattlePower.GetWindowRect(&rcPower);
    auto inRect = [&ptCursor](const RECT& rc) {
        return ptCursor.x >= rc.left && ptCursor.x < rc.right && ptCursor.y >= rc.top && ptCursor.y < rc.bottom;
    };
    if (inRect(rcPk))
        m_btnPkMode.ShowTip();
    else if (inRect(rcPower))
        m_btnBattlePower.ShowTip();

    m.m_dlgFlightHeight.Update();
    return TRUE;
}

void CDlgMain::ShowMouseEffect() {
    int nX = 0, nY = 0;
    if (!GetMousePos(&nX, &nY)) return;
    const POINT pt = mainpanel::ScreenToScene(nX, nY);
    m_effMouse.Process();
    m_effMouse.Show(pt.x, pt.y);
}

void CDlgMain::RefreshSkillBarUsable() {
    CHero& hero = g_objHero;
    if (hero.GetXpPoints() >= CHero::GetMaxXp() && hero.TestStatusBit(102))
        for (int i = 0; i < QUICK_SLOT_AMOUNT; ++i) m_gridQuick.AddFgEffect(i, 0, "interface052", 0);
    const int nPage = 0;
    for (const HotkeyInfo& entry : m_vecQuickSlot) {
        const int nSlot = entry.nSlot;
        // Every cell of the page takes part, its first one too; an entry off
        // the page is passed over.
        if (nSlot < nPage * QUICK_SLOT_AMOUNT || nSlot >= (nPage + 1) * QUICK_SLOT_AMOUNT) continue;
        const int nCell = nSlot - nPage * QUICK_SLOT_AMOUNT;
        switch (entry.nType) {
        case 2: {
            CMagic* pMagic = hero.GetMagic(m_gridQuick.GetCellId(nCell));
            if (!pMagic) break;
            const BOOL bUsable = pMagic->m_infoMagicType.dwUseMp <= hero.GetMana() &&
                                 static_cast<int>(pMagic->m_infoMagicType.dwUseEnergy) <= hero.GetXpPoints();
            m_gridQuick.SetCellValue(bUsable, nCell);
            break;
        }
        case 1: {
            const CombieSkill* pSkill = hero.GetCombineSkill(static_cast<int>(m_gridQuick.GetCellId(nCell)));
            if (!pSkill) break;
            const BOOL bUsable = pSkill->dwManaCost <= hero.GetMana() &&
                                 static_cast<int>(pSkill->dwExtraCost) <= hero.GetXpPoints();
            m_gridQuick.SetCellValue(bUsable, nCell);
            break;
        }
        case 5: {
            CPet* pPet = hero.GetPetByItemId(entry.idOwner);
            CItem* pItem = hero.FindItem(entry.idOwner, false);
            if (!pItem) {
                // The creature item left the hero: the cell's entry goes.
                PostCmd(235, static_cast<DWORD>(nSlot));
                break;
            }
            if (!hero.FindItem(m_pMembers->m_dlgBestionMain.GetSelectedItemId(), false)) break;
            m_gridQuick.SetCellValue(1, nCell);
            const BOOL bOut = pPet && pPet->GetLife() > 0;
            if (!bOut && !hero.FindPetId(entry.idOwner)) {
                m_gridQuick.SetCellValue(0, nCell);
                m_gridQuick.SetCellValue2(nCell, kCellShade);
                break;
            }
            IRoleData* pRoleData = RoleDataQuery();
            const platform::data::CMagicTypeInfo* pRecord = pRoleData ? pRoleData->QueryInfo56(entry.idObject) : nullptr;
            CPet* pCalled = dynamic_cast<CPet*>(hero.FindPetRoleByItemId(entry.idOwner, 0));
            if (!pRecord || !pCalled) break;
            const DWORD dwLastUse = pCalled->GetSkillUseTime(static_cast<WORD>(entry.idObject));
            const DWORD dwCoolDown = pRecord->usCoolDown;
            const DWORD dwNowTick = timeGetTime();
            if (static_cast<int>(dwLastUse + dwCoolDown - dwNowTick) > 0) {
                const double dFraction = dwCoolDown == 0 ? 1.0 : static_cast<double>(dwLastUse + dwCoolDown - dwNowTick) / dwCoolDown;
                m_gridQuick.SetCellValue(0, nCell);
                m_gridQuick.SetCellValue2(nCell, static_cast<DWORD>(static_cast<int>(dFraction * kCellShadeAlpha)) << 24);
            }
            break;
        }
        default: break;
        }
    }
}
