/*
 * Pages through the offered creature kinds and posts the table index of the chosen one. Fill draws
 * the page that begins at m_nPageStart, and the arrow buttons move that start by one page and fill
 * again. A click on a portrait only marks a kind for the OK button, while a slot's select button
 * posts it at once. Both ways send the same command with page start plus slot and then hide the
 * window.
 */
#include "ui/trade/DlgBestionBuyKind.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "gui/KvImage.h"
#include "platform/data/RoleDataRecords.h"
#include "ui/trade/PurchaseRequestTables.h"

namespace {

constexpr DWORD kBuyKindTitle = 129115;

// Only the first half of the rows is offered; an odd count rounds down, so 21 rows give 10 kinds.
int OfferedBuyKinds() { return BuyRequestRowAmount(0) / 2; }

}  // namespace

CDlgBestionBuyKind::CDlgBestionBuyKind(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgBestionBuyKind::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, TITLE, m_staTitle);
    for (int i = 0; i < SLOTS; ++i) {
        DDX_Control(pDX, PORTRAIT + i, m_imgPortrait[i]);
        DDX_Control(pDX, NAME + i, m_staName[i]);
        DDX_Control(pDX, BTN_SELECT + i, m_btnSelect[i]);
        // The background ids run 1456, then 1458 to 1464, because 1457 belongs to the title.
        DDX_Control(pDX, PortraitBackId(i), m_imgBack[i]);
    }
    DDX_Control(pDX, FRAME, m_imgFrame);
    DDX_Control(pDX, BTN_LEFT, m_btnLeft);
    DDX_Control(pDX, BTN_RIGHT, m_btnRight);
    DDX_Control(pDX, BTN_OK, m_btnOk);
    DDX_Control(pDX, BTN_CANCEL, m_btnCancel);
    DDX_Control(pDX, BTN_CLOSE, m_btnClose);
    DDX_Control(pDX, BTN_HELP, m_btnHelp);
}

// The portraits show the kinds' looks over the portrait background.
void CDlgBestionBuyKind::PreSetParam() {
    CKvDialog::PreSetParam();
    for (CKvImage& portrait : m_imgPortrait) portrait.SetIconStyle(nullptr, 8, 0, "bst_portraitBG");
}

void CDlgBestionBuyKind::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, BTN_LEFT, &CDlgBestionBuyKind::OnPrevious);
    PushMsgMap(WM_COMMAND, BTN_RIGHT, &CDlgBestionBuyKind::OnNext);
    PushMsgMap(WM_COMMAND, BTN_OK, &CDlgBestionBuyKind::OnOk);
    PushMsgMap(WM_COMMAND, BTN_CANCEL, &CDlgBestionBuyKind::OnHide);
    PushMsgMap(WM_COMMAND, BTN_CLOSE, &CDlgBestionBuyKind::OnHide);
    // The handlers take no argument, so each slot has its own function that hands its number to
    // Select. A larger SLOTS would need more of these lines and functions.
    PushMsgMap(WM_COMMAND, BTN_SELECT + 0, &CDlgBestionBuyKind::OnSelect0);
    PushMsgMap(WM_COMMAND, BTN_SELECT + 1, &CDlgBestionBuyKind::OnSelect1);
    PushMsgMap(WM_COMMAND, BTN_SELECT + 2, &CDlgBestionBuyKind::OnSelect2);
    PushMsgMap(WM_COMMAND, BTN_SELECT + 3, &CDlgBestionBuyKind::OnSelect3);
    PushMsgMap(WM_COMMAND, BTN_SELECT + 4, &CDlgBestionBuyKind::OnSelect4);
    PushMsgMap(WM_COMMAND, BTN_SELECT + 5, &CDlgBestionBuyKind::OnSelect5);
    PushMsgMap(WM_COMMAND, BTN_SELECT + 6, &CDlgBestionBuyKind::OnSelect6);
    PushMsgMap(WM_COMMAND, BTN_SELECT + 7, &CDlgBestionBuyKind::OnSelect7);
}

