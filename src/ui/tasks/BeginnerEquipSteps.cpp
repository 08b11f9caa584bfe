// The step kinds, conditions and actions on the hero's creatures and marks:
// the tutorial's creature (the first marked one of the creature package),
// the XP skill, the skill bar's and the creature skill page's cells of a
// skill, the team panel's set-up look, the creature main window's rows and
// switches, the hero's auto-run mark and its marked skill slot, and the
// checks of the hero's weapon.
#include "ui/tasks/BeginnerStepKit.h"

#include "base/PostCmd.h"
#include "creatures/Pet.h"
#include "gui/KvGrid.h"
#include "hero/Hero.h"
#include "hero/HeroTaskMgr.h"
#include "items/Item.h"
#include "messages/MsgBeginnerTask.h"
#include "platform/gui/JxDialog.h"
#include "shell/MyShellDlg.h"
#include "ui/character/DlgXpBar.h"
#include "ui/creatures/DlgBestionFeed.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/creatures/DlgBestionMenu.h"
#include "ui/creatures/DlgBestionSkill.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/DlgGroup.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/DlgIntroPro.h"

namespace beginner {

namespace {

constexpr int kCreaturePackage = 1;
// The kind-word flag of the creatures a lesson is about.
constexpr WORD kLessonCreatureKind = 0x4000;
constexpr int kLevelOfCondition1001 = 39;
constexpr DWORD kCmdPackagesChanged = 1003;
constexpr DWORD kGuideTokenId = 1;
constexpr DWORD kCmdTextBox = 1197;
constexpr DWORD kTextNoCreatureToCall = 290488;
// Status word 2, value 2: the role is dead.
constexpr int kStatusDead = 65;
constexpr DWORD kSkillBarGrid = 1874;
// The value of the creature skill page's skill icons.
constexpr DWORD kSkillIconValue = 68;
// The equipment position of the weapon the lessons check.
constexpr int kWeaponPosition = 4;
constexpr int kLessonLevel = 50;
constexpr DWORD kTextWeaponLevelHigh = 310012;
constexpr DWORD kTextLessonDone = 310011;
constexpr DWORD kTextLessonNotDone = 310016;

// The first creature item of the creature package with the lesson flag; with
// bUnused only one whose count word is still 0.
CItem* FirstLessonCreature(bool bUnused) {
    CHero& hero = g_objHero;
    for (int i = 0; i < hero.GetPackageAmount(kCreaturePackage); ++i) {
        CItem* pItem = hero.GetPackageItem(i, kCreaturePackage);
        if (pItem && pItem->TestKind(kLessonCreatureKind) && (!bUnused || pItem->GetAmount() == 0)) return pItem;
    }
    return nullptr;
}

CItem* CreatureItem(DWORD idItem) {
    if (idItem == 0) return nullptr;
    CHero& hero = g_objHero;
    for (int i = 0; i < hero.GetPackageAmount(kCreaturePackage); ++i) {
        CItem* pItem = hero.GetPackageItem(i, kCreaturePackage);
        if (pItem && pItem->GetID() == idItem) return pItem;
    }
    return nullptr;
}

DWORD SelectedCreature() { return g_pShellDlg ? g_pShellDlg->m_idTutorialCreature : 0; }

void SetSelectedCreature(DWORD idItem) {
    if (g_pShellDlg) g_pShellDlg->m_idTutorialCreature = idItem;
}

// Kinds 85 and 86: the skill bar's cells holding the step's skill (a hero
// skill, or a skill of the tutorial's creature) get or lose a background
// effect; no such cell fails.
Outcome MarkQuickSkill(const BeginnerStepInfo& step, bool bOn) {
    if (!FindCtrl(CDlgMain::IDD, step.idDlg)) return FAIL;
    if (step.idDlg != kSkillBarGrid) return TAIL;
    CDlgMain& main = GetDlgMain();
    CKvGrid& grid = main.m_gridQuick;
    const DWORD idCurrent = GetDlgBestionSkill().GetPendingMagicType();
    bool bMarked = false;
    for (const HotkeyInfo& entry : main.m_vecQuickSlot) {
        const bool bOwn = entry.nType == 2 || (entry.nType == 3 && entry.idOwner == SelectedCreature());
        const bool bSkill = entry.idObject != 0 && (entry.idObject == step.idCtrl || entry.idObject == idCurrent);
        if (!bOwn || !bSkill || entry.nSlot < 0 || entry.nSlot >= grid.GetGridAmount()) continue;
        const BOOL bHas = grid.TestBgEffect(entry.nSlot, 0, step.szText);
        if (bOn && !bHas) grid.AddBgEffect(entry.nSlot, 0, step.szText, TRUE);
        if (!bOn && bHas) grid.DeleteBgEffect(entry.nSlot, 0, step.szText);
        bMarked = true;
    }
    return bMarked ? TAIL : FAIL;
}

// Kinds 87 and 88: on the creature skill page of the tutorial's creature,
// the slot of the skill the main window parked there gets or loses the
// page's skill effect; the page refusing fails.
Outcome MarkCreatureSkill(const BeginnerStepInfo& step, bool bOn) {
    CJxDialog* pDlg = FindDialog(step.idTargetDlg);
    if (!pDlg || !pDlg->GetChildDlg(static_cast<int>(step.idDlg))) return FAIL;
    if (step.idCtrl != kSkillIconValue) return TAIL;
    CDlgBestionSkill& page = GetDlgBestionSkill();
    if (bOn && !page.IsWindowVisible()) return FAIL;
    const DWORD idSkill = page.GetPendingMagicType();
    if (idSkill == 0 || static_cast<DWORD>(page.m_idBestion) != SelectedCreature()) return FAIL;
    for (int nSlot = 0; nSlot < CDlgBestionSkill::SLOT_AMOUNT; ++nSlot) {
        if (page.GetSkillMagic(nSlot) != idSkill) continue;
        const BOOL bDone = bOn ? page.AddSkillEffect(nSlot, step.szText) : page.DelSkillEffect(nSlot, step.szText);
        return bDone ? TAIL : FAIL;
    }
    return FAIL;
}

// Kind 32: the XP skill of the step is used as a press on the XP bar does.
Outcome UseStepXpSkill(const BeginnerStepInfo& step) {
    if (!GetDlgXpBar().IsWindowVisible()) {
        GetDlgMain().m_bXpSkillHold = FALSE;
        return FAIL;
    }
    GetDlgMain().StartXpSkill(step.nValue);
    return TAIL;
}

void SendReport(DWORD idTask, DWORD dwValue) {
    CMsgBeginnerTask msg;
    if (msg.Create(idTask, dwValue, 2)) msg.Send();
}

// 4014: the creature window on its skill page with the tutorial's creature
// selected; a shown window is shown afresh.
void OpenCreatureSkillPage(DWORD idItem) {
    CDlgBestionMain& pets = GetDlgBestionMain();
    GetDlgMain().ShowBestionMain(0, pets.IsWindowVisible());
    pets.SelectById(idItem);
    pets.SendMessageA(WM_COMMAND, CDlgBestionMain::IDC_SKILL, 0);
}

// 4016: with no creature out, the first carried creature that is not dead
// is called out, else the first carried one.
BOOL CallOutFirstCreature() {
    CHero& hero = g_objHero;
    if (!hero.m_vecActivePet.empty()) return TRUE;
    CPet* pChosen = nullptr;
    for (int i = 0; i < hero.GetPetAmount(); ++i) {
        CPet* pPet = hero.GetPetAt(i, 0);
        if (!pPet) continue;
        if (!pChosen) pChosen = pPet;
        if (!pPet->TestStatusBit(kStatusDead)) {
            pChosen = pPet;
            break;
        }
    }
    if (!pChosen) {
        PostCmd(kCmdTextBox, kTextNoCreatureToCall);
        return FALSE;
    }
    hero.CallOutPet(pChosen->GetItemId(), FALSE);
    return TRUE;
}

// Kind 54: below the lesson level the remembered weapon must be worn and
// below that level itself; from the lesson level on the lesson's task must
// be done.
bool CheckWeaponLevel(const CBeginnerTask& task) {
    CHero& hero = g_objHero;
    if (hero.GetLevel() < kLessonLevel) {
        const CItem* pWorn = nullptr;
        for (int nPos = 1; nPos <= _MAX_EQUIPMENT && !pWorn; ++nPos) {
            const CItem* pItem = hero.GetEquipment(nPos);
            if (pItem && task.m_idEquipItem != 0 && pItem->GetID() == task.m_idEquipItem) pWorn = pItem;
        }
        if (!pWorn) return false;
        if (pWorn->m_usLevel < kLessonLevel) return true;
        PostCmd(kCmdTextBox, kTextWeaponLevelHigh);
        return false;
    }
    if (GetHeroTask()->IsTaskDone(task.m_idTask)) {
        PostCmd(kCmdTextBox, kTextLessonDone);
        return true;
    }
    PostCmd(kCmdTextBox, kTextLessonNotDone);
    return false;
}

}  // namespace

Outcome RunEquipKind(CBeginnerTask& task, BeginnerStepInfo& step) {
    CHero& hero = g_objHero;
    switch (step.nType) {
    case 23:
        if (FirstLessonCreature(true)) task.NextStep();
        return TAIL;
    case 156: {
        const CItem* pItem = FirstLessonCreature(false);
        SetSelectedCreature(pItem ? pItem->GetID() : 0);
        return TAIL;
    }
    case 32: return UseStepXpSkill(step);
    // Kind 40: a worn weapon goes on to the next step, none skips the three
    // steps about it.
    case 40:
        task.m_nCurStep += hero.GetEquipment(kWeaponPosition) ? 1 : 3;
        return TAIL;
    case 54:
        if (!CheckWeaponLevel(task)) return FAIL;
        task.NextStep();
        return TAIL;
    case 85:
    case 86: return MarkQuickSkill(step, step.nType == 85);
    case 87:
    case 88: return MarkCreatureSkill(step, step.nType == 88);
    case 41: GetDlgGroup().SetButtonLook(step.nMode != 0); return TAIL;
    case 76:
        if (step.nValue == 1 || step.nValue == 2)
            task.m_nReportValue = GetDlgBestionMain().GetRowBestionId(static_cast<int>(step.nValue) - 1);
        return TAIL;
    case 91:
        if (hero.GetPanelValue() != 0) task.NextStep();
        return TAIL;
    case 92:
        if (hero.GetPanelValue() == 0) task.NextStep();
        hero.SetPanelValue(1);
        return TAIL;
    default: return NOT_HANDLED;
    }
}

BOOL TestEquipCondition(DWORD nCode) {
    CHero& hero = g_objHero;
    switch (nCode) {
    case 1001:
        for (int i = 0; i < hero.GetPackageAmount(0); ++i) {
            const CItem* pItem = hero.GetPackageItem(i, 0);
            if (pItem && pItem->m_usLevel > kLevelOfCondition1001) return TRUE;
        }
        return FALSE;
    // The marked skill slot was used: the mark and the slot are cleared.
    case 1400:
    case 1401:
    case 1402:
        if (hero.GetMagicMark2() == 0) return FALSE;
        hero.SetMagicMark2(0);
        hero.SetMagicMark(FALSE, 0);
        return TRUE;
    case 1405: return GetDlgBestionMain().m_dlgMenu.m_dlgAttrib.GetHintType() != 0;
    case 1406: return !GetDlgIntroProTutor().IsWindowVisible();
    case 1408: return CreatureItem(SelectedCreature()) != nullptr;
    default: return FALSE;
    }
}

Outcome RunEquipAction(DWORD nCode, DWORD dwData) {
    CDlgBestionMain& pets = GetDlgBestionMain();
    switch (nCode) {
    case 3002:
        if (pets.IsWindowVisible()) SendReport(dwData, pets.GetRowBestionId(0));
        return TAIL;
    case 3003:
        if (g_objHero.FindItem(kGuideTokenId, true)) PostCmd(kCmdPackagesChanged, 0);
        return TAIL;
    case 4016: return CallOutFirstCreature() ? TAIL : FAIL;
    case 4014:
        if (const DWORD idItem = SelectedCreature()) OpenCreatureSkillPage(idItem);
        return TAIL;
    // The creature window's two switches: its snatch animation and its
    // tutorial flag (which the feeding window beside it shares), each on and
    // off.
    case 4017:
    case 4018:
    case 4019:
    case 4020:
        if (!pets.IsWindowVisible()) return TAIL;
        if (nCode <= 4018) {
            pets.SetSnatchAnimation(nCode == 4017);
        } else {
            pets.SetTutorialFlag(nCode == 4019);
            GetDlgBestionFeed().SetTutorial(nCode == 4019);
        }
        return TAIL;
    case 6004: GetDlgGroup().SetButtonLook(FALSE); return TAIL;
    default: return NOT_HANDLED;
    }
}

}  // namespace beginner
