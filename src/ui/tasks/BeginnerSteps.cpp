/*
 * Drives a beginner task one step at a time: RunStep takes the task's current step, RunKind acts
 * on its kind number, and the outcome decides whether the task moves on. A kind either finishes at
 * once and is advanced by RunStep, or waits over repeated calls and advances itself; IsAutoAdvance
 * holds that split, so the two must agree. Kinds 13 and 14 lead on to the numbered actions of
 * RunAction and the numbered conditions of TestCondition. Nothing blocks: a wait is a step that is
 * run again on the next call, with its progress kept in the task and the step record.
 */
#include "ui/tasks/BeginnerSteps.h"

#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/Distil.h"
#include "items/Item.h"
#include "items/ItemList.h"
#include "hero/HeroTaskMgr.h"
#include "map/GameMap.h"
#include "messages/MsgBeginnerTask.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Rand.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/JxCtrl.h"
#include "platform/gui/JxDialog.h"
#include "role/GamePlayerSet.h"
#include "role/ScreenEffectManager.h"
#include "shell/MyShellDlg.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/character/DlgXpBar.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/creatures/DlgExpCrystal.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/tasks/AutoPathManager.h"
#include "ui/tasks/BeginnerPrompts.h"
#include "ui/tasks/BeginnerStepKit.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/DlgIntroPro.h"
#include "ui/tasks/GuidePosProvider.h"
#include "ui/tasks/ModelLessons.h"
#include "ui/tasks/MouseEffectMgr.h"
#include "ui/tasks/TravelPrompts.h"
#include "ui/tasks/TutorialItemMgr.h"
#include "ui/trade/DlgEquipImprove.h"
#include "ui/trade/DlgItemBag.h"

namespace beginner {

// Null when the GUI manager is absent, the id has no window, or the window is not a CJxDialog,
// since the cast also filters by type. Callers treat these cases alike.
CJxDialog* FindDialog(DWORD idDlg) {
    IDiZarMgr* pGui = QueryGuiMgr();
    return pGui ? dynamic_cast<CJxDialog*>(pGui->QueryWindow(static_cast<int>(idDlg))) : nullptr;
}

// A null result does not tell a missing dialog from a missing control. Step kinds that need to
// know whether the window shows call FindDialog themselves.
CJxCtrl* FindCtrl(DWORD idDlg, DWORD idCtrl) {
    CJxDialog* pDlg = FindDialog(idDlg);
    return pDlg ? pDlg->GetCtrl(static_cast<int>(idCtrl)) : nullptr;
}

// Half the width is added to the left edge, and height likewise, with integer division: edges 100
// and 151 give 125.
POINT CentreOf(const CJxBaseWindow& wnd) {
    RECT rc{};
    wnd.GetWindowRect(&rc);
    return POINT{rc.left + (rc.right - rc.left) / 2, rc.top + (rc.bottom - rc.top) / 2};
}

// The test before each change makes repeats harmless, so a step may be run again without stacking
// the same effect on the control.
void SetFgEffect(CJxCtrl& ctrl, const char* pszName, bool bOn) {
    const BOOL bHas = ctrl.TestFgEffect(pszName);
    if (bOn && !bHas) ctrl.AddFgEffect(pszName, 0, 1);
    if (!bOn && bHas) ctrl.DeleteFgEffect(pszName);
}

// The FALSE result lets a caller turn a failed look-up into FAIL without moving the pointer.
BOOL GlideTo(CBeginnerTask& task, BOOL bFound, POINT pt) {
    if (!bFound) return FALSE;
    task.MoveCursorForNextStep(pt.x, pt.y);
    return TRUE;
}

}  // namespace beginner

