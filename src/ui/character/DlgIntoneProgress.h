// The intone bar (dialog 854): the name of the magic being cast under a bar
// that fills over its casting time, then turns green with a flash or red and
// shows the result for a moment; and the learning notice (dialog 1418) that
// the tutorial shows, one text and a button that closes it.
#pragma once

#include "base/MotionValue.h"
#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"

class CDlgIntoneProgress : public CKvDialog {
public:
    enum { IDD = 854, IDC_BAR = 5303, IDC_NAME = 1389, TIMER_CLOSE = 1, CLOSE_DELAY = 200 };
    explicit CDlgIntoneProgress(CJxBaseWindow* pParent = nullptr);

    // Shows the name and fills the bar from 0 to 100 within the time (ms).
    void Start(const char* pszName, int nTime);
    // Ends the cast: nonzero succeeded; the bar closes 200 ms later.
    void Finish(int nResult);

    BOOL Show() override;
    void OnTimer(UINT_PTR id) override;

    CKvProgress m_prgBar;
    CKvStatic m_staName;

protected:
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void ShowResult(DWORD idText);

    CMotionValue m_objFill;
    char m_szName[64] = "";
};

class CDlgSkillLearnDone : public CKvDialog {
public:
    enum { IDD = 1418, IDC_TEXT = 3237, IDC_DONE = 5630 };
    explicit CDlgSkillLearnDone(CJxBaseWindow* pParent = nullptr);

    // Shows a numbered text of the data set.
    void SetText(DWORD idText);

    CKvStatic m_staText;
    CKvButton m_btnDone;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

CDlgIntoneProgress& GetDlgIntoneProgress();
CDlgSkillLearnDone& GetDlgSkillLearnDone();
