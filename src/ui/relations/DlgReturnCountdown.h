// The return bar after a relation trip (dialog 647): the time left of the
// stay, its return button, a warning ten seconds before the end, and the
// bar hides itself when the time is over.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "platform/core/Types.h"

class CDlgReturnCountdown : public CKvDialog {
public:
    enum { IDD = 647, IDC_BAR_BG = 3058, IDC_BAR = 3059, IDC_PICTURE = 1610, IDC_RETURN = 1609 };
    CDlgReturnCountdown() : CKvDialog(IDD) {}

    // Commands 1640 (180 seconds) and 1645.
    void Start(int nSeconds);
    // Milliseconds left of the stay, 0 once it is over.
    int GetRemaining() const;
    BOOL IsWarned() const { return m_bWarned; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvImage m_imgBarBg, m_imgPicture;
    CKvProgress m_barTime;
    CKvButton m_btnReturn;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    DWORD m_dwEndTime = 0;
    BOOL m_bWarned = FALSE;
};

CDlgReturnCountdown& GetDlgReturnCountdown();
