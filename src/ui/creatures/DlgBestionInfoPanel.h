// The picture card of one creature in the creature depot (dialog 1217): a
// background by the creature's class, its turnable figure, its stars and
// level in digit pictures, its name, a column of distinction icons, its
// intimacy and three marks. Beside it the attribute card (dialog 1218): the
// attributes and initial values, the talents and a description page.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/SimpleRole.h"

class CItem;

class CDlgBestionAttribCard : public CKvDialog {
public:
    enum { IDD = 1218, VALUES = 13, IDC_TAB_ATTRIB = 1193, IDC_TAB_INTRO = 1194, IDC_TALENTS = 3586,
           IDC_DESCRIBE = 3604 };
    CDlgBestionAttribCard() : CKvDialog(IDD) {}

    // Hides the card, takes the creature of (index, list kind) and shows it
    // again, which fills it.
    void SetBestion(int nIndex, int nPackKind);
    CItem* GetBestion() const;
    int GetDescribeKind() const { return m_nDescribeKind; }
    const std::vector<std::string>& GetDescribeLines() const { return m_arrDescribe; }
    CKvGrid& GetTalentGrid() { return m_gridTalent; }

    BOOL Show() override;

    int m_nIndex = 0;
    int m_nPackKind = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnBtnAttrib();
    void OnBtnIntro();
    void ShowTab(int nTab);
    void FillAttributes();
    void FillTalents();
    void SelectDescribe(const CItem& item);

    int m_nDescribeKind = 1;
    std::vector<std::string> m_arrDescribe;
    CKvStatic m_staValue[VALUES];
    CKvStatic m_staTitle[VALUES];
    CKvButton m_btnAttrib, m_btnIntro;
    CKvGrid m_gridTalent;
    CKvStatic m_staTalentIcon, m_staTalentBack[5], m_staDescribe;
};

class CDlgBestionInfoPanel : public CKvDialog {
public:
    enum {
        IDD = 1217,
        IDC_BACKGROUND = 3597,
        IDC_MODEL = 3603,
        IDC_STARS = 3594,
        IDC_LEVEL = 1390,
        IDC_NAME = 1389,
        IDC_COLUMN_TOP = 3601,
        IDC_RANKING = 1528,
        IDC_CRYSTAL = 3598,
        IDC_COUNSELLOR = 3591,
        IDC_TOTEM = 3592,
        IDC_SOUL_PACT = 3593,
        IDC_LOCK = 2077,
        IDC_INTIMACY = 3599,
        IDC_WILD = 5212,
        IDC_UNTRADABLE = 5213,
        IDC_SUSPICIOUS = 5214,
        IDC_TURN_LEFT = 1463,
        IDC_TURN_RIGHT = 1115
    };
    CDlgBestionInfoPanel() : CKvDialog(IDD) {}

    // Hides the panel, takes the creature of (index, list kind), shows it
    // again (the turning starts anew) and fills it and its card.
    void SetBestion(int nIndex, int nPackKind);
    void Refresh(int nPackKind);
    CItem* GetBestion() const;
    int GetAngle() const { return m_nAngle; }
    // The level as the digit pictures write it ("%0.3f").
    static void FormatLevel(int nLevel, char* pszText, int nSize);

    BOOL Show() override;

    int m_nIndex = 0;
    int m_nPackKind = 0;
    int m_nRotate = 0;
    int m_nAngle = 0;
    CDlgBestionAttribCard m_dlgAttribCard;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnMouseMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ShowStars(int nStars);
    void ShowLevel(int nLevel);
    void PlaceColumn(const CItem& item);

    CSimpleRole m_objPreview;
    CKvImage m_imgBackground, m_imgRanking, m_imgCrystal, m_imgCounsellor, m_imgTotem, m_imgSoulPact, m_imgLock,
        m_imgPill, m_imgIntimacy;
    CKvStatic m_staModel, m_staStars, m_staLevel, m_staStarTitle, m_staLevelTitle, m_staName, m_staColumnTop,
        m_staAnchor, m_staWild, m_staUntradable, m_staSuspicious;
    CKvButton m_btnLeft, m_btnRight;
};
