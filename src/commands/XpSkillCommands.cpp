// The XP skill the player chooses (command 78): it becomes the pending skill
// and, when the hero may take it, the XP bar's skill with the gauge's eruption;
// data 0 drops the pending skill and gives cell 8 back what it held before.
// Command 256 shows magic 3000 in that cell, with its effect, the held thing
// and the main panel's mode as they were.
#include <cstring>

#include "base/DebugLog.h"
#include "chat/ChatMsgManager.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "hero/MagicData.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/MyShellDlg.h"
#include "ui/character/DlgXpBar.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

constexpr DWORD kHeldSourceXp = 999;
// The quick-bar mode that shows the held thing in cell 8 (mode n: cell n - 1).
constexpr int kXpCellMode = 9;
constexpr int kModeXpQuickSlot = 47;
// The magic's use flag that keeps it out of the quick bar.
constexpr DWORD kUseFlagNoQuickBar = 4;
constexpr DWORD kTargetSelf = 2;
constexpr DWORD kSortGround = 14;
constexpr int kStatusSelfCast = 102;
constexpr int kTutorialXpReady = 1202;

// The held thing goes back into cell 8 of the main bar's skill grid.
void PutHeldIntoXpCell(CMyShellDlg& dlg, DWORD idHeld) {
    dlg.GetHeld().idHeld = idHeld;
    dlg.GetHeld().dwGridCode = kHeldSourceXp;
    dlg.UpdateQuickSlot(0, kXpCellMode);
}

void DropPendingXpSkill(CMyShellDlg& dlg) {
    CDlgMain& dlgMain = GetDlgMain();
    CMagic* pPending = g_objHero.GetMagic(dlg.m_nXpPending);
    const bool bRestore = pPending && !pPending->TestUseFlags(kUseFlagNoQuickBar);
    dlg.m_nXpPending = 0;
    const DWORD idSaved = dlgMain.m_saveSlot.idObject;
    dlg.GetHeld().idHeld = idSaved;
    dlg.GetHeld().dwGridCode = kHeldSourceXp;
    if (bRestore) PutHeldIntoXpCell(dlg, idSaved);
    dlgMain.m_saveSlot = HotkeyInfo{};
    GetDlgXpBar().ResetPicture();
}

void OnXpSkillChosen(CMyShellDlg& dlg, DWORD dwType) {
    CHero& hero = g_objHero;
    if (!hero.CheckNotJumping()) return;
    const struct {
        int nBit;
        DWORD idText;
    } kRefusals[] = {{31, 290217}, {40, 300327}, {120, 290448}};
    for (const auto& r : kRefusals)
        if (hero.TestStatusBit(r.nBit)) {
            g_objChatMsgManager.AddRefusalById(r.idText);
            return;
        }
    CDlgMain& dlgMain = GetDlgMain();
    CMagic* pMagic = hero.GetMagic(dwType);
    if (dlg.GetOperateMode() == kModeXpQuickSlot && dlgMain.m_bRestoreQuickSlot) dlg.SetOperateMode(0);
    if (dwType == 0 && dlg.m_nXpPending != 0) {
        DropPendingXpSkill(dlg);
        return;
    }
    dlg.m_nXpPending = dwType;
    if (!pMagic) return;

    for (int i = 0, n = hero.GetXpMagicAmount(); i < n; ++i) {
        CMagic* pXp = hero.GetXpMagicByIndex(i);
        if (!pXp || pXp->GetType() != dlg.m_nXpPending) continue;
        if (hero.TestStatusBit(kStatusSelfCast)) {
            if (pXp->TestTargetFlags(kTargetSelf) && !pXp->IsSort(kSortGround)) {
                hero.UseMagic(pXp->GetType(), hero.GetID(), 0, 0, 0, 0, 0);
                break;
            }
            continue;
        }
        if (!dlgMain.m_bXpBarBusy) {
            dlgMain.StartXpSkill(pXp->GetType());
            break;
        }
        const MagicTypeRecord& info = pXp->m_infoMagicType;
        if (info.dwLearnable == 1 && static_cast<int>(info.idMagicType / 100) == hero.GetProfession() &&
            info.dwCoolDown == 0)
            GetBeginnerTaskManager().OnEvent(kTutorialXpReady, static_cast<int>(info.idMagicType));
    }

    dlg.m_ptClickEffect = POINT{CMyBitmap::GetScreenWidth() - 60, CMyBitmap::GetScreenHeight() - 220};
    dlg.m_objClickEffect.Clear();
    dlg.m_objClickEffect.Add("interface046");
    if (!pMagic->TestUseFlags(kUseFlagNoQuickBar)) PutHeldIntoXpCell(dlg, dwType);
}

// 256: magic 3000 previewed in cell 8 of the main bar's skill grid.
void OnPreviewMagic3000(CMyShellDlg& dlg, DWORD) {
    constexpr DWORD kPreviewMagic = 3000;
    CDlgMain& dlgMain = GetDlgMain();
    const DWORD idHeld = dlg.GetHeld().idHeld;
    const int nMode = dlgMain.GetMode();
    dlgMain.SetMode(2);
    dlg.GetHeld().idHeld = kPreviewMagic;
    const int nCell = kXpCellMode;
    dlgMain.m_gridQuick.AddItem(0, nCell - 1, kPreviewMagic, static_cast<DWORD>(nCell - 1), 2, FALSE);
    MagicTypeRecord record{};
    if (GetMagicData()->QueryMagicType(kPreviewMagic, 0, record, 0) && record.szSenderEffect[0] &&
        std::strcmp(record.szSenderEffect, "NULL") != 0) {
        dlg.m_ptClickEffect = dlgMain.m_gridQuick.GetGridPnt(1, nCell);
        dlg.m_objClickEffect.Clear();
        dlg.m_objClickEffect.Add(record.szSenderEffect);
    }
    dlg.UpdateQuickSlot(nCell, 0);
    dlg.GetHeld().idHeld = idHeld;
    dlgMain.SetMode(nMode);
}

}  // namespace

void RegisterXpSkillCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 78, OnXpSkillChosen);
    table.SetBody(CMD_STAGE_MYMESSAGE, 256, OnPreviewMagic3000);
}