namespace {

using namespace beginner;

constexpr DWORD kCmdShowMsgText = 1197;
constexpr DWORD kCmdRefreshBag = 1003;
// Kinds 39 and 49 compare this with the map's doc id, while conditions 1002 and 1102 and actions
// 2001 and 4024 compare it with the map id.
constexpr DWORD kMapHome = 1000;
constexpr DWORD kSpecialItemType = 810010;
constexpr DWORD kHintItemType = 2010000;
constexpr int kMouseEffectType = 2;

// --- what the steps look at ------------------------------------------------------------

DWORD MapId() {
    CGameMap* pMap = GetGameMap();
    return pMap ? static_cast<DWORD>(pMap->GetID()) : 0;
}

DWORD MapDocId() {
    CGameMap* pMap = GetGameMap();
    return pMap ? static_cast<DWORD>(pMap->GetDocID()) : 0;
}

// The position starts at 0,0 because GetPos fills it through a reference and its result is not
// looked at here.
CMyPos HeroCell() {
    CMyPos pos{0, 0};
    g_objHero.GetPos(pos);
    return pos;
}

// Scans in package order and skips empty slots, so the lowest matching index wins. The pointer
// still belongs to the hero's package; callers here use it at once and do not keep it.
CItem* FirstStatusItem(int nPackage, DWORD dwBits) {
    for (int i = 0; i < g_objHero.GetPackageAmount(nPackage); ++i) {
        CItem* pItem = g_objHero.GetPackageItem(i, nPackage);
        if (pItem && pItem->TestStatus(dwBits)) return pItem;
    }
    return nullptr;
}

bool MainBagHasStatus(DWORD dwBits) { return FirstStatusItem(0, dwBits) != nullptr; }

void ShowTextBox(DWORD idText) { PostCmd(kCmdShowMsgText, idText); }

// Create takes the task id first and the action last, the reverse of this function's order. When
// Create refuses, nothing is sent and the caller is not told; actions 4007 and 4010 build the
// message themselves because they report that failure.
void SendTaskReport(int nAction, DWORD idTask, DWORD dwData) {
    CMsgBeginnerTask msg;
    if (msg.Create(idTask, dwData, nAction)) msg.Send();
}

// The texts that carry a number go through the game's own formatting.
void ShowFormattedBox(DWORD idText, int nValue) {
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), {nValue});
    ShowMsgBox(szText);
}


// --- the step kinds ------------------------------------------------------------------

Outcome EffectOnCtrl(const BeginnerStepInfo& step, bool bAdd) {
    CJxCtrl* pCtrl = FindCtrl(step.idDlg, step.idCtrl);
    if (!pCtrl) return FAIL;
    SetFgEffect(*pCtrl, step.szText, bAdd);
    return TAIL;
}

// Kinds 4, 6, 7: the hero's map must be the step's; else the task waits.
bool OnStepMap(const BeginnerStepInfo& step) { return MapId() == static_cast<DWORD>(step.Param(1)); }

// Parameters 2 to 5 are left, top, right and bottom in cells, edges included: 10, 20, 12, 22
// accepts a block of three by three cells. Left must not exceed right, nor top exceed bottom, or
// no cell matches. TAIL outside the block still means waiting, because kind 6 is in kWaitingKinds.
Outcome WaitInRect(CBeginnerTask& task, const BeginnerStepInfo& step) {
    if (!OnStepMap(step)) return HOLD;
    const CMyPos cell = HeroCell();
    if (cell.x >= step.Param(2) && cell.x <= step.Param(4) && cell.y >= step.Param(3) && cell.y <= step.Param(5))
        task.NextStep();
    return TAIL;
}

// The reach is tested per axis, so the area is a square around the cell, not a circle. An amount
// of 0 counts as 1, giving three by three cells; an amount of 3 gives seven by seven.
Outcome WaitNearCell(CBeginnerTask& task, const BeginnerStepInfo& step) {
    if (!OnStepMap(step)) return HOLD;
    const CMyPos cell = HeroCell();
    const int nReach = step.nAmount == 0 ? 1 : static_cast<int>(step.nAmount);
    if (std::abs(cell.x - step.Param(2)) <= nReach && std::abs(cell.y - step.Param(3)) <= nReach) task.NextStep();
    return TAIL;
}

// A start time of 0 means the wait has not begun, so a clock reading of exactly 0 is stored as 1.
// The first call only records the time; later calls compare with nAmount in milliseconds.
Outcome TimedWait(CBeginnerTask& task, BeginnerStepInfo& step) {
    const DWORD dwNow = timeGetTime();
    if (step.dwWaitStart == 0) {
        step.dwWaitStart = dwNow == 0 ? 1 : dwNow;
        return TAIL;
    }
    // Unsigned subtraction stays right when the clock wraps: a start of 4294967290 and a reading
    // of 10 give 16 ms. The start is put back to 0 so that a later run of the same step record
    // times afresh.
    if (dwNow - step.dwWaitStart > step.nAmount) {
        step.dwWaitStart = 0;
        task.NextStep();
    }
    return TAIL;
}

// An unmet condition is no failure here, the step just stays current. Kind 114 tests the same
// codes but fails at once.
Outcome WaitForCondition(CBeginnerTask& task, const BeginnerStepInfo& step) {
    const DWORD nCode = static_cast<DWORD>(step.Param(1));
    if (TestCondition(nCode, FALSE)) {
        task.NextStep();
        return TAIL;
    }
    // These two codes stop waiting once the XP bar is gone. The hold flag, which action 4008
    // toggles, is cleared first so that it does not stay set after the failed step.
    if ((nCode == 1202 || nCode == 1203) && !GetDlgXpBar().IsWindowVisible()) {
        GetDlgMain().m_bXpSkillHold = FALSE;
        return FAIL;
    }
    return TAIL;
}

