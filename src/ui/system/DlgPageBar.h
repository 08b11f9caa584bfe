// The emote picker with pages (dialog 365): the role data's emotes 45 to a
// page in nine columns, each animating; the one under the cursor is lit and
// named above it, a press on it posts command 171 with its index. The main
// panel holds one that the chat insert window opens at a place (command 665)
// and the emote selector holds a second as its emote page.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgPageBar : public CKvDialog {
public:
    enum { IDD = 365, IDC_LEFT = 1786, IDC_RIGHT = 1787, IDC_PAGE = 1621 };
    enum { PER_PAGE = 45, COLUMNS = 9, CELL = 32, CMD_EMOTE_CHOSEN = 171 };
    // Who opened it: the chat bar (0) or the chat insert window (2).
    enum { MODE_CHAT_BAR = 0, MODE_CHAT_INSERT = 2 };

    CDlgPageBar() : CKvDialog(IDD) {}

    void PrevPage();
    void NextPage();
    int GetPage() const { return m_nPage; }
    // The emote under the cursor in the last frame; -1 when none.
    int GetHovered() const { return m_nHovered; }
    int GetMode() const { return m_nMode; }
    void SetMode(int nMode) { m_nMode = nMode; }
    // "page/pages" as the label shows it.
    static int PageCount(int nEmotes) { return nEmotes > 0 ? (nEmotes - 1) / PER_PAGE + 1 : 1; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CKvButton m_btnLeft, m_btnRight;
    CKvStatic m_staPage;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void UpdateLabel();
    void ShowEmoteTip(int nIndex, int x, int y) const;

    int m_nPage = 0;
    int m_nHovered = -1;
    int m_nMode = MODE_CHAT_BAR;
};
