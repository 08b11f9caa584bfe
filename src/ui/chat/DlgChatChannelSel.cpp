/*
 * Turns a click on a channel button into a posted command and then hides; the channel itself is
 * not changed here. One table pairs control ids with channels and drives both the binding of the
 * buttons and their click handlers. The instance button's visibility is worked out at init and
 * again only when RefreshInstanceButton is called, so a change of state in between does not show
 * by itself.
 */
#include "ui/chat/DlgChatChannelSel.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/ui/Messages.h"
#include "ui/system/ConfirmRequests.h"
#include "views/DungeonInviteMgr.h"
#include "views/MissionManager.h"

namespace {

// A row's position is also its index in m_btnChannel: row 5 must stay the instance pair (3280,
// 5006), because the tip and the hiding address m_btnChannel[5] directly.
struct ChannelButton {
    int nCtrlId;
    int nChannel;
};

// Public, private, friends, team, GM, instance mission, syndicate.
constexpr ChannelButton kChannelButtons[CDlgChatChannelSel::CHANNEL_BUTTONS] = {
    {1182, 5001}, {1183, 5002}, {1186, 5003}, {1184, 5004}, {1187, 5005}, {3280, 5006}, {1185, 5007}};

constexpr DWORD kSelTextInstanceTip = 310125;
constexpr DWORD kWorldTextSilenced = 290445;
constexpr int kWorldStatusSilenced = 62;

}  // namespace

CDlgChatChannelSel::CDlgChatChannelSel() : CKvDialog(IDD) {}

// Either source is enough, and a null manager counts as idle.
BOOL CDlgChatChannelSel::IsInstanceUnderWay() {
    const CDungeonInviteMgr* pInvite = GetDungeonInviteMgr();
    const CMissionManager* pMission = GetMissionManager();
    return (pInvite && pInvite->GetState() != 0) || (pMission && pMission->GetDifficulty() != 0);
}

void CDlgChatChannelSel::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < CHANNEL_BUTTONS; ++i) DDX_Control(pDX, kChannelButtons[i].nCtrlId, m_btnChannel[i]);
    DDX_Control(pDX, IDC_WORLD, m_btnWorld);
}

void CDlgChatChannelSel::MessageMap() {
    CKvDialog::MessageMap();
    // Each handler keeps its own copy of the row, so a click on 1184 calls OnChannel(5004).
    for (const ChannelButton& button : kChannelButtons)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(button.nCtrlId), [this, button] { OnChannel(button.nChannel); });
    PushMsgMap(WM_COMMAND, IDC_WORLD, &CDlgChatChannelSel::OnWorld);
}

BOOL CDlgChatChannelSel::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton& btn : m_btnChannel) AddCtrl(&btn);
    AddCtrl(&m_btnWorld);
    RefreshInstanceButton();
    m_btnChannel[5].SetTipShow(GameText(kSelTextInstanceTip));
    return TRUE;
}

void CDlgChatChannelSel::RefreshInstanceButton() {
    CKvButton& btn = m_btnChannel[5];
    btn.ShowWindow(SW_HIDE);
    if (IsInstanceUnderWay()) btn.ShowWindow(SW_SHOW);
}

void CDlgChatChannelSel::OnChannel(int nChannel) {
    CKvDialog::PostCmd(CMD_CHANNEL, static_cast<DWORD>(nChannel));
    ShowWindow(SW_HIDE);
}

// The level is tested first: a silenced hero of level 49 gets only the too-low command, while at
// 50 the silence message appears.
void CDlgChatChannelSel::OnWorld() {
    if (static_cast<unsigned>(g_objHero.GetLevel()) < WORLD_MIN_LEVEL)
        PostCmd(CMD_WORLD_TOO_LOW, 0);
    else if (g_objHero.TestStatusBit(kWorldStatusSilenced))
        ShowMsgBox(GameText(kWorldTextSilenced));
    else
        PostCmd(CMD_WORLD, 0);
    ShowWindow(SW_HIDE);
}
