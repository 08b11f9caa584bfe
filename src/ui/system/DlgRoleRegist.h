// The character registration page (dialog 733): a framework dialog over the
// whole client area whose surface is the registration movie. The movie lets
// the player pick a faction and a sex and raises them as commands, which go
// into the creation data; its register command hands over to the creation
// window, which shrinks the page out of sight until its first step's back
// button brings it again.
#pragma once

#include "gui/MovieControl.h"
#include "platform/mfc/Dialog.h"

class CDlgRoleRegist : public CDialog {
public:
    enum { IDD = 733, IDC_MOVIE = 3000, PAGE_WIDTH = 1024, PAGE_HEIGHT = 768 };

    CDlgRoleRegist() : CDialog(IDD) {}
    ~CDlgRoleRegist() override { DestroyMovie(); }
    CDlgRoleRegist(const CDlgRoleRegist&) = delete;
    CDlgRoleRegist& operator=(const CDlgRoleRegist&) = delete;

    // The account characters are made for (at most 127 bytes kept); the
    // creation data gets the same text. The second text is not used.
    void SetAccount(const char* pszAccount, const char* pszUnused = nullptr);
    const char* GetAccount() const { return m_szAccount; }
    // Out of sight (0 x 0) while the creation window shows, and back.
    void Minimize();
    void Restore();
    BOOL IsMinimized() const { return m_bMinimized; }
    // Tells the movie the player came back from the creation window.
    void NotifyBack();
    // Tells the movie the player asked to leave; it decides what follows.
    void RequestExit();
    // The movie's commands.
    void OnFlashCommand(const char* pszCommand, const char* pszArgs);
    // Null while the page is hidden.
    CMovieControl* GetMovie() const { return m_pFlash; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;

protected:
    void OnDestroy() override;
    void OnClose() override;

private:
    void CreateMovie();
    void DestroyMovie();
    void SetMovieVariable(const char* pszName, const char* pszValue);
    void Place(int nWidth, int nHeight);

    CMovieControl* m_pFlash = nullptr;
    BOOL m_bMinimized = FALSE;
    char m_szAccount[128] = "";
};

// The main window's registration page.
CDlgRoleRegist& GetDlgRoleRegist();
