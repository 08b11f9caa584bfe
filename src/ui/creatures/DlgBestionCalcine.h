// The calcine (dialog 384): a keeper's service in which the player marks one
// or two of a creature's talents and skills (two each from growth grade 2)
// and sends the marks; the keeper reports the success.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/GameEffectSet.h"
#include "role/SimpleRole.h"

class CItem;

class CDlgBestionCalcine : public CKvDialog {
public:
    enum {
        IDD = 384,
        IDC_PORTRAIT = 1466,
        IDC_TITLE = 1861,
        IDC_NAME = 1542,
        IDC_LEVEL_TITLE = 1878,
        IDC_LEVEL = 1879,
        IDC_GRADE_TITLE = 1882,
        IDC_GRADE = 1883,
        IDC_TALENT_TITLE = 1880,
        IDC_SKILL_TITLE = 1881,
        IDC_TALENTS = 1860,
        IDC_SKILLS = 1899,
        IDC_NEWTANTLE = 1900,
        IDC_CANCEL = 1258,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        TALENT_GRID = 82,
        SKILL_GRID = 83,
        DEFAULT_MIN_LEVEL = 80,
    };

    CDlgBestionCalcine() : CKvDialog(IDD) {}

    // The creature carried from the creature panel, unless one is taken already.
    void SetItem(DWORD idItem);
    // A click on a talent or skill cell marks or unmarks it.
    void ToggleTalent(DWORD dwCode);
    void ToggleSkill(DWORD dwValue);
    // Sends the marks, then the commit.
    void SendCalcine();
    void OnCalcineSuccess();
    void Clear();

    DWORD GetItemId() const { return m_idItem; }
    int GetLook() const { return m_nLook; }
    DWORD GetTalent(int n) const { return n == 0 ? m_nTalent1 : m_nTalent2; }
    DWORD GetSkill(int n) const { return n == 0 ? m_nSkill1 : m_nSkill2; }
    CKvGrid& TalentGrid() { return m_gridTalent; }
    CKvGrid& SkillGrid() { return m_gridSkill; }
    CGameEffectSet& GetEffect() { return m_objEffect; }
    // The keeper's role id, stored by the opener after showing.
    DWORD m_idNpc = 0;

    BOOL Show() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    CItem* Candidate() const;
    void OnPortraitClick();
    void OnBtnNewTantle();
    // The one- or two-place selection rule of the growth grade.
    void Toggle(CKvGrid& grid, DWORD& dwFirst, DWORD& dwSecond, DWORD dwValue);
    int Grade() const;

    CKvImage m_imgPortrait;
    CKvStatic m_staTitle, m_staName, m_staLevelTitle, m_staLevel, m_staGradeTitle, m_staGrade, m_staTalentTitle,
        m_staSkillTitle;
    CKvGrid m_gridTalent, m_gridSkill;
    CKvButton m_btnNewTantle, m_btnCancel, m_btnClose, m_btnHelp;

    DWORD m_idItem = 0;
    int m_nLook = 0;
    DWORD m_nTalent1 = 0, m_nTalent2 = 0;
    DWORD m_nSkill1 = 0, m_nSkill2 = 0;
    CSimpleRole m_objRole;
    CGameEffectSet m_objEffect;
};
