// The keyboard hook: every key of the GUI thread passes here before the windows.
#include "shell/KeyboardHook.h"

HHOOK g_hKeyboardHook = nullptr;
CDlgMain* g_pHookMainPanel = nullptr;
DWORD g_nLastHookKey = 0;
DWORD g_dwLastHookKeyTime = 0;
int g_bHookKeyUp = 0;

#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "gui/DlgContinuePrompt.h"
#include "gui/MyDialog.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "hero/TargetSelector.h"
#include "ui/system/DlgRoleRegist.h"
#include "platform/core/Clock.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "social/SocialManagers.h"
#include "ui/character/DlgHeads.h"
#include "ui/character/DlgSetupHotkey.h"
#include "ui/character/DlgSkillTabs.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgEmoteSelect.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "views/GameUtilitySet.h"

namespace {

constexpr DWORD kHookRepeatMs = 200;
constexpr int kDropHeldByEsc = 60;
constexpr int kVkNumpad0 = 0x60;
constexpr int kVkNumpad9 = 0x69;
constexpr int kVkF1 = 0x70;
constexpr int kVkF5 = 0x74;
constexpr int kQuickSlotKeys = 8;
constexpr int kVkF12 = 0x7B;
constexpr DWORD kNoticeChannel = 2005;
constexpr DWORD kNoticeRed = 0xff0000;
constexpr DWORD kTextTradeBusy = 10026;
constexpr DWORD kTextNotTheLink = 290205;
constexpr DWORD kTextScreenShot = 10067;
constexpr int kVkSnapshot = 0x2C;
constexpr int kVkLeft = 0x25;
constexpr int kVkUp = 0x26;
constexpr int kVkRight = 0x27;
constexpr int kVkDown = 0x28;
// Quick-slot kinds the F keys bind: a hero skill, an action, a creature skill.
constexpr int kSlotKindHeroSkill = 29;
constexpr int kSlotKindAction = 28;
constexpr int kSlotKindCreatureSkill = 68;

bool IsMainDigit(int vk) { return vk >= '0' && vk <= '9'; }
bool IsPadDigit(int vk) { return vk >= kVkNumpad0 && vk <= kVkNumpad9; }
bool IsDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

LRESULT PassHookKey(int nCode, WPARAM wParam, LPARAM lParam) {
    return CallNextHookEx(g_hKeyboardHook, nCode, wParam, lParam);
}

// Ctrl+V into the chat bar: only the item link copied last may be pasted.
// TRUE when the key was taken.
BOOL PasteIntoChatBar(HWND hOwner) {
    CDlgChatBar& bar = GetDlgChatBar();
    if (!bar.IsInputFocused()) return FALSE;
    if (!OpenClipboard(hOwner)) return FALSE;
    const char* pszText = static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT)));
    const CDlgChatBar::ItemLink* pLink = bar.GetCopiedLink();
    BOOL bTaken = FALSE;
    if (pszText && *pszText && pLink) {
        if (pLink->strText == pszText)
            bar.InsertItemLink(pLink->dwValueA, pLink->dwValueB, pLink->strText.c_str());
        else
            g_objChatMsgManager.AddMsgById(kTextNotTheLink, kNoticeChannel, kNoticeRed);
        bTaken = TRUE;
    }
    CloseClipboard();
    return bTaken;
}

