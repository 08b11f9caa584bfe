/*
 * Shows a notice about flowers or a gift and turns the three buttons into the answer codes 0, 1
 * and 2. ShowNotice keeps the sender's name in m_szSender, where it stays after Answer has posted
 * its commands and hidden the dialog, so GetSender still returns it then.
 */
#include "ui/relations/DlgFlowerReceived.h"

#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "ui/relations/RelationCardFields.h"

void CDlgFlowerReceived::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONTACT, m_btnContact);
    DDX_Control(pDX, IDC_THANKS, m_btnThanks);
    DDX_Control(pDX, IDC_KISS_BACK, m_btnKissBack);
    DDX_Control(pDX, IDC_TEXT, m_rtxText);
}

void CDlgFlowerReceived::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CONTACT, [this] { Answer(0); });
    PushMsgMap(WM_COMMAND, IDC_THANKS, [this] { Answer(1); });
    PushMsgMap(WM_COMMAND, IDC_KISS_BACK, [this] { Answer(2); });
}

BOOL CDlgFlowerReceived::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton* pBtn : {&m_btnContact, &m_btnThanks, &m_btnKissBack}) AddCtrl(pBtn);
    AddTextCtrl(*this, m_rtxText);
    return TRUE;
}

// Needs kind 1 or 2 and a gift text that starts with 99, else the section is 1. With kind 1, "999"
// gives 2 and "99" gives 3; with kind 2 they give 4 and 5. The third character is read only after
// two nines matched, so it is at worst the terminator.
int CDlgFlowerReceived::GiftSection() {
    const CHero& hero = g_objHero;
    const int nKind = hero.GetLastFlowerKind();
    const char* pszGift = hero.GetFlowerName();
    if ((nKind != 1 && nKind != 2) || !pszGift || std::strncmp(pszGift, "99", 2) != 0) return 1;
    const bool bThreeNines = pszGift[2] == '9';
    if (nKind == 1) return bThreeNines ? 2 : 3;
    return bThreeNines ? 4 : 5;
}

void CDlgFlowerReceived::ShowNotice(const char* pszName, BOOL bGift, const char* pszGift) {
    if (!pszName) return;
    LoadBackGroundOffset(GiftSection());
    ShowWindow(SW_SHOW);
    SafeStrCopy(m_szSender, sizeof m_szSender, pszName);
    // Starts empty, so a gift without a text shows just the three leading spaces.
    char szNotice[255] = "";
    if (!bGift) {
        FormatGameText(szNotice, sizeof szNotice, GameText(141900), {m_szSender});
    } else if (pszGift) {
        char szGift[64];
        SafeStrCopy(szGift, sizeof szGift, pszGift);
        FormatGameText(szNotice, sizeof szNotice, GameText(160055), {m_szSender, szGift});
    }
    char szText[255];
    FormatGameText(szText, sizeof szText, "   %s", {szNotice});
    m_rtxText.SetWindowTextA(szText);
}

void CDlgFlowerReceived::Answer(DWORD dwAnswer) {
    PostCmd(276, dwAnswer);
    PostCmd(252, 0);
    ShowWindow(SW_HIDE);
}
