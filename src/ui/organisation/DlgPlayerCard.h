// The player card (dialog 257): one member of the hero's syndicate, of a
// queried syndicate or of the hero's corps or family, with portrait, name,
// level, profession, spouse, rank or post, insignia, the member values, an
// envoy's term and the god's blessing; its buttons start a private chat and
// add the player as a contact, a friend or a chat friend.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgPlayerCard : public CKvDialog {
public:
    enum { IDD = 257 };
    // The card's people: a member of the hero's syndicate, of the hero's
    // corps or family, or of the queried syndicate.
    enum { TYPE_SYNDICATE = 0, TYPE_CORPS = 1, TYPE_OTHER_SYNDICATE = 2 };
    enum {
        IDC_TITLE = 1457, IDC_CLOSE = 1375, IDC_HELP = 1113, IDC_PORTRAIT = 1791, IDC_NAME = 1389, IDC_LEVEL = 1632,
        IDC_SPOUSE = 1390, IDC_PROFESSION = 1792, IDC_RANK = 1205, IDC_VALUE1 = 1566, IDC_VALUE2 = 1793,
        IDC_IDENTITY = 1206, IDC_TERM = 1794, IDC_GOD_BLESS = 1114, IDC_PRIVATE_CHAT = 2551, IDC_ADD_CONTACT = 3029,
        IDC_ADD_FRIEND = 1441, IDC_ADD_CHAT_FRIEND = 5241
    };
    static const int kLabelIds[6];

    CDlgPlayerCard();

    // Fills the card with the named member of a type and shows it.
    void SetCard(const char* pszName, int nType);
    void Reset();
    const char* GetChatName() const { return m_szChatName; }
    const std::string& GetIdentity() const { return m_strIdentity; }
    BOOL HasGodBless() const { return (m_bGodBless & 1) != 0; }

    BOOL Show() override;
    void ShowFlyTip() override;

    CKvStatic m_staTitle, m_staName, m_staLevel, m_staSpouse, m_staProfession, m_staRank, m_staValue1, m_staValue2,
        m_staIdentity, m_staTerm;
    CKvStatic m_staLabel[6];
    CKvImage m_imgPortrait;
    CKvButton m_btnClose, m_btnHelp, m_btnGodBless, m_btnPrivateChat, m_btnAddContact, m_btnAddFriend,
        m_btnAddChatFriend;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnPrivateChat();
    void OnAddContact();
    void OnAddFriend();
    void OnAddChatFriend();
    void FillSyndicateMember(const char* pszName, int nType);
    void FillCorpsMember();
    void ShowChatFriendButton(const char* pszName);
    // A member value as text: 160703 for 0.
    static void SetMemberValue(CKvStatic& sta, DWORD dwValue);

    BYTE m_bGodBless = 0;
    char m_szChatName[16] = {};
    std::string m_strIdentity;
};

CDlgPlayerCard& GetDlgPlayerCard();