// The binding of F1 to F8 from an open skill page. -1: nothing was bound;
// 0: bound, the key passes; 1: the key is consumed.
int BindFunctionKey(CMyShellDlg& dlg, int nSlot) {
    CDlgSkillTabs& tabs = GetDlgSkillTabs();
    CDlgEmoteSelect& emote = GetDlgEmoteSelect();
    if (tabs.IsSkillPageOpen() || emote.IsActionPanelVisible()) {
        if (tabs.IsCursorOverSkill()) {
            dlg.m_nQuickSlotKind = kSlotKindHeroSkill;
            dlg.m_nQuickSlotId = tabs.GetHoveredSkillType();
            CMagic* pMagic = g_objHero.GetMagic(dlg.m_nQuickSlotId);
            if (pMagic && pMagic->m_bEnabled && pMagic->IsKeyable()) {
                dlg.UpdateQuickSlot(0, nSlot);
                return 0;
            }
        } else if (emote.IsActionPanelVisible() && emote.m_dlgActionPanel.GetActionUnderCursor()) {
            dlg.m_nQuickSlotKind = kSlotKindAction;
            dlg.m_nQuickSlotId = emote.m_dlgActionPanel.GetActionUnderCursor();
            dlg.UpdateQuickSlot(0, nSlot);
            return 0;
        }
    }
    CDlgBestionSkill& creatureSkill = GetDlgBestionSkill();
    if (creatureSkill.IsWindowVisible() && GetDlgBestionMain().GetView() == CDlgBestionMain::VIEW_SKILL &&
        !GetBeginnerTaskManager().IsSpecialTask()) {
        // A key over a learned skill that is neither passive nor automatic
        // becomes its hot key.
        DWORD idCreatureItem = 0;
        const int nHovered = creatureSkill.GetHoveredSkill(&idCreatureItem);
        if (nHovered < 0 || creatureSkill.GetSkillKind(nHovered) != CDlgBestionSkill::KIND_ACTIVE) return 1;
        dlg.m_nQuickSlotKind = kSlotKindCreatureSkill;
        dlg.m_nQuickSlotId = creatureSkill.GetSkillMagic(nHovered);
        CPet* pCreature = g_objHero.GetPetByItemId(idCreatureItem);
        if (!pCreature) return 1;
        if (pCreature->HasMagic(dlg.m_nQuickSlotId)) {
            dlg.UpdateQuickSlot(0, nSlot);
            return 0;
        }
    }
    return -1;
}

// The screenshot keys: the notice, the picture and the main window's step.
void TakeScreenShot(CMyShellDlg& dlg) {
    g_objChatMsgManager.AddMsgById(kTextScreenShot, kNoticeChannel, kNoticeRed);
    GetGameUtilitySet()->GetScreenshotMgr().TakeScreenshot();
    g_dwLastHookKeyTime = timeGetTime();
    dlg.OnScreenshot();
}

}  // namespace

