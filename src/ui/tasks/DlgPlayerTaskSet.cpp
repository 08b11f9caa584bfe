/*
 * Collects a player task and sends it through the hero. Three small target forms each hold one
 * sort of target; OpenTarget shows one and notes its kind, and the form's own OK can set its flag
 * and post command 107 with that kind. OnOk of the publish form then needs both the noted kind and
 * the flag of the matching form before it sends. Rewards run beside this in two parallel arrays,
 * filled by PutRewardItem once CanPutRewardItem has agreed. Each showing of the window resets the
 * entries, the rewards and the target forms.
 */
#include "ui/tasks/DlgPlayerTaskSet.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/gui/GuiMessages.h"

namespace {

constexpr DWORD kSetCmdTargetSet = 107;
constexpr DWORD kSetCmdClosed = 102;
constexpr DWORD kSetTextNoTitle = 10610;
constexpr DWORD kSetTextNoText = 10611;
constexpr DWORD kSetTextNoMoney = 10612;
constexpr DWORD kSetTextNoReward = 10613;
constexpr DWORD kSetTextSelf = 10614;
constexpr DWORD kSetTextUnknownItem = 10616;
constexpr DWORD kSetTextNoMonster = 10617;
constexpr DWORD kSetTextUnknownMonster = 10618;
constexpr DWORD kSetTextNoFirst = 10619;
constexpr DWORD kSetTextNoSecond = 10620;
constexpr DWORD kSetTextNoPlayer = 10624;
constexpr DWORD kSetTextMonopoly = 10670;
constexpr DWORD kSetCmdPutBack = 19;
constexpr DWORD kSetCmdPutBackData = 60;
constexpr DWORD kSetCmdItemsChanged = 1003;
constexpr const char* kSetGradeRows[] = {"  D  ", "  C  ", "  B  ", "  A  ", "  S  "};
constexpr WPARAM kSetWindowClose = 2;
constexpr WPARAM kSetWindowSwallowed = 1;


// Without the type table no name counts as known, so a missing table leads to the unknown-name
// refusal.
BOOL KnownTypeName(const std::string& strName) {
    CItemTypeData* pTypes = GetItemTypeData();
    return pTypes && pTypes->IsKnownName(strName.c_str());
}

// strtoul reads leading digits only: "12ab" gives 12, and an empty or wordy entry gives 0, so
// callers that must tell empty from 0 look at the text itself.
DWORD EditNumber(const CKvEdit& edit) { return static_cast<DWORD>(std::strtoul(edit.GetText().c_str(), nullptr, 10)); }

// Capped before the cast, which would keep only the low eight bits: 300 becomes 255 and not 44.
BYTE EditByte(const CKvEdit& edit) { return static_cast<BYTE>(std::min<DWORD>(EditNumber(edit), 255)); }

}  // namespace

// --- the target forms ---------------------------------------------------

void CDlgPlayerTaskTarget::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgPlayerTaskTarget::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnOk(); });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { OnCancel(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgPlayerTaskTarget::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnOk, &m_btnCancel, &m_btnClose}) AddCtrl(pCtrl);
    return TRUE;
}

// The form is only hidden, not emptied, because the publish form reads its flag and entries later,
// when its own OK is pressed.
void CDlgPlayerTaskTarget::Accept(int nKind) {
    m_bSet = TRUE;
    PostCmd(kSetCmdTargetSet, static_cast<DWORD>(nKind));
    ShowWindow(SW_HIDE);
}

void CDlgPlayerTaskEdit2::DoDataExchange(CDataExchange* pDX) {
    CDlgPlayerTaskTarget::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAME, m_edtName);
}

BOOL CDlgPlayerTaskEdit2::OnInitDialog() {
    CDlgPlayerTaskTarget::OnInitDialog();
    AddCtrl(&m_edtName);
    m_edtName.SetLimitText(16);
    return TRUE;
}

void CDlgPlayerTaskEdit2::Clear() {
    m_bSet = FALSE;
    m_edtName.SetWindowTextA("");
}

