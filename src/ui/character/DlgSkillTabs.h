// The skill page of the character window: three tabs over the normal, spirit
// and state skill trees, each tree page with its F1-F8 side bar through which
// the player puts a skill on a key of the quick bar.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "platform/core/Types.h"
#include "ui/character/DlgSkillTreeBase.h"

// The side bar of a tree page: eight buttons; a press posts 825 with the key
// (1 to 8) and hides the bar.
class CDlgFKeyBar : public CKvDialog {
public:
    enum { IDC_FIRST_KEY = 5432, KEYS = 8 };
    explicit CDlgFKeyBar(int nTemplateId) : CKvDialog(nTemplateId) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    CKvButton m_btnKey[KEYS];
};

class CDlgFKeyBarNormal : public CDlgFKeyBar {
public:
    enum { IDD = 1514 };
    CDlgFKeyBarNormal() : CDlgFKeyBar(IDD) {}
};

class CDlgFKeyBarSpirit : public CDlgFKeyBar {
public:
    enum { IDD = 875 };
    CDlgFKeyBarSpirit() : CDlgFKeyBar(IDD) {}
};

class CDlgFKeyBarState : public CDlgFKeyBar {
public:
    enum { IDD = 876 };
    CDlgFKeyBarState() : CDlgFKeyBar(IDD) {}
};

// The normal skills; it also answers the beginner tutorial's questions about
// the skill to upgrade next.
class CDlgSkillTreeNormal : public CDlgSkillTreeBase {
public:
    enum { IDD = 1528, EVENT = 33 };
    CDlgSkillTreeNormal() : CDlgSkillTreeBase(IDD, TREE_NORMAL, EVENT, m_dlgFKeyBar) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The cell to upgrade: the first whose next level can be bought, else the
    // last upgradable one of a known skill; none without a layout.
    void FindUpgradeTarget();
    BOOL HasUpgradeTarget() const { return m_nUpgradeTarget != -1; }
    BOOL IsUpgradeAvailable() const { return m_bUpgradeAvailable; }
    // The centre of the target's cell image; the point is left alone without a target.
    void GetUpgradeTargetCenter(POINT& pt);
    void AddUpgradeTargetEffect(const char* pszName);
    void RemoveUpgradeTargetEffect(const char* pszName);
    // The control of a learned skill's cell image; 0 when it has none.
    int GetLearnedSkillCtrlId(DWORD idMagicType);
    BOOL IsTargetUpgradeClicked() const { return m_bTargetUpgradeClicked; }

    CDlgFKeyBarNormal m_dlgFKeyBar;

protected:
    void OnUpgradeButton(int nCell) override;

private:
    SkillTreeCell* TargetCell();

    int m_nUpgradeTarget = -1;
    BOOL m_bUpgradeAvailable = FALSE;
    BOOL m_bTargetUpgradeClicked = FALSE;
};

class CDlgSkillTreeSpirit : public CDlgSkillTreeBase {
public:
    enum { IDD = 1526, EVENT = 34 };
    CDlgSkillTreeSpirit() : CDlgSkillTreeBase(IDD, TREE_SPIRIT, EVENT, m_dlgFKeyBar) {}
    CDlgFKeyBarSpirit m_dlgFKeyBar;
};

class CDlgSkillTreeState : public CDlgSkillTreeBase {
public:
    enum { IDD = 1527, EVENT = 35 };
    CDlgSkillTreeState() : CDlgSkillTreeBase(IDD, TREE_STATE, EVENT, m_dlgFKeyBar) {}
    CDlgFKeyBarState m_dlgFKeyBar;
};

class CDlgSkillTabs : public CKvDialog {
public:
    enum { IDD = 1525, IDC_NORMAL = 5509, IDC_SPIRIT = 1617, IDC_STATE = 1618 };
    enum { PAGE_NORMAL = 0, PAGE_SPIRIT = 1, PAGE_STATE = 2 };
    CDlgSkillTabs() : CKvDialog(IDD) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The hero's skill page: the character window on page 2 or 3 with the tabs shown.
    BOOL IsSkillPageOpen() const;
    // The current page has a skill cell under the cursor.
    BOOL IsCursorOverSkill();
    // The magic type of the skill icon last pressed or hovered; -1 before any.
    DWORD GetHoveredSkillType() const { return m_idHoveredSkill; }
    int GetCurrentPage() const { return m_nCurPage; }
    // The tree page of the current page index; null outside 0..2.
    CDlgSkillTreeBase* GetCurrentPageDlg();

    CKvCheck m_chkNormal, m_chkSpirit, m_chkState;
    CDlgSkillTreeSpirit m_dlgTreeSpirit;
    CDlgSkillTreeState m_dlgTreeState;
    CDlgSkillTreeNormal m_dlgTreeNormal;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    // Shows one page, checks its tab and unchecks the others.
    void SwitchTo(int nPage);
    void OnTab(int nPage);

    int m_nCurPage = PAGE_NORMAL;
    DWORD m_idHoveredSkill = static_cast<DWORD>(-1);
};

CDlgSkillTabs& GetDlgSkillTabs();
