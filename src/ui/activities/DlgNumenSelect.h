// The deity selection (the sort-110 magic). So far: opening it, the chosen
// deity sent to the server and the step back that its confirmation box asks.
// Least form: the deity selection screen fills its rings, models and stages.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"
#include "ui/trade/DlgGoToAreaConfirm.h"

class CDlgNumenSelect : public CKvDialog {
public:
    enum { IDD = 1100, ROLE_FLAG_CARRIED = 21 };
    CDlgNumenSelect() : CKvDialog(IDD) {}
    // Opening shows the screen; closing hides it.
    void Open() { ShowWindow(SW_SHOW); }
    BOOL IsOpen() const { return IsWindowVisible(); }
    void Close() { ShowWindow(SW_HIDE); }
    // The deity the player picked (0: none) and the stage the screen shows.
    void SelectDeity(DWORD idDeity) { m_idDeity = idDeity; }
    DWORD GetDeity() const { return m_idDeity; }
    void SetStage(int nStage) {
        m_nPrevStage = m_nStage;
        m_nStage = nStage;
    }
    int GetStage() const { return m_nStage; }
    // Action 9872 with the chosen deity, once: the hero is then marked as carried.
    void SendChoice();
    // The screen returns to its previous stage.
    void Back() { m_nStage = m_nPrevStage; }
    // The confirmation box's answer (window message 1131).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CDlgGoToAreaConfirm m_dlgGoToAreaConfirm;

private:
    DWORD m_idDeity = 0;
    int m_nStage = 0;
    int m_nPrevStage = 0;
};

CDlgNumenSelect& GetDlgNumenSelect();