void CDlgPlayerTaskEdit2::OnOk() {
    if (GetName().empty()) {
        g_objChatMsgManager.AddRefusalById(kSetTextNoPlayer);
        return;
    }
    Accept(CDlgPlayerTaskSet::KIND_PLAYER);
}

void CDlgPlayerTaskEdit1::DoDataExchange(CDataExchange* pDX) {
    CDlgPlayerTaskTarget::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAME, m_edtName);
    DDX_Control(pDX, IDC_COUNT, m_edtCount);
    DDX_Control(pDX, IDC_FIRST, m_edtFirst);
    DDX_Control(pDX, IDC_SECOND, m_edtSecond);
}

BOOL CDlgPlayerTaskEdit1::OnInitDialog() {
    CDlgPlayerTaskTarget::OnInitDialog();
    for (CKvEdit* pEdit : {&m_edtName, &m_edtCount, &m_edtFirst, &m_edtSecond}) AddCtrl(pEdit);
    m_edtName.SetLimitText(16);
    for (CKvEdit* pEdit : {&m_edtCount, &m_edtFirst, &m_edtSecond}) pEdit->SetLimitText(4);
    return TRUE;
}

DWORD CDlgPlayerTaskEdit1::GetCount() const { return EditNumber(m_edtCount); }
BYTE CDlgPlayerTaskEdit1::GetFirst() const { return EditByte(m_edtFirst); }
BYTE CDlgPlayerTaskEdit1::GetSecond() const { return EditByte(m_edtSecond); }

void CDlgPlayerTaskEdit1::Clear() {
    m_bSet = FALSE;
    for (CKvEdit* pEdit : {&m_edtName, &m_edtCount, &m_edtFirst, &m_edtSecond}) pEdit->SetWindowTextA("");
}

void CDlgPlayerTaskEdit1::OnOk() {
    m_bSet = TRUE;
    if (KnownTypeName(GetName()))
        PostCmd(kSetCmdTargetSet, CDlgPlayerTaskSet::KIND_ITEM);
    else
        g_objChatMsgManager.AddRefusalById(kSetTextUnknownItem);
    ShowWindow(SW_HIDE);
}

// Cancel here also withdraws a target set earlier, where the base form's cancel only hides; with
// the flag down the publish form sends no item task.
void CDlgPlayerTaskEdit1::OnCancel() {
    m_bSet = FALSE;
    ShowWindow(SW_HIDE);
}

void CDlgPlayerTaskEdit3::DoDataExchange(CDataExchange* pDX) {
    CDlgPlayerTaskTarget::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAME, m_edtName);
    DDX_Control(pDX, IDC_FIRST, m_edtFirst);
    DDX_Control(pDX, IDC_SECOND, m_edtSecond);
}

BOOL CDlgPlayerTaskEdit3::OnInitDialog() {
    CDlgPlayerTaskTarget::OnInitDialog();
    for (CKvEdit* pEdit : {&m_edtName, &m_edtFirst, &m_edtSecond}) AddCtrl(pEdit);
    m_edtName.SetLimitText(16);
    m_edtFirst.SetLimitText(4);
    m_edtSecond.SetLimitText(4);
    return TRUE;
}

BYTE CDlgPlayerTaskEdit3::GetFirst() const { return EditByte(m_edtFirst); }
BYTE CDlgPlayerTaskEdit3::GetSecond() const { return EditByte(m_edtSecond); }

void CDlgPlayerTaskEdit3::Clear() {
    m_bSet = FALSE;
    for (CKvEdit* pEdit : {&m_edtName, &m_edtFirst, &m_edtSecond}) pEdit->SetWindowTextA("");
}

// The checks run from the name to the second number and stop at the first that fails, so one press
// gives one refusal and the form stays open. The numbers are tested for being empty, not for their
// value: a typed 0 passes, and 300 is later read as 255 by EditByte.
void CDlgPlayerTaskEdit3::OnOk() {
    if (GetName().empty())
        g_objChatMsgManager.AddRefusalById(kSetTextNoMonster);
    else if (!KnownTypeName(GetName()))
        g_objChatMsgManager.AddRefusalById(kSetTextUnknownMonster);
    else if (m_edtFirst.GetText().empty())
        g_objChatMsgManager.AddRefusalById(kSetTextNoFirst);
    else if (m_edtSecond.GetText().empty())
        g_objChatMsgManager.AddRefusalById(kSetTextNoSecond);
    else
        Accept(CDlgPlayerTaskSet::KIND_MONSTER);
}

