// The view of another player's equipment (dialog 258): the player the hero
// inspects, with name, syndicate and rank, nobility, cultivation stage and
// battle power beside the hero's, the twelve equipment slots around the
// turning figure and the masterwork and god-blessing marks; a second view
// shows the player's companion spirit and luck-area lines. Everything comes
// from the hero's viewed-player preview, the player's extra values and the
// luck-area holder, never from the hero's own equipment.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/Dummy.h"
#include "ui/character/EquipSlots.h"

class CPlayer;

class CDlgViewEquip : public CKvDialog {
public:
    enum {
        IDD = 258,
        IDC_NAME = 1024,
        IDC_OWNER = 3573,
        IDC_SYNDICATE = 1025,
        IDC_RANK = 1026,
        IDC_NOBILITY = 1980,
        IDC_STAGE = 1457,
        IDC_POWER = 1027,
        IDC_SHARED_POWER = 1028,
        IDC_POWER_ANALYSIS = 2155,
        IDC_ADD_CONTACT = 3029,
        IDC_CREATURES = 1386,
        IDC_CLOSE = 1384,
        IDC_NOTHING = 1385,
        IDC_TURN_LEFT = 1463,
        IDC_TURN_RIGHT = 1115,
        IDC_GOD_BLESS = 1114,
        IDC_BACK = 1915,
        IDC_PREVIEW = 3546,
        IDC_PERSON = 3487,
        IDC_SPIRIT = 3488,
        IDC_SPIRIT_EFFECT = 5287,
        IDC_AREA_LINE = 5300,
        IDC_APPLY = 5301,
        IDC_OTHER_AREA_LINE = 5302,
        IDC_SPIRIT_LEVEL = 5303,
        IDC_SPIRIT_BAR = 5304,
        IDC_SPIRIT_EXP = 5343,
        IDC_SPIRIT_BG = 5474,
        IDC_PERSON_TEXT1 = 5471,
        IDC_PERSON_TEXT2 = 5472,
    };
    // The slots' report of a drag start (window message 1124).
    enum { SLOT_DRAG_START = 15 };
    static const EquipSlotTable s_aSlot;

    CDlgViewEquip();

    // Rebuilds the view from the viewed-player preview.
    void Refresh();
    // The line naming the player whose small account this is.
    void RefreshOwnerLine();
    // The luck-area lines and the spirit's values (spirit view only).
    void RefreshSpiritView();
    // The look and hair of a look preview; the view has no use for them.
    void SetLookHair(int, int) {}
    // The creatures check box (command 186 unchecks it).
    void SetBoxChecked(BOOL bChecked);

    BOOL IsSpiritMode() const { return m_bSpiritMode; }
    int GetBattlePower() const { return m_nBattlePower; }
    int GetDragData() const { return m_nDragData; }
    float GetAngle() const { return m_fAngle; }
    // Set when the view is to open on the spirit view (another player's
    // spirit was inspected); the next showing takes it.
    BOOL m_bSpiritPageRequested = FALSE;

protected:
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowFlyTip() override;
    void MessageMap() override;
    BOOL OnEvent(int nEvent) override;

private:
    void OnBtnCreatures();
    void OnBtnAddContact();
    void OnBtnPersonView();
    void OnBtnSpiritView();
    void OnBtnApply();
    void ApplyView();
    void BuildSpiritPreview(const CPlayer* pRole);
    void UpdateSpiritBackground();
    void UpdateViewAction();
    // The viewed player in the scene, or the role the hero keeps of the
    // last challenger when it is that player; null without either.
    static CPlayer* ViewedRole();
    static CDummy& Viewed();
    static BOOL IsBlessed();

    CDummy m_dummy;
    BYTE m_bSpiritMode = 0;
    float m_fAngle = 0.0f;
    DWORD m_dwLastTick = 0;
    int m_nDragData = 0;
    int m_nBattlePower = 0;
    DWORD m_dwEffectTick = 0;

    CKvNoteImage m_imgSlot[EQUIP_SLOT_AMOUNT];
    CKvStatic m_staName, m_staOwner, m_staSyndicate, m_staRank, m_staStage, m_staPower, m_staSharedPower;
    CKvImage m_imgNobility, m_imgBack, m_imgSpiritBack;
    CKvButton m_btnPowerAnalysis, m_btnAddContact, m_btnClose, m_btnNothing, m_btnTurnLeft, m_btnTurnRight;
    CKvButton m_btnGodBless, m_btnApply;
    CKvCheck m_chkCreatures, m_chkPerson, m_chkSpirit;
    CKvStatic m_staPreview, m_staSpiritEffect, m_staAreaLine, m_staOtherAreaLine, m_staSpiritLevel, m_staSpiritExp;
    CKvStatic m_staPersonText1, m_staPersonText2;
    CKvProgress m_prgSpirit;
};

CDlgViewEquip& GetDlgViewEquip();
