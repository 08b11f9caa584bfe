/*
 * Lets the player mark talents and skills of one creature and sends the marks to a keeper. SetItem
 * takes the creature's id, a click on the portrait with a held icon checks it and fills the grids,
 * and the toggles keep up to two marks of each kind. The button posts a confirmation command,
 * SendCalcine sends the marks and the commit, and OnCalcineSuccess plays the effect. A nonzero
 * m_idItem means a creature is taken, and a nonzero m_nLook that it has also passed the checks and
 * is loaded. Candidate finds the item again at each use, so one that has left the hero stops the
 * work.
 */
#include "ui/creatures/DlgBestionCalcine.h"

#include <cstdio>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/Item.h"
#include "role/Player.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BestionValues.h"

namespace creature_calcine {

constexpr const char* kSuccessEffect = "EduNewTantleSuc";
constexpr DWORD kCmdConfirm = 1185;
constexpr int kBusyBit = 66;
constexpr BYTE kTalentCell = 12, kSkillCell = 2;
constexpr int kTalents = 3, kSkillColumns = 4, kSkillRows = 2;

// Posted after a successful load and when the item has the wrong use class. The refusals with a
// message in OnPortraitClick return without it.
void EndCarry() {
    PostCmd(19, 60);
    PostCmd(1003, 0);
}

}  // namespace creature_calcine

namespace ccl = creature_calcine;

void CDlgBestionCalcine::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PORTRAIT, m_imgPortrait);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_LEVEL_TITLE, m_staLevelTitle);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_GRADE_TITLE, m_staGradeTitle);
    DDX_Control(pDX, IDC_GRADE, m_staGrade);
    DDX_Control(pDX, IDC_TALENT_TITLE, m_staTalentTitle);
    DDX_Control(pDX, IDC_SKILL_TITLE, m_staSkillTitle);
    DDX_Control(pDX, IDC_TALENTS, m_gridTalent);
    DDX_Control(pDX, IDC_SKILLS, m_gridSkill);
    DDX_Control(pDX, IDC_NEWTANTLE, m_btnNewTantle);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgBestionCalcine::PreSetParam() {
    CKvDialog::PreSetParam();
    m_gridTalent.PreSetParam(ccl::kTalents, 1, TALENT_GRID);
    m_gridSkill.PreSetParam(ccl::kSkillColumns, ccl::kSkillRows, SKILL_GRID);
}

void CDlgBestionCalcine::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_NEWTANTLE, &CDlgBestionCalcine::OnBtnNewTantle);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgBestionCalcine::Clear);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

BOOL CDlgBestionCalcine::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
             &m_imgPortrait, &m_staTitle, &m_staName, &m_staLevelTitle, &m_staLevel, &m_staGradeTitle, &m_staGrade,
             &m_staTalentTitle, &m_staSkillTitle, &m_gridTalent, &m_gridSkill, &m_btnNewTantle, &m_btnCancel,
             &m_btnClose, &m_btnHelp})
        AddCtrl(p, 1);
    m_staTitle.SetWindowTextA(GameText(50140));
    m_staLevelTitle.SetWindowTextA(GameText(50151));
    m_staGradeTitle.SetWindowTextA(GameText(50152));
    m_staTalentTitle.SetWindowTextA(GameText(50141));
    m_staSkillTitle.SetWindowTextA(GameText(50142));
    for (CKvGrid* pGrid : {&m_gridTalent, &m_gridSkill}) {
        pGrid->SetGridMode(1);
        pGrid->SetGridSpace(14, 0);
    }
    m_imgPortrait.SetIconStyle("PetVrBg", 2, -1, nullptr);
    if (g_pShellDlg) {
        g_pShellDlg->SetGridOfCode(TALENT_GRID, &m_gridTalent);
        g_pShellDlg->SetGridOfCode(SKILL_GRID, &m_gridSkill);
    }
    // Clear works on the controls and grids, so it runs after they have been added and set up.
    Clear();
    return TRUE;
}

