// The detail view of the bestion main window (dialog 816): the turning model
// of the selected bestion on a background by its kind, its name, stars and
// level in digit pictures, a column of status icons with tips and a column of
// action buttons; and the attribute panel it holds (dialog 815): the
// bestion's numbers beside their initial values, its talents, and a page of
// description.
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

class CDlgBestionAttrib : public CKvDialog {
public:
    enum {
        IDD = 815,
        IDC_TAB_ATTRIB = 1193,
        IDC_TAB_INTRO = 1194,
        IDC_TALENTS = 3586,
        IDC_DESCRIBE = 3604,
        VALUE_AMOUNT = 15,
        TALENT_DECOR = 6
    };
    static const int s_idValue[VALUE_AMOUNT], s_idTitle[VALUE_AMOUNT], s_idTalentDecor[TALENT_DECOR];
    // The six type words the tutorial looks for in a description.
    static const char* const s_pszTypeWord[6];

    CDlgBestionAttrib() : CKvDialog(IDD) {}

    // Shows the bestion of a key and source; the panel opens on its
    // attribute page.
    void SetBestion(DWORD idKey, int nSource);
    // 1 to 5: the description text for the bestion's kind and state.
    static int ChooseDescribeKind(const CItem& item);
    // A description split at each backslash-b, at most 255 characters read.
    static std::vector<std::string> SplitDescription(const char* pszText);

    BOOL IsIntroShown() const { return m_staDescribe.IsWindowVisible(); }
    void SetIntroTabHint(const char* pszText) { m_btnIntro.SetExplain(pszText, -1); }
    void ClearIntroTabHint() { m_btnIntro.SetExplain(nullptr, -1); }
    void ShowTypeHint();
    void ClearTypeHint() { m_staDescribe.SetExplain(nullptr, -1); }
    void ShowTypeEffect(const char* pszEffect);
    void HideTypeEffect(const char* pszEffect);
    std::string BuildTypeHint() const;
    // The type word the description's tutorial hint found (0 to 5).
    int GetHintType() const { return m_nHintType; }

    // What the panel shows, read back by the gallery and the tests.
    CKvStatic& Value(int n) { return m_staValue[n >= 0 && n < VALUE_AMOUNT ? n : 0]; }
    CKvGrid& Talents() { return m_gridTalent; }
    const std::vector<std::string>& GetDescLines() const { return m_setDescLine; }
    int GetDescribeKind() const { return m_nDescribeKind; }
    DWORD m_idBestion = 0;
    int m_nSource = 0;

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ShowPage(int nPage);
    void OnBtnAttrib();
    void OnBtnIntro();
    void Refresh();
    void RefreshTalents();

    int m_nDescribeKind = 0;
    std::vector<std::string> m_setDescLine;
    int m_nHintType = 0;
    int m_nHintX = 0, m_nHintY = 0;
    int m_nHintOffsetX = 0, m_nHintOffsetY = 0;

    CKvStatic m_staValue[VALUE_AMOUNT], m_staTitle[VALUE_AMOUNT], m_staTalentDecor[TALENT_DECOR], m_staDescribe;
    CKvButton m_btnAttrib, m_btnIntro;
    CKvGrid m_gridTalent;
};

class CDlgBestionMenu : public CKvDialog {
public:
    enum {
        IDD = 816,
        IDC_BACKGROUND = 3597,
        IDC_MODEL = 3603,
        IDC_NAME = 1389,
        IDC_RENAME = 1638,
        IDC_STARS = 3594,
        IDC_LEVEL = 1390,
        IDC_TURN_LEFT = 1463,
        IDC_TURN_RIGHT = 1115,
        IDC_ICON_TOP = 3601,
        IDC_BUTTON_TOP = 3602,
        IDC_RANKING = 1528,
        IDC_CRYSTAL = 3598,
        IDC_PILL = 3590,
        IDC_POST = 3591,
        IDC_TOTEM = 3592,
        IDC_SOUL = 3593,
        IDC_CONTRACT = 3604,
        IDC_LOCK = 2077,
        IDC_INTIMACY = 3599,
        IDC_WILD = 5212,
        IDC_UNTRADABLE = 5213,
        IDC_SUSPICIOUS = 5214,
        IDC_TOTEM_REGISTER = 3589,
        IDC_PURCHASE = 2367,
        IDC_TRADE = 1970,
        IDC_DEPOSIT = 1969,
        IDC_COMPARE = 1530,
        IDC_EVOLVE = 3595,
        IDC_SECOND_EVOLVE = 3596
    };
    CDlgBestionMenu() : CKvDialog(IDD) {}

    // Shows the bestion of a key (an index of the source) and passes it on
    // to the attribute panel.
    void SetBestion(DWORD idKey, int nSource);
    void ResetRotation();
    // An own bestion at a package index that may take its first evolution:
    // alive, enough whole stars, not yet evolved.
    static BOOL CanEvolve(DWORD idKey);
    // The background picture of a background class.
    static const char* BackgroundOf(int nClass);
    // What Show draws: the star and level digit pictures, left to right.
    static std::vector<std::string> StarDigitPictures(int nStarScore);
    static std::vector<std::string> LevelDigitPictures(int nLevel);

    // 0 none, 1 trade, 2 deposit, 3 compare: set by the bestion main window.
    int m_nSelectMode = 0;
    DWORD m_idBestion = 0;
    int m_nSource = 0;
    int GetAngle() const { return m_nAngle; }
    int GetRotate() const { return m_nRotate; }
    CJxBaseWindow& Ctrl(int nId);
    CDlgBestionAttrib m_dlgAttrib;

    BOOL Show() override;
    // The bestion window hands its mouse messages on while the panel shows.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowFlyTip() override;
    void MessageMap() override;

private:
    CItem* Bestion();
    void Refresh(int nSource);
    void PlaceColumn(int idTop, const std::vector<std::pair<CJxBaseWindow*, int>>& column);
    void PostForBestion(DWORD dwCmd);
    void OnBtnCompare();
    void OnBtnEvolve();
    void OnBtnBuyRequest();
    void OnBtnRename();
    std::string IconTip(int nId, CItem& item);

    int m_nRotate = 0;
    int m_nAngle = 0;
    CSimpleRole m_roleModel;

    CKvImage m_imgBackground, m_imgRanking, m_imgCrystal, m_imgPill, m_imgPost, m_imgTotem, m_imgSoul, m_imgContract,
        m_imgLock, m_imgIntimacy;
    CKvStatic m_staModel, m_staName, m_staStars, m_staStarTitle, m_staLevel, m_staLevelTitle, m_staIconTop,
        m_staButtonTop, m_staWild, m_staUntradable, m_staSuspicious;
    CKvButton m_btnRename, m_btnTurnLeft, m_btnTurnRight, m_btnTotemRegister, m_btnPurchase, m_btnTrade, m_btnDeposit,
        m_btnCompare, m_btnEvolve, m_btnSecondEvolve;
};