// Kind 19: a simulated click at a shown control of a shown window.
Outcome ClickCtrl(const BeginnerStepInfo& step) {
    CJxDialog* pDlg = FindDialog(static_cast<DWORD>(step.Param(1)));
    if (!pDlg || !pDlg->IsWindowVisible()) return FAIL;
    // Raised before the click because the click is given as a screen point, where an overlapping
    // window could otherwise receive it.
    pDlg->BringWindowToTop();
    CJxCtrl* pCtrl = pDlg->GetCtrl(step.Param(2));
    if (!pCtrl || !pCtrl->IsWindowVisible()) return FAIL;
    const POINT pt = CentreOf(*pCtrl);
    g_objMouseClicker.Click(pt.x, pt.y);
    return TAIL;
}

// Asks only that the control shows, not the dialog, and does not raise the window, since no screen
// point is involved.
Outcome EnableCtrl(const BeginnerStepInfo& step, BOOL bEnable) {
    CJxDialog* pDlg = FindDialog(static_cast<DWORD>(step.Param(1)));
    if (!pDlg) return FAIL;
    CJxCtrl* pCtrl = pDlg->GetCtrl(step.Param(2));
    if (!pCtrl || !pCtrl->IsWindowVisible()) return FAIL;
    pCtrl->EnableWindow(bEnable);
    return TAIL;
}

// Kind 142: a window and up to three children down a chain, each shown.
Outcome ShowChain(const BeginnerStepInfo& step) {
    CJxDialog* pDlg = FindDialog(static_cast<DWORD>(step.Param(1)));
    if (!pDlg) return FAIL;
    pDlg->ShowWindow(SW_SHOW);
    for (int n = 2; n <= 4 && step.Param(n) != 0; ++n) {
        pDlg = pDlg->GetChildDlg(step.Param(n));
        if (!pDlg) return FAIL;
        pDlg->ShowWindow(SW_SHOW);
    }
    return TAIL;
}

// Moves the step index directly, in contrast to NextStep. For a kind in kWaitingKinds that is the
// whole move; for others, such as 130 and 168, RunStep adds its own NextStep afterwards, so their
// count must leave that one out.
void Skip(CBeginnerTask& task, int nSteps) { task.m_nCurStep += nSteps; }

