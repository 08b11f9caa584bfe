// The practice bar (dialog 678), shown while the hero practises a skill at
// the training ground: the skill's icon, then a part for the hero and one
// for each of up to three creatures out that know the skill, each with the
// skill's level and experience, the level 1200 more experience would reach,
// and a bar of the current and the projected share. Its buttons fold the bar,
// change the skill, end the practice and use a skill book; hiding the bar for
// any reason ends the practice.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CPlayer;

class CDlgSkillBar : public CKvDialog {
public:
    enum { IDD = 678 };
    enum {
        IDC_SKILL = 3278, IDC_COLLAPSE = 3279, IDC_CHANGE = 3280, IDC_END = 3281, IDC_BOOK = 3282,
        IDC_HERO_LABEL = 3286, IDC_PET_LABEL = 3295, IDC_NOTICE = 3296,
        // Part k's upper line is 3287 + 2k, its lower line the one after, its bar 3297 + k.
        IDC_FIRST_UPPER = 3287, IDC_FIRST_PROGRESS = 3297,
    };
    enum { PARTS = 4, BASE_WIDTH = 80, PART_WIDTH = 160, GAP = 14, FLASH_MS = 2500, PRACTICE_EXP = 1200 };
    // What a part's tip is about: the hero, a creature with the skill, one without.
    enum { TIP_HERO = 0, TIP_PET = 1, TIP_PET_WITHOUT = 2 };

    // A practised skill as one role knows it: its 0-based level, experience,
    // the experience of the level (0 at the top level) and the hero level it
    // needs.
    struct CPracticeMagic {
        DWORD idType = 0;
        int nLevel = 0;
        long long nExp = 0;
        long long nLevelSize = 0;
        int nNeedLevel = 0;
        const char* pszName = "";
    };
    // Where 1200 more experience takes the skill; level size 0 at the top
    // level or where the hero's level stops it.
    struct CProjection {
        int nLevel = 0;
        long long nExp = 0;
        long long nLevelSize = 0;
    };
    static CProjection ProjectPracticeExp(const CPracticeMagic& magic);

    CDlgSkillBar() : CKvDialog(IDD) {}

    // The parts for the practised skill, the bar's width with them.
    void Refresh();
    // A magic of the role (the hero or a creature out) changed: its part
    // flashes for 2500 ms, its texts and bar held meanwhile.
    void FlashPart(DWORD idRole);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DWORD GetPractisedMagic() const { return m_idMagicType; }
    int GetPartAmount() const { return m_nPartAmount; }
    BOOL IsCollapsed() const { return m_bCollapsed; }
    BOOL IsFlashing(int nPart) const { return nPart >= 0 && nPart < PARTS && m_dwFlash[nPart] != 0; }
    CKvStatic& UpperLine(int nPart) { return m_staUpper[nPart]; }
    CKvStatic& LowerLine(int nPart) { return m_staLower[nPart]; }
    CKvButton& ProgressArea(int nPart) { return m_btnProgress[nPart]; }

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    // The part's skill: the hero's for part 0, creature k - 1's for part k
    // (whose id becomes the current creature's); FALSE when it lacks it.
    BOOL PartMagic(int nPart, CPracticeMagic& magic);
    CPlayer* PartPet(int nPart);
    void ShowPart(int nPart, BOOL bShow);
    void UpdatePartTexts(int nPart);
    void DrawPartBar(int nPart);
    void DrawBars(const RECT& rc, int nCurrent, int nProjected);
    void ShowHoverTip(int x, int y, int nKind);
    void EndFlash(int nPart);
    void OnBtnCollapse();
    void OnBtnEnd();
    void MoveToWidth(int nWidth);

    DWORD m_idMagicType = 2026;
    DWORD m_idCurrentPet = 0;
    BOOL m_bCollapsed = FALSE;
    int m_nWidth = BASE_WIDTH;
    int m_nHeight = 0;
    int m_nPartAmount = 0;
    DWORD m_dwFlash[PARTS] = {};
    BOOL m_bInit = FALSE;

    CKvImage m_imgSkill;
    CKvButton m_btnCollapse, m_btnChange, m_btnEnd, m_btnBook;
    CKvStatic m_staHeroLabel, m_staPetLabel, m_staNotice;
    CKvStatic m_staUpper[PARTS], m_staLower[PARTS];
    CKvButton m_btnProgress[PARTS];
};

CDlgSkillBar& GetDlgSkillBar();
