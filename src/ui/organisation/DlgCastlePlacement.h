// The placement bar (dialog 607): up to ten objects waiting to be placed and
// up to ten marked for dismantling, each a picture with its button; a right
// click on a picture takes the object back.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"

class CDlgCastlePlacement : public CKvDialog {
public:
    enum { IDD = 607, SLOTS = 10, IDC_DISMANTLE_ANCHOR = 2541, BUSY_ALPHA = 128, IDLE_ALPHA = 255 };
    static const int s_aPlace[SLOTS], s_aPlacePicture[SLOTS], s_aDismantle[SLOTS], s_aDismantlePicture[SLOTS];

    CDlgCastlePlacement() : CKvDialog(IDD) {}

    // Empties and refills the two rows from the castle's placement lists.
    void Refresh();
    CKvImage& GetPlacePicture(int nSlot) { return m_imgPlace[nSlot]; }
    CKvImage& GetDismantlePicture(int nSlot) { return m_imgDismantle[nSlot]; }
    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void OnButton(int nId);
    void OnRightRelease();

    CKvImage m_imgPlace[SLOTS], m_imgDismantle[SLOTS];
    CKvButton m_btnPlace[SLOTS], m_btnDismantle[SLOTS];
    CKvImage m_imgAnchor;
};

CDlgCastlePlacement& GetDlgCastlePlacement();
