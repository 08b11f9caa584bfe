// The corps and family window (dialog 307) that the main bar's syndicate
// button opens: a base page with the hero's corps and family side by side,
// and a family view with tabs for the family list, the member list, the
// family notice and the enemy page.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "ui/organisation/DlgFamilyInfo.h"
#include "ui/organisation/DlgFamilyMemberList.h"

class CDlgCorpsFamily : public CKvDialog {
public:
    enum {
        IDD = 307,
        VIEW_CORPS = 1,
        VIEW_FAMILY = 2,
        PAGE_BASE = -1,
        PAGE_FAMILY = 0,
        PAGE_MEMBERS = 1,
        PAGE_ENEMY = 3,
        IDC_TITLE = 1861,
        IDC_TAB_BASE = 1600,
        IDC_TAB_MEMBER = 1627,
        IDC_TAB_BILLBOARD = 1603,
        IDC_TAB_ENEMY = 1605,
        IDC_FAMILY_VIEW = 1628,
        IDC_FAMILY_ACTION = 1606,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        IDC_CORPS_EMBLEM = 1601,
        IDC_FAMILY_EMBLEM = 1602,
        IDC_CORPS_BUTTON = 1114,
        IDC_FAMILY_BUTTON = 1115,
        IDC_RECRUIT = 1116,
        IDC_INVESTIGATE = 1604,
        IDC_BATTLE_POWER = 2552,
        BASE_TEXTS = 10
    };
    // The base page's texts, shown together on the base page only.
    static const int s_aBaseText[BASE_TEXTS];

    CDlgCorpsFamily() : CKvDialog(IDD) {}

    // Fills the base page (every showing starts there, in the corps view).
    void ShowBase();
    // Shows or hides the current page.
    void ShowPage(bool bShow);
    void RefreshTabs();
    void ShowBaseTexts(bool bShow);
    BOOL Show() override;
    int GetView() const { return m_nView; }
    int GetPage() const { return m_nPage; }
    // On the base page, the family view with its weave tab.
    void ShowWeavePage() { OnFamilyView(); }
    // The current page shown again.
    void RefreshPage() { ShowPage(true); }

    BOOL IsTerritoryPageShown() const { return IsWindowVisible() && m_bTerritoryPage; }
    // The territory page's refill of command 1430; nothing more is asked of it.
    void RefreshTerritoryPage() {}
    BOOL m_bTerritoryPage = FALSE;

    void OnTabBase();
    void OnTabMember();
    void OnTabBillboard();
    void OnTabEnemy();
    void OnFamilyView();
    void OnFamilyAction();
    void OnClose() { ShowWindow(SW_HIDE); }
    void OnHelp() {}
    void OnCorpsButton();
    void OnFamilyButton();
    void OnRecruit();
    void OnInvestigate() {}
    void OnBattlePower();

    CDlgFamilyInfo m_dlgFamilyInfo;
    CDlgFamilyMemberList m_dlgFamilyMemberList;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void SwitchPage(int nPage);
    // Checks one tab and unchecks the other three.
    void CheckOnly(CKvCheck& chk);
    void HideEmblems();

    int m_nView = VIEW_CORPS;
    int m_nPage = PAGE_FAMILY;
    CKvStatic m_staTitle;
    CKvCheck m_chkBase, m_chkMember, m_chkBillboard, m_chkEnemy, m_chkFamilyView;
    CKvButton m_btnFamilyAction, m_btnClose, m_btnHelp;
    CKvImage m_imgCorps, m_imgFamily;
    CKvStatic m_staBase[BASE_TEXTS];
    CKvButton m_btnCorps, m_btnFamily, m_btnRecruit, m_btnInvestigate, m_btnBattlePower;
};
