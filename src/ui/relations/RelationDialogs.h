// The relation and team windows the main panel holds before their own windows
// are built. Each keeps its dialog id and the pages it owns, and is registered,
// shown and hidden as a whole; whoever builds one of these windows grows its
// class in place, or moves it to a file of its own.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "social/RoleListInfo.h"
#include "ui/organisation/OrganisationDialogs.h"

// The friend card, dialog 1214 (friends tab and friend card).
class CDlgFriendCard : public CKvDialog {
public:
    enum { IDD = 1214 };
    CDlgFriendCard() : CKvDialog(IDD) {}
};

// The friend tab, dialog 1213 (friends tab and friend card).
class CDlgFriendTab : public CKvDialog {
public:
    enum { IDD = 1213 };
    CDlgFriendTab() : CKvDialog(IDD) {}
};

// The partner card, dialog 1216 (business partners tab and card).
class CDlgPartnerCard : public CKvDialog {
public:
    enum { IDD = 1216 };
    CDlgPartnerCard() : CKvDialog(IDD) {}
};

// The partner tab, dialog 1215 (business partners tab and card).
class CDlgPartnerTab : public CKvDialog {
public:
    enum { IDD = 1215 };
    CDlgPartnerTab() : CKvDialog(IDD) {}
};

// The contact card, dialog 1228 (contacts tab and card).
class CDlgContactCard : public CKvDialog {
public:
    enum { IDD = 1228 };
    CDlgContactCard() : CKvDialog(IDD) {}
};

// The contact tab, dialog 1227 (contacts tab and card).
class CDlgContactTab : public CKvDialog {
public:
    enum { IDD = 1227 };
    CDlgContactTab() : CKvDialog(IDD) {}
};

// The enemy card, dialog 1226 (enemies tab and card).
class CDlgEnemyCard : public CKvDialog {
public:
    enum { IDD = 1226 };
    CDlgEnemyCard() : CKvDialog(IDD) {}
};

// The enemy tab, dialog 1225 (enemies tab and card).
class CDlgEnemyTab : public CKvDialog {
public:
    enum { IDD = 1225 };
    CDlgEnemyTab() : CKvDialog(IDD) {}
};

// The sect card, dialog 1223 (tutor sect tab and card).
class CDlgSectCard : public CKvDialog {
public:
    enum { IDD = 1223 };
    CDlgSectCard() : CKvDialog(IDD) {}
};

// The sect tab, dialog 1222 (tutor sect tab and card).
class CDlgSectTab : public CKvDialog {
public:
    enum { IDD = 1222 };
    CDlgSectTab() : CKvDialog(IDD) {}
};

// The grand student card, dialog 1221 (students tab and student cards).
class CDlgGrandStudentCard : public CKvDialog {
public:
    enum { IDD = 1221 };
    CDlgGrandStudentCard() : CKvDialog(IDD) {}
};

// The student card, dialog 1220 (students tab and student cards).
class CDlgStudentCard : public CKvDialog {
public:
    enum { IDD = 1220 };
    CDlgStudentCard() : CKvDialog(IDD) {}
};

// The student tab, dialog 1219 (students tab and student cards).
class CDlgStudentTab : public CKvDialog {
public:
    enum { IDD = 1219 };
    CDlgStudentTab() : CKvDialog(IDD) {}
};

// The tutor card, dialog 1224 (tutor card).
class CDlgTutorCard : public CKvDialog {
public:
    enum { IDD = 1224 };
    CDlgTutorCard() : CKvDialog(IDD) {}
};

// The tutor panel, dialog 743 (tutor panel).
class CDlgTutorPanel : public CKvDialog {
public:
    enum { IDD = 743 };
    CDlgTutorPanel() : CKvDialog(IDD) {}
};

// The team troop, dialog 728 (team troop selection).
class CDlgTeamTroop : public CKvDialog {
public:
    enum { IDD = 728 };
    CDlgTeamTroop() : CKvDialog(IDD) {}
};

// The noble donate, dialog 510 (nobility donation).
class CDlgNobleDonate : public CKvDialog {
public:
    enum { IDD = 510 };
    CDlgNobleDonate() : CKvDialog(IDD) {}
    // Fills the donation page (the nobility windows' issue).
    void Open() {}
};

// The noble donate list, dialog 512 (nobility donation list).
class CDlgNobleDonateList : public CKvDialog {
public:
    enum { IDD = 512 };
    CDlgNobleDonateList() : CKvDialog(IDD) {}
    void Open() {}
};

// The top positions, dialog 637 (top positions).
class CDlgTopPositions : public CKvDialog {
public:
    enum { IDD = 637 };
    CDlgTopPositions() : CKvDialog(IDD) {}
};

// The chat contacts, dialog 280 (chat contacts).
class CDlgChatContacts : public CKvDialog {
public:
    enum { IDD = 280 };
    CDlgChatContacts() : CKvDialog(IDD) {}
};

// The timed blank, dialog 673 (broadcast link tip window).
class CDlgTimedBlank : public CKvDialog {
public:
    enum { IDD = 673 };
    CDlgTimedBlank() : CKvDialog(IDD) {}
};

// The team benefit, dialog 648 (team invitation and team benefit prompt).
class CDlgTeamBenefit : public CKvDialog {
public:
    enum { IDD = 648 };
    CDlgTeamBenefit() : CKvDialog(IDD) {}
};

// The team invite, dialog 392 (team invitation and team benefit prompt).
class CDlgTeamInvite : public CKvDialog {
public:
    enum { IDD = 392 };
    CDlgTeamInvite() : CKvDialog(IDD) {}
};

