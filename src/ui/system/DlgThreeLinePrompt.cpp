/*
 * Asks the hero to join a paired action and posts the answer as a command. Show fills the three
 * lines and stores the kind, which OnBtnOk later checks again through CanAccept, because the
 * hero's state may have changed while the prompt was open. CanAccept runs its checks in a fixed
 * order and the first that fails picks the reason. Refusal texts are posted as a box command
 * instead of being drawn here.
 */
#include "ui/system/DlgThreeLinePrompt.h"

#include <strings.h>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "role/GamePlayerSet.h"

namespace {
constexpr DWORD kInviterText = 120023;
constexpr DWORD kPairQuestionText = 120024;
constexpr int kPairKindNameBase = 230139;
constexpr DWORD kCmdPairRefusalBox = 1197;
constexpr DWORD kPairNotNowText = 161772;

// The last status bits that keep the hero out of a paired action, with the
// text of each.
struct PairStatusRefusal {
    int nBit;
    DWORD idText;
};
// The rows are tested in this order, so with bits 40 and 120 both set the hero gets text 300327.
constexpr PairStatusRefusal kPairStatusRefusals[] = {{31, 290217}, {40, 300327}, {120, 290451}};

// The kind's reason text of a base, unless the data set reads "null" there.
BOOL RefusePairWithReason(int nBase, int nKind) {
    const int idText = CPairActionManager::GetKindTextId(nBase, nKind);
    const char* pszText = GameText(static_cast<DWORD>(idText));
    // The comparison ignores case. A text that is not found at all still posts the box command;
    // only the word "null" suppresses it.
    if (!pszText || strcasecmp(pszText, "null") != 0) PostCmd(kCmdPairRefusalBox, static_cast<DWORD>(idText));
    return FALSE;
}

BOOL RefusePair(DWORD idText) {
    PostCmd(kCmdPairRefusalBox, idText);
    return FALSE;
}

CPlayer* InviterInScene(OBJID idRole) {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet ? pSet->GetPlayer(idRole, FALSE) : nullptr;
}
}  // namespace

void CDlgThreeLinePrompt::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_WHO, m_staWho);
    DDX_Control(pDX, IDC_KIND, m_staKind);
    DDX_Control(pDX, IDC_QUESTION, m_staQuestion);
}

void CDlgThreeLinePrompt::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgThreeLinePrompt::OnBtnOk);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgThreeLinePrompt::OnBtnCancel);
}

BOOL CDlgThreeLinePrompt::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnOk, TRUE);
    AddCtrl(&m_btnCancel, TRUE);
    for (CKvStatic* pLine : {&m_staWho, &m_staKind, &m_staQuestion}) AddCtrl(pLine, FALSE);
    return TRUE;
}

// A hidden prompt skips the base class call and returns FALSE.
BOOL CDlgThreeLinePrompt::Show() { return IsWindowVisible() ? CKvDialog::Show() : FALSE; }

void CDlgThreeLinePrompt::Show(OBJID idRole, int nKind) {
    ShowWindow(SW_SHOW);
    CPlayer* pInviter = InviterInScene(idRole);
    if (!pInviter) {
        // Nothing has been written at this point, so the stored kind and the three lines keep
        // their earlier values.
        ShowWindow(SW_HIDE);
        return;
    }
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(kInviterText), {pInviter->GetName()});
    m_staWho.SetWindowTextA(szText);
    // Kept for OnBtnOk, which has no other way to know what was offered.
    m_nKind = nKind;
    m_staKind.SetWindowTextA(GameText(static_cast<DWORD>(CPairActionManager::GetKindTextId(kPairKindNameBase, nKind))));
    FormatGameText(szText, sizeof szText, GameText(kPairQuestionText), {});
    m_staQuestion.SetWindowTextA(szText);
}

BOOL CDlgThreeLinePrompt::CanAccept(int nKind) {
    CHero& hero = g_objHero;
    CPairActionManager* pPair = GetPairActionManager();
    if (hero.TestStatusBit(65) || hero.TestStatusBit(66)) return RefusePairWithReason(220135, nKind);
    // The reason is taken from the kind of the action already running, not from the one being
    // offered.
    if (pPair->IsBusy(FALSE, 0)) return RefusePairWithReason(220140, pPair->GetKind());
    if (hero.TestStatusBit(118)) return RefusePairWithReason(220145, nKind);
    if (hero.IsReactionBlocked()) return RefusePairWithReason(220150, nKind);
    if (hero.TestStatusBit(87)) return RefusePairWithReason(220095, nKind);
    if (hero.GetTimedViewState() != 0 || hero.TestStatusBit(126)) return RefusePair(kPairNotNowText);
    // From here two refusals post no box of their own; the checks return FALSE directly.
    if (hero.TestFlag(3) || hero.CheckStateWithText(0)) return FALSE;
    if (!hero.CheckActStatus()) return FALSE;
    for (const PairStatusRefusal& row : kPairStatusRefusals)
        if (hero.TestStatusBit(row.nBit)) return RefusePair(row.idText);
    return TRUE;
}

void CDlgThreeLinePrompt::OnBtnOk() {
    // ANSWER_ACCEPT is posted only when the check passes. After a failed check no answer is posted
    // from here, and the prompt closes in both cases.
    if (CanAccept(m_nKind)) PostCmd(CMD_ANSWER, ANSWER_ACCEPT);
    ShowWindow(SW_HIDE);
}

void CDlgThreeLinePrompt::OnBtnCancel() {
    PostCmd(CMD_ANSWER, ANSWER_REFUSE);
    ShowWindow(SW_HIDE);
}