LRESULT CDlgBestionCalcine::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // There is no test of wParam, so hiding resets the window as well as showing. The keeper's id
    // and the creature must therefore be set after the window is shown.
    if (message == WM_SHOWWINDOW) {
        m_idNpc = 0;
        Clear();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Returns the window to its state before a creature was taken. The keeper's id is kept, so after a
// cancel another creature can be brought to the same keeper.
void CDlgBestionCalcine::Clear() {
    m_idItem = 0;
    m_nLook = 0;
    m_nTalent1 = m_nTalent2 = m_nSkill1 = m_nSkill2 = 0;
    m_objEffect.Clear();
    for (CKvStatic* p : {&m_staName, &m_staLevel, &m_staGrade}) p->SetWindowTextA("");
    m_btnNewTantle.ShowWindow(SW_HIDE);
    m_btnCancel.ShowWindow(SW_HIDE);
    // PreTranslateMessage accepts clicks on a visible portrait alone, so it must be back before
    // the next creature can be loaded.
    m_imgPortrait.ShowWindow(SW_SHOW);
    // Emptying the cells also drops their marks.
    m_gridTalent.RemoveItem(0, 0, TRUE);
    m_gridSkill.RemoveItem(0, 0, TRUE);
}

CItem* CDlgBestionCalcine::Candidate() const {
    if (m_idItem == 0) return nullptr;
    CItem* pItem = g_objHero.FindItem(m_idItem, true);
    return pItem && pItem->GetUseClass() == 1 ? pItem : nullptr;
}

int CDlgBestionCalcine::Grade() const {
    const CItem* pItem = Candidate();
    // Without a candidate the grade is 0, which Toggle and SendCalcine treat as the one-mark case.
    return pItem ? pItem->m_ucGrade : 0;
}

void CDlgBestionCalcine::SetItem(DWORD idItem) {
    // The first creature taken stays until Clear; later ids are ignored.
    if (m_idItem != 0) return;
    const CItem* pItem = g_objHero.FindItem(idItem, true);
    if (pItem && pItem->GetUseClass() == 1) m_idItem = idItem;
}

BOOL CDlgBestionCalcine::PreTranslateMessage(MSG* pMsg) {
    // The click is handled here and then still passed on to the base class.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible() && m_imgPortrait.IsWindowVisible() &&
        IsPointInWindow(m_imgPortrait, pMsg->pt))
        OnPortraitClick();
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgBestionCalcine::OnPortraitClick() {
    // Needs a held icon and a creature that SetItem has taken but that is not loaded yet;
    // otherwise the click does nothing.
    if (!g_bHoldingIcon || m_idItem == 0 || m_nLook != 0) return;
    CHero& hero = g_objHero;
    const CItem* pPackaged = hero.FindItem(m_idItem, true);
    if (!pPackaged || !hero.FindPetRoleByItemId(m_idItem, 0)) return;
    if (pPackaged->GetUseClass() != 1) return ccl::EndCarry();
    const CPet* pPet = hero.GetPetByItemId(m_idItem);
    if (!pPet) return g_objChatMsgManager.AddRefusalById(50145);
    if (pPet->TestStatusBit(ccl::kBusyBit)) return g_objChatMsgManager.AddRefusalById(50147);
    int nMinLevel = 0;
    GetLevelData().GetLevel("PET", "Calcine_MinLevel", &nMinLevel);
    // A level that is missing from the data or set to 0 falls back to 80, so a creature of level
    // 79 is refused and one of level 80 passes.
    if (nMinLevel == 0) nMinLevel = DEFAULT_MIN_LEVEL;
    if (bestion::Level(*pPackaged) < nMinLevel) return g_objChatMsgManager.AddRefusalById(50144);
    m_imgPortrait.ShowWindow(SW_HIDE);
    // From here on the creature counts as loaded: Show draws it in place of the hidden portrait
    // and fills in its name, level and grade.
    m_nLook = static_cast<int>(pPackaged->GetTypeID() % 100000);
    m_btnNewTantle.ShowWindow(SW_SHOW);
    m_btnCancel.ShowWindow(SW_SHOW);
    m_gridTalent.RemoveItem(0, 0, TRUE);
    // The column moves on for nonzero talents alone, which closes gaps: codes 5, 0, 9 land in
    // columns 0 and 1. The code is passed twice, and the toggles later select cells by that value.
    int nColumn = 0;
    for (int t = 0; t < ccl::kTalents; ++t)
        if (const BYTE ucCode = pPackaged->m_ucTalent[t])
            m_gridTalent.SetCell(nColumn++, 0, ucCode, ucCode, ccl::kTalentCell);
    for (int i = 0; i < hero.GetPetMagicAmount(0); ++i)
        if (const CMagic* pMagic = hero.GetPetMagicByIndex(i, 0))
            m_gridSkill.AddItem(0, 0, pMagic->GetType(), pMagic->GetType(), ccl::kSkillCell, TRUE);
    // The message follows the same border as Toggle: grades up to 1 allow one mark of a kind,
    // grades from 2 allow two.
    g_objChatMsgManager.AddRefusalById(pPackaged->m_ucGrade > 1 ? 110002 : 110001);
    ccl::EndCarry();
}

// Below grade 2 a new mark replaces the old one, and a click on the marked cell clears it. From
// grade 2 there are two places, filled first to second. With A and B marked, a click on C unmarks
// A and leaves B, C; a click on A instead leaves B alone in the first place.
void CDlgBestionCalcine::Toggle(CKvGrid& grid, DWORD& dwFirst, DWORD& dwSecond, DWORD dwValue) {
    if (Grade() < 2) {
        if (dwFirst == dwValue) {
            grid.SetSelect(dwValue, FALSE);
            dwFirst = 0;
            return;
        }
        if (dwFirst != 0) grid.SetSelect(dwFirst, FALSE);
        dwFirst = dwValue;
        grid.SetSelect(dwValue, TRUE);
        return;
    }
    if (dwFirst == dwValue) {
        grid.SetSelect(dwValue, FALSE);
        // The second mark moves up, so the first place is empty only when both are. Show relies on
        // this when it tests the first place alone.
        dwFirst = dwSecond;
        dwSecond = 0;
        return;
    }
    if (dwSecond == dwValue) {
        grid.SetSelect(dwValue, FALSE);
        dwSecond = 0;
        return;
    }
    if (dwFirst != 0 && dwSecond != 0) {
        // Both places are taken: the oldest mark goes.
        grid.SetSelect(dwFirst, FALSE);
        dwFirst = dwSecond;
        dwSecond = dwValue;
    } else if (dwFirst == 0) {
        dwFirst = dwValue;
    } else {
        dwSecond = dwValue;
    }
    grid.SetSelect(dwValue, TRUE);
}

void CDlgBestionCalcine::ToggleTalent(DWORD dwCode) {
    // Code 0 stands for an empty place in the marks, so it can't be toggled as a talent.
    if (dwCode == 0 || !Candidate()) return;
    Toggle(m_gridTalent, m_nTalent1, m_nTalent2, dwCode);
}

void CDlgBestionCalcine::ToggleSkill(DWORD dwValue) {
    if (!Candidate()) return;
    Toggle(m_gridSkill, m_nSkill1, m_nSkill2, dwValue);
}

// Nothing is sent to the keeper here; the button posts the confirmation command, and SendCalcine
// does the sending. If the creature is gone, the window is cleared instead.
void CDlgBestionCalcine::OnBtnNewTantle() {
    if (Candidate())
        PostCmd(ccl::kCmdConfirm, 0);
    else
        Clear();
}

void CDlgBestionCalcine::SendCalcine() {
    if (!Candidate()) return;
    CHero& hero = g_objHero;
    // The grade is read again at sending, and below 2 the second marks are left out even if they
    // are set.
    const BOOL bTwo = Grade() >= 2;
    for (DWORD dwTalent : {m_nTalent1, bTwo ? m_nTalent2 : 0u})
        if (dwTalent) hero.SendCalcineTalent(m_idNpc, m_idItem, dwTalent);
    for (DWORD dwSkill : {m_nSkill1, bTwo ? m_nSkill2 : 0u})
        if (dwSkill) hero.SendCalcineSkill(m_idNpc, m_idItem, dwSkill);
    // The commit must follow the marks it completes. It goes out even without marks, as for a
    // creature that has no talents or skills to choose.
    hero.SendCalcineCommit(m_idNpc, m_idItem);
}

void CDlgBestionCalcine::OnCalcineSuccess() {
    m_btnNewTantle.ShowWindow(SW_HIDE);
    m_btnCancel.ShowWindow(SW_HIDE);
    // Clearing first keeps a repeated success from stacking effects.
    m_objEffect.Clear();
    m_objEffect.Add(ccl::kSuccessEffect);
    if (const CItem* pItem = Candidate()) {
        char szText[256] = "";
        FormatGameText(szText, sizeof szText, GameText(50146), {pItem->GetName()});
        g_objChatMsgManager.AddMsg(szText, 2005, 0xFF0000, 0, 0, 0);
    }
}

BOOL CDlgBestionCalcine::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    CHero& hero = g_objHero;
    if (const CItem* pItem = Candidate()) {
        m_btnNewTantle.ShowWindow(SW_SHOW);
        int nTalents = 0;
        for (int t = 0; t < ccl::kTalents; ++t) nTalents += pItem->m_ucTalent[t] != 0 ? 1 : 0;
        // The button needs a mark of each kind the creature has: with talents and skills, one
        // talent and one skill; with talents alone, one talent. A kind it lacks is not asked for.
        const BOOL bSkills = hero.FindPetRoleByItemId(m_idItem, 0) && hero.GetPetMagicAmount(0) > 0;
        // Something to mark and nothing marked: not yet.
        if ((nTalents > 0 && m_nTalent1 == 0) || (bSkills && m_nSkill1 == 0)) m_btnNewTantle.ShowWindow(SW_HIDE);
        if (m_nLook != 0) {
            char szText[64] = "";
            SafeStrCopy(szText, sizeof szText, pItem->GetName());
            m_staName.SetWindowTextA(szText);
            std::snprintf(szText, sizeof szText, "%d", bestion::Level(*pItem));
            m_staLevel.SetWindowTextA(szText);
            // The grade names are consecutive texts from 50200, so grade 2 reads text 50202.
            SafeStrCopy(szText, sizeof szText, GameText(50200 + pItem->m_ucGrade));
            m_staGrade.SetWindowTextA(szText);
        }
    }
    RECT rc{0, 0, 0, 0};
    m_imgPortrait.GetWindowRect(&rc);
    // The portrait's rectangle still gives the place while the control itself is hidden. The
    // effect is centred on its bottom edge: left 100 and right 300 give x 200.
    if (m_nLook != 0) {
        m_objRole.SetPetLook(DSimpleRole{m_nLook, rc.left, rc.top, 0, 0, 0, 1.0f});
        m_objEffect.Show(rc.left + (rc.right - rc.left) / 2, rc.bottom);
    } else {
        // A creature that is taken but not loaded has nothing to send or cancel yet, so this
        // overrides the button shown above.
        m_btnNewTantle.ShowWindow(SW_HIDE);
        m_btnCancel.ShowWindow(SW_HIDE);
    }
    return TRUE;
}
