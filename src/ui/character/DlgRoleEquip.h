// The role and equipment page of the character window (dialog 279): the hero
// turning in a preview, the twelve equipment slots around it (the mouse
// picks up, drops, swaps and takes off), the fighting values, the
// cultivation stage and a tip line that counts the slots worth a look.
// The same dialog has a second page for the companion spirit.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvRichStatic.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/Dummy.h"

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
    };
    enum { SLOT_AMOUNT = 12, VALUE_AMOUNT = 7 };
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
    struct SlotInfo {
        int nCtrlId;
        int nPosition;
        const char* pszBackground;
    };
    static const SlotInfo s_aSlot[SLOT_AMOUNT];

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
    void ClearSlots();
    void RefreshNotes();
    void RefreshSlotTips();
    void RefreshDefenceTips();
    void RefreshStageTips();
    void RefreshLifeMana();
    void ApplyPage();
    void TurnPreview();
    // The item a slot shows on the current page.
    CItem* ItemAt(int nPosition);
    void OnPickUp(int nPosition);
    void OnDropEmpty(int nPosition);
    void OnDropFilled(int nPosition);
    void EquipHeldItem(int nPosition);

    BYTE m_bSpiritMode = 0;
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
