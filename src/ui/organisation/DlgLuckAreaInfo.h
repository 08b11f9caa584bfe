// The luck area information (dialog 1304): one area's picture, occupier,
// place, days held, bonus, time left and challenge fee, with the actions
// that fit the hero's side and the phase: enter the battle, apply to
// challenge, give up the challenge or the occupation, apply to use.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgLuckAreaInfo : public CKvDialog {
public:
    enum {
        IDD = 1304,
        IDC_PICTURE = 5334,
        IDC_OCCUPIER = 5289,
        IDC_LOCATION = 5336,
        IDC_DAYS = 5290,
        IDC_BONUS = 5291,
        IDC_TIME_LEFT = 5292,
        IDC_PICTURE_HINT = 5337,
        IDC_ENTRY_TIME = 5338,
        IDC_FEE_LABEL = 5339,
        IDC_FEE_PICTURE = 5340,
        IDC_FEE = 5341,
        IDC_BASIC = 5297,
        IDC_ENTER = 5294,
        IDC_CHALLENGE = 5295,
        IDC_GIVE_UP_CHALLENGE = 5298,
        IDC_GIVE_UP_OCCUPATION = 5296,
        IDC_APPLY_USE = 5299,
        IDC_CANCEL = 5342,
        IDC_CLOSE = 5288,
        IDC_HELP = 5287
    };
    // The looks (GUI logic states): the own area in battle, challenged or
    // held; the challenged area in battle or not; another area in battle,
    // while challenges are taken, or otherwise.
    enum { LOOK_OTHER = 0, LOOK_OTHER_BATTLE = 1, LOOK_OTHER_APPLY = 2, LOOK_CHALLENGING = 3,
           LOOK_CHALLENGING_BATTLE = 4, LOOK_OWN = 5, LOOK_OWN_CHALLENGED = 6, LOOK_OWN_BATTLE = 7 };
    CDlgLuckAreaInfo() : CKvDialog(IDD) {}

    void Open(DWORD idArea);
    void Refresh();
    void RefreshIfVisible() {
        if (IsWindowVisible()) Refresh();
    }
    DWORD GetAreaId() const { return m_idArea; }
    // "<text 240320>dd:hh:mm:ss" while the occupation runs, else empty.
    void UpdateTimeLeft();

    void OnEnter();
    void OnChallenge();
    void OnGiveUpChallenge();
    void OnGiveUpOccupation();
    void OnApplyUse();
    void OnClose() { ShowWindow(SW_HIDE); }

protected:
    BOOL Show() override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void UpdateLook();

    DWORD m_idArea = 0;
    DWORD m_dwExpiry = 0;
    CKvImage m_imgPicture;
    CKvStatic m_staOccupier, m_staLocation, m_staDays, m_staBonus, m_staTimeLeft, m_staPictureHint;
    CKvStatic m_staEntryTime, m_staFeeLabel, m_staFeePicture, m_staFee, m_staBasic;
    CKvButton m_btnEnter, m_btnChallenge, m_btnGiveUpChallenge, m_btnGiveUpOccupation, m_btnApplyUse;
    CKvButton m_btnCancel, m_btnClose, m_btnHelp;
};

CDlgLuckAreaInfo& GetDlgLuckAreaInfo();
