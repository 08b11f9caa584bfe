/*
 * Fills and drives the controls that the relation windows share: the tab checks, the person rows
 * and the hero's header. In each set, Bind attaches the controls to the dialog's template numbers,
 * and AddCtrls or Init hands them to the dialog for drawing. For the rows, Bind also records which
 * optional columns exist and the message button ids, so it has to run before the other row
 * methods. Clicks come back through callbacks that hold plain pointers to the dialog and the
 * checks, so both must outlive the message map.
 */
#include "ui/relations/RelationRows.h"

#include "base/GameTextFormat.h"
#include "platform/ui/Messages.h"
#include "social/RoleListInfo.h"
#include "ui/relations/DlgRelationListBase.h"
#include "ui/relations/RelationCardFields.h"

namespace {

constexpr DWORD kCmdChatFriends = 914;
constexpr int kHeaderHidden[] = {5444, 5445, 5446, 5447, 5448, 5449};

}  // namespace

// The caption and the number are joined with nothing between them, so a space has to come from the
// caption text itself.
void ShowMemberPower(CKvStatic& sta, const CRoleListInfo& info) {
    if (info.IsOnline()) {
        char szText[128];
        FormatGameText(szText, sizeof szText, "%s%d", {GameText(kRelationTextPower), info.GetBattlePower()});
        sta.SetWindowTextA(szText);
    } else {
        sta.SetWindowTextA(GameText(kRelationTextOffline));
    }
}

// --- tab checks ----------------------------------------------------------------------

CRelationTabStrip::CRelationTabStrip(int nOwnCtrlId, std::initializer_list<std::pair<int, int>> tabs)
    : m_nOwnCtrlId(nOwnCtrlId), m_vecTab(tabs.size()) {
    // The vector gets its full size in the initializer and is filled in place. It does not grow
    // afterwards, which keeps the addresses of its checks valid once they have been given to the
    // dialog and the callbacks.
    size_t i = 0;
    for (const auto& tab : tabs) {
        m_vecTab[i].nCtrlId = tab.first;
        m_vecTab[i].nTab = tab.second;
        ++i;
    }
}

void CRelationTabStrip::Bind(CDlgRelationListBase& dlg, CDataExchange* pDX) {
    for (Tab& tab : m_vecTab) dlg.DDX_Control(pDX, tab.nCtrlId, tab.chk);
}

void CRelationTabStrip::MessageMap(CDlgRelationListBase& dlg) {
    for (Tab& tab : m_vecTab) {
        // The callback runs long after this loop has ended, so it captures the tab number and two
        // pointers by value. Capturing the loop's own variables by reference would leave it with
        // dead ones.
        CDlgRelationListBase* pDlg = &dlg;
        const int nTab = tab.nTab;
        CKvCheck* pChk = &tab.chk;
        dlg.PushMsgMap(WM_COMMAND, static_cast<UINT>(tab.nCtrlId), [pDlg, nTab, pChk] {
            // The two special values are sorted out first; another value is a page number, so a
            // check with tab 3 ends in SwitchTab(3).
            if (nTab == CHAT_FRIENDS) {
                CKvDialog::PostCmd(kCmdChatFriends, 0);
                pDlg->ShowWindow(SW_HIDE);
            } else if (nTab == OWN_PAGE) {
                // A click on this page's own tab keeps it checked.
                pChk->SetChecked(1);
            } else {
                pDlg->SwitchTab(nTab);
            }
        });
    }
}

void CRelationTabStrip::AddCtrls(CDlgRelationListBase& dlg) {
    // The tip of each page's check, the same in every strip that has it.
    static const struct {
        int nCtrlId;
        DWORD idText;
    } s_aTip[] = {
        {1486, 230270}, {1488, 290332}, {1605, 230271}, {3591, 230177}, {3592, 161230},
        {3593, 127203}, {3595, 230272}, {1435, 230177}, {1437, 127203}, {1439, 161230},
    };
    for (Tab& tab : m_vecTab) {
        tab.chk.SetAdjustStatus(TRUE);
        dlg.AddCtrl(&tab.chk);
        // Tips are matched by control id, and different ids may share a text, as 3591 and 1435 do.
        // A check that is not in the table simply gets no tip.
        for (const auto& tip : s_aTip)
            if (tip.nCtrlId == tab.nCtrlId) tab.chk.SetTipShow(GameText(tip.idText));
    }
}

