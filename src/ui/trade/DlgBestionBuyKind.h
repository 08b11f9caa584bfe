// The creature kind chooser of the purchase requests (dialog 474): pages of
// eight offered kinds with portrait, name and a select button; the chosen
// kind goes to the publishing window as command 306.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgBestionBuyKind : public CKvDialog {
public:
    enum {
        IDD = 474, SLOTS = 8, PORTRAIT = 1448, NAME = 1389, BTN_SELECT = 1536, FRAME = 1465, BTN_LEFT = 1534,
        BTN_RIGHT = 1535, BTN_OK = 1114, BTN_CANCEL = 1258, BTN_CLOSE = 1180, BTN_HELP = 1113, TITLE = 1457
    };
    enum : DWORD { CMD_KIND = 306 };
    // The background of slot i's portrait.
    static int PortraitBackId(int i) { return i == 0 ? 1456 : 1457 + i; }
    explicit CDlgBestionBuyKind(CJxBaseWindow* pParent = nullptr);

    // The page from the page start: the kinds of the first half of the kinds
    // table, up to a kind whose look has 9 as its thousands digit.
    void Fill();
    void SetPageStart(int nStart) { m_nPageStart = nStart; }
    int GetPageStart() const { return m_nPageStart; }
    int GetSelected() const { return m_nSelected; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnPrevious();
    void OnNext();
    void OnOk();
    void Select(int nSlot);
    void OnSelect0() { Select(0); }
    void OnSelect1() { Select(1); }
    void OnSelect2() { Select(2); }
    void OnSelect3() { Select(3); }
    void OnSelect4() { Select(4); }
    void OnSelect5() { Select(5); }
    void OnSelect6() { Select(6); }
    void OnSelect7() { Select(7); }
    void OnHide() { ShowWindow(SW_HIDE); }

    CKvStatic m_staTitle;
    CKvImage m_imgPortrait[SLOTS], m_imgBack[SLOTS], m_imgFrame;
    CKvStatic m_staName[SLOTS];
    CKvButton m_btnSelect[SLOTS];
    CKvButton m_btnLeft, m_btnRight, m_btnOk, m_btnCancel, m_btnClose, m_btnHelp;
    int m_nPageStart = 0;
    int m_nSelected = -1;
};

CDlgBestionBuyKind& GetDlgBestionBuyKind();