// TAIL hands the step to RunStep's advance rule, HOLD keeps it current, FAIL reports failure. The
// fields of a step have no fixed meaning across kinds: kind 8 reads idDlg and idCtrl as a map
// cell, and kind 168 reads idTargetDlg as a number of steps to skip. Check the case before filling
// or changing a field.
Outcome RunKind(CBeginnerTask& task, BeginnerStepInfo& step) {
    CBeginnerTaskManager& mgr = GetBeginnerTaskManager();
    CHero& hero = g_objHero;
    POINT pt{0, 0};
    switch (step.nType) {
    case 1: return EffectOnCtrl(step, true);
    case 2: return EffectOnCtrl(step, false);
    case 4:
        // Kind 4 advances by itself after MoveTo, so off the step's map it must return HOLD; TAIL
        // would move on without having set a path.
        if (!OnStepMap(step)) return HOLD;
        if (CAutoPathManager* pPath = GetAutoPathManager())
            pPath->MoveTo(step.Param(2), step.Param(3), nullptr, 0, 1, 0);
        return TAIL;
    case 5:
        // Stored on the hero before the box opens, because the box call carries just its number
        // and the text.
        hero.SetDialogValues(step.nValue, static_cast<DWORD>(step.Param(1)), static_cast<DWORD>(step.Param(2)),
                             static_cast<DWORD>(step.Param(3)));
        ShowConfirmBox(4266, step.pszName);
        return TAIL;
    case 6: return WaitInRect(task, step);
    case 7: return WaitNearCell(task, step);
    case 8: {
        CMyPos pos{static_cast<int>(step.idDlg), static_cast<int>(step.idCtrl)};
        GetScreenEffectManager()->AddEffect(pos, step.szText, TRUE);
        return TAIL;
    }
    case 9: GetScreenEffectManager()->DelEffect(step.szText); return TAIL;
    // A window that does not exist fails the step, while one that exists but is hidden keeps it
    // waiting.
    case 10: {
        CJxDialog* pDlg = FindDialog(step.idTargetDlg);
        if (!pDlg) return FAIL;
        if (pDlg->IsWindowVisible()) task.NextStep();
        return TAIL;
    }
    case 11: {
        CJxCtrl* pCtrl = FindCtrl(static_cast<DWORD>(step.Param(1)), static_cast<DWORD>(step.Param(2)));
        if (!pCtrl) return FAIL;
        pCtrl->ShowWindow(SW_SHOW);
        return TAIL;
    }
    case 12:
    case 16: {
        CJxDialog* pDlg = FindDialog(step.idTargetDlg);
        if (!pDlg) return FAIL;
        pDlg->ShowWindow(step.nType == 16 ? SW_SHOW : SW_HIDE);
        return TAIL;
    }
    // The action gets this task's own id as its data, so actions such as 4013, 5001 and 6000
    // report on the running task when started from here.
    case 13: return RunAction(static_cast<DWORD>(step.Param(1)), task.m_idTask) ? TAIL : FAIL;
    case 14: return WaitForCondition(task, step);
    case 15: hero.TalkToNpc(static_cast<OBJID>(step.Param(1)), 0); return TAIL;
    case 60: hero.TalkToNpc(static_cast<OBJID>(step.nValue), 0); return TAIL;
    case 17: {
        CJxDialog* pDlg = FindDialog(static_cast<DWORD>(step.Param(1)));
        CJxCtrl* pCtrl = pDlg ? pDlg->GetCtrl(step.Param(2)) : nullptr;
        if (!pCtrl) return FAIL;
        pt = CentreOf(*pCtrl);
        task.MoveCursorForNextStep(pt.x, pt.y);
        return TAIL;
    }
    case 19: return ClickCtrl(step);
    case 20: return GlideTo(task, g_objGuidePos.GetSpecialItemPos(&pt), pt) ? TAIL : FAIL;
    case 21: g_objMouseClicker.RightClick(-1, -1); return TAIL;
    case 22: PostCmd(3925, static_cast<DWORD>(step.Param(1))); return TAIL;
    case 24: PostCmd(3927, static_cast<DWORD>(step.Param(1))); return TAIL;
    case 25: PostCmd(3928, static_cast<DWORD>(step.Param(1))); return TAIL;
    case 27:
        if (hero.GetXpPoints() >= CHero::GetMaxXp()) task.NextStep();
        return TAIL;
    case 30:
        if (GetDlgXpBar().IsWindowVisible()) task.NextStep();
        return TAIL;
    case 33: return TimedWait(task, step);
    case 35:
    case 36: PostCmd(4105, task.m_idTask); return TAIL;
    case 37:
    case 51: task.NextStep(); return TAIL;
    case 38:
        if (MapDocId() == step.nValue) task.NextStep();
        return TAIL;
    // On the home map the index goes up by four, passing over the three steps between: from 10 to
    // 14. Elsewhere the command is posted and the following step runs.
    case 39:
        if (MapDocId() == kMapHome) {
            Skip(task, 4);
        } else {
            PostCmd(4105, 0);
            task.NextStep();
        }
        return TAIL;
    case 42: ShowTextBox(step.nValue); return TAIL;
    case 43: return EnableCtrl(step, TRUE);
    case 44: return EnableCtrl(step, FALSE);
    // A nonzero third parameter makes the wrong map a mere notice: the text shows and the task
    // still goes on. With zero the step fails.
    case 45:
        if (MapId() != static_cast<DWORD>(step.Param(1))) {
            ShowTextBox(static_cast<DWORD>(step.Param(2)));
            if (!step.Param(3)) return FAIL;
        }
        task.NextStep();
        return TAIL;
    // Holding the hint item jumps three steps ahead, over the two steps that run otherwise.
    case 47:
        if (g_objTutorialItemMgr.HasItem(kHintItemType))
            Skip(task, 3);
        else
            task.NextStep();
        return TAIL;
    case 49:
        if (MapDocId() != kMapHome) {
            ShowTextBox(310009);
            return FAIL;
        }
        Skip(task, 3);
        return TAIL;
    case 53: return GlideTo(task, g_objGuidePos.GetTutorialItemPos(kHintItemType, &pt), pt) ? TAIL : FAIL;
    case 56:
        if (!g_objGuidePos.GetTutorialItemPos(kHintItemType, &pt)) return FAIL;
        g_objMouseClicker.Click(pt.x, pt.y);
        return TAIL;
    case 58:
    case 75: g_objTutorialItemMgr.RemoveItem(step.nValue); return TAIL;
    case 59: PostCmd1126(step.nValue, 0); return TAIL;
    case 61:
    case 62: {
        CPlayer* pRole = GetPlayerSet().GetPlayer(step.nValue, FALSE);
        if (!pRole) return FAIL;
        if (step.nType == 62)
            pRole->ShowRoleEffect(step.pszName);
        else
            pRole->DelRoleEffect(step.pszName);
        return TAIL;
    }
    case 63: task.MoveCursorForNextStep(step.Param(1), step.Param(2)); return TAIL;
    case 64: return GlideTo(task, g_objGuidePos.GetBagType100Pos(&pt), pt) ? TAIL : FAIL;
    case 65: g_objMouseClicker.Click(-1, -1); return TAIL;
    case 66:
    case 110: return GlideTo(task, g_objGuidePos.GetTutorialItemPos(step.nValue, &pt), pt) ? TAIL : FAIL;
    case 69: return GlideTo(task, g_objGuidePos.GetBagItemPosEx(step.nValue, &pt, step.Param(1)), pt) ? TAIL : FAIL;
    case 70:
        if (MainBagHasStatus(step.nValue)) task.NextStep();
        return TAIL;
    case 71:
        if (!MainBagHasStatus(step.nValue)) task.NextStep();
        return TAIL;
    case 72:
    case 73:
        if (!g_objGuidePos.GetBagItemPosEx(step.nValue, &pt, 0)) return FAIL;
        if (step.nType == 72)
            g_objMouseClicker.Click(pt.x, pt.y);
        else
            g_objMouseClicker.RightClick(pt.x, pt.y);
        return TAIL;
    // AddItem may refuse an item that is already there, so HasItem is asked before failing; this
    // keeps a repeated step from breaking the task.
    case 74:
        if (!g_objTutorialItemMgr.AddItem(step.nValue) && !g_objTutorialItemMgr.HasItem(step.nValue)) return FAIL;
        return TAIL;
    case 77: GetMouseEffectMgr()->AddEffect(kMouseEffectType, step.pszName, TRUE); return TAIL;
    case 78: GetMouseEffectMgr()->DelEffect(kMouseEffectType, step.pszName); return TAIL;
    case 79:
        if (step.pszName && step.pszName[0]) task.SetHint(step.pszName);
        return TAIL;
    // Owning exactly the amount is enough. On a shortage the step fails with a box naming the sum;
    // otherwise it does nothing and RunStep advances.
    case 80:
        if (hero.GetMoneyAmount() < step.nValue) {
            ShowFormattedBox(230217, static_cast<int>(step.nValue));
            return FAIL;
        }
        return TAIL;
    case 89: mgr.AcceptTask(step.nValue); return TAIL;
    case 90:
        if (hero.IsMoving()) task.NextStep();
        return TAIL;
    // Cleared before NextStep, so one signal moves the task once and cannot carry over to a later
    // step of this kind.
    case 93:
        if (task.m_bSignal) {
            task.m_bSignal = 0;
            hero.SetPanelValue(0);
            task.NextStep();
        }
        return TAIL;
    case 114: return TestCondition(step.nValue, FALSE) ? TAIL : FAIL;
    case 121:
        if (MapId() == step.nValue) {
            task.NextStep();
            return TAIL;
        }
        ShowTextBox(static_cast<DWORD>(step.Param(1)));
        return FAIL;
    case 123: hero.ExecTrigger(static_cast<int>(step.nValue), 0, 0); return TAIL;
    // The first parameter picks the side that skips: 0 skips when package 1 holds two or more
    // items, nonzero when it holds fewer. With 0, a value of 3 and two items, the index goes up by
    // three and RunStep's NextStep follows; with one item just NextStep runs.
    case 130: {
        const bool bTwoOrMore = g_objHero.GetPackageAmount(1) >= 2;
        if (bTwoOrMore == (step.Param(1) == 0)) Skip(task, static_cast<int>(step.nValue));
        return TAIL;
    }
    case 26: {
        CDlgNextCloseNotice& notice = GetDlgNextCloseNotice();
        if (!notice.IsWindowVisible()) notice.ShowWindow(SW_SHOW);
        notice.SetWindowPos(step.Param(1), step.Param(2));
        // SetStepMode merely stores the number, so it comes before SetText, the call that is
        // described as dropping "next" in mode 2.
        notice.SetStepMode(step.Param(4));
        notice.SetText(GameText(static_cast<DWORD>(step.Param(3))));
        notice.SetTaskId(task.m_idTask);
        return TAIL;
    }
    case 82: {
        CDlgIntroProNext& page = GetDlgIntroProNext();
        if (!page.IsWindowVisible()) page.ShowWindow(SW_SHOW);
        page.SetWindowPos(step.Param(1), step.Param(2));
        page.SetText(GameText(static_cast<DWORD>(step.Param(3))));
        page.SetTaskId(task.m_idTask);
        return TAIL;
    }
    case 119: {
        CDlgIntroProNote& note = GetDlgIntroProNote();
        if (!note.IsWindowVisible()) note.ShowWindow(SW_SHOW);
        note.SetTaskId(task.m_idTask);
        note.SetText(step.Param(1), step.Param(2), GameText(step.nValue));
        return TAIL;
    }
    case 126:
        GetDlgGuidePage().SetPage(static_cast<int>(step.idTargetDlg), step.nAmount);
        return TAIL;
    case 142: return ShowChain(step);
    case 145: task.m_bAbortOnKindEvent = step.nValue; return TAIL;
    case 168:
        if (g_objTutorialItemMgr.HasItem(step.nAmount)) Skip(task, static_cast<int>(step.idTargetDlg));
        return TAIL;
    // Kinds that wait for an event of the manager.
    case 3: case 18: case 28: case 29: case 31: case 81: case 83: case 84: case 124: case 132: case 167:
        return TAIL;
    default:
        break;
    }
    // The helpers are asked in turn and the first answer other than NOT_HANDLED stands, a FAIL
    // included. A kind handled by the switch above never reaches them.
    if (const Outcome result = RunWindowKind(task, step); result != NOT_HANDLED) return result;
    if (const Outcome r = RunGridKind(task, step); r != NOT_HANDLED) return r;
    if (const Outcome r = RunEquipKind(task, step); r != NOT_HANDLED) return r;
    if (step.nType >= 1 && step.nType <= 168) {
        // A kind whose window operation the client does not have yet.
        platform::Logf("Error: BeginnerTask %u step kind %u is not available", task.m_idTask, step.nType);
        return FAIL;
    }
    // An unknown kind does nothing and waits.
    return TAIL;
}