BOOL CDlgBestionBuyKind::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staTitle.SetWindowTextA(GameText(kBuyKindTitle));
    AddCtrl(&m_staTitle);
    for (int i = 0; i < SLOTS; ++i) {
        m_imgBack[i].SetBackGroundAni("bst_portraitBack");
        AddCtrl(&m_imgBack[i]);
        AddCtrl(&m_imgPortrait[i]);
        AddCtrl(&m_staName[i]);
        AddCtrl(&m_btnSelect[i]);
    }
    m_imgFrame.SetIconStyle("bst_selectFrame", 2, 0, nullptr);
    // The frame marks the selection, so it stays hidden until a portrait is clicked.
    m_imgFrame.ShowWindow(SW_HIDE);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_imgFrame, &m_btnLeft, &m_btnRight, &m_btnOk, &m_btnCancel,
                                                         &m_btnClose, &m_btnHelp})
        AddCtrl(pCtrl);
    return TRUE;
}

void CDlgBestionBuyKind::Fill() {
    m_imgFrame.ShowWindow(SW_HIDE);
    // The selection belongs to the page it was made on; clearing it with the frame keeps OK from
    // posting a kind that is no longer marked.
    m_nSelected = -1;
    for (int i = 0; i < SLOTS; ++i) {
        m_imgPortrait[i].ClearIcon();
        m_staName[i].SetWindowTextA("");
    }
    const int nOffered = OfferedBuyKinds();
    // Ends at the last slot or the last offered kind, so a short final page leaves its remaining
    // slots cleared.
    for (int i = 0; i < SLOTS && m_nPageStart + i < nOffered; ++i) {
        const platform::data::CBuyRequestRecord* pKind = BuyRequestRow(m_nPageStart + i, 0);
        // A missing row leaves its slot empty but keeps its place, so slot and table index stay in
        // step.
        if (!pKind) continue;
        // The thousands digit of the look is tested: 10709010 leaves 9010, then 9, and the page
        // ends there. 10701230 gives 1 and is shown.
        if (pKind->dwX % 10000 / 1000 == 9) break;
        ShowLookIcon(m_imgPortrait[i], pKind->dwX);
        m_staName[i].SetWindowTextA(pKind->strName.c_str());
    }
}

void CDlgBestionBuyKind::OnPrevious() {
    if (m_nPageStart <= 0) return;
    m_nPageStart -= SLOTS;
    Fill();
}

void CDlgBestionBuyKind::OnNext() {
    // With 16 kinds the page at 8 is the last, since 8 + 8 reaches 16; with 17 a third page shows
    // the one left over.
    if (m_nPageStart + SLOTS >= OfferedBuyKinds()) return;
    m_nPageStart += SLOTS;
    Fill();
}

void CDlgBestionBuyKind::OnOk() {
    // Without a marked portrait the window stays open and nothing is posted.
    if (m_nSelected == -1) return;
    PostCmd(CMD_KIND, static_cast<DWORD>(m_nSelected));
    ShowWindow(SW_HIDE);
}

// A select button takes its slot's kind, shown or not.
void CDlgBestionBuyKind::Select(int nSlot) {
    // The number is an index into the whole table, not the slot: on the page that starts at 8,
    // slot 3 posts 11. The marked portrait plays no part.
    PostCmd(CMD_KIND, static_cast<DWORD>(m_nPageStart + nSlot));
    ShowWindow(SW_HIDE);
}

BOOL CDlgBestionBuyKind::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONUP && IsWindowVisible()) {
        for (int i = 0; i < SLOTS; ++i) {
            // Empty slots cannot be marked, so a click on one keeps the earlier selection.
            if (!m_imgPortrait[i].HasIcon() || !IsCursorInWindow(&m_imgPortrait[i])) continue;
            m_nSelected = m_nPageStart + i;
            RECT rcPortrait{}, rcDlg{};
            m_imgPortrait[i].GetWindowRect(&rcPortrait);
            GetWindowRect(&rcDlg);
            m_imgFrame.ShowWindow(SW_SHOW);
            // Window rectangles are in screen coordinates, so the dialog's corner is subtracted.
            // With the portrait at x 300 and the dialog at 100, the frame goes to 198, two pixels
            // left of the portrait.
            m_imgFrame.SetWindowPos(rcPortrait.left - rcDlg.left - 2, rcPortrait.top - rcDlg.top - 3);
            break;
        }
    }
    // The message is passed on even after a hit, so the buttons still get their release.
    return CKvDialog::PreTranslateMessage(pMsg);
}
