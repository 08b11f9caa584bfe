// The leave button of the ceremony map (dialog 1206): asks whether to leave
// and, on OK, hides itself and leaves the map.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "role/ReplyListener.h"
#include "role/RoleId.h"

class CDlgLeaveButton : public CKvDialog {
public:
    enum { IDD = 1206, IDC_LEAVE = 1680 };
    explicit CDlgLeaveButton(CJxBaseWindow* pParent = nullptr);

    // Posts the leave question: the couple's text or a guest's, by whether
    // the ceremony is running.
    void OnLeave();
    // Shown on the ceremony map, hidden on any other.
    void ShowForMap(OBJID idMap);
    int GetLeaveEventId() const { return m_evtLeave.GetEventId(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    class CLeaveEvent : public CConfirmListener {
    public:
        explicit CLeaveEvent(CDlgLeaveButton* pDlg) : m_pDlg(pDlg) {}
        void OnConfirmOk(CMyData* pData) override;

    private:
        CDlgLeaveButton* m_pDlg;
    };

    CKvButton m_btnLeave;
    CLeaveEvent m_evtLeave;
};

CDlgLeaveButton& GetDlgLeaveButton();