// Kinds that RunStep must not advance. Those in RunKind that call NextStep themselves are listed
// here, and a new one has to be added, or the task would move twice for one step. A new kind that
// waits without being listed would be passed over on its first run.
const DWORD kWaitingKinds[] = {3,  6,  7,  10, 14, 18, 23, 27, 29, 30, 33,  37,  38,  39,  40,  45,  46,  47,  48, 49,
                               50, 51, 54, 57, 70, 71, 81, 90, 91, 92, 93, 98, 99, 121, 122, 124, 127, 166, 167};

}  // namespace

// Numbers outside 1 to 168 count as waiting, which is what keeps an unknown kind in place after
// RunKind answers TAIL for it.
BOOL IsAutoAdvance(DWORD nKind) {
    if (nKind < 1 || nKind > 168) return FALSE;
    for (DWORD n : kWaitingKinds)
        if (n == nKind) return FALSE;
    return TRUE;
}

int RunStep(CBeginnerTask& task) {
    // Runs ahead of the checks so that a pointer movement in progress gets its turn on every call,
    // even when the task is finished or the step cannot run.
    g_objCursorMover.Process();
    if (task.IsFinished()) {
        if (task.GetHint()) task.SetHint(nullptr);
        return STEP_FINISHED;
    }
    BeginnerStepInfo* pStep = task.GetCurrentStep();
    // The finished test comes first, so a missing step here means failure and not the normal end
    // of the task.
    if (!task.m_pCursorLock || !pStep) return STEP_FAILED;
    switch (RunKind(task, *pStep)) {
    case FAIL: return STEP_FAILED;
    // Leaves before the advance below, so even a kind that normally advances by itself stays
    // current.
    case HOLD: return STEP_GOES_ON;
    default: break;
    }
    // pStep still refers to the step that just ran, although Skip or NextStep may have moved the
    // index, so the rule is applied to the right kind.
    if (IsAutoAdvance(pStep->nType)) task.NextStep();
    // Asked again so that completing the last step is reported in the same call. A remaining hint
    // is cleared when RunStep is called once more.
    return task.IsFinished() ? STEP_FINISHED : STEP_GOES_ON;
}

