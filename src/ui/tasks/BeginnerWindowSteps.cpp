// The step kinds that point at, wait on or answer one particular window: the
// item bag, the creature window, the character's script dialog, the route
// panel, the weapon upgrade introduction and the PK-mode menu.
#include "ui/tasks/BeginnerStepKit.h"

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "messages/MsgHeroTask2031.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "ui/character/DlgPkMode.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgWeaponUpgradeIntro.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/DlgIntroPro.h"
#include "ui/tasks/DlgPathPanel.h"
#include "ui/tasks/GuidePosProvider.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgNpcScriptDialog.h"

namespace beginner {

namespace {

constexpr DWORD kTextNoTipItem = 230476;

void ShowWeaponUpgradeIntro(int nMode) {
    CDlgWeaponUpgradeIntro& intro = GetDlgWeaponUpgradeIntro();
    intro.SetMode(nMode);
    intro.ShowWindow(SW_SHOW);
}

// The script dialog's answer and the end of the talk.
void AnswerAndClose(DWORD dwOption) {
    g_objHero.AnswerTaskDialog(static_cast<int>(dwOption), nullptr);
    GetDlgNpcScriptDialog().ShowWindow(SW_HIDE);
}

}  // namespace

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
        task.NextStep();
        ShowWeaponUpgradeIntro(1);
        return TAIL;
    case 52:
        if (!bag.IsWindowVisible()) GetDlgMain().OnBtnKitbag();
        return GlideTo(task, g_objGuidePos.GetBagItemPos(task.m_idEquipItem, &pt), pt) ? TAIL : FAIL;
    case 55:
        if (!g_objGuidePos.GetBagItemPos(task.m_idEquipItem, &pt)) return FAIL;
        g_objMouseClicker.Click(pt.x, pt.y);
        return TAIL;
    case 57:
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
        CMsgHeroTask2031 msg;
        if (msg.Create(CMsgHeroTask2031::ACTION_TALK, task.m_idTask, 0, 0)) msg.Send();
        AnswerAndClose(step.nValue);
        return TAIL;
    }
    case 113: AnswerAndClose(step.nValue); return TAIL;
    case 105: pt = GetDlgPathPanel().GetFirstItemCenter(); return GlideTo(task, TRUE, pt) ? TAIL : FAIL;
    case 106: pt = GetDlgPathPanel().GetLastItemCenter(); return GlideTo(task, TRUE, pt) ? TAIL : FAIL;
    case 108: {
        CPlayer* pRole = GetPlayerSet().GetPlayer(step.nValue, FALSE);
        if (!pRole) return FAIL;
        CMyPos pos{0, 0};
        pRole->GetScreenPos(pos);
        return GlideTo(task, TRUE, POINT{pos.x, pos.y}) ? TAIL : FAIL;
    }
    case 109:
        if (!g_objGuidePos.GetBagTipItemPos(&pt)) {
            g_objChatMsgManager.AddRefusalById(kTextNoTipItem);
            return FAIL;
        }
        return GlideTo(task, TRUE, pt) ? TAIL : FAIL;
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
        if (talk.IsWindowVisible() && g_objHero.GetInteractRoleId() == step.idTargetDlg) task.NextStep();
        return TAIL;
    default: return NOT_HANDLED;
    }
}

}  // namespace beginner
