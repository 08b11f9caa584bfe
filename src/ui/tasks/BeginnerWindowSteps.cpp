// The step kinds that act on windows: pointing at, waiting on or answering the
// item bag, the creature window, the character's script dialog, the route
// panel, the weapon upgrade introduction and the PK-mode menu; explanations
// and effects on controls found by id or down a chain of child dialogs.
#include "ui/tasks/BeginnerStepKit.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "gui/KvGrid.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgHeroTask2031.h"
#include "platform/gui/JxCtrl.h"
#include "platform/gui/JxDialog.h"
#include "role/GamePlayerSet.h"
#include "role/ScreenEffectManager.h"
#include "role/Player.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/creatures/DlgBestionMenu.h"
#include "ui/character/DlgPkMode.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgWeaponUpgradeIntro.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/DlgAutoRunMap.h"
#include "ui/tasks/DlgIntroPro.h"
#include "ui/tasks/DlgPathPanel.h"
#include "ui/tasks/GuidePosProvider.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgNpcScriptDialog.h"

namespace beginner {

namespace {

constexpr DWORD kTextNoTipItem = 230476;

// Kinds 46 and 48 come through here with modes 0 and 1. The mode is set while the window may still
// be hidden, so it is in place when the window appears.
void ShowWeaponUpgradeIntro(int nMode) {
    CDlgWeaponUpgradeIntro& intro = GetDlgWeaponUpgradeIntro();
    intro.SetMode(nMode);
    intro.ShowWindow(SW_SHOW);
}

// The script dialog's answer and the end of the talk.
void AnswerAndClose(DWORD dwOption) {
    // The answer goes to the hero first and the dialog is hidden whatever comes of it. Kinds 68
    // and 113 share this ending.
    g_objHero.AnswerTaskDialog(static_cast<int>(dwOption), nullptr);
    GetDlgNpcScriptDialog().ShowWindow(SW_HIDE);
}

// The control at the end of a window's chain of child dialogs.
CJxCtrl* ChainCtrl(const BeginnerStepInfo& step) {
    // Here step.idCtrl names the first child dialog, not a control; the control itself is
    // idChainCtrl. No window on the way has to be visible, unlike in ShownCtrl.
    CJxDialog* pDlg = FindDialog(step.idDlg);
    // The first zero id ends the chain, so ids 5, 0, 7 look the control up in child 5 and never
    // read the 7. A child that cannot be found ends it too, with null as the result.
    for (DWORD idChild : {step.idCtrl, step.idChild2, step.idChild3}) {
        if (!pDlg || idChild == 0) break;
        pDlg = pDlg->GetChildDlg(static_cast<int>(idChild));
    }
    return pDlg ? pDlg->GetCtrl(static_cast<int>(step.idChainCtrl)) : nullptr;
}

// A shown control of a shown window (and of its shown child when one is named).
CJxCtrl* ShownCtrl(DWORD idDlg, DWORD idChild, DWORD idCtrl) {
    // Visibility is tested for the window and the named child but not for the control, so a caller
    // that needs the control itself on screen must test that, as kinds 161 and 162 do.
    CJxDialog* pDlg = FindDialog(idDlg);
    if (!pDlg || !pDlg->IsWindowVisible()) return nullptr;
    if (idChild != 0) {
        pDlg = pDlg->GetChildDlg(static_cast<int>(idChild));
        if (!pDlg || !pDlg->IsWindowVisible()) return nullptr;
    }
    return pDlg->GetCtrl(static_cast<int>(idCtrl));
}

// Kind 117: an explanation on a control; on a grid, placed by one of its
// cells: 1 the first cell, 2 the first empty one, 3 the item's, 4 the
// selected one.
Outcome ExplainCtrl(const BeginnerStepInfo& step) {
    CJxCtrl* pCtrl = ShownCtrl(step.idTargetDlg, static_cast<DWORD>(step.Param(1)), static_cast<DWORD>(step.Param(2)));
    if (!pCtrl) return FAIL;
    // The text is set before the grid is looked at. A control that is no grid, a mode outside 1 to
    // 4 or a grid without a fitting cell therefore still gets its explanation, just without the
    // cell offset.
    pCtrl->SetExplain(GameText(step.nValue), -1);
    auto* pGrid = dynamic_cast<CKvGrid*>(pCtrl);
    if (!pGrid || step.nMode < 1 || step.nMode > 4) return TAIL;
    // The scan stops at the first cell that fits, so mode 1 ends at cell 0. Mode 3 compares keys
    // on used cells only, and step.nAmount carries the item's key.
    int nCell = -1;
    for (int i = 0; i < pGrid->GetGridAmount() && nCell < 0; ++i) {
        const bool bFits = step.nMode == 1 || (step.nMode == 2 && !pGrid->IsGridUsed(i)) ||
                           (step.nMode == 3 && pGrid->IsGridUsed(i) && pGrid->GetCellKey(i) == step.nAmount) ||
                           (step.nMode == 4 && pGrid->IsGridSelect(i));
        if (bFits) nCell = i;
    }
    if (nCell < 0) return TAIL;
    int nColumns = 0, nRows = 0;
    pGrid->GetLineAndRow(&nColumns, &nRows);
    if (nColumns <= 0) return TAIL;
    // Modes 1 and 2 share offset type 1, mode 3 becomes type 2 and mode 4 type 3. The cell index
    // is split by the column count, tested above because it divides: cell 13 in 5 columns is
    // column 3, row 2.
    const int nType = step.nMode <= 2 ? 1 : static_cast<int>(step.nMode) - 1;
    pGrid->SetExplainOffsetByType(nType, nCell % nColumns, nCell / nColumns);
    return TAIL;
}

CDlgSkillTreeNormal& SkillTree() { return GetDlgRoleFrame().m_dlgSkillTabs.m_dlgTreeNormal; }

// Kind 94: by the skill tree page's visibility, fail or skip.
Outcome BySkillTreeShown(CBeginnerTask& task, const BeginnerStepInfo& step) {
    // With nValue 1 a hidden page fails the step; with other values it just goes on without the
    // skip. A shown page adds nSkip to the current step in both cases, before the caller acts on
    // TAIL.
    const bool bShown = SkillTree().IsWindowVisible() != FALSE;
    if (step.nValue == 1 && !bShown) return FAIL;
    if (bShown) task.m_nCurStep += step.nSkip;
    return TAIL;
}

// Kind 34: the run map's lesson for the two first towns.
Outcome RunMapLesson(CBeginnerTask& task) {
    CGameMap* pMap = GetGameMap();
    // Without a map the id is 0, which matches neither town, so the lesson is refused. Map 1001
    // belongs to task 20160 and map 1004 to task 20159.
    const DWORD idDoc = pMap ? static_cast<DWORD>(pMap->GetDocID()) : 0;
    const bool bLesson = (idDoc == 1001 && task.m_idTask == 20160) || (idDoc == 1004 && task.m_idTask == 20159);
    // OpenTutorial hands a task value to the run map, and this comparison keeps the opening
    // command from being posted again for the same task. Otherwise the manager's offer is dropped
    // and the step fails.
    if (bLesson && GetDlgAutoRunMap().GetTaskValue() != task.m_idTask) {
        PostCmd(4103, task.m_idTask);
        return TAIL;
    }
    GetBeginnerTaskManager().CloseOffer();
    return FAIL;
}

}  // namespace

// Runs one step of the kinds listed here and returns NOT_HANDLED for others. A target that is
// missing or not showing mostly gives FAIL, while the kinds that wait return TAIL without moving
// on. Some kinds pass data to later steps through the task: m_idEquipItem, m_idItem and m_idCtrl
// are read or written here, so the order of steps in a script matters.
Outcome RunWindowKind(CBeginnerTask& task, BeginnerStepInfo& step) {
    CDlgNpcScriptDialog& talk = GetDlgNpcScriptDialog();
    CDlgItemBag& bag = GetDlgItemBag();
    POINT pt{0, 0};
    switch (step.nType) {
    case 46:
        ShowWeaponUpgradeIntro(0);
        task.NextStep();
        return TAIL;
    case 48:
        // The task moves on before the window is shown, the reverse of kind 46, so anything that
        // showing it sets off already finds the next step current.
        task.NextStep();
        ShowWeaponUpgradeIntro(1);
        return TAIL;
    case 52:
        // The main dialog's button handler is called only while the bag is hidden, so a bag that
        // is already open is left alone.
        if (!bag.IsWindowVisible()) GetDlgMain().OnBtnKitbag();
        return GlideTo(task, g_objGuidePos.GetBagItemPos(task.m_idEquipItem, &pt), pt) ? TAIL : FAIL;
    case 55:
        // Returning before the click matters: pt starts at 0,0, and a failed lookup could
        // otherwise send the click to that corner.
        if (!g_objGuidePos.GetBagItemPos(task.m_idEquipItem, &pt)) return FAIL;
        g_objMouseClicker.Click(pt.x, pt.y);
        return TAIL;
    case 57:
        // A hidden talk window is a wait, not a failure: nothing glides and the step stays. Once
        // the glide is accepted this kind moves the task on itself, whereas kind 112 makes the
        // same glide and leaves the step index alone.
        if (!talk.IsWindowVisible()) return TAIL;
        if (!GlideTo(task, g_objGuidePos.GetExchangeSlotPos(&pt, static_cast<int>(step.nValue)), pt)) return FAIL;
        task.NextStep();
        return TAIL;
    case 112:
        if (!talk.IsWindowVisible()) return TAIL;
        return GlideTo(task, g_objGuidePos.GetExchangeSlotPos(&pt, static_cast<int>(step.nValue)), pt) ? TAIL : FAIL;
    case 67:
        GetDlgPkMode().SetTutorialHint(step.Param(1), step.Param(2), step.nAmount);
        return TAIL;
    case 68: {
        // The server message is skipped when it cannot be built, but the answer is still given.
        // Kind 113 gives the same answer without the message.
        CMsgHeroTask2031 msg;
        if (msg.Create(CMsgHeroTask2031::ACTION_TALK, task.m_idTask, 0, 0)) msg.Send();
        AnswerAndClose(step.nValue);
        return TAIL;
    }
    case 113: AnswerAndClose(step.nValue); return TAIL;
    case 105:
    case 106:
        pt = step.nType == 105 ? GetDlgPathPanel().GetFirstItemCenter() : GetDlgPathPanel().GetLastItemCenter();
        task.MoveCursorForNextStep(pt.x, pt.y);
        return TAIL;
    case 108: {
        // nValue is the role's id. Its screen position is read once, so the pointer heads for
        // where the role stood at this moment even if it walks on.
        CPlayer* pRole = GetPlayerSet().GetPlayer(step.nValue, FALSE);
        if (!pRole) return FAIL;
        CMyPos pos{0, 0};
        pRole->GetScreenPos(pos);
        task.MoveCursorForNextStep(pos.x, pos.y);
        return TAIL;
    }
    case 109:
        if (!g_objGuidePos.GetBagTipItemPos(&pt)) {
            g_objChatMsgManager.AddRefusalById(kTextNoTipItem);
            return FAIL;
        }
        task.MoveCursorForNextStep(pt.x, pt.y);
        return TAIL;
    case 120: {
        CDlgIntroProNote& note = GetDlgIntroProNote();
        if (note.IsWindowVisible()) note.ShowWindow(SW_HIDE);
        return TAIL;
    }
    // The tail moves on once the marked item has been taken from the bag.
    case 137:
        if (!bag.IsWindowVisible()) return FAIL;
        return bag.GetGuidanceValue() != 0 ? TAIL : HOLD;
    case 163: return GlideTo(task, g_objGuidePos.GetCreatureAnchor1(&pt), pt) ? TAIL : FAIL;
    case 164: return GlideTo(task, g_objGuidePos.GetCreatureAnchor2(&pt), pt) ? TAIL : FAIL;
    case 165:
        return talk.PointAtAnswer(static_cast<int>(step.idTargetDlg), step.Param(1), step.Param(2), step.pszName,
                                  GameText(step.nValue))
                   ? TAIL
                   : FAIL;
    case 166:
        // idTargetDlg holds a role id here, compared with the role the hero is talking to. Until
        // that talk is open the step stays where it is.
        if (talk.IsWindowVisible() && g_objHero.GetInteractRoleId() == step.idTargetDlg) task.NextStep();
        return TAIL;
    case 34: return RunMapLesson(task);
    case 94: return BySkillTreeShown(task, step);
    case 95: {
        // The control id found for the skill is kept in the task for kinds 96 and 97, which put an
        // effect on it or change it by the last argument of SetFgEffect. They need m_idCtrl filled
        // first; 0 means the skill has no control to point at.
        const int idCtrl = SkillTree().GetLearnedSkillCtrlId(step.nValue);
        if (idCtrl == 0) return FAIL;
        task.m_idItem = step.nValue;
        task.m_idCtrl = static_cast<DWORD>(idCtrl);
        return TAIL;
    }
    case 96:
    case 97: {
        CJxCtrl* pCtrl = SkillTree().GetCtrl(static_cast<int>(task.m_idCtrl));
        if (!pCtrl) return FAIL;
        SetFgEffect(*pCtrl, step.szText, step.nType == 97);
        return TAIL;
    }
    case 146:
        // Kind 147 does the search and returns TAIL whatever it finds, so a missing target only
        // shows up as a failure here.
        if (!SkillTree().HasUpgradeTarget()) return FAIL;
        SkillTree().GetUpgradeTargetCenter(pt);
        task.MoveCursorForNextStep(pt.x, pt.y);
        return TAIL;
    case 147: SkillTree().FindUpgradeTarget(); return TAIL;
    // A screen effect at the skill page's tip anchor, or off again.
    case 149:
    case 151: {
        POINT ptAnchor{0, 0};
        SkillTree().GetTipAnchor(ptAnchor);
        // Effects are removed by name in kinds 148 and 150, so the step that switches one off must
        // carry the same szText as the step that added it.
        GetScreenEffectManager()->AddEffect(CMyPos{ptAnchor.x, ptAnchor.y}, step.szText, TRUE);
        return TAIL;
    }
    case 148:
    case 150: GetScreenEffectManager()->DelEffect(step.szText); return TAIL;
    case 152: SkillTree().RemoveUpgradeTargetEffect(step.szText); return TAIL;
    case 153: SkillTree().AddUpgradeTargetEffect(step.szText); return TAIL;
    case 143:
    case 144: {
        CDlgBestionAttrib& attrib = GetDlgBestionMain().m_dlgMenu.m_dlgAttrib;
        if (!attrib.IsWindowVisible()) return FAIL;
        if (step.nType == 143) {
            attrib.ShowTypeHint();
            attrib.ShowTypeEffect(step.szText);
        } else {
            attrib.ClearTypeHint();
            attrib.HideTypeEffect(step.szText);
        }
        return TAIL;
    }
    case 131: {
        CDlgRoleFrame& frame = GetDlgRoleFrame();
        // The frame can be open without its skill tabs showing, so both are tested before the
        // skill button is used.
        if (!frame.IsWindowVisible() || !frame.m_dlgSkillTabs.IsWindowVisible()) GetDlgMain().OnBtnSkill();
        return TAIL;
    }
    case 117: return ExplainCtrl(step);
    case 118:
        if (CJxCtrl* pCtrl = ShownCtrl(step.idTargetDlg, static_cast<DWORD>(step.Param(1)), static_cast<DWORD>(step.Param(2)))) {
            pCtrl->SetExplain("", -1);
            return TAIL;
        }
        return FAIL;
    case 127:
        if (!bag.IsWindowVisible() || !GetDlgBestionMain().IsWindowVisible()) return FAIL;
        // The held id must be non-zero as well as equal to nValue, or a step with nValue 0 would
        // count an empty hand as a match. A wrong or missing item keeps waiting; only a closed
        // window fails.
        if (g_pShellDlg && g_pShellDlg->IsCursorName("GemCursor") && g_pShellDlg->GetHeld().idHeld != 0 &&
            g_pShellDlg->GetHeld().idHeld == step.nValue)
            task.NextStep();
        return TAIL;
    case 138: return bag.GetSelectedCell() >= 0 ? TAIL : FAIL;
    case 139: return GlideTo(task, bag.LocateSelectedCell(&pt), pt) ? TAIL : FAIL;
    case 157:
    case 158: {
        CJxCtrl* pCtrl = ChainCtrl(step);
        if (!pCtrl) return FAIL;
        SetFgEffect(*pCtrl, step.szText, step.nType == 158);
        return TAIL;
    }
    case 159:
    case 160: {
        CJxCtrl* pCtrl = ChainCtrl(step);
        if (!pCtrl) return FAIL;
        if (step.nType == 159) {
            pCtrl->SetExplain("", -1);
        } else {
            pCtrl->SetExplain(GameText(step.nValue), -1);
            pCtrl->SetExplainOffset(step.nOffsetX, step.nOffsetY);
        }
        return TAIL;
    }
    case 161:
    case 162: {
        // The fields swap roles compared with kind 117: nValue is the control's id and Param(1)
        // the text's. The control sits directly in the window, as child 0 skips the child lookup.
        CJxCtrl* pCtrl = ShownCtrl(step.idTargetDlg, 0, step.nValue);
        if (!pCtrl || !pCtrl->IsWindowVisible()) return FAIL;
        pCtrl->SetExplain(step.nType == 161 ? GameText(static_cast<DWORD>(step.Param(1))) : "", -1);
        return TAIL;
    }
    default: return NOT_HANDLED;
    }
}

}  // namespace beginner
