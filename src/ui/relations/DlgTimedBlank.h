// The tip window of a link taken from a world broadcast (dialog 673): it
// measures the tip of the linked object off screen, takes its size, and
// draws the tip at its own place once 300 ms have passed since it opened.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CItem;

class CDlgTimedBlank : public CKvDialog {
public:
    enum { IDD = 673, IDC_CLOSE = 3239 };
    // 0 the item tip, 1 the creature item tip.
    enum { TIP_ITEM = 0, TIP_CREATURE = 1 };
    enum { SHOW_DELAY_MS = 300, MEASURE_AT = -10000 };
    CDlgTimedBlank() : CKvDialog(IDD) {}

    void ShowLinkTip(int nKind);
    int GetTipKind() const { return m_nKind; }
    int GetTipWidth() const { return m_nTipWidth; }
    int GetTipHeight() const { return m_nTipHeight; }
    DWORD GetOpenedTime() const { return m_dwOpened; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvButton m_btnClose;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void DrawTip(CItem* pItem, int x, int y) const;

    int m_nKind = TIP_ITEM;
    int m_nTipWidth = 0;
    int m_nTipHeight = 0;
    DWORD m_dwOpened = 0;
    int m_nHeightOffset = 0;
};

CDlgTimedBlank& GetDlgTimedBlank();
