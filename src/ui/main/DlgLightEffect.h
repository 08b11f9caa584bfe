// The digit countdown (dialog 900): two or three big digits, each a
// foreground effect named after the digit, counting minutes and then seconds
// down to a command that reports the countdown's value.
#pragma once

#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgLightEffect : public CKvDialog {
public:
    enum { IDD = 900, IDC_HUNDREDS = 3584, IDC_TENS = 3583, IDC_UNITS = 3582 };
    // 0 and 2 count minutes, 1 and 3 seconds (3 with hundreds); 2 and 3 turn
    // to 1 for their last minute.
    enum { MODE_MINUTES = 0, MODE_SECONDS = 1, MODE_MINUTES_THEN_SECONDS = 2, MODE_LONG_SECONDS = 3 };
    CDlgLightEffect() : CKvDialog(IDD) {}

    // Counts the time (ms) down from now; at the end command 855 gets the value.
    void Start(DWORD dwDurationMs, int nValue);
    void SetMode(int nMode) { m_nMode = nMode; }
    void SetHundredsVisible(BOOL bVisible) { m_bHundreds = bVisible; }
    void Close();
    int GetMode() const { return m_nMode; }
    DWORD GetDuration() const { return m_dwDuration; }
    // The digits shown (hundreds, tens, units).
    int GetDigit(int nPlace) const { return nPlace >= 0 && nPlace < 3 ? m_nShownDigit[nPlace] : 0; }
    // The effect name of a digit in the mode's table; null outside 0..9.
    const char* GetDigitEffectName(int nDigit) const;

    BOOL Show() override;

    CKvStatic m_staHundreds;
    CKvStatic m_staTens;
    CKvStatic m_staUnits;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void SetDigits(int nHundreds, int nTens, int nUnits);
    void PutDigit(CKvStatic& sta, int& nShown, int nDigit);

    int m_nMode = MODE_MINUTES;
    int m_nValue = 0;
    DWORD m_dwStart = 0;
    DWORD m_dwDuration = 0;
    // The digits last put on the hundreds, tens and units.
    int m_nShownDigit[3] = {};
    BOOL m_bHundreds = FALSE;
    // Text 230190 comes once a countdown.
    BOOL m_bLastMinuteSaid = FALSE;
};

CDlgLightEffect& GetDlgLightEffect();
