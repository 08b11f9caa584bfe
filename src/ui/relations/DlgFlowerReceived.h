// The flower notice (dialog 463): another player sent flowers or another
// gift; the player contacts, thanks or kisses back the sender, which the main
// window carries out (command 276). The shell holds it (ShellMemberDialogs.cpp).
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvRichStatic.h"

class CDlgFlowerReceived : public CKvDialog {
public:
    enum { IDD = 463, IDC_CONTACT = 2332, IDC_THANKS = 2333, IDC_KISS_BACK = 2334, IDC_TEXT = 2299 };
    enum { SENDER_SIZE = 40 };
    CDlgFlowerReceived() : CKvDialog(IDD) {}

    // Shown for the sender's flowers, or with the flag for a gift of the text.
    void ShowNotice(const char* pszName, BOOL bGift, const char* pszGift);
    const char* GetSender() const { return m_szSender; }

    CKvButton m_btnContact, m_btnThanks, m_btnKissBack;
    CKvRichStatic m_rtxText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void Answer(DWORD dwAnswer);
    // The layout's background section for the hero's last gift.
    static int GiftSection();

    char m_szSender[SENDER_SIZE] = {};
};

CDlgFlowerReceived& GetDlgFlowerReceived();
