// The chat bar's channel selector (dialog 174): a column of channel buttons.
// A click posts command 5000 with the bar channel, which the bar takes, and
// the selector hides; the world button asks for the paid broadcast instead.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgChatChannelSel : public CKvDialog {
public:
    enum { IDD = 174 };
    enum { CMD_CHANNEL = 5000, CMD_WORLD = 1477, CMD_WORLD_TOO_LOW = 1086 };
    enum { IDC_INSTANCE = 3280, IDC_WORLD = 1188 };
    enum { CHANNEL_BUTTONS = 7 };
    enum { WORLD_MIN_LEVEL = 50 };
    CDlgChatChannelSel();

    // The instance button shows only while an instance is under way.
    void RefreshInstanceButton();
    // Whether the dungeon invitation or a mission runs: the instance channel is open.
    static BOOL IsInstanceUnderWay();

    CKvButton m_btnChannel[CHANNEL_BUTTONS];
    CKvButton m_btnWorld;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnChannel(int nChannel);
    void OnWorld();
};
