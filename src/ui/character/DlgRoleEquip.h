// The role and equipment page of the character window (dialog 279): the hero
// turning in a preview, the twelve equipment slots around it (the mouse
// picks up, drops, swaps and takes off), the fighting values, the
// cultivation stage and a tip line that counts the slots worth a look.
// The same dialog has a second page for the companion spirit.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvRichStatic.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/Dummy.h"
#include "ui/character/EquipSlots.h"

class CHolySpirit;
class CItem;

class CDlgRoleEquip : public CKvDialog {
public:
    enum {
        IDD = 279,
        IDC_BACK = 1915,
        IDC_PREVIEW = 3546,
        IDC_TURN_LEFT = 1463,
        IDC_TURN_RIGHT = 1115,
        IDC_TIP = 1029,
        IDC_NOTE = 1445,
        IDC_GUIDE = 3134,
        IDC_PERSON = 3484,
        IDC_SPIRIT = 3485,
        IDC_TITLE = 1610,
        IDC_STAGE_BACK = 3618,
        IDC_STAGE_NAME = 3480,
        IDC_STAGE_PICTURE = 3481,
        IDC_SOUL_RELEASE = 3477,
        IDC_TOP_EFFECT = 5292,
        IDC_SPIRIT_OUT = 5245,
        IDC_SPIRIT_BACK = 5246,
        // The spirit page (RoleEquipSpirit.cpp).
        IDC_SPIRIT_BG = 5362,
        IDC_SPIRIT_STAGE_BACK = 3619,
        IDC_SPIRIT_STAGE_NAME = 3620,
        IDC_SPIRIT_STAGE_PICTURE = 3621,
        IDC_SPIRIT_SOUL_RELEASE = 3622,
        IDC_SPIRIT_LEVEL = 3493,
        IDC_SPIRIT_EXP = 3494,
        IDC_ENERGY_SPEED = 5287,
        IDC_ENERGY_TEXT = 5288,
        IDC_ENERGY_BAR = 5289,
        IDC_LUCK_AREA = 5293,
        IDC_LUCK_AREA_TEXT = 5300,
        // The bottleneck marks, one a page.
        IDC_BOTTLENECK_PERSON = 5290,
        IDC_BOTTLENECK_SPIRIT = 5291,
    };
    enum { SLOT_AMOUNT = EQUIP_SLOT_AMOUNT, VALUE_AMOUNT = 7 };
    // What the slots report to the panel (window message 1124).
    enum {
        SLOT_DRAG_END = 12,
        SLOT_DRAG_MOVE = 13,
        SLOT_DRAG_START = 15,
        SLOT_DROP_EMPTY = 513,
        SLOT_PICK_UP = 515,
        SLOT_RIGHT_CLICK = 516,
        SLOT_DROP_FILLED = 518,
    };
    // The control, position and cleared background of each slot, in the
    // order of every scan.
    static const EquipSlotTable s_aSlot;

    CDlgRoleEquip();

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The GUI library filters messages of top dialogs only: this page, a
    // child of the frame, runs its filter on the presses it gets.
    BOOL OnMouseMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnEvent(int nEvent) override;

    // Refills the slots, the set effect, the notes and the slot tips (only while shown).
    void RefreshEquipment();
    // Refills the fighting values, their tips and the cultivation stage.
    void RefreshValues();
    void SetHeldItem(OBJID idItem) { m_idHeldItem = idItem; }
    void GetPickupPoint(POINT& pt) const { pt = m_ptPickup; }
    int GetPickedPosition() const { return m_nPickedPosition; }
    int GetClickedPosition() const { return m_nClickedPosition; }
    int GetDragData() const { return m_nDragData; }
    BOOL IsSpiritMode() const { return m_bSpiritMode; }
    void SetGuideNotify(BOOL bFlag) { m_bGuideNotify = bFlag; }
    int GetNoteCount() const { return m_nNoteCount; }
    float GetAngle() const { return m_fAngle; }
    // The slot of a position; null for a position without one.
    CKvNoteImage* GetSlot(int nPosition);