// --- conditions ------------------------------------------------------------------------------

namespace {

bool OwnsFreshProfessionMagic() {
    CHero& hero = g_objHero;
    for (int i = 0; i < hero.GetMagicAmount(); ++i) {
        CMagic* pMagic = hero.GetMagicByIndex(i);
        if (!pMagic) continue;
        // The profession is the type without its last two digits: types 1000 to 1099 belong to
        // profession 10. The magic must also still be at level 0 and have a learnable value of
        // exactly 1.
        if (static_cast<int>(pMagic->GetType() / 100) == hero.GetProfession() && pMagic->GetLevel() == 0 &&
            pMagic->m_infoMagicType.dwLearnable == 1)
            return true;
    }
    return false;
}

}  // namespace

// An unknown code gives FALSE, which makes kind 14 wait and kind 114 fail. bMessage governs just
// the text of 1303; 1102 shows its text whenever it is not met, whatever the flag says.
BOOL TestCondition(DWORD nCode, BOOL bMessage) {
    CHero& hero = g_objHero;
    switch (nCode) {
    case 0:
    case 1200: return TRUE;
    case 1002: return MapId() == kMapHome;
    // Looks for the same item that action 2008 acts on, with the same package and status bits, so
    // the two should be changed together.
    case 1009: return FirstStatusItem(2, 4) != nullptr;
    case 1010: return !hero.IsOwnStoreFull();
    case 1101: return hero.FindItem(1, false) != nullptr;
    case 1102:
        if (MapId() == kMapHome) return TRUE;
        ShowTextBox(230227);
        return FALSE;
    // Met from 10000 upwards.
    case 1103: return hero.GetMoneyAmount() > 9999;
    case 1201: return OwnsFreshProfessionMagic();
    case 1213: return GetDlgItemBag().IsWindowVisible() && GetDlgExpCrystal().IsWindowVisible();
    case 1215: return hero.GetPackageAmount(2) > 0;
    // A missing CDistil object and one without a distillate both fall through to the same text and
    // FALSE.
    case 1303:
        if (CDistil* pDistil = GetDistil())
            if (pDistil->HasDistillate()) return TRUE;
        if (bMessage) ShowTextBox(300461);
        return FALSE;
    case 1403: return GetDlgRoleFrame().m_dlgSkillTabs.m_dlgTreeNormal.IsWindowVisible();
    case 1404: return GetDlgItemBag().GetGuidanceValue() != 0;
    case 1001: case 1400: case 1401: case 1402: case 1405: case 1406: case 1408: return TestEquipCondition(nCode);
    // Also met when the tree has no upgrade target, so a task does not wait for a click that
    // cannot be made.
    case 1407: {
        const CDlgSkillTreeNormal& tree = GetDlgRoleFrame().m_dlgSkillTabs.m_dlgTreeNormal;
        return !tree.HasUpgradeTarget() || tree.IsTargetUpgradeClicked();
    }
    default: return FALSE;
    }
}

