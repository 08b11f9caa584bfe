/*
 * Keeps three sound channels and the message tone in step with the role data library and the
 * hero's music player. The controls themselves hold the state: ApplyChannel reads a channel's
 * switch and slider and passes them on, so both must be set before it runs. A click on a switch
 * goes through OnSwitch and SetChannel, while slider moves arrive in WindowProc as WM_HSCROLL.
 * RefreshState and ShowValues then bring texts, bars and numbers up to date, and Show paints the
 * bars of channels that are off.
 */
#include "ui/character/DlgSetupSound.h"

#include <cstdio>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiMessages.h"

namespace {

constexpr DWORD kSoundOn = 310209;
constexpr DWORD kSoundOff = 310210;
constexpr DWORD kTextOffColor = 310224;
constexpr DWORD kSoundTipColor = 0xFFFFFFFF;
// Both the top of the sliders and the divisor of the bar width in Show, so a volume reads as a
// percentage.
constexpr int kSoundMax = 100;

// The control ids of a channel and its label's tooltip.
struct ChannelIds {
    int nSwitch, nSlider, nLower, nRaise, nNumber, nState, nProgress, nLabel;
    DWORD idTip;
};
// Indexed by channel number, so the rows must stay in the order of CHANNEL_EFFECT, CHANNEL_ENV and
// CHANNEL_MUSIC.
constexpr ChannelIds kSoundIds[CDlgSetupSound::CHANNEL_COUNT] = {
    {1579, 1609, 1582, 1583, 1588, 5494, 5498, 1587, 300209},
    {1581, 1611, 1590, 1591, 1592, 5495, 5499, 3233, 300210},
    {1580, 1610, 1584, 1585, 1589, 5496, 5500, 1586, 300211},
};
constexpr DWORD kToneTip = 230262;

// The off colour: the text as a decimal number, or as hexadecimal when that reads 0.
DWORD ReadOffColor() {
    // A text of plain 0 fails the decimal test too, but its hexadecimal reading is 0 again, so the
    // result is the same.
    const char* pszText = GameText(kTextOffColor);
    const int nValue = GameTextNumber(kTextOffColor);
    return nValue != 0 ? static_cast<DWORD>(nValue) : static_cast<DWORD>(HexToUInt64(pszText));
}

}  // namespace

// The colour is read once here, so the game texts must be loaded before the dialog is constructed.
CDlgSetupSound::CDlgSetupSound(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent), m_dwOffColor(ReadOffColor()) {}

void CDlgSetupSound::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < CHANNEL_COUNT; ++i) {
        Channel& c = m_channel[i];
        DDX_Control(pDX, kSoundIds[i].nSwitch, c.chkSwitch);
        DDX_Control(pDX, kSoundIds[i].nSlider, c.sldVolume);
        DDX_Control(pDX, kSoundIds[i].nLower, c.btnLower);
        DDX_Control(pDX, kSoundIds[i].nRaise, c.btnRaise);
        DDX_Control(pDX, kSoundIds[i].nNumber, c.staNumber);
        DDX_Control(pDX, kSoundIds[i].nState, c.staState);
        DDX_Control(pDX, kSoundIds[i].nProgress, c.prgOff);
        DDX_Control(pDX, kSoundIds[i].nLabel, c.staLabel);
    }
    DDX_Control(pDX, IDC_TONE, m_chkTone);
    DDX_Control(pDX, IDC_TONE_STATE, m_staToneState);
    DDX_Control(pDX, IDC_TONE_LABEL, m_staToneLabel);
}

void CDlgSetupSound::MessageMap() {
    CKvDialog::MessageMap();
    for (int i = 0; i < CHANNEL_COUNT; ++i) {
        PushMsgMap(WM_COMMAND, kSoundIds[i].nSwitch, [this, i] { OnSwitch(i); });
        PushMsgMap(WM_COMMAND, kSoundIds[i].nLower, [this, i] { StepVolume(i, -1); });
        // The raise arrow steps by two.
        PushMsgMap(WM_COMMAND, kSoundIds[i].nRaise, [this, i] { StepVolume(i, 2); });
    }
    PushMsgMap(WM_COMMAND, IDC_TONE, [this] { OnTone(); });
}

void CDlgSetupSound::PreSetParam() {
    CKvDialog::PreSetParam();
    for (Channel& c : m_channel) {
        c.sldVolume.PreSetParam(kSoundMax, 0);
        // The dialog owns the slider because the slider's WM_HSCROLL is handled in this dialog's
        // WindowProc.
        c.sldVolume.SetOwner(this);
        c.prgOff.PreSetParam(0, kSoundMax, 1, 0, nullptr);
    }
}

BOOL CDlgSetupSound::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (Channel& c : m_channel) {
        AddCtrl(&c.prgOff, FALSE);
        AddCtrl(&c.sldVolume);
        AddCtrl(&c.chkSwitch);
        AddCtrl(&c.btnLower);
        AddCtrl(&c.btnRaise);
        AddCtrl(&c.staNumber, FALSE);
        AddCtrl(&c.staState, FALSE);
        AddCtrl(&c.staLabel, FALSE);
    }
    AddCtrl(&m_chkTone);
    AddCtrl(&m_staToneState, FALSE);
    AddCtrl(&m_staToneLabel, FALSE);
    for (int i = 0; i < CHANNEL_COUNT; ++i)
        m_channel[i].staLabel.SetTipShow(GameText(kSoundIds[i].idTip), kSoundTipColor, nullptr);
    m_staToneLabel.SetTipShow(GameText(kToneTip), kSoundTipColor, nullptr);
    // Both calls read the controls, so they come after all of them have been added.
    RefreshState();
    ShowValues();
    return TRUE;
}

