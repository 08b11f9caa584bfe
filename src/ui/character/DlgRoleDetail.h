// The character details page of the character window (dialog 132): who the
// hero is and where it stands, its portrait, level and experience, tutor,
// profession, spouse, title, PK value, battle power drawn in digits, life,
// mana and fighting values, syndicate and family, cultivation and spirit,
// with buttons that open the related windows.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvRichStatic.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgRoleDetail : public CKvDialog {
public:
    enum {
        IDD = 132,
        IDC_PORTRAIT = 1438,
        IDC_NAME = 1389,
        IDC_LEVEL = 1390,
        IDC_EXP = 3603,
        IDC_PROFESSION = 1567,
        IDC_SECT = 3240,
        IDC_TUTOR_LEVEL = 1585,
        IDC_TUTOR_EXP = 1584,
        IDC_PK_LABEL = 1571,
        IDC_PK = 1566,
        IDC_SPOUSE = 1395,
        IDC_TUTOR_LINE = 1397,
        IDC_TUTOR_LINE_VALUE = 1398,
        IDC_TUTOR_BLESSING = 2156,
        IDC_BATTLE_POWER = 1588,
        IDC_BATTLE_POWER_DETAIL = 2155,
        IDC_LIFE = 1569,
        IDC_MANA = 1442,
        IDC_ATTACK = 1482,
        IDC_DEFENCE_LABEL = 1576,
        IDC_DEFENCE = 1572,
        IDC_MAGIC_ATTACK = 1573,
        IDC_MAGIC_DEFENCE_LABEL = 1579,
        IDC_MAGIC_DEFENCE = 1578,
        IDC_DODGE = 1580,
        IDC_NOBILITY = 1439,
        IDC_NOBILITY_TEXT = 1443,
        IDC_TROOP = 1441,
        IDC_TROOP_TEXT = 1444,
        IDC_TITLE = 1592,
        IDC_LONG_TITLE = 5473,
        IDC_TITLES = 2158,
        IDC_SOUL_RELEASE = 3477,
        IDC_STAGE_NAME = 3480,
        IDC_STAGE_PICTURE = 3481,
        IDC_STAGE_VALUE = 3607,
        IDC_STAGE_LIMIT = 3609,
        IDC_SPIRIT_LEVEL = 3483,
        IDC_SPIRIT_EXP = 3604,
        IDC_SYNDICATE = 2422,
        IDC_SYNDICATE_RANK = 3600,
        IDC_FAMILY = 3234,
        IDC_FAMILY_RANK = 5361,
        IDC_CULTIVATION = 5504,
        IDC_MERCENARY = 5472,
        IDC_MERCENARY_DETAIL = 5493,
        IDC_BUY_LOOK = 2157,
        IDC_TUTOR = 1504,
        IDC_EXP_BALL = 2154,
    };

    CDlgRoleDetail();

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnEvent(int nEvent) override;

    // Fills the page from the hero.
    void Refresh();
    // The tutor line: shown with the tutor's experience share while there is one.
    void RefreshTutorLine();
    void SetTitle();
    void RefreshTips();
    void SetGuideNotify(BOOL bFlag) { m_bGuideNotify = bFlag; }
    int GetBattlePower() const { return m_nBattlePower; }
    // The battle power's digits, centred in their configured box.
    void DrawBattlePower();
    // The bound static of an id; null for an id the page does not bind.
    CKvStatic* Sta(int nId);
    CKvImage* Img(int nId);
    CKvRichStatic m_richLongTitle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void RefreshFamily();
    void RefreshNobility();
    void SetText(int nId, const char* pszText);
    void SetNumber(int nId, long long nValue);

    static constexpr int STATIC_AMOUNT = 66;
    static constexpr int IMAGE_AMOUNT = 8;
    static constexpr int BUTTON_AMOUNT = 7;
    CKvStatic m_sta[STATIC_AMOUNT];
    CKvImage m_img[IMAGE_AMOUNT];
    CKvButton m_btn[BUTTON_AMOUNT];

    int m_nBattlePower = 0;
    BOOL m_bGuideNotify = FALSE;
};

// The rank text of a tutor kind (1 to 3) and level (from 1); text 230123 for none.
const char* GetTutorRankText(int nKind, int nLevel);
