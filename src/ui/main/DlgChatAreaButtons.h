// The narrow strip beside the chat lines (dialog 326): the channel panel's
// toggle, scrolling one line up or down, a slider over the chat history and
// a handle whose drag sets how many chat lines show.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvProgress.h"

class CDlgChatAreaButtons : public CKvDialog {
public:
    enum {
        IDD = 326,
        IDC_HEIGHT = 1609,
        IDC_CHANNEL = 2063,
        IDC_DOWN = 2064,
        IDC_SLIDER = 2065,
        IDC_UP = 2066,
        // The handle's release, sent as (1124, 172).
        CMD_HEIGHT_RELEASED = 172,
        MAX_LINES = 20,
    };
    CDlgChatAreaButtons() : CKvDialog(IDD) {}

    // The main window tells the strip whether the channel panel is open.
    void SetChannelPanelState(BOOL bOpen);
    BOOL IsChannelPanelOpen() const { return m_bChannelPanel; }
    void UpdateSlider();
    // The lines the handle's drag asks for, the strip's new height and place.
    void ApplyHeight();
    // The buttons at the strip's ends and the slider between them.
    void Relayout();

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvDragButton m_btnHeight;
    CKvButton m_btnChannel;
    CKvButton m_btnDown;
    CKvSlider m_sldScroll;
    CKvButton m_btnUp;

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnBtnUp();
    void OnBtnDown();
    void SetHoverPictures(BOOL bHover);

    BOOL m_bChannelPanel = FALSE;
    BOOL m_bHover = FALSE;
};

CDlgChatAreaButtons& GetDlgChatAreaButtons();