// --- the publish form ---------------------------------------------------

void CDlgPlayerTaskSet::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_edtTitle);
    DDX_Control(pDX, IDC_TEXT, m_edtText);
    DDX_Control(pDX, IDC_MONEY, m_edtMoney);
    DDX_Control(pDX, IDC_GRADE_BUTTON, m_btnGrade);
    DDX_Control(pDX, IDC_GRADE_LIST, m_lstGrade);
    DDX_Control(pDX, IDC_GRADE, m_staGrade);
    DDX_Control(pDX, IDC_PLAYER, m_btnPlayer);
    DDX_Control(pDX, IDC_ITEM, m_btnItem);
    DDX_Control(pDX, IDC_MONSTER, m_btnMonster);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_CLOSE2, m_btnClose2);
    DDX_Control(pDX, IDC_REWARDS, m_gridReward);
}

void CDlgPlayerTaskSet::PreSetParam() {
    CKvDialog::PreSetParam();
    m_gridReward.PreSetParam(REWARD_CELLS, 1, GRID_REWARDS);
}

void CDlgPlayerTaskSet::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_GRADE_BUTTON, [this] { OnGradeButton(); });
    PushMsgMap(WM_COMMAND, IDC_PLAYER, [this] { OpenTarget(KIND_PLAYER); });
    PushMsgMap(WM_COMMAND, IDC_ITEM, [this] { OpenTarget(KIND_ITEM); });
    PushMsgMap(WM_COMMAND, IDC_MONSTER, [this] { OpenTarget(KIND_MONSTER); });
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnOk(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { Close(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE2, [this] { Close(); });
}

BOOL CDlgPlayerTaskSet::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_edtTitle, &m_edtText, &m_edtMoney, &m_btnGrade, &m_lstGrade,
                                                          &m_staGrade, &m_btnPlayer, &m_btnItem, &m_btnMonster,
                                                          &m_btnOk, &m_btnClose, &m_btnClose2, &m_gridReward})
        AddCtrl(pCtrl);
    m_edtText.SetLimitText(128);
    // The rows go in from D to S, so a row's index is the grade that ChooseGrade stores: 0 for D
    // up to 4 for S.
    for (const char* pszRow : kSetGradeRows) m_lstGrade.AddString(pszRow);
    Reset();
    return TRUE;
}

LRESULT CDlgPlayerTaskSet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        // Emptied on showing rather than on hiding, so it does not matter which way the window was
        // closed last time.
        Reset();
        m_edtTitle.SetFocus();
    }
    if (message == GUI_MSG_LIST_NOTIFY && m_lstGrade.IsWindowVisible() && static_cast<int>(lParam) >= 0) {
        ChooseGrade(static_cast<int>(lParam));
        return 0;
    }
    if (message == WM_MY_MESSAGE && wParam == kSetWindowClose) {
        // Goes through Close rather than a plain hide so that command 102 is posted on this way
        // out too.
        Close();
        return 0;
    }
    if (message == WM_MY_MESSAGE && wParam == kSetWindowSwallowed) return 0;
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgPlayerTaskSet::Reset() {
    m_edtTitle.SetWindowTextA("");
    // The text and m_ucGrade are set apart but must agree: D is grade 0.
    m_staGrade.SetWindowTextA(" D ");
    m_edtText.SetWindowTextA("");
    m_edtMoney.SetWindowTextA("");
    ClearRewards();
    m_nKind = KIND_NONE;
    m_ucGrade = 0;
    for (CKvButton* pButton : {&m_btnPlayer, &m_btnItem, &m_btnMonster}) pButton->ShowWindow(SW_SHOW);
    m_lstGrade.ShowWindow(SW_HIDE);
    m_edtText.ShowWindow(SW_SHOW);
    // Their flags must fall with the rest, or a target set for the previous task could go out with
    // the new one, since merely opening a form already sets m_nKind.
    for (CDlgPlayerTaskTarget* pForm : std::initializer_list<CDlgPlayerTaskTarget*>{&m_dlgEdit2, &m_dlgEdit1, &m_dlgEdit3})
        pForm->Clear();
}

