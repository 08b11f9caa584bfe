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

// The target's head portrait; the character window fills it. So far it
// shows and drops its role, which the attack-status bar follows.
class CDlgTargetHead : public CKvDialog {
public:
    enum { IDD = 853 };
    CDlgTargetHead() : CKvDialog(IDD) {}
    void ShowRole(OBJID idRole);
    void DropRole();
    OBJID GetRoleId() const { return m_idRole; }
    CDlgPlayerMenu m_dlgMenu{this};

private:
    OBJID m_idRole = 0;
};

CDlgRoleHead& GetDlgRoleHead();
CDlgTargetHead& GetDlgTargetHead();
