// The two read-only cards of one bestion that the egg dialogs hold: the
// detail card (dialog 410) and the smaller brief card (dialog 416). The owner
// writes the creature's key into `m_idBestion` and calls `Refresh(source)`;
// the card looks the creature up again on every frame, draws its turning
// figure, values, status icons, description and hover tips.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/SimpleRole.h"

class CItem;

// The control ids a card's template gives the parts the two cards share.
struct BestionCardIds {
    int attack, period;
};

class CDlgBestionCardBase : public CKvDialog {
public:
    enum {
        IDC_NAME = 1560,
        IDC_LEVEL = 1541,
        IDC_IDENTITY = 1542,
        IDC_LIFE = 1553,
        IDC_DEFENCE = 1555,
        IDC_MAGIC_ATTACK = 1545,
        IDC_MAGIC_DEFENCE = 1548,
        IDC_EXP = 1538,
        IDC_COMMAND = 1539,
        IDC_INIT_LIFE = 1546,
        IDC_INIT_ATTACK = 1544,
        IDC_INIT_MAGIC = 1547,
        IDC_INIT_DEFENCE = 1558,
        IDC_INIT_MAGIC_DEFENCE = 1549,
        IDC_DESCRIPTION = 2038,
        IDC_MODEL = 1864,
        IDC_EXP_BACK = 1868,
        IDC_EXP_BAR = 1523,
        IDC_AFFINITY = 1945,
        IDC_INTIMACY = 2051,
        IDC_LOCK = 2077,
        IDC_TOTEM = 2493,
        IDC_CONTRACT = 2491,
        IDC_UNTRADABLE = 2495,
        IDC_SUSPICIOUS = 2078,
        IDC_RANKING = 2492,
        IDC_TURN_LEFT = 1463,
        IDC_TURN_RIGHT = 1115,
        IDC_RENAME = 1527,
        IDC_ALBUM_LOGIN = 1865
    };
    // The key of the creature for `CHero::GetItem`; written by the owner.
    DWORD m_idBestion = 0;
    // The source (package kind) of the key; set by `Refresh`.
    int m_nSource = 0;
    BYTE m_nDescribeKind = 0;
    std::vector<std::string> m_setDescLine;
    // 0 still, 1 turning left, 2 turning right; the figure's angle in degrees.
    int m_nRotate = 0;
    int m_nAngle = 0;

    // The creature shown; null when the key finds none.
    CItem* GetBestion() const;
    // The description kind of a creature: 1 below intimacy 80, else 5; 3
    // when it may evolve; 2 when it is dead.
    static int DescribeKind(const CItem& item);
    // The description split at every backslash-b, at most 255 characters.
    static std::vector<std::string> SplitDescription(const char* pszText);
    // The experience towards the next level ("24.68%", or text 100168 when
    // the level needs none).
    static void FormatExperience(const CItem& item, char* pszText, int nSize);
    // The whole percent the experience bar shows (0 to 100).
    static int ExperiencePercent(const CItem& item);
    // The rebirth text: text 160729 with the attribute-41 value, else "%u/%u".
    static void FormatRebirths(const CItem& item, char* pszText, int nSize);

protected:
    CDlgBestionCardBase(int nTemplate, const BestionCardIds& ids) : CKvDialog(nTemplate), m_ids(ids) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnMouseMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void ShowFlyTip() override;

    // The statics that hold the creature's values, in the refresh's order.
    virtual std::vector<CJxCtrl*> ValueStatics();
    // The first steps of a refresh both cards take; the creature, or null.
    CItem* BeginRefresh(int nSource);
    // The values both cards show.
    void FillShared(const CItem& item);
    void ShowRanking(const CItem& item);
    // Turns and draws the figure at the model rectangle; the status icons.
    void ShowFigure(const CItem& item);
    void ShowStatusIcons(const CItem& item);
    void ShowDescription(DWORD dwColour);
    // The tips both cards draw while the pointer is over their controls.
    void ShowSharedTips(const CItem& item);
    static long long ExperienceShare(const CItem& item);

    void OnBtnRanking();
    void OnBtnBind();
    virtual void OnBtnRename() = 0;

    const BestionCardIds m_ids;
    CSimpleRole m_roleModel;
    char m_szNewLockStyle[64] = "PetAniNewlocked";

    CKvStatic m_staName, m_staLevel, m_staIdentity, m_staLife, m_staAttack, m_staDefence, m_staMagicAttack,
        m_staMagicDefence, m_staExp, m_staCommand, m_staInitLife, m_staInitAttack, m_staInitMagic, m_staInitDefence,
        m_staInitMagicDefence, m_staDescription, m_staModel;
    CKvImage m_imgExpBack, m_imgAffinity, m_imgIntimacy, m_imgLock, m_imgContract, m_imgPeriod, m_imgUntradable,
        m_imgSuspicious;
    CKvProgress m_barExp;
    CKvButton m_btnTurnLeft, m_btnTurnRight, m_btnRename, m_btnAlbumLogin, m_btnTotem, m_btnRanking;
};

class CDlgBestionDetail : public CDlgBestionCardBase {
public:
    enum {
        IDD = 410,
        IDC_ATTACK = 1554,
        IDC_LUCK = 1556,
        IDC_QUALITY = 1552,
        IDC_REBIRTHS = 1561,
        IDC_BIG_BACK = 2055,
        IDC_REBIRTH_BACK = 2054,
        IDC_PERIOD = 2494
    };
    CDlgBestionDetail();
    void Refresh(int nSource);
    BOOL Show() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;
    void ShowFlyTip() override;
    std::vector<CJxCtrl*> ValueStatics() override;
    void OnBtnRename() override;

private:
    void ShowStarPanel(const CItem& item);

    CKvStatic m_staLuck, m_staQuality, m_staRebirths;
    CKvImage m_imgBigBack, m_imgRebirthBack;
    // The five backgrounds at the right that only a common creature shows.
    CKvImage m_imgRightBack[5];
};

class CDlgBestionBrief : public CDlgBestionCardBase {
public:
    enum { IDD = 416, IDC_ATTACK = 1543, IDC_PERIOD = 2425 };
    CDlgBestionBrief();
    void Refresh(int nSource);
    BOOL Show() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnBtnRename() override;

private:
    CKvImage m_imgBack[5];
};