// The grade list and the description take turns: just one of them is shown, so closing the list by
// any path must bring the edit back, as ChooseGrade and Reset do.
void CDlgPlayerTaskSet::OnGradeButton() {
    const BOOL bList = !m_lstGrade.IsWindowVisible();
    m_lstGrade.ShowWindow(bList ? SW_SHOW : SW_HIDE);
    m_edtText.ShowWindow(bList ? SW_HIDE : SW_SHOW);
}

void CDlgPlayerTaskSet::ChooseGrade(int nRow) {
    if (nRow < 0 || nRow >= static_cast<int>(std::size(kSetGradeRows))) return;
    m_ucGrade = static_cast<BYTE>(nRow);
    m_staGrade.SetWindowTextA(kSetGradeRows[nRow]);
    m_lstGrade.ShowWindow(SW_HIDE);
    m_edtText.ShowWindow(SW_SHOW);
}

CDlgPlayerTaskTarget* CDlgPlayerTaskSet::TargetForm(int nKind) {
    switch (nKind) {
    case KIND_PLAYER: return &m_dlgEdit2;
    case KIND_ITEM: return &m_dlgEdit1;
    case KIND_MONSTER: return &m_dlgEdit3;
    default: return nullptr;
    }
}

// nKind has to be one of the three target kinds, because TargetForm gives null for others and its
// result is used at once. m_nKind changes on opening, before anything is accepted: after a player
// was set, opening the item form makes OnOk look at the item form's flag, and the player's entry
// does not count until its form is opened again.
void CDlgPlayerTaskSet::OpenTarget(int nKind) {
    for (int nOther = KIND_PLAYER; nOther <= KIND_MONSTER; ++nOther)
        if (TargetForm(nOther)->IsWindowVisible()) TargetForm(nOther)->ShowWindow(SW_HIDE);
    m_nKind = nKind;
    TargetForm(nKind)->ShowWindow(SW_SHOW);
}

void CDlgPlayerTaskSet::ShowType(int nKind) {
    // TargetForm serves as the range check here: a kind without a form would hide all three
    // buttons.
    if (!IsWindowVisible() || !TargetForm(nKind)) return;
    m_btnPlayer.ShowWindow(nKind == KIND_PLAYER ? SW_SHOW : SW_HIDE);
    m_btnItem.ShowWindow(nKind == KIND_ITEM ? SW_SHOW : SW_HIDE);
    m_btnMonster.ShowWindow(nKind == KIND_MONSTER ? SW_SHOW : SW_HIDE);
}

void CDlgPlayerTaskSet::Close() {
    ShowWindow(SW_HIDE);
    PostCmd(kSetCmdClosed, 0);
}

