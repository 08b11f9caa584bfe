/*
 * Switches the chat display to the channel of the clicked button and stores that button's check
 * state where the channel keeps it. One table, kFilterButtons, drives the control binding, the
 * message map and OnChannel, so a button's index means the same in all three.
 */
#include "ui/chat/DlgChatShowFilter.h"

#include "chat/ChatMsgManager.h"
#include "platform/ui/Messages.h"

namespace {

// What each channel button shows and where its check state goes.
enum FilterStore { FILTER_STORE_NONE, FILTER_STORE_CHANNEL, FILTER_STORE_PRIVATE };
struct FilterButton {
    int nCtrlId;
    // Passed to SetCurrentChannel on a click and, for FILTER_STORE_CHANNEL, also the key under
    // which the check state is stored.
    short sChannel;
    FilterStore store;
};

// The order matters: OnChannel treats index 0 and kFilterAuction specially, so a moved row needs
// both adapted.
constexpr FilterButton kFilterButtons[CDlgChatShowFilter::CHANNEL_BUTTONS] = {
    {CDlgChatShowFilter::IDC_ALL, 2000, FILTER_STORE_NONE},
    {CDlgChatShowFilter::IDC_MINE, 2015, FILTER_STORE_NONE},
    // The system channel keeps no channel data of its own.
    {CDlgChatShowFilter::IDC_SYSTEM, 2005, FILTER_STORE_NONE},
    {CDlgChatShowFilter::IDC_PUBLIC, 2007, FILTER_STORE_CHANNEL},
    {CDlgChatShowFilter::IDC_PRIVATE, 2001, FILTER_STORE_PRIVATE},
    {CDlgChatShowFilter::IDC_TEAM, 2003, FILTER_STORE_CHANNEL},
    {CDlgChatShowFilter::IDC_FRIEND, 2009, FILTER_STORE_CHANNEL},
    {CDlgChatShowFilter::IDC_LEGION, 2004, FILTER_STORE_CHANNEL},
    {CDlgChatShowFilter::IDC_AUCTION, 0, FILTER_STORE_NONE},
};
constexpr int kFilterAuction = 8;
constexpr DWORD kFilterTextAuctionOff = 129211;

}  // namespace

void CDlgChatShowFilter::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < CHANNEL_BUTTONS; ++i) DDX_Control(pDX, kFilterButtons[i].nCtrlId, m_btnChannel[i]);
    DDX_Control(pDX, IDC_SETTINGS, m_btnSettings);
}

void CDlgChatShowFilter::MessageMap() {
    CKvDialog::MessageMap();
    for (int i = 0; i < CHANNEL_BUTTONS; ++i)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(kFilterButtons[i].nCtrlId), [this, i] { OnChannel(i); });
    PushMsgMap(WM_COMMAND, IDC_SETTINGS, [] {});
}

BOOL CDlgChatShowFilter::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnSettings);
    m_btnSettings.SetChecked(0);
    for (CKvButton& btn : m_btnChannel) {
        AddCtrl(&btn);
        btn.SetAdjustStatus(TRUE);
        btn.SetChecked(0);
    }
    return TRUE;
}

// Changes just the buttons; channel data stored earlier stays as it is. An index outside the
// buttons, such as -1, clears them all.
void CDlgChatShowFilter::UncheckOthers(int nKeep) {
    for (int i = 0; i < CHANNEL_BUTTONS; ++i)
        if (i != nKeep) m_btnChannel[i].SetChecked(0);
}

// A click on team, index 5, unchecks the others, makes 2003 the current channel, stores the check
// value under 2003 and posts command 204 with 2.
void CDlgChatShowFilter::OnChannel(int nIndex) {
    CChatMsgManager& chat = g_objChatMsgManager;
    if (nIndex == kFilterAuction) {
        // Takes back the check the click may have set, then returns before the current channel or
        // the other buttons are touched.
        m_btnChannel[nIndex].SetChecked(0);
        chat.AddRefusalById(kFilterTextAuctionOff);
        return;
    }
    if (nIndex == 0 && !IsWindowVisible()) return;
    const FilterButton& button = kFilterButtons[nIndex];
    UncheckOthers(nIndex);
    chat.SetCurrentChannel(button.sChannel);
    const int nChecked = m_btnChannel[nIndex].GetCheckValue();
    if (button.store == FILTER_STORE_CHANNEL)
        chat.SetChannelData(static_cast<DWORD>(button.sChannel), nChecked);
    else if (button.store == FILTER_STORE_PRIVATE)
        chat.SetPrivateShow(nChecked);
    // The first button posts 204 twice, with 1 before 2.
    if (nIndex == 0) PostCmd(204, 1);
    PostCmd(204, 2);
}
