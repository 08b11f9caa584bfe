// The continue-game prompt (dialog 406): six seconds to choose to play on
// before the exit goes ahead; mode 0 asks on leaving the game, mode 1 on
// leaving the training ground.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgContinueGame : public CKvDialog {
public:
    enum { IDD = 406, IDC_CONTINUE = 2029, COUNTDOWN_MS = 6000, MODE_EXIT = 0, MODE_TRAINING = 1 };

    CDlgContinueGame() : CKvDialog(IDD) {}

    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    // Kind 0 times out into leaving the game, kind 1 into the login screen.
    void SetKind(int nKind) {
        m_nKind = nKind;
        m_nSecondsBeeped = 0;
    }
    int GetKind() const { return m_nKind; }
    // The seconds left as the prompt shows them.
    int GetCountdown() const;
    void OnBtnContinue();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL Show() override;

    CKvButton m_btnContinue;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void ShowTexts(int x, int y) const;

    DWORD m_dwStartTick = 0;
    int m_nSecondsBeeped = 0;
    int m_nMode = MODE_EXIT;
    int m_nKind = 0;
};

CDlgContinueGame& GetDlgContinueGame();
