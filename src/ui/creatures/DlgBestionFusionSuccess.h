// The report of a creature fusion (dialog 418): the fused creature's figure
// and, by mode, what the fusion raised, its verdict or the two creatures that
// were fused. Closing it returns to the rebirth window (command 1199, 8).
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/SimpleRole.h"

class CItem;

// What a fusion leaves for its report.
struct CFusionReport {
    // 0 to 2: the gains by their block and labels, 3 the luck verdict, 4 the
    // two fused creatures.
    int nMode = 0;
    DWORD idMain = 0;
    DWORD idSecond = 0;
    // The main creature is in the first store (not the packages).
    BOOL bInStorage = FALSE;
    BOOL bHasResult = FALSE;
    // Draw the option line, the gain lines and the detailed verdict.
    BOOL bDetails = FALSE;
    // Bit 0: option line 140054, bit 1: line 160036, with the option value.
    BYTE ucOptions = 0;
    DWORD dwOptionValue = 0;
    DWORD dwPrevScore = 0;
    DWORD dwPrevLuck = 0;
    DWORD dwAllowanceRef = 0;
    DWORD dwPackageLevel = 0;
    DWORD dwStoredLevel = 0;
    // The dice frame drawn beside each of the seven gains of mode 0.
    WORD usDice[7] = {};
};

class CDlgBestionFusionSuccess : public CKvDialog {
public:
    enum {
        IDD = 418,
        IDC_PORTRAIT = 2053,
        IDC_TITLE = 2060,
        IDC_MAIN_LABEL = 2056,
        IDC_NAME = 2057,
        IDC_VERDICT = 2058,
        IDC_INFO = 2055,
        IDC_CLEAR_CLOSE = 2062,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        GAINS = 7,
        TEXT_COLOUR = 0xC69608,
    };

    CDlgBestionFusionSuccess() : CKvDialog(IDD) {}

    // Takes what a fusion left; a shown window draws it from the next frame.
    void SetReport(const CFusionReport& report);
    const CFusionReport& GetReport() const { return m_objReport; }
    // Posts command 1199 with 8 (the rebirth window), then hides.
    void CloseToRebirth();
    // The fused creature of the packages forgets its gains; the result and
    // the stored level go.
    void ClearGains();
    // On: the public help and close skins when the creature's star record
    // asks for them; off: the hatching skins again.
    void SwitchHelpSkins(BOOL bOn);
    BOOL HasPublicSkins() const { return m_bPublicSkins; }

    // The value of gain i (0 to 6) of the mode's block.
    static double GainValue(const CItem& item, int nMode, int i);
    // The level the verdict names.
    int VerdictLevel(const CItem& item) const;
    // The fused creature's allowance reaches beyond the reference.
    BOOL AllowanceTest(const CItem& item) const;

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    CItem* FindMain() const;
    void ShowPair(int x, int y);
    void ShowResult(int x, int y, CItem& item);
    int ShowDetails(CItem& item);
    void ShowVerdict(CItem& item);
    void ShowLuck(CItem& item, int n);
    void Line(int nLine, const char* pszText) const;

    CKvStatic m_staPortrait, m_staTitle, m_staMainLabel, m_staName, m_staVerdict, m_staInfo;
    CKvButton m_btnClearClose, m_btnClose, m_btnHelp;
    CFusionReport m_objReport;
    BOOL m_bPublicSkins = FALSE;
    int m_nFigureX = 0, m_nFigureY = 0;
    int m_nTextX = 0, m_nTextY = 0;
    // The window's place this frame, the text origin and the font height.
    int m_nOriginX = 0, m_nOriginY = 0, m_nFontHeight = 12;
    CSimpleRole m_objRole;
};