// The pending invite tip, dialog 910 (pending invitations).
class CDlgPendingInviteTip : public CKvDialog {
public:
    enum { IDD = 910 };
    CDlgPendingInviteTip() : CKvDialog(IDD) {}
};

// The player info 744, dialog 744 (player information cards).
class CDlgPlayerInfo744 : public CKvDialog {
public:
    enum { IDD = 744 };
    CDlgPlayerInfo744() : CKvDialog(IDD) {}
};

// The player info 745, dialog 745 (player information cards).
class CDlgPlayerInfo745 : public CKvDialog {
public:
    enum { IDD = 745 };
    CDlgPlayerInfo745() : CKvDialog(IDD) {}
};

// The player info 746, dialog 746 (player information cards).
class CDlgPlayerInfo746 : public CKvDialog {
public:
    enum { IDD = 746 };
    CDlgPlayerInfo746() : CKvDialog(IDD) {}
    // The relation record it shows.
    void SetRecord(const CRoleListInfo& record) { m_idRole = record.idRole; }
    OBJID m_idRole = 0;
};

// The player info 748, dialog 748 (player information cards).
class CDlgPlayerInfo748 : public CKvDialog {
public:
    enum { IDD = 748 };
    CDlgPlayerInfo748() : CKvDialog(IDD) {}
};

// The relation list child, dialog 339 (relation list child).
class CDlgRelationListChild : public CKvDialog {
public:
    enum { IDD = 339 };
    CDlgRelationListChild() : CKvDialog(IDD) {}
};

// The online show setup, dialog 738 (online show settings).
class CDlgOnlineShowSetup : public CKvDialog {
public:
    enum { IDD = 738 };
    CDlgOnlineShowSetup() : CKvDialog(IDD) {}
};

// The student panel, dialog 742 (student panel).
class CDlgStudentPanel : public CKvDialog {
public:
    enum { IDD = 742 };
    CDlgStudentPanel() : CKvDialog(IDD) {}
};

// The tutor exp, dialog 652 (tutor experience window).
class CDlgTutorExp : public CKvDialog {
public:
    enum { IDD = 652 };
    CDlgTutorExp() : CKvDialog(IDD) {}
    CDlgDropDownList m_dlgDropDownList1;
    CDlgDropDownList m_dlgDropDownList2;
};

// The tutor board, dialog 337 (tutor notice board and board card).
class CDlgTutorBoard : public CKvDialog {
public:
    enum { IDD = 337 };
    CDlgTutorBoard() : CKvDialog(IDD) {}
};

// The tutor board card, dialog 1515 (tutor notice board and board card).
class CDlgTutorBoardCard : public CKvDialog {
public:
    enum { IDD = 1515 };
    CDlgTutorBoardCard() : CKvDialog(IDD) {}
};

// The tutor board mine, dialog 338 (tutor notice board and board card).
class CDlgTutorBoardMine : public CKvDialog {
public:
    enum { IDD = 338 };
    CDlgTutorBoardMine() : CKvDialog(IDD) {}
};

// The tutor board publish, dialog 335 (tutor notice board and board card).
class CDlgTutorBoardPublish : public CKvDialog {
public:
    enum { IDD = 335 };
    CDlgTutorBoardPublish() : CKvDialog(IDD) {}
};

CDlgFriendCard& GetDlgFriendCard();
CDlgFriendTab& GetDlgFriendTab();
CDlgPartnerCard& GetDlgPartnerCard();
CDlgPartnerTab& GetDlgPartnerTab();
CDlgContactCard& GetDlgContactCard();
CDlgContactTab& GetDlgContactTab();
CDlgEnemyCard& GetDlgEnemyCard();
CDlgEnemyTab& GetDlgEnemyTab();
CDlgSectCard& GetDlgSectCard();
CDlgSectTab& GetDlgSectTab();
CDlgGrandStudentCard& GetDlgGrandStudentCard();
CDlgStudentCard& GetDlgStudentCard();
CDlgStudentTab& GetDlgStudentTab();
CDlgTutorCard& GetDlgTutorCard();
CDlgTutorPanel& GetDlgTutorPanel();
CDlgTeamTroop& GetDlgTeamTroop();
CDlgNobleDonate& GetDlgNobleDonate();
CDlgNobleDonateList& GetDlgNobleDonateList();
CDlgTopPositions& GetDlgTopPositions();
CDlgChatContacts& GetDlgChatContacts();
CDlgTimedBlank& GetDlgTimedBlank();
CDlgTeamBenefit& GetDlgTeamBenefit();
CDlgTeamInvite& GetDlgTeamInvite();
CDlgPendingInviteTip& GetDlgPendingInviteTip();
CDlgPlayerInfo744& GetDlgPlayerInfo744();
CDlgPlayerInfo745& GetDlgPlayerInfo745();
CDlgPlayerInfo746& GetDlgPlayerInfo746();
CDlgPlayerInfo748& GetDlgPlayerInfo748();
CDlgRelationListChild& GetDlgRelationListChild();
CDlgOnlineShowSetup& GetDlgOnlineShowSetup();
CDlgStudentPanel& GetDlgStudentPanel();
// Instance 1 to 2; any other number gives the first.
CDlgTutorExp& GetDlgTutorExp(int nInstance);
CDlgTutorBoard& GetDlgTutorBoard();
CDlgTutorBoardCard& GetDlgTutorBoardCard();
CDlgTutorBoardMine& GetDlgTutorBoardMine();
CDlgTutorBoardPublish& GetDlgTutorBoardPublish();
