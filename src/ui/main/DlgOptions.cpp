/*
 * Holds the player's choice of news channels and the news switch, and edits them through check
 * boxes. LoadChecks copies the kept flags into the boxes whenever the page opens, and only
 * OnConfirm copies them back, so cancelling or closing drops the edits. Confirming also drives the
 * news ticker and tells the chat manager whether news is on.
 */
#include "ui/main/DlgOptions.h"

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "platform/data/RoleData.h"
#include "shell/NewsTicker.h"

namespace {

constexpr DWORD kTextOptionSelectAll = 143362, kTextOptionNoNews = 143363, kTextOptionTitle = 143364;

}  // namespace

// The constructor calls this, so creating the dialog already reaches the chat manager.
void CDlgOptions::Reset() {
    for (int& nFlag : m_nChannel) nFlag = 0;
    SetShowNews(1);
}

void CDlgOptions::SetShowNews(int bShow) {
    m_bShowNews = bShow;
    GetChatMsgManager().SetNewsEnabled(bShow);
}

BOOL CDlgOptions::HasAnyChannel() const {
    for (int nFlag : m_nChannel)
        if (nFlag) return TRUE;
    return FALSE;
}

void CDlgOptions::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // The ids are not one unbroken run: check 14 is 2969 and check 15 is 2971, because 2970 is the
    // label of channel 0. CheckId and LabelId step over such gaps.
    for (int i = 0; i < CHANNEL_AMOUNT; ++i) {
        DDX_Control(pDX, CheckId(i), m_chkChannel[i]);
        DDX_Control(pDX, LabelId(i), m_staChannel[i]);
    }
    DDX_Control(pDX, IDC_SELECT_ALL, m_chkSelectAll);
    DDX_Control(pDX, IDC_SELECT_ALL_LABEL, m_staSelectAll);
    DDX_Control(pDX, IDC_NO_NEWS, m_chkNoNews);
    DDX_Control(pDX, IDC_NO_NEWS_LABEL, m_staNoNews);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_CONFIRM, m_btnConfirm);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgOptions::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CONFIRM, &CDlgOptions::OnConfirm);
    PushMsgMap(WM_COMMAND, IDC_SELECT_ALL, [this] {
        // Sets all 30 boxes, the hidden ones too; the kept flags stay as they are until OnConfirm.
        for (CKvCheck& check : m_chkChannel) check.SetCheck(m_chkSelectAll.GetCheckValue());
    });
}

// The page keeps the imported dialog's own initialisation out, as the news
// list does: every control is registered here.
BOOL CDlgOptions::OnInitDialog() {
    for (int i = 0; i < CHANNEL_AMOUNT; ++i) {
        AddCtrl(&m_chkChannel[i]);
        AddCtrl(&m_staChannel[i], FALSE);
        m_chkChannel[i].SetWindowTextA("");
        m_staChannel[i].m_nBgShowMode = 6;
    }
    for (CKvCheck* pCheck : {&m_chkSelectAll, &m_chkNoNews}) {
        AddCtrl(pCheck);
        pCheck->SetWindowTextA("");
    }
    for (CKvStatic* pText : {&m_staSelectAll, &m_staNoNews, &m_staTitle}) {
        AddCtrl(pText, FALSE);
        pText->m_nBgShowMode = 6;
    }
    for (CKvButton* pButton : {&m_btnConfirm, &m_btnCancel, &m_btnHelp, &m_btnClose}) AddCtrl(pButton);
    m_staSelectAll.SetWindowTextA(GameText(kTextOptionSelectAll));
    m_staNoNews.SetWindowTextA(GameText(kTextOptionNoNews));
    m_staTitle.SetWindowTextA(GameText(kTextOptionTitle));
    return TRUE;
}

void CDlgOptions::LoadChecks() {
    for (int i = 0; i < CHANNEL_AMOUNT; ++i) m_chkChannel[i].SetCheck(m_nChannel[i] ? 1 : 0);
    // This box means "no news", so it is the reverse of m_bShowNews, here and in OnConfirm.
    m_chkNoNews.SetCheck(m_bShowNews ? 0 : 1);
    IRoleDataEx* pData = RoleDataQueryEx();
    const platform::data::CNewsInfo* pNews = pData ? pData->QueryInfo36() : nullptr;
    const size_t nNamed = pNews ? pNews->vecChannel.size() : 0;
    for (int i = 0; i < CHANNEL_AMOUNT; ++i) {
        // With 12 named channels, rows 0 to 11 show and 12 to 29 are hidden; names past the 30th
        // get no row. Without role data nNamed is 0, so every row is hidden and pNews is not read.
        const bool bOffered = static_cast<size_t>(i) < nNamed;
        m_staChannel[i].SetWindowTextA(bOffered ? pNews->vecChannel[static_cast<size_t>(i)].strName.c_str() : "");
        m_staChannel[i].ShowWindow(bOffered ? SW_SHOW : SW_HIDE);
        m_chkChannel[i].ShowWindow(bOffered ? SW_SHOW : SW_HIDE);
    }
}

LRESULT CDlgOptions::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) LoadChecks();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgOptions::OnConfirm() {
    // Hiding first does not disturb the boxes read below, since LoadChecks runs only when the page
    // is shown.
    ShowWindow(SW_HIDE);
    int anBefore[CHANNEL_AMOUNT];
    for (int i = 0; i < CHANNEL_AMOUNT; ++i) {
        // The old flag is saved before it is overwritten, so the loop below can tell whether the
        // choice changed.
        anBefore[i] = m_nChannel[i];
        m_nChannel[i] = m_chkChannel[i].GetCheckValue();
    }
    m_bShowNews = m_chkNoNews.GetCheckValue() ? 0 : 1;
    if (m_bShowNews) {
        for (int i = 0; i < CHANNEL_AMOUNT; ++i)
            if (anBefore[i] != m_nChannel[i]) {
                // One restart covers any number of changed channels, hence the break.
                GetNewsTicker().Restart();
                break;
            }
        GetChatMsgManager().SetNewsEnabled(1);
    } else {
        GetNewsTicker().Stop();
        GetChatMsgManager().SetNewsEnabled(0);
    }
}
