// The command menu (dialog 677, a framework dialog): the entries of the
// client data's command menu for the hero's map, each a row with its name.
// Pointing at an entry shows its tip and opens its sub-menu beside it;
// pressing the left button on one puts its command into the chat bar and
// sends it as a typed line ("readupdata" opens the update notes instead).
// The window takes the mouse only over its menus and closes itself when the
// hero's map changes.
#pragma once

#include <string>
#include <vector>

#include "gui/MyButton.h"
#include "gui/MyDialog.h"
#include "gui/MyImageButton.h"
#include "gui/MyRichStatic.h"
#include "platform/core/Types.h"

// One record of the command menu table.
struct CommandMenuRecord {
    std::string strName;
    // Lines separated by the line mark "\b".
    std::string strTip;
    // "readupdata" opens the update notes; empty does nothing.
    std::string strCommand;
    int idSubMenu = -1;
    int nData1 = 0, nData2 = 0, nData3 = 0;
};

// A record and its row in the window's client coordinates.
struct CommandMenuEntry : CommandMenuRecord {
    RECT rcEntry{0, 0, 0, 0};
};

class CDlgCommandMenu : public CMyDialog {
public:
    enum { IDD = 677, IDC_TITLE = 3234, IDC_ANCHOR = 3235, IDC_HELP = 3233, IDC_CLOSE = 3232 };
    enum {
        ROW_HEIGHT = 32, SUBMENU_WIDTH = 170, SUBMENU_TITLE_HEIGHT = 17, SUBMENU_CLOSE_MS = 5000,
        SCREEN_MARGIN = 75, COMMAND_BYTES = 100, NAME_X = 35, NAME_Y = 10, TIP_X = 180, TIP_WIDTH = 170
    };
    CDlgCommandMenu() : CMyDialog(IDD) {}

    void BuildMainMenu(int idMap);
    void OpenSubMenu(int idSubMenu, int x, int y);

    const std::vector<CommandMenuEntry>& GetMainMenu() const { return m_vecMainMenu; }
    const std::vector<CommandMenuEntry>& GetSubMenu() const { return m_vecSubMenu; }
    int GetOpenSubMenu() const { return m_idOpenSubMenu; }
    BOOL IsPressed() const { return m_bPressed; }
    BOOL IsTipShown() const { return m_bShowTip; }
    const std::string& GetTip() const { return m_strTip; }
    const RECT& GetMainRegion() const { return m_rcMainRegion; }

    void ShowDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void DrawMainMenu();
    void DrawSubMenu();
    void DrawMenuTip();
    // Draws one list and reacts to the cursor over it; FALSE when the list
    // was replaced while it was drawn (the rest waits for the next frame).
    BOOL DrawMenuEntries(const std::vector<CommandMenuEntry>& vecEntries);
    void DrawMenuBottom(int x, int y);
    void RunCommand(const std::string& strCommand);
    // The anchor's rectangle in client coordinates.
    RECT AnchorRect() const;
    POINT CursorInClient() const;
    void SetRegion(const RECT& rc);

    std::vector<CommandMenuEntry> m_vecMainMenu, m_vecSubMenu;
    int m_idMap = 0;
    int m_idOpenSubMenu = 0;
    DWORD m_dwLastHover = 0;
    BOOL m_bPressed = FALSE;
    std::string m_strTip;
    BOOL m_bShowTip = FALSE;
    int m_nTipX = 0, m_nTipY = 0;
    RECT m_rcMainRegion{0, 0, 0, 0};
    // Counts replacements of the sub-menu, so a drawing pass knows its list went.
    unsigned m_nSubMenuSerial = 0;

    CMyRichStatic m_stcTitle;
    CMyImageButton m_btnAnchor;
    CMyButton m_btnHelp, m_btnClose;
};

CDlgCommandMenu& GetDlgCommandMenu();
