// The layout of the framework dialogs and controls: places them from the
// layout file ("ini/GUI.ini" or "ini/GUI_800_600.ini", one section
// "<parent id>-<id>" per window), gives each dialog its layout record, reads
// the animation groups of "ini/AniGroup.ini", answers per-window keys, and
// in write-back mode ("GuiSetup.ini" [AutoWrite] State) records positions,
// titles and skin names while the interface is designed.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Types.h"

class CMyIni;
class CWnd;

// The layout record of one dialog.
struct GuiDialogLayout {
    int nOrderFrame = 0;
    int nAniGroup = 0;
    int nMoveable = 0;
    int nFrame = 0;
    int nOffsetX = 0;
    int nOffsetY = 0;
    int nFlyDir = 0;
    std::string strAniSection;
    std::string strSoundOpen;
    std::string strSoundClose;
    std::string strBgEffect;
    std::string strFgEffect;
};

// One frame of an animation group.
struct GuiAniGroupItem {
    int nFrame = 0;
    int nTop = 0;
    int nLeft = 0;
    std::string strSection;
};

class CGuiConfig {
public:
    CGuiConfig();
    ~CGuiConfig();
    CGuiConfig(const CGuiConfig&) = delete;
    CGuiConfig& operator=(const CGuiConfig&) = delete;

    // (Re)opens the layout file and "ini/AniGroup.ini". The first call also
    // reads the [AutoWrite] switches of "GuiSetup.ini".
    void Reload();
    void ReloadAniGroup();

    // Places a window from its section; the section's "AniSection" goes to
    // strSkin. TRUE when the section exists. Without one, write-back mode
    // records the window's place, size and title and answers FALSE.
    BOOL ApplyWindowLayout(CWnd* pWnd, int nId, std::string& strSkin);
    // Write-back mode, section present: records the skin or the rectangle.
    void WriteSkinName(CWnd* pWnd, int nId, const char* pszName);
    void SaveDialogRect(CWnd* pWnd, int nId, int x, int y, int nWidth, int nHeight);
    // Variant 1 reads the plain keys, n > 1 the keys ending in "_<n>" (and
    // moves the dialog to "x_<n>" ... "h_<n>" when width and height are set).
    BOOL LoadDialogLayout(CWnd* pWnd, int nId, int nVariant, GuiDialogLayout& layout);
    // Appends the group's frames; FALSE without the file or for an empty name.
    BOOL LoadAniGroup(const char* pszGroup, std::vector<GuiAniGroupItem>& vecItem);
    // A key of the window's section once the main window is up; null when absent.
    const char* GetLayoutString(CWnd* pWnd, int nId, const char* pszKey);

    // Moves the laid-out window nId whose parent is laid out as nParentId
    // (0: a child of the main window) to its section's place.
    BOOL MoveCtrl(int nParentId, int nId);
    BOOL ReloadAndMoveCtrl(int nParentId, int nId);
    // Mode 1 selects the small layout, any other the normal one; then every
    // window named by a section moves as MoveCtrl moves it.
    void SwitchLayout(int nMode);

    // The title aid of the design tools: the watched window's text.
    void SetTitleAid(BOOL bOn, HWND hWatch = nullptr);
    BOOL IsTitleAid() const { return m_bTitleAid; }
    HWND GetTitleAidWnd() const { return m_hTitleAidWnd; }
    void SetTitleAidText(const char* pszText);
    const char* GetTitleAidText() const { return m_strTitleAidText.c_str(); }
    // With the title aid on: the ids of the watched window (taken once) or of
    // the window under the cursor and of its parent; 0 when unknown.
    void GetWindowUnderCursor(int& nParentId, int& nId);

    BOOL IsAutoWrite() const { return m_bAutoWrite; }
    BOOL IsCreateAll() const { return m_bCreateAll; }
    const char* GetFileName() const { return m_strFileName.c_str(); }
    // The link texts; a window's user data is its 1-based index here.
    const std::vector<std::string>& GetLinks() const { return m_vecLink; }
    // The id a window was laid out with; 0 when it never was.
    int GetWindowId(HWND hWnd) const;

private:
    void ReadAutoWrite();
    void OpenLayout();
    void ApplyAllLayout();
    // "<parent id>-<id>"; the parent id from the handle map.
    std::string SectionOf(HWND hWnd, int nId) const;
    void ApplyLink(HWND hWnd, const char* pszSection);
    // Moves a window with the rules of MoveCtrl.
    void MoveBySection(HWND hWnd, const char* pszSection);
    HWND FindLaidOut(int nParentId, int nId);

    std::unique_ptr<CMyIni> m_pIni;
    std::unique_ptr<CMyIni> m_pAniGroupIni;
    std::string m_strFileName;
    BOOL m_bAutoWrite = FALSE;
    BOOL m_bCreateAll = FALSE;
    bool m_bSetupRead = false;
    std::map<HWND, int> m_mapWndId;
    std::vector<std::string> m_vecLink;
    BOOL m_bTitleAid = FALSE;
    HWND m_hTitleAidWnd = nullptr;
    std::string m_strTitleAidText;
};

extern CGuiConfig g_objGuiConfig;

// A control's place in its dialog (dialog at nDlgX, nDlgY) and its size.
void TakeCtrlPlace(CWnd* pWnd, int nDlgX, int nDlgY, int& nCtrlX, int& nCtrlY, int& nWidth, int& nHeight);
