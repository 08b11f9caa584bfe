// The drop-down name lists: a small borderless window with one list box that
// an owner pops up beside a control and fills with names. The owner learns
// the chosen row through the list's parent-box notice and places the window
// itself, at the anchor the window keeps.
#pragma once

#include <string>
#include <vector>

#include "gui/KvDialog.h"
#include "gui/KvList.h"
#include "platform/core/Types.h"

class CDlgNameDropList : public CKvDialog {
public:
    enum { IDC_LIST = 1598 };
    // The block drawn under the list, and its colour.
    static constexpr DWORD BLOCK_COLOR = 0x4c000000;

    // A copy of the text waits for OnInitDialog (later ones go straight to
    // the list); null is ignored.
    void AddPresetName(const char* pszName);
    const std::vector<std::string>& GetPresetNames() const { return m_vecPresetName; }
    // Where the owner places the window; the window's own place when the
    // owner set none before it was built.
    int GetAnchorX() const { return m_nAnchorX; }
    int GetAnchorY() const { return m_nAnchorY; }
    void SetAnchor(int x, int y) {
        m_nAnchorX = x;
        m_nAnchorY = y;
    }
    CKvList& GetList() { return m_lstName; }
    BOOL Show() override;
    // The list fills the window the owner laid out, its rows ROW_MARGIN
    // pixels in from the window's top and left edges, as the block lies.
    void OnSize(int nWidth, int nHeight) override;
    enum { ROW_MARGIN = 2 };

    CKvList m_lstName;

protected:
    // The list draws no box of its own: the rows sit in the window's.
    explicit CDlgNameDropList(int nTemplateId) : CKvDialog(nTemplateId) { m_lstName.m_nBgShowMode = 6; }
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;
    void OnHideAll() override {}
    void SaveShowState() override {}
    void RestoreShowState() override {}

private:
    int m_nAnchorX = 0;
    int m_nAnchorY = 0;
    std::vector<std::string> m_vecPresetName;
    BOOL m_bBuilt = FALSE;
};

// The chat bar's recent private-chat targets, dialog 345.
class CDlgChatReportList : public CDlgNameDropList {
public:
    enum { IDD = 345 };
    CDlgChatReportList() : CDlgNameDropList(IDD) {}
};

// The chat report's reasons, dialog 1608.
class CDlgReportDropList : public CDlgNameDropList {
public:
    enum { IDD = 1608 };
    CDlgReportDropList() : CDlgNameDropList(IDD) {}
};

CDlgChatReportList& GetDlgChatReportList();