    CKvNoteImage m_imgSlot[SLOT_AMOUNT];
    CKvImage m_imgBack;
    CKvStatic m_staPreview;
    CKvButton m_btnTurnLeft, m_btnTurnRight;
    CKvRichStatic m_richTip;
    CKvImage m_imgNote;
    CKvButton m_btnGuide;
    CKvCheck m_chkPerson, m_chkSpirit;
    CKvImage m_imgTitle;
    // Life, mana, attack, defence, magic attack, magic defence, dodge.
    CKvStatic m_staLabel[VALUE_AMOUNT];
    CKvStatic m_staValue[VALUE_AMOUNT];
    CKvStatic m_staStageBack, m_staStageName;
    CKvImage m_imgStagePicture, m_imgSoulRelease;
    CKvButton m_btnSpiritOut, m_btnSpiritBack;
    // The spirit page.
    CKvImage m_imgSpiritBack;
    CKvStatic m_staSpiritStageBack, m_staSpiritStageName;
    CKvImage m_imgSpiritStagePicture, m_imgSpiritSoulRelease;
    CKvStatic m_staSpiritLevel, m_staSpiritExp, m_staEnergySpeed, m_staEnergyText;
    CKvProgress m_prgEnergy;
    CKvButton m_btnLuckArea;
    CKvStatic m_staLuckArea;
    CKvImage m_imgBottleneckPerson, m_imgBottleneckSpirit;
    // Carries the page's effects over the other controls.
    CKvStatic m_staTopEffect;
    int GetEnergySpeed() const { return m_nEnergySpeed; }
    // The spirit's base energy speed, read once for every panel.
    static int GetBaseEnergySpeed();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;

private:
    void OnBtnPerson();
    void OnBtnSpirit();
    // Send the spirit out of the body or call it back (not while status 66 holds).
    void OnBtnSpiritOut();
    void OnBtnSpiritBack();
    // 0 hides both spirit buttons; 5 shows the one that fits while there is a spirit.
    void ShowSpiritButtons(int nShow);
    void OnBtnLuckArea();
    // The spirit page (RoleEquipSpirit.cpp): its controls bound, set up,
    // shown or hidden with the buttons, and the spirit page's GUI events.
    void BindSpiritPage(CDataExchange* pDX);
    void InitSpiritPage();
    void ShowSpiritPage(int nShow);
    void OnSpiritEvent(int nEvent);
    void UpdateEnergySpeed();
    void UpdateBottleneck();
    void UpdateLuckArea();
    void UpdateSpiritBackground();
    // The page's cultivation row, filled from the hero as the person page's.
    void RefreshSpiritStage();
    // The spirit's experience as a percentage, while its static shows.
    void RefreshSpiritExp();
    void ClearSlots();
    void RefreshNotes();
    void RefreshSlotTips();
    void RefreshDefenceTips();
    void RefreshStageTips();
    void RefreshLifeMana();
    void ApplyPage();
    void TurnPreview();
    // The hero's spirit once the server has told of it (the object itself is
    // made on first use, so a spirit of level 0 is none).
    static CHolySpirit* HeroSpirit();
    // The item a slot shows on the current page.
    CItem* ItemAt(int nPosition);
    void OnPickUp(int nPosition);
    void OnDropEmpty(int nPosition);
    void OnDropFilled(int nPosition);
    void EquipHeldItem(int nPosition);

    BYTE m_bSpiritMode = 0;
    int m_nEnergySpeed = 0;
    CDummy m_dummy;
    float m_fAngle = 0.0f;
    DWORD m_dwLastTick = 0;
    int m_nClickedPosition = 0;
    OBJID m_idHeldItem = 0;
    int m_nPickedPosition = 0;
    POINT m_ptPickup{0, 0};
    int m_nDragData = 0;
    int m_nNoteCount = 0;
    BOOL m_bGuideNotify = FALSE;
};

// Whether a held tool may work on an equipment item; a refusal is told in
// the chat.
BOOL CanApplyToEquipment(CItem* pTarget, CItem* pTool);
