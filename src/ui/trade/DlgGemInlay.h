// The gem inlay (dialog 375): an equipment from the bag, gems into its two
// sockets at a price a gem, or a set gem taken out again for a fixed sum.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CItem;

class CDlgGemInlay : public CKvDialog {
public:
    enum {
        IDD = 375, IDC_ITEM = 1830, IDC_GEM1 = 1831, IDC_GEM2 = 1832, IDC_FRAME1 = 1836, IDC_FRAME2 = 1837,
        IDC_INLAY = 1833, IDC_TAKE_OUT = 1834, IDC_CANCEL = 1835, IDC_CLOSE = 1616, IDC_HELP = 1113, IDC_TITLE = 1457,
        IDC_HINT1 = 1459, IDC_HINT2 = 1460, PANEL_KIND = 105
    };
    // A gem costs this to set; taking one out costs as much.
    static constexpr DWORD FEE = 100000;
    explicit CDlgGemInlay(CJxBaseWindow* pParent = nullptr);

    void SetHeldItem(DWORD idItem) { m_idHeld = idItem; }
    // The item under the cursor for the main shell's tooltip (0: none).
    DWORD GetHoverItem() const;
    // Command 219, the player agreed to pay: the chosen set gem is taken out.
    void RemoveGemRequest();
    void Close();

    DWORD GetItemId() const { return m_idItem; }
    DWORD GetGemId(int nSlot) const { return m_idGem[nSlot]; }
    int GetChosenSocket() const { return m_nChosen; }

    BOOL Show() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvImage m_imgItem, m_imgGem[2], m_imgFrame[2];
    CKvButton m_btnInlay, m_btnTakeOut, m_btnCancel, m_btnClose, m_btnHelp;
    CKvStatic m_staTitle, m_staHint1, m_staHint2;

protected:
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    CItem* Item() const;
    void ClickItem();
    // nSlot 0 or 1: the first or the second gem socket.
    void ClickGem(int nSlot);
    void OnInlay();
    void OnTakeOut();
    void Reset();
    void ShowGemSlot(int nSlot, BOOL bShow);
    void ShowSetGem(int nSlot) const;

    DWORD m_idHeld = 0;
    DWORD m_idItem = 0;
    DWORD m_idGem[2] = {};
    // The gem code already set in a socket (0: none or open).
    WORD m_usCode[2] = {};
    // The socket chosen for taking out (0 none, 1 or 2).
    int m_nChosen = 0;
};

CDlgGemInlay& GetDlgGemInlay();
