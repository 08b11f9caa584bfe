// The exp ball use (dialog 427): a full experience ball applied to the hero
// (person mode) or to one of the hero's bestions (bestion mode). The target
// and the ball are dropped from the mouse onto their slots; the dialog asks
// the server how often the target used balls and what level the ball would
// bring, shows both, and OK sends the use. After a use the main window may
// place the next full ball so that the player confirms ball after ball.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/Dummy.h"
#include "role/SimpleRole.h"

class CItem;

class CDlgExpBallUse : public CKvDialog {
public:
    enum {
        IDD = 427,
        IDC_NAME = 2146,
        IDC_BALL_VALUE = 2147,
        IDC_FIGURE = 2148,
        IDC_EFFECT = 2149,
        IDC_RISE = 2150,
        IDC_OK = 2151,
        IDC_CANCEL = 2152,
        IDC_TITLE = 2153,
        IDC_LEVEL = 2154,
        IDC_HEAD = 2155,
        IDC_BALL = 2156,
        IDC_SWITCH = 2157,
        IDC_MODE = 2158,
        IDC_HELP = 1113,
        IDC_CLOSE = 1180,
    };
    enum { MODE_PERSON = 0, MODE_BESTION = 1 };
    enum { BALL_PLAIN = 0, BALL_SPECIAL = 1, BALL_VIRTUAL = 2 };
    enum { SLOT_HEAD = 1, SLOT_BALL = 2 };
    // A ball is full from this fill on.
    static constexpr int FULL_BALL = 100000;

    CDlgExpBallUse();

    // Shows the dialog in a mode; direct uses carry 1 instead of the
    // interacting role's id.
    void Open(int nMode, BOOL bDirect);
    // Kinds 0 to 2; other values are ignored.
    void SetBallKind(int nKind);
    // The ball slot takes the item as if it were dropped there.
    void PlaceBall(DWORD idItem);
    // The object held on the mouse dropped on the pending slot.
    BOOL OnDropItem(DWORD idItem);
    // The answers of the preview and the count queries.
    void ShowLevelPreview();
    void ShowUsageEffect();
    // Checks the use limits and sends the use.
    void Apply();
    void SetOkPicture(const char* pszTitle);

    int GetMode() const { return m_nMode; }
    int GetBallKind() const { return m_nBallKind; }
    DWORD GetBestionId() const { return m_idBestion; }
    DWORD GetBallId() const { return m_idBall; }
    BOOL IsHeadSet() const { return m_bHeadSet; }
    BOOL IsBallSet() const { return m_bBallSet; }
    BOOL IsPreviewShown() const { return m_bPreviewShown; }
    // Set when a use waits for the ball window's answer (command 334).
    BOOL m_bPending = FALSE;
    // The hero's experience when the last person-mode use was sent.
    long long GetExpBefore() const { return m_i64ExpBefore; }

protected:
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnEvent(int nEvent) override;

private:
    void ClearPreview();
    void RequestPreview();
    void Reset();
    void OnBtnOk();
    void OnBtnSwitch();
    void SwitchToBestion();
    void PickSlot(int nSlot);
    BOOL DropOnHead(DWORD idItem);
    BOOL DropBall(DWORD idItem);
    // The count query for a target role (v: the virtual balls' count).
    void QueryCount(OBJID idTarget, BOOL bVirtual);
    // The role of the chosen bestion among the hero's called-out ones; 0 without one.
    OBJID BestionRoleId() const;
    void SetLabel(CKvStatic& sta, DWORD idText);
    void ShowBall(const CItem& ball);

    int m_nPickSlot = 0;
    int m_nMode = MODE_PERSON;
    BOOL m_bHeadSet = FALSE;
    BOOL m_bBallSet = FALSE;
    BOOL m_bPreviewShown = FALSE;
    DWORD m_idBall = 0;
    DWORD m_idBestion = 0;
    int m_nBallKind = BALL_PLAIN;
    BOOL m_bDirect = FALSE;
    long long m_i64ExpBefore = 0;
    int m_nHeadOffsetX = 0;
    int m_nHeadOffsetY = 0;
    int m_bSpiritBottleneck = 0;
    BOOL m_bOverCap = FALSE;
    // Seconds of the last PK-game notice; 0 before the first.
    long long m_tLastNotice = 0;

    CSimpleRole m_roleModel;
    CDummy m_dummy;

    CKvImage m_imgHead, m_imgBall;
    CKvStatic m_staTitle, m_staFigure, m_staName, m_staMode, m_staBallValue, m_staEffect, m_staRise, m_staLevel;
    CKvButton m_btnSwitch, m_btnOk, m_btnCancel, m_btnHelp, m_btnClose;
};

CDlgExpBallUse& GetDlgExpBallUse();
