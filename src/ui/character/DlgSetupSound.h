// The sound page of the system menu (dialog 305): switches and volumes of
// the sound effects, the environment sound and the music, and the chat
// message tone. A channel that is off hides its slider and arrows and shows
// its bar in the off colour at the remembered volume. Volumes and switches
// reach the role data library and the hero's music player at once.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"

class CDlgSetupSound : public CKvDialog {
public:
    enum { IDD = 305, IDC_TONE = 3603, IDC_TONE_STATE = 5497, IDC_TONE_LABEL = 3602 };
    enum { CHANNEL_EFFECT = 0, CHANNEL_ENV = 1, CHANNEL_MUSIC = 2, CHANNEL_COUNT = 3 };

    // The controls of one channel.
    struct Channel {
        CKvCheck chkSwitch;
        CKvSlider sldVolume;
        CKvButton btnLower, btnRaise;
        CKvStatic staNumber, staState, staLabel;
        CKvProgress prgOff;
    };

    explicit CDlgSetupSound(CJxBaseWindow* pParent = nullptr);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The state texts and the bars of the channels that are off.
    void RefreshState();
    // The three volume numbers.
    void ShowValues();

    // A channel's volume and switch as the settings file gives them: the
    // slider, the switch, the slider's and arrows' showing and the sound.
    void SetChannel(int nChannel, int nVolume, BOOL bOn);
    int GetVolume(int nChannel) const { return m_channel[nChannel].sldVolume.GetSliderValue(); }
    BOOL IsChannelOn(int nChannel) const { return m_channel[nChannel].chkSwitch.GetCheckValue() != 0; }
    void SetMessageTone(BOOL bOn);
    BOOL IsMessageToneOn() const { return m_chkTone.GetCheckValue() != 0; }
    DWORD GetOffColor() const { return m_dwOffColor; }

    Channel m_channel[CHANNEL_COUNT];
    CKvCheck m_chkTone;
    CKvStatic m_staToneState, m_staToneLabel;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;

private:
    void OnSwitch(int nChannel);
    void OnTone();
    void StepVolume(int nChannel, int nStep);
    // The channel's volume (0 while off) and switch to the sound.
    void ApplyChannel(int nChannel);

    DWORD m_dwOffColor = 0;
};
