// The skill tabs of the character frame and the F-key bar of the skill tree.
// So far: what the F1 to F8 binding reads: the frame's page with the tabs
// shown, the hero skill under the cursor and the F-key bar's selected skill.
#pragma once

#include "platform/core/Types.h"

class CDlgSkillTabs {
public:
    // The hero's skill page: the character frame on page 2 or 3 with the tabs shown.
    BOOL IsSkillPageOpen() const { return m_bShown && (m_nFramePage == 2 || m_nFramePage == 3); }
    BOOL IsSkillUnderCursor() const { return m_bSkillUnderCursor; }
    DWORD GetFKeySkill() const { return m_idFKeySkill; }
    BOOL m_bShown = FALSE;
    int m_nFramePage = 0;
    BOOL m_bSkillUnderCursor = FALSE;
    DWORD m_idFKeySkill = 0;
};

CDlgSkillTabs& GetDlgSkillTabs();