void CRelationTabStrip::Update() {
    // Compares control ids, not tab values, and writes both states, so whatever a click left on a
    // check is overwritten.
    for (Tab& tab : m_vecTab) tab.chk.SetChecked(tab.nCtrlId == m_nOwnCtrlId ? 1 : 0);
}

// The check stays owned by the strip; an id that is not one of its tabs gives null, which the
// caller has to test.
CKvCheck* CRelationTabStrip::Find(int nCtrlId) {
    for (Tab& tab : m_vecTab)
        if (tab.nCtrlId == nCtrlId) return &tab.chk;
    return nullptr;
}

// --- rows --------------------------------------------------------------------------------

void CRelationRows::Bind(CDlgRelationListBase& dlg, CDataExchange* pDX, const RelationRowIds& ids) {
    // An optional column is left out by a null array pointer; the ids themselves are not tested.
    // Portrait, name and frame are read without a test, so those arrays must be there and hold at
    // least m_nRows ids.
    m_bHasMessage = ids.pMessage != nullptr;
    m_bHasState = ids.pState != nullptr;
    for (int i = 0; i < m_nRows; ++i) {
        dlg.DDX_Control(pDX, ids.pPortrait[i], m_imgPortrait[i]);
        dlg.DDX_Control(pDX, ids.pName[i], m_staName[i]);
        dlg.DDX_Control(pDX, ids.pFrame[i], m_staFrame[i]);
        // Frames() hands out this pointer array, which points into this object: it is filled after
        // Bind and lasts as long as the rows do.
        m_apFrame[i] = &m_staFrame[i];
        if (m_bHasMessage) {
            dlg.DDX_Control(pDX, ids.pMessage[i], m_btnMessage[i]);
            m_aMessageId[i] = ids.pMessage[i];
        }
        if (m_bHasState) dlg.DDX_Control(pDX, ids.pState[i], m_staState[i]);
    }
}

void CRelationRows::AddCtrls(CDlgRelationListBase& dlg) {
    for (int i = 0; i < m_nRows; ++i) {
        // The frame under the row: its mark shows the selection.
        m_staFrame[i].SetAdjustStatus(TRUE);
        dlg.AddCtrl(&m_staFrame[i], FALSE);
        dlg.AddCtrl(&m_imgPortrait[i], FALSE);
        AddTextCtrl(dlg, m_staName[i]);
        if (m_bHasState) AddTextCtrl(dlg, m_staState[i]);
        if (m_bHasMessage) dlg.AddCtrl(&m_btnMessage[i]);
    }
}

void CRelationRows::PreSetParam() {
    for (int i = 0; i < m_nRows; ++i) m_imgPortrait[i].SetIconStyle(nullptr, 3, -1, "");
}

// The action receives the row index, not the control id: with kRelationRowMessage, button 5247
// calls it with 2. Without a message column nothing is registered.
void CRelationRows::MessageMap(CDlgRelationListBase& dlg, void (CDlgRelationListBase::*pfnAction)(int)) {
    if (!m_bHasMessage) return;
    for (int i = 0; i < m_nRows; ++i) {
        CDlgRelationListBase* pDlg = &dlg;
        dlg.PushMsgMap(WM_COMMAND, static_cast<UINT>(m_aMessageId[i]), [pDlg, pfnAction, i] { (pDlg->*pfnAction)(i); });
    }
}

