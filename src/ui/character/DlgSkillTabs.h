// The skill tabs of the character frame and the F-key bar of the skill tree.
// So far: what the F1 to F8 binding reads: the frame's page with the tabs
// shown, the hero skill under the cursor and the F-key bar's selected skill.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

// The F-key side bars of the three skill pages, dialogs 1514, 875 and 876.
class CDlgFKeyBarNormal : public CKvDialog {
public:
    enum { IDD = 1514 };
    CDlgFKeyBarNormal() : CKvDialog(IDD) {}
};

class CDlgFKeyBarSpirit : public CKvDialog {
public:
    enum { IDD = 875 };
    CDlgFKeyBarSpirit() : CKvDialog(IDD) {}
};

class CDlgFKeyBarState : public CKvDialog {
public:
    enum { IDD = 876 };
    CDlgFKeyBarState() : CKvDialog(IDD) {}
};

// The normal, spirit and state skill pages of the skill tabs, dialogs 1528,
// 1526 and 1527, each with its F-key side bar.
class CDlgSkillTreeNormal : public CKvDialog {
public:
    enum { IDD = 1528 };
    CDlgSkillTreeNormal() : CKvDialog(IDD) {}
    CDlgFKeyBarNormal m_dlgFKeyBar;
};

class CDlgSkillTreeSpirit : public CKvDialog {
public:
    enum { IDD = 1526 };
    CDlgSkillTreeSpirit() : CKvDialog(IDD) {}
    CDlgFKeyBarSpirit m_dlgFKeyBar;
};

class CDlgSkillTreeState : public CKvDialog {
public:
    enum { IDD = 1527 };
    CDlgSkillTreeState() : CKvDialog(IDD) {}
    CDlgFKeyBarState m_dlgFKeyBar;
};

class CDlgSkillTabs : public CKvDialog {
public:
    enum { IDD = 1525 };
    CDlgSkillTabs() : CKvDialog(IDD) {}
    // The hero's skill page: the character frame on page 2 or 3 with the tabs shown.
    BOOL IsSkillPageOpen() const { return IsWindowVisible() && (m_nFramePage == 2 || m_nFramePage == 3); }
    BOOL IsSkillUnderCursor() const { return m_bSkillUnderCursor; }
    DWORD GetFKeySkill() const { return m_idFKeySkill; }
    int m_nFramePage = 0;
    BOOL m_bSkillUnderCursor = FALSE;
    DWORD m_idFKeySkill = 0;

    CDlgSkillTreeNormal m_dlgTreeNormal;
    CDlgSkillTreeSpirit m_dlgTreeSpirit;
    CDlgSkillTreeState m_dlgTreeState;
};

CDlgSkillTabs& GetDlgSkillTabs();
