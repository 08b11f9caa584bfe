// The head portraits: the hero's own (role head) and the target's (target
// head), with the status icon bars beside them and the target head's player
// menu.
#pragma once

#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "platform/data/RoleDataRecords.h"
#include "role/GameEffectSet.h"
#include "platform/core/Types.h"
#include "role/RoleId.h"
#include "ui/relations/DlgPlayerMenu.h"

// The hero's head portrait (dialog 277): the portrait, name, level digits,
// life, mana and stamina bars with their tips, the equipped experience ball's
// fill and the effects over the portrait (level up, low life, danger, PK
// alert, auto-run, the XP and soul effects the main window asks for). Its
// frame step also drives the status icon bar beside it.
class CDlgRoleHead : public CKvDialog {
public:
    enum {
        IDD = 277,
        IDC_PORTRAIT = 1456,
        IDC_NAME = 1457,
        IDC_LIFE = 1523,
        IDC_MANA = 1524,
        IDC_STAMINA = 1525,
        IDC_STAMINA_UPPER = 1526,
        IDC_STAMINA_BAND = 1527,
        IDC_LIFE_TIP = 1441,
        IDC_MANA_TIP = 1677,
        IDC_STAMINA_TIP = 1678,
        IDC_LEVEL = 1879,
        IDC_EXP_BALL = 1880,
        IDC_BK = 1897,
        IDC_DLG_BK = 1901,
        IDC_SOUL = 1881,
        IDC_SOUL_MASK = 1882,
        IDC_AUTO_MERGE = 1899,
    };
    // Alerts of one frame.
    enum { ALERT_NONE = 0, ALERT_LOW_LIFE = 1, ALERT_PK = 2 };

    explicit CDlgRoleHead(CJxBaseWindow* pParent = nullptr);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Adds a portrait effect once (nothing while effects are not allowed);
    // a repeated one loops.
    void AddEffect(const char* pszName, BOOL bRepeat);
    // Removes one effect; a null or empty name removes them all.
    void DelEffect(const char* pszName);
    // The soul effect ("hunpo02" with the flag, "hunpo01" without), always added.
    void ShowSoulEffect(BOOL bFlag);
    // Bars, portrait, level, name and the low-life and danger checks.
    void Refresh();
    void RefreshStaminaBars();
    void DrawLevel();
    // The world point the portrait's effects are drawn at.
    POINT GetEffectPos();
    // The value the confirmation manager leaves with the head portrait.
    void SetConfirmValue(DWORD dwValue) { m_dwConfirmValue = dwValue; }
    DWORD GetConfirmValue() const { return m_dwConfirmValue; }
    DWORD m_dwConfirmValue = 0;

    CKvImage m_imgPortrait;
    CKvStatic m_staName;
    CKvProgress m_prgLife, m_prgMana, m_prgStamina, m_prgStaminaUpper, m_prgStaminaBand;
    CKvStatic m_staLifeTip, m_staManaTip, m_staStaminaTip, m_staLevel, m_staExpBall;
    CKvStatic m_staBk, m_staDlgBk, m_staSoul, m_staSoulMask;

    CGameEffectSet m_objPortraitEffect;
    CGameEffectSet m_objDangerEffect;
    // Role-data record (0, 2): its third value is the low stamina mark, its fifth the high one.
    const platform::data::CRoleValueInfo* m_pStaminaMarks = nullptr;
    DWORD m_dwNextLowLifeWarn = 0;
    DWORD m_dwLastLife = 0;
    BYTE m_ucAlertKind = ALERT_NONE;
    int m_nLastLevel = 0;
    BOOL m_bEffectsAllowed = TRUE;

protected:
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnBtnAutoMerge();
    void ShowStaminaEffect();
    void ShowTips();
    void CheckAlert();
    void ShowAutoRun();
    void ShowExpBall();
    // A single effect of the set: the set is emptied first.
    static void ShowAlone(CGameEffectSet& set, const char* pszName);
};

class CPlayer;

