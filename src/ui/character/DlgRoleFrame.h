// The character window (dialog 131): a frame with a title, a close button and
// four page buttons at its foot, showing one of its child pages at a time:
// equipment, attributes, the skill tabs or the kill statistics.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "ui/character/DlgKillStatistics.h"
#include "ui/character/DlgRoleDetail.h"
#include "ui/character/DlgRoleEquip.h"
#include "ui/character/DlgSkillTabs.h"

class CDlgRoleFrame : public CKvDialog {
public:
    enum {
        IDD = 131,
        IDC_CLOSE = 1027,
        IDC_IDLE = 1028,
        IDC_TITLE = 1024,
        IDC_EQUIP = 1020,
        IDC_ATTRIBUTE = 1609,
        IDC_SKILL = 1611,
        IDC_STATISTICS = 1612,
    };
    // Pages: 0 equipment, 1 attributes, 2 skills, 3 skills reached by command
    // 144 (only the per-frame rule shows the tabs), 4 kill statistics.
    enum { PAGE_EQUIP = 0, PAGE_ATTRIBUTE = 1, PAGE_SKILL = 2, PAGE_SKILL_TABS = 3, PAGE_STATISTICS = 4 };

    explicit CDlgRoleFrame(CJxBaseWindow* pParent = nullptr);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SaveShowState() override;
    void RestoreShowState() override;

    // Shows a page's child and names the page in the title (page 2 shows its
    // child only; 3 and unknown pages do nothing). Only the low 8 bits count.
    void ShowPage(int nPage);
    void HidePage(int nPage);
    // Releases the button of the current page.
    void UncheckPageButton();
    BOOL IsSkillPageShown() const { return IsWindowVisible() && m_ucPage == PAGE_SKILL; }
    // Switches to the attribute page and tells the main window (28 with 4).
    void OpenAttributePage();
    void SetGuideNotify(BOOL bFlag) { m_bGuideNotify = bFlag; }
    void SetTitlePicture(const char* pszName);
    int GetPage() const { return m_ucPage; }
    // The page button of a page; null for page 3 and unknown pages.
    CKvCheck* GetPageButton(int nPage);

    CDlgRoleEquip m_dlgRoleEquip;
    CDlgRoleDetail m_dlgRoleDetail;
    CDlgKillStatistics m_dlgKillStatistics;
    CDlgSkillTabs m_dlgSkillTabs;

    CKvButton m_btnIdle;
    CKvCheck m_chkSkill, m_chkAttribute, m_chkEquip, m_chkStatistics;
    CKvStatic m_staTitle;
    CKvButton m_btnClose;

    BYTE m_ucPage = PAGE_EQUIP;
    BYTE m_ucSavedPage = PAGE_EQUIP;
    BOOL m_bInit = FALSE;
    BOOL m_bGuideNotify = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnBtnClose();
    void OnBtnEquip() { OnPageButton(m_chkEquip, PAGE_EQUIP, FALSE); }
    void OnBtnAttribute() { OnPageButton(m_chkAttribute, PAGE_ATTRIBUTE, TRUE); }
    void OnBtnSkill() { OnPageButton(m_chkSkill, PAGE_SKILL, TRUE); }
    void OnBtnStatistics();
    void OnPageButton(CKvCheck& chk, int nPage, BOOL bTellMain);
    // The child that a page shows; null for page 3 and unknown pages.
    CKvDialog* GetPageChild(int nPage);
    void SetPageTip(CKvCheck& chk, DWORD idText, int nFunction);
};

CDlgRoleFrame& GetDlgRoleFrame();
