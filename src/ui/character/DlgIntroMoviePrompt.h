// The start-up prompt that offers the game's function introduction (dialog
// 688): a text, a play button, a close button and a "do not show again"
// check. The prompt counts its showings in "ini/GameSetup.ini" [FlashShow]
// "StartUpFlashShowFlag"; the main panel shows it while that reads 0 or 1.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgIntroMoviePrompt : public CKvDialog {
public:
    enum {
        IDD = 688,
        IDC_PLAY = 3275,
        IDC_TEXT = 3276,
        IDC_CLOSE = 3277,
        IDC_NO_MORE = 3278,
        IDC_NO_MORE_TEXT = 3279
    };
    explicit CDlgIntroMoviePrompt(CJxBaseWindow* pParent = nullptr);

    // Counts one more showing in the setup file and hides the prompt.
    virtual void OnClose();

    CKvButton m_btnPlay;
    CKvButton m_btnClose;
    CKvCheck m_chkNoMore;
    CKvStatic m_staText;
    CKvStatic m_staNoMoreText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnNoMore();

    // On while "do not show again" is ticked.
    BOOL m_bNoMore = FALSE;
};

CDlgIntroMoviePrompt& GetDlgIntroMoviePrompt();
