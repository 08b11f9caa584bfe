// The syndicate window (dialog 306): a title, help and close buttons and six
// tabs, each showing one of the pages it owns over its client area:
// information, members (with the post page), diplomacy, contribution
// ranking, the totem tab (no page) and help.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "ui/organisation/DlgSynInfo.h"
#include "ui/organisation/DlgSynNoticeContent.h"
#include "ui/organisation/OrganisationPages.h"

class CDlgSyndicate : public CKvDialog {
public:
    enum {
        IDD = 306,
        TABS = 6,
        TAB_INFO = 0,
        TAB_MEMBERS = 1,
        TAB_DIPLOMACY = 2,
        TAB_RANKING = 3,
        TAB_TOTEM = 4,
        TAB_HELP = 5,
        IDC_TITLE = 1457,
        IDC_HELP = 1113,
        IDC_CLOSE = 1180
    };
    // The tab buttons in tab order.
    static const int s_aTab[TABS];

    CDlgSyndicate() : CKvDialog(IDD) {}

    // Shows the current tab; the argument is the rank filter of the members
    // tab and the ranking kind of the ranking tab.
    void ShowTab(int nArg);
    // Leaves the current tab (its button unchecked, its page hidden) and
    // makes another current without showing it.
    void SwitchTab(int nTab);
    // The tab row back on the information tab.
    void OpenOnInfoTab();
    int GetCurTab() const { return m_nCurTab; }
    BOOL IsTabChecked(int nTab) const;

    BOOL IsAlliancePageShown() const { return IsWindowVisible() && m_dlgCorpsAlliance.IsWindowVisible(); }
    BOOL IsInfoPageShown() const { return IsWindowVisible() && m_dlgSynInfo.IsWindowVisible(); }
    void RefreshInfoPage(int nMode) { m_dlgSynInfo.Refresh(nMode); }
    BOOL IsRankPageShown() const { return IsWindowVisible() && m_dlgCorpsRankList.IsWindowVisible(); }
    void RefreshRankPage(int nMode) { m_dlgCorpsRankList.Refresh(nMode); }

    // The member the member commands act on and the window's mode (3 and 4
    // for the rank date notices).
    DWORD GetKeptMemberId() const { return m_idKeptMember; }
    int GetMode() const { return m_nMode; }
    DWORD m_idKeptMember = 0;
    int m_nMode = 0;
    // The syndicate name chosen in its lists, the name chosen on its second
    // list and the member rank filter of command 547.
    std::string m_strSelectedSynName;
    std::string m_strSecondListName;
    int m_nPageWord = 0;

    void OnClose() { ShowWindow(SW_HIDE); }
    void OnHelp() {}
    void OnTabInfo() { OnTab(TAB_INFO); }
    void OnTabMembers() { OnTab(TAB_MEMBERS); }
    void OnTabDiplomacy() { OnTab(TAB_DIPLOMACY); }
    void OnTabRanking();
    void OnTabTotem() { OnTab(TAB_TOTEM); }
    void OnTabHelp() { OnTab(TAB_HELP); }

    CDlgSynInfo m_dlgSynInfo;
    CDlgCorpsRankList m_dlgCorpsRankList;
    CDlgCorpsPost m_dlgCorpsPost;
    CDlgCorpsMemberInfo m_dlgCorpsMemberInfo;
    CDlgCorpsAlliance m_dlgCorpsAlliance;
    CDlgSynNoticeContent m_dlgSynNoticeContent;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ClearTabChecks();
    void CheckTab(int nTab);
    void HideTabPage(int nTab);
    void OnTab(int nTab);

    int m_nCurTab = 0;
    CKvStatic m_staTitle;
    CKvButton m_btnHelp, m_btnClose;
    CKvCheck m_chkTab[TABS];
};