void CDlgPlayerTaskSet::OnOk() {
    const std::string strTitle = m_edtTitle.GetText();
    const std::string strText = m_edtText.GetText();
    const std::string strMoney = m_edtMoney.GetText();
    const DWORD dwMoney = EditNumber(m_edtMoney);
    const bool bNoReward = std::all_of(std::begin(m_adwReward), std::end(m_adwReward), [](DWORD id) { return id == 0; });
    if (strTitle.empty()) return g_objChatMsgManager.AddRefusalById(kSetTextNoTitle);
    if (strText.empty()) return g_objChatMsgManager.AddRefusalById(kSetTextNoText);
    if (strMoney.empty()) return g_objChatMsgManager.AddRefusalById(kSetTextNoMoney);
    // Money may be 0 if a reward item is given, but the field may not be blank: "0" with one item
    // passes, "0" alone is refused here, and an empty field was refused above.
    if (dwMoney == 0 && bNoReward) return g_objChatMsgManager.AddRefusalById(kSetTextNoReward);
    CHero& hero = g_objHero;
    BOOL bSent = FALSE;
    if (m_nKind == KIND_PLAYER && m_dlgEdit2.IsSet()) {
        const std::string strName = m_dlgEdit2.GetName();
        if (strName == hero.GetName()) return g_objChatMsgManager.AddRefusalById(kSetTextSelf);
        bSent = hero.PublishPlayerTask(strName.c_str(), strTitle.c_str(), strText.c_str(), dwMoney, m_ucGrade,
                                       m_adwReward);
    } else if (m_nKind == KIND_ITEM && m_dlgEdit1.IsSet()) {
        // The literal 1 is the wire's item kind, not KIND_ITEM, which is 2; the monster branch
        // passes 2 with a count of 0, as its form asks for no count.
        bSent = hero.PublishPlayerTask2(m_dlgEdit1.GetName().c_str(), strTitle.c_str(), strText.c_str(), 1,
                                        m_dlgEdit1.GetCount(), m_dlgEdit1.GetFirst(), m_dlgEdit1.GetSecond(), dwMoney,
                                        m_ucGrade, m_adwReward);
    } else if (m_nKind == KIND_MONSTER && m_dlgEdit3.IsSet()) {
        bSent = hero.PublishPlayerTask2(m_dlgEdit3.GetName().c_str(), strTitle.c_str(), strText.c_str(), 2, 0,
                                        m_dlgEdit3.GetFirst(), m_dlgEdit3.GetSecond(), dwMoney, m_ucGrade,
                                        m_adwReward);
    } else {
        return;
    }
    // On a FALSE result the entries and rewards are kept and the window stays open, so the player
    // can press OK again.
    if (!bSent) return;
    ClearRewards();
    Close();
}

// The arrays and the grid are emptied together, as they describe the same cells: a 0 in
// m_adwRewardItem marks a cell free, and a leftover type in m_adwReward would still be sent.
void CDlgPlayerTaskSet::ClearRewards() {
    std::fill(std::begin(m_adwReward), std::end(m_adwReward), 0u);
    std::fill(std::begin(m_adwRewardItem), std::end(m_adwRewardItem), 0u);
    m_gridReward.RemoveItem(0, 0, TRUE);
}

BOOL CDlgPlayerTaskSet::CanPutRewardItem(DWORD idItem) {
    const CItem* pItem = g_objHero.FindItem(idItem, 1);
    // Only what the hero holds can be promised.
    if (!pItem || idItem == 0) return FALSE;
    if (!pItem->TestMonopoly(0)) {
        g_objChatMsgManager.AddRefusalById(kSetTextMonopoly);
        PostCmd(kSetCmdPutBack, kSetCmdPutBackData);
        PostCmd(kSetCmdItemsChanged, 0);
        return FALSE;
    }
    // A second drop of the same item is turned down without a message; another item of the same
    // type is accepted, as item ids are compared and not type ids.
    return std::find(std::begin(m_adwRewardItem), std::end(m_adwRewardItem), idItem) == std::end(m_adwRewardItem);
}

// Repeats the lookup because it needs the item's type, and returns without a change when the item
// is gone or all cells are taken. With ids {71, 0, 0, 0, 0} the first 0 is at index 1, so cell 1
// takes the type id for sending and the item id for the duplicate check.
void CDlgPlayerTaskSet::PutRewardItem(DWORD idItem) {
    const CItem* pItem = g_objHero.FindItem(idItem, 1);
    DWORD* pFree = std::find(std::begin(m_adwRewardItem), std::end(m_adwRewardItem), 0u);
    if (!pItem || pFree == std::end(m_adwRewardItem)) return;
    const int nCell = static_cast<int>(pFree - std::begin(m_adwRewardItem));
    *pFree = idItem;
    m_adwReward[nCell] = pItem->GetTypeID();
    m_gridReward.SetCell(nCell, 0, pItem->GetTypeID(), 0, 0);
    m_gridReward.SetCellKey(nCell, idItem);
}