// The head portrait of the role the hero has selected (dialog 853): a person,
// bestion or monster head, the name, the level digits and up to three bars
// whose numbers show under the cursor. It hides itself once the target can
// no longer be shown; a right click on a player opens the player menu, whose
// choices the head carries out.
class CDlgTargetHead : public CKvDialog {
public:
    enum {
        IDD = 853,
        IDC_PERSON = 5294,
        IDC_BESTION = 5304,
        IDC_MONSTER = 5307,
        IDC_LEVEL_BK = 5303,
        IDC_NAME = 5296,
        IDC_LIFE = 5300,
        IDC_MANA = 5299,
        IDC_STAMINA = 5306,
        IDC_LIFE_TEXT = 5301,
        IDC_MANA_TEXT = 5302,
        IDC_STAMINA_TEXT = 5305,
        IDC_LEVEL = 5295,
        IDC_BK = 5297,
        IDC_DLG_BK = 5298,
    };
    // The menu's choices (window message 1124 with 918 and the type).
    enum {
        MENU_VIEW_EQUIP = 0,
        MENU_FOLLOW = 1,
        MENU_TRADE = 2,
        MENU_WHISPER = 3,
        MENU_SPAR = 4,
        MENU_FRIEND = 5,
        MENU_TEAM = 6,
        MENU_SYNDICATE = 7,
        MENU_FAMILY = 8,
        MENU_CANCEL = 9,
    };

    explicit CDlgTargetHead(CJxBaseWindow* pParent = nullptr);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnRButtonUp(UINT nFlags, POINT pt) override;
    // A right click anywhere on the head, its pictures and texts included.
    BOOL OnMouseMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The open player menu below the head takes the mouse with it.
    BOOL HitTest(POINT pt) const override {
        return CKvDialog::HitTest(pt) || (m_dlgMenu.IsWindowVisible() && m_dlgMenu.HitTest(pt));
    }

    // Shows the role (0: hides the head and leaves the selection to the selector).
    void SetTarget(OBJID idTarget);
    // Hides the head; without the keep flag the selection goes too.
    void Hide(BOOL bKeepSelection);
    OBJID GetTargetId() const { return m_idTarget; }
    // The target in the scene; null when there is none.
    CPlayer* GetTarget();
    // Fills the head from the role; answers the background section.
    int SetupHead(CPlayer& role);
    // The shown head of that role takes the role's values now, without
    // waiting for its next frame.
    void RefreshTarget(OBJID idRole);
    void DrawLevel();
    BOOL IsMenuOpen() const { return m_bMenuOpen; }
    int GetLevel() const { return m_nLevel; }
    // A player's id, or any role that carries the player flag.
    static BOOL IsPlayerTarget(const CPlayer& role);

    CDlgPlayerMenu m_dlgMenu{this};
    CKvImage m_imgPerson, m_imgBestion, m_imgMonster, m_imgLevelBk;
    CKvStatic m_staName;
    CKvProgress m_prgLife, m_prgMana, m_prgStamina;
    CKvStatic m_staLifeText, m_staManaText, m_staStaminaText, m_staLevel, m_staBk, m_staDlgBk;

protected:
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // A moved head takes its menu down and the attack-status icon bar along.
    void OnMove(int x, int y) override;

private:
    void CloseMenu();
    // Under the multi-client switch bar while it shows; back home after.
    void DockUnderMultiClientBar();
    void TakeIconBarOffset();
    void ShowHoveredBar(CPlayer& role);
    void ShowPlayerTip(CPlayer& role);
    BOOL IsOnScreen(CPlayer& role);
    BOOL CanShowTarget(CPlayer& role);
    // The menu's choices (TargetHeadMenu.cpp).
    void RunMenuItem(int nType, CPlayer& role);
    void ViewEquipment(CPlayer& role);
    void Trade(CPlayer& role);
    void Spar(CPlayer& role);
    void AddFriend(CPlayer& role);
    void InviteToTeam(CPlayer& role);
    void ApplyToTeam(CPlayer& role);
    void InviteToSyndicate(CPlayer& role);
    void InviteToFamily(CPlayer& role);
    // FALSE after it told the player that the target asked not to be bothered.
    BOOL PassesRepeatCheck(CPlayer& role, int nKind, DWORD idKindText);

    OBJID m_idTarget = 0;
    BOOL m_bKeepSelection = FALSE;
    BOOL m_bMenuOpen = FALSE;
    BOOL m_bDocked = FALSE;
    // The icon bar's place relative to the head; (0, 0) until taken.
    POINT m_ptIconBarOffset{0, 0};
    RECT m_rcSaved{0, 0, 0, 0};
    int m_nLevel = 0;
    RECT m_rcMainWnd{0, 0, 1024, 768};
};

CDlgRoleHead& GetDlgRoleHead();
CDlgTargetHead& GetDlgTargetHead();
