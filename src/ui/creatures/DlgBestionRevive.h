// The bestion revival and intensifying window (dialog 341): a bestion in
// the left frame and a soul stone in the right one; confirm revives a dead
// bestion (mode 0) or intensifies a living one (mode 1).
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgBestionRevive : public CKvDialog {
public:
    enum {
        IDD = 341,
        MODE_REVIVE = 0,
        MODE_INTENSIFY = 1,
        IDC_TITLE = 1457,
        IDC_TEXT = 1698,
        IDC_FACE = 1609,
        IDC_BESTION = 2063,
        IDC_STONE = 1611,
        IDC_CONFIRM = 1613,
        IDC_CLOSE_LOW = 1181,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113
    };
    CDlgBestionRevive() : CKvDialog(IDD) {}

    // Stores the mode and shows its texts and picture.
    void SetMode(int nMode);
    int GetMode() const { return m_nMode; }
    // A bestion head picked up in the bestion window.
    void SetCandidate(DWORD idItem) { m_idBestion = idItem; }
    // A bag item picked up: the stone the stone frame takes.
    void SetStoneCandidate(DWORD idItem) { m_idStoneCandidate = idItem; }
    DWORD GetStoneId() const { return m_idStone; }
    DWORD GetBestionId() const { return m_idBestion; }
    DWORD GetFace() const { return m_dwFace; }
    CKvImage& BestionFrame() { return m_imgBestion; }
    CKvImage& StoneFrame() { return m_imgStone; }

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void PlaceBestion(DWORD idItem);
    void OnClickBestion();
    void OnClickStone();
    void OnConfirm();

    DWORD m_dwFace = 0;
    int m_nMode = MODE_REVIVE;
    DWORD m_idBestion = 0;
    DWORD m_idStone = 0;
    DWORD m_idStoneCandidate = 0;

    CKvStatic m_staTitle, m_staText;
    CKvImage m_imgFace, m_imgBestion, m_imgStone;
    CKvButton m_btnConfirm, m_btnCloseLow, m_btnClose, m_btnHelp;
};

CDlgBestionRevive& GetDlgBestionRevive();