LRESULT CMyShellDlg::KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
    CMyShellDlg* pDlg = g_pShellDlg;
    const int vk = static_cast<int>(wParam);
    if (!pDlg) return PassHookKey(nCode, wParam, lParam);
    if (pDlg->IsSpecialKeyActive() && vk == kVkF5) {
        pDlg->ClearSpecialKey();
        return 1;
    }
    // While a beginner task locks the keyboard of the game in front, every
    // key is swallowed; the release of Esc goes back to the task's mark.
    CBeginnerTaskManager& tasks = GetBeginnerTaskManager();
    if (tasks.GetCursorLock().IsKeyLocked() && CTutorialCursorLock::IsGameForeground()) {
        if (vk == VK_ESCAPE && !(GetAsyncKeyState(vk) & 0x8000)) tasks.ResumeAtMark();
        return 1;
    }
    // The registration page takes every key itself.
    if (GetDlgRoleRegist().IsWindowVisible()) return PassHookKey(nCode, wParam, lParam);
    // The hot-key page records the key being set and the key goes on.
    IChaterInfoMgr* pChater = ChaterInfoMgrQuery();
    const BOOL bChaterHasKeys = pChater && pChater->HoldsKeyboard();
    if (GetDlgSetupHotkey().IsWindowVisible() && !bChaterHasKeys) GetDlgSetupHotkey().OnKeyDown(vk);
    if (CMyDialog::AnyPopupActive() && vk != VK_ESCAPE && !(vk >= kVkF1 && vk <= kVkF12))
        return PassHookKey(nCode, wParam, lParam);
    if (IsDown(VK_SHIFT) && vk == '5') return 1;

    g_bHookKeyUp = (GetAsyncKeyState(vk) & 0x8000) ? 0 : 1;
    const bool bDigit = IsMainDigit(vk) || IsPadDigit(vk);
    const DWORD dwNow = timeGetTime();
    if (static_cast<DWORD>(vk) == g_nLastHookKey) {
        if (!(bDigit && g_bHookKeyUp) && dwNow - g_dwLastHookKeyTime < kHookRepeatMs)
            return PassHookKey(nCode, wParam, lParam);
    } else {
        g_nLastHookKey = static_cast<DWORD>(vk);
    }
    g_dwLastHookKeyTime = dwNow;

    if (vk == VK_ESCAPE) {
        if (g_objHero.GetTradeStatus()) {
            g_objChatMsgManager.AddMsgById(kTextTradeBusy, kNoticeChannel, kNoticeRed);
            return 1;
        }
        if (g_bHoldingIcon) {
            g_bHoldingIcon = 0;
            pDlg->DropHeld(kDropHeldByEsc);
            return 1;
        }
        if (GetDlgTargetHead().IsWindowVisible()) {
            GetTargetSelector().Reset();
            return 1;
        }
        // Esc closes the open windows; with none open (TRUE) it asks the
        // server to leave the game, whose answer brings the exit prompt.
        if (!pDlg->CloseTopWindow(1, 1)) return 1;
        if (!GetDlgContinuePrompt().IsWindowVisible()) {
            CCastleManager* pCastle = GetCastleManager();
            pCastle->SendCastleAction29();
            pCastle->SetTargetId(0);
            pDlg->m_bEscClosedWindow = TRUE;
            return 1;
        }
    }
    if (vk == VK_TAB) {
        GetTargetSelector().Select(0, 0);
        return 1;
    }

    // Hot keys; the digits only on their release.
    const int vkHot = IsPadDigit(vk) ? vk - kVkNumpad0 + '0' : vk;
    if ((!IsMainDigit(vkHot) || g_bHookKeyUp) && pDlg->ProcessHotKey(vkHot)) return 1;

    const bool bCtrl = IsDown(VK_CONTROL);
    if (vk == kVkLeft || vk == kVkRight || vk == kVkUp || vk == kVkDown) {
        if (bCtrl) {
            CDlgChatBar& bar = GetDlgChatBar();
            if (vk == kVkLeft || vk == kVkRight)
                bar.CycleRecentTarget(vk == kVkLeft ? CDlgChatBar::CYCLE_BACK : CDlgChatBar::CYCLE_FORWARD);
            else
                bar.CycleChannel(vk == kVkUp ? CDlgChatBar::CYCLE_BACK : CDlgChatBar::CYCLE_FORWARD);
            return 1;
        }
    } else if (vk == kVkSnapshot || vk == kVkF12) {
        TakeScreenShot(*pDlg);
        return 1;
    } else if (IsMainDigit(vk)) {
        // The item bar: cells 0 to 8 for "1" to "9", 9 for "0"; used on the release.
        IDiZarMgr* pGui = pDlg->GetGuiMgr();
        if (!(pGui && pGui->GetFocusHwnd())) {
            const int nCell = vk == '0' ? 9 : vk - '1';
            CKvGrid& bar = GetDlgMain().m_gridQuick2;
            if (bar.GetGridAble(nCell)) {
                const DWORD idItem = bar.GetCellId(nCell);
                if (g_bHookKeyUp) {
                    pDlg->UseQuickBarCell((idItem << 8) + static_cast<DWORD>(nCell));
                    g_bHookKeyUp = 0;
                }
            }
            return 1;
        }
    } else if (vk >= kVkF1 && vk < kVkF1 + kQuickSlotKeys) {
        // F1 to F8: an open skill page binds the slot, else the slot casts.
        const int nSlot = vk - kVkF1 + 1;
        const int nBound = BindFunctionKey(*pDlg, nSlot);
        if (nBound == 0) return PassHookKey(nCode, wParam, lParam);
        if (nBound < 0) pDlg->UseMagic(static_cast<DWORD>(nSlot), bCtrl ? 1 : 0, 0, 0);
        return 1;
    }

    if ((vk == 'V' || vk == 'v') && bCtrl && !bChaterHasKeys && PasteIntoChatBar(pDlg->GetSafeHwnd())) return 1;
    return PassHookKey(nCode, wParam, lParam);
}
