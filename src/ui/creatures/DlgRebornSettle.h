// The settlement of a transform (dialog 807): the main creature's head,
// name and level, its stars and stored score before and after, what rose,
// and the skills its new stars offer and those it gained. OK returns the
// rebirth window to its slots.
#pragma once

#include "creatures/RebornRecord.h"
#include "gui/KvAniImage.h"
#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "gui/TipBox.h"
#include "hero/MagicData.h"
#include "role/SpeechBubble.h"

class CDlgRebornSettle : public CKvDialog {
public:
    enum {
        IDD = 807,
        SKILLS = 8,
        IDC_HEAD = 5088,
        IDC_NAME = 5089,
        IDC_LEVEL = 5095,
        IDC_COMPARE = 5090,
        IDC_STARS = 5091,
        IDC_SCORES = 5092,
        IDC_OK = 5093,
        IDC_STAR_HEADING = 5347,
        IDC_GAIN_HEADING = 5348,
    };
    static const int kStarSkillIds[SKILLS];
    static const int kGainSkillIds[SKILLS];

    CDlgRebornSettle() : CKvDialog(IDD) {}

    // Nothing for a null record or records of two creatures.
    void SetRecords(const CRebornRecord* pBefore, const CRebornRecord* pAfter);
    // A new score of ten stars or more marks the hero (role flag 26).
    void SetScores(DWORD dwOld, DWORD dwNew);
    void Refresh();
    DWORD GetOldScore() const { return m_nOldScore; }
    DWORD GetNewScore() const { return m_nNewScore; }
    BOOL IsStarRise() const { return m_bStarRise; }

    BOOL Show() override;

    CKvAniImage& Stars() { return m_aniStars; }
    CKvAniImage& Scores() { return m_aniScores; }
    CKvStatic& Compare() { return m_staCompare; }
    CKvStatic& LevelText() { return m_staLevel; }
    CKvImage& StarSkill(int n) { return m_imgStarSkill[n]; }
    CKvImage& GainSkill(int n) { return m_imgGainSkill[n]; }
    const char* GetBubbleText() const { return m_objBubble.GetText(); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void PlayEffects();
    void SetSkills();
    void DrawCompare();
    // The hovered skill icon's entry (a gained icon wins over an obtainable
    // one of the same index) and its rectangle; null without one.
    const CRebornSkillInfo* HoveredSkill(BOOL& bObtainable, RECT& rcIcon);
    void DrawSkillTip();

    CRebornRecord m_objBefore, m_objAfter;
    DWORD m_nOldScore = 0;
    DWORD m_nNewScore = 0;
    BOOL m_bStarRise = FALSE;
    CSpeechBubble m_objBubble;
    CKvImage m_imgHead, m_imgStarCaption, m_imgScoreCaption;
    CKvStatic m_staName, m_staLevel, m_staCompare, m_staArea, m_staSkillBack, m_staStarHeading, m_staGainHeading;
    CKvAniImage m_aniStars, m_aniScores;
    CKvButton m_btnOk;
    CKvImage m_imgStarSkill[SKILLS], m_imgGainSkill[SKILLS];
    CTipBox m_objTip;
};