// --- actions ------------------------------------------------------------------------------------

BOOL RunAction(DWORD nCode, DWORD dwData) {
    CBeginnerTaskManager& mgr = GetBeginnerTaskManager();
    CHero& hero = g_objHero;
    switch (nCode) {
    case 2001:
        if (MapId() != kMapHome) ShowConfirmBox(3754, GameText(240250), static_cast<int>(dwData));
        return TRUE;
    case 2002: PostCmd(3751, 1); return TRUE;
    case 2003: PostCmd(3751, 2); return TRUE;
    case 2005:
        // Needs at least one free place in package 2; a package filled to its capacity shows the
        // text and fails.
        if (hero.GetPackageAmount(2) < CHero::GetPackageCapacity(2)) return TRUE;
        ShowTextBox(240246);
        return FALSE;
    case 2006:
    case 4015:
        if (!hero.IsOwnStoreFull()) return TRUE;
        ShowTextBox(240247);
        return FALSE;
    case 2008:
        if (CItem* pItem = FirstStatusItem(2, 4)) PostCmd(3752, pItem->GetID());
        return TRUE;
    // Picks one of ten triggers, 15000 to 15009, because the remainder runs from 0 to 9.
    case 2009: hero.ExecTrigger(15000 + rand() % 10, 0, 0); return TRUE;
    case 3001: {
        CItem* pItem = new CItem;
        CItemPackage* pBag = hero.GetPackage(0);
        // The tests run left to right, so AddItem is reached only with a created item and an
        // existing bag. The item is owned here until AddItem accepts it, hence the delete on each
        // failing path and none after success.
        if (!pItem->Create(1, kSpecialItemType) || !pBag || !pBag->AddItem(pItem, FALSE)) {
            delete pItem;
            return FALSE;
        }
        PostCmd(kCmdRefreshBag, 0);
        return TRUE;
    }
    // The cursor lock and the key lock are separate switches: 3004 and 3006 turn the first on and
    // off, 3005 and 3007 the second.
    case 3004: mgr.GetCursorLock().Lock(TRUE); return TRUE;
    case 3006: mgr.GetCursorLock().Lock(FALSE); return TRUE;
    case 3005: mgr.GetCursorLock().SetKeyLock(TRUE); return TRUE;
    case 3007: mgr.GetCursorLock().SetKeyLock(FALSE); return TRUE;
    case 3008:
        if (g_pShellDlg) g_pShellDlg->RightClickWithoutTarget();
        return TRUE;
    case 3010: GetDlgChatBar().SendText(""); return TRUE;
    // The quality window's action button, pressed for the player while the
    // window shows.
    case 3016:
        if (GetDlgEquipImprove().IsWindowVisible()) GetDlgEquipImprove().OnBtnImprove();
        return TRUE;
    case 4000: PostCmd(3925, 2); return TRUE;
    // Sends 2 to 5: 4001 gives 4001 - 3999 = 2 and 4004 gives 5. Renumbering these codes would
    // change what is posted.
    case 4001: case 4002: case 4003: case 4004: PostCmd(3927, nCode - 3999); return TRUE;
    case 4005: PostCmd(3928, 1); return TRUE;
    case 4006: PostCmd(3928, 2); return TRUE;
    case 4007:
    case 4010: {
        CMsgBeginnerTask msg;
        if (!msg.Create(20155, 0, 2)) return FALSE;
        msg.Send();
        return TRUE;
    }
    // A toggle, so running it twice restores the former state.
    case 4008: GetDlgMain().m_bXpSkillHold = !GetDlgMain().m_bXpSkillHold; return TRUE;
    case 4009: hero.SetUserAttrib(35, static_cast<DWORD>(CHero::GetMaxXp())); return TRUE;
    case 4013: SendTaskReport(2, dwData, 0); return TRUE;
    // The two flags are set together and only while both windows show, the same test as condition
    // 1213. Clearing is split: 4025 resets the bag's flag and 4026 the crystal's.
    case 4021:
        if (GetDlgItemBag().IsWindowVisible() && GetDlgExpCrystal().IsWindowVisible()) {
            GetDlgItemBag().SetGuidanceFlag(TRUE);
            GetDlgExpCrystal().SetTutorialFlag(1);
        }
        return TRUE;
    case 4025: GetDlgItemBag().SetGuidanceFlag(FALSE); return TRUE;
    case 4026: GetDlgExpCrystal().SetTutorialFlag(0); return TRUE;
    case 4024:
        if (MapId() == kMapHome) return TRUE;
        ShowTextBox(230227);
        return FALSE;
    case 5000: PostCmd(4230, 0); return TRUE;
    // Does the same as 4013 but sends nothing for a zero id, which still counts as success.
    case 5001:
        if (dwData) SendTaskReport(2, dwData, 0);
        return TRUE;
    case 5002: mgr.AcceptTask(dwData); return TRUE;
    case 5003: PostCmd(4258, 0); return TRUE;
    // Reports only when the hero does not have the task yet, so repeating the action does not send
    // it again once the task is listed.
    case 6000:
        if (!GetHeroTask()->FindTask(dwData)) SendTaskReport(1, dwData, 0);
        return TRUE;
    case 6001: mgr.CloseOffer(); return TRUE;
    case 6002:
    case 6003: GetDlgFlyTaskTeleport().SetKind(static_cast<int>(dwData)); return TRUE;
    case 8000: GetDlgBestionMain().m_dlgMenu.m_dlgAttrib.ShowTypeHint(); return TRUE;
    case 8001: GetDlgBestionMain().m_dlgMenu.m_dlgAttrib.ClearTypeHint(); return TRUE;
    case 8002:
        // The button handler runs only while the window is hidden; the view is then selected in
        // either case, so an open window is switched to the detail view too.
        if (!GetDlgBestionMain().IsWindowVisible()) GetDlgMain().OnBtnPet();
        GetDlgBestionMain().SelectView(CDlgBestionMain::VIEW_DETAIL);
        return TRUE;
    case 7000: GetDlgTaskStepGuide().SetKind(2); return TRUE;
    case 7001: GetDlgTaskStepGuide().SetKind(3); return TRUE;
    case 3002: case 3003: case 4014: case 4016: case 4017: case 4018: case 4019: case 4020: case 6004:
        // Just FAIL counts as failure, so a NOT_HANDLED answer also lets the task go on. Codes
        // added to this group must therefore be handled by RunEquipAction.
        return RunEquipAction(nCode, dwData) != FAIL;
    default:
        platform::Logf("Error: BeginnerTask action %u is not available", nCode);
        return FALSE;
    }
}