// Font colours are not reset here; they stay until the next SetColors. A row out of range is
// ignored, as in the setters below.
void CRelationRows::ClearRow(int nRow) {
    if (nRow < 0 || nRow >= m_nRows) return;
    m_staName[nRow].SetWindowTextA(nullptr);
    m_imgPortrait[nRow].ClearIcon();
    m_idRole[nRow] = 0;
    m_staFrame[nRow].SetChecked(0);
    if (m_bHasMessage) m_btnMessage[nRow].ShowWindow(SW_HIDE);
    if (m_bHasState) m_staState[nRow].SetWindowTextA(nullptr);
}

void CRelationRows::ClearAll() {
    for (int i = 0; i < m_nRows; ++i) ClearRow(i);
}

// Writes the name and the id but no colour, which is left to SetColors. The message button that
// ClearRow hid is not shown again here either.
void CRelationRows::SetPerson(int nRow, const char* pszName, OBJID idRole) {
    if (nRow < 0 || nRow >= m_nRows) return;
    m_staName[nRow].SetWindowTextA(pszName);
    m_idRole[nRow] = idRole;
}

void CRelationRows::SetColors(int nRow, DWORD dwColor) {
    if (nRow < 0 || nRow >= m_nRows) return;
    m_staName[nRow].SetFontColor(dwColor);
    if (m_bHasState) m_staState[nRow].SetFontColor(dwColor);
}

void CRelationRows::SetMember(int nRow, const CRoleListInfo& info) {
    if (nRow < 0 || nRow >= m_nRows) return;
    SetPerson(nRow, info.szName, info.idRole);
    ShowMemberPower(m_staState[nRow], info);
    // An offline member's portrait is not touched, so a row that passes from one person to another
    // needs ClearRow first to lose the old icon.
    if (info.IsOnline()) {
        ShowPortrait(m_imgPortrait[nRow], info.dwFace, info.dwLook);
        SetColors(nRow, CDlgRelationListBase::GetOnlineColor());
    } else {
        SetColors(nRow, CDlgRelationListBase::GetOfflineColor());
    }
}

void CRelationRows::SetSelected(int nRow, BOOL bSelected) {
    if (nRow >= 0 && nRow < m_nRows) m_staFrame[nRow].SetChecked(bSelected ? 1 : 0);
}

// Gives null for a row out of range, so test the result before using it as a string.
const char* CRelationRows::GetName(int nRow) const {
    if (nRow < 0 || nRow >= m_nRows) return nullptr;
    return m_staName[nRow].GetWindowTextString().c_str();
}

int CRelationRows::MessageRow(int nCtrlId) const {
    for (int i = 0; i < m_nRows; ++i)
        if (m_bHasMessage && m_aMessageId[i] == nCtrlId) return i;
    return -1;
}

// --- the hero's header ----------------------------------------------------------------

void CRelationHeader::Bind(CDlgRelationListBase& dlg, CDataExchange* pDX) {
    dlg.DDX_Control(pDX, 5441, m_imgPortrait);
    dlg.DDX_Control(pDX, 5442, m_staName);
    dlg.DDX_Control(pDX, 5443, m_imgInsignia);
}

void CRelationHeader::PreSetParam() {
    m_imgPortrait.SetIconStyle(nullptr, 3, -1, "");
    m_imgInsignia.SetIconStyle(nullptr, 2, -1, nullptr);
}

void CRelationHeader::Init(CDlgRelationListBase& dlg) {
    dlg.AddCtrl(&m_imgPortrait, FALSE);
    AddTextCtrl(dlg, m_staName);
    dlg.AddCtrl(&m_imgInsignia, FALSE);
    Refresh();
    // A template may lack some of these pieces; those are passed over.
    for (int nId : kHeaderHidden)
        if (CJxCtrl* pCtrl = dlg.GetCtrl(nId)) pCtrl->ShowWindow(SW_HIDE);
}

void CRelationHeader::Refresh() {
    ShowHeroHeader(m_staName, m_imgPortrait);
    ShowHeroSmallInsignia(m_imgInsignia);
}