LRESULT CDlgSetupSound::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The code does not ask which slider spoke: it applies all three channels, which only repeats
    // the current values for the other two. Other slider reports, such as those of a drag in
    // progress, change the numbers alone.
    if (message == WM_HSCROLL) {
        // A slider let go, or moved by its arrows: the volumes follow.
        if (wParam == GUI_SLIDER_RELEASE || wParam == GUI_SLIDER_SET)
            for (int i = 0; i < CHANNEL_COUNT; ++i) ApplyChannel(i);
        ShowValues();
        return TRUE;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// The coloured blocks are painted after the base class has drawn the dialog, so they lie on top of
// it.
BOOL CDlgSetupSound::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (!bShown) return bShown;
    for (const int nChannel : {CHANNEL_ENV, CHANNEL_EFFECT, CHANNEL_MUSIC}) {
        const Channel& c = m_channel[nChannel];
        if (c.chkSwitch.GetCheckValue()) continue;
        RECT rc{};
        c.prgOff.GetWindowRect(&rc);
        // Multiplying before dividing keeps the whole-number result exact enough: a bar 150 pixels
        // wide at volume 40 gives 150 * 40 / 100 = 60 pixels.
        const int nWidth = (rc.right - rc.left) * c.sldVolume.GetSliderValue() / kSoundMax;
        if (nWidth > 0) CMyBitmap::ShowBlock(rc.left, rc.top, rc.left + nWidth, rc.bottom, m_dwOffColor);
    }
    return bShown;
}

void CDlgSetupSound::ApplyChannel(int nChannel) {
    const Channel& c = m_channel[nChannel];
    const BOOL bOn = c.chkSwitch.GetCheckValue() != 0;
    // An off channel sends 0 while its slider keeps the old value, which is how the volume comes
    // back when the switch is turned on again.
    const int nVolume = bOn ? c.sldVolume.GetSliderValue() : 0;
    IRoleData* pRoleData = RoleDataQuery();
    switch (nChannel) {
    case CHANNEL_EFFECT:
        // Without role data the effect and environment settings stay in the controls only. Music
        // does not depend on it and goes to the hero either way.
        if (pRoleData) {
            pRoleData->SetInfo104(nVolume);
            pRoleData->SetInfo103(bOn);
        }
        break;
    case CHANNEL_ENV:
        if (pRoleData) {
            pRoleData->SetInfo112(bOn);
            pRoleData->SetInfo113(nVolume);
        }
        break;
    case CHANNEL_MUSIC:
        g_objHero.SetMusicVolume(nVolume);
        g_objHero.EnableMusic(bOn);
        break;
    default: break;
    }
}

// An unknown channel number is ignored. The state text, off bar and number are not touched here,
// so a caller from outside follows up with RefreshState and ShowValues.
void CDlgSetupSound::SetChannel(int nChannel, int nVolume, BOOL bOn) {
    if (nChannel < 0 || nChannel >= CHANNEL_COUNT) return;
    Channel& c = m_channel[nChannel];
    c.sldVolume.SetSliderValue(nVolume, FALSE);
    c.chkSwitch.SetChecked(bOn ? 1 : 0);
    for (CJxCtrl* pCtrl : {static_cast<CJxCtrl*>(&c.sldVolume), static_cast<CJxCtrl*>(&c.btnLower),
                           static_cast<CJxCtrl*>(&c.btnRaise)})
        pCtrl->ShowWindow(bOn ? SW_SHOW : SW_HIDE);
    ApplyChannel(nChannel);
}

void CDlgSetupSound::OnSwitch(int nChannel) {
    Channel& c = m_channel[nChannel];
    // The control's own values are fed back through SetChannel so that the slider and arrows are
    // shown or hidden and the sound is applied in one place.
    SetChannel(nChannel, c.sldVolume.GetSliderValue(), c.chkSwitch.GetCheckValue() != 0);
    RefreshState();
}

void CDlgSetupSound::SetMessageTone(BOOL bOn) {
    m_chkTone.SetChecked(bOn ? 1 : 0);
    if (IRoleData* pRoleData = RoleDataQuery()) pRoleData->SetInfo111(bOn ? TRUE : FALSE);
}

void CDlgSetupSound::OnTone() {
    SetMessageTone(m_chkTone.GetCheckValue() != 0);
    RefreshState();
}

void CDlgSetupSound::StepVolume(int nChannel, int nStep) {
    CKvSlider& slider = m_channel[nChannel].sldVolume;
    // TRUE, unlike the FALSE in SetChannel, makes the slider report the move, and WindowProc then
    // applies the volume and redraws the number. From 40 the arrows lead to 39 or 42. Nothing is
    // clamped here: from 99 the raise arrow asks for 101.
    slider.SetSliderValue(slider.GetSliderValue() + nStep, TRUE);
}

void CDlgSetupSound::RefreshState() {
    m_staToneState.SetWindowTextA(GameText(m_chkTone.GetCheckValue() ? kSoundOn : kSoundOff));
    for (Channel& c : m_channel) {
        const BOOL bOn = c.chkSwitch.GetCheckValue() != 0;
        // A channel that is on gets an empty bar; one that is off shows the slider's remembered
        // volume.
        c.prgOff.m_nValue = bOn ? 0 : c.sldVolume.GetSliderValue();
        c.staState.SetWindowTextA(GameText(bOn ? kSoundOn : kSoundOff));
    }
}

void CDlgSetupSound::ShowValues() {
    for (Channel& c : m_channel) {
        // Sixteen bytes hold any 32-bit number: at most eleven characters with the sign, and the
        // terminator.
        char szValue[16];
        std::snprintf(szValue, sizeof szValue, "%d", c.sldVolume.GetSliderValue());
        c.staNumber.SetWindowTextA(szValue);
    }
}
