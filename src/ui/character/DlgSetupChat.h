// The chat page of the system menu (dialog 303), with three sub-pages: the
// colour and the receiving switch of six chat channels, the chat font and
// text background, and the black list of names whose talk is hidden. The
// settings live in the chat line manager; the page writes them there at
// once and the main window saves and restores them with the character.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"

class CDlgSetupChat : public CKvDialog {
public:
    enum {
        IDD = 303,
        IDC_TAB_COLOR = 1610,
        IDC_TAB_FONT = 1609,
        IDC_TAB_BLACK = 1614,
        IDC_RESTORE_COLORS = 5286,
        IDC_NEWS = 1631,
        IDC_BACKGROUND = 1629,
        IDC_BACKGROUND_TEXT = 2270,
        IDC_FONT_SIZE = 2268,
        IDC_FONT_NAME = 2269,
        IDC_SIZE_DOWN = 1192,
        IDC_SIZE_UP = 1193,
        IDC_NAME_DOWN = 1194,
        IDC_NAME_UP = 1195,
        IDC_FONT_RESET = 5293,
        IDC_NAME_EDIT = 1093,
        IDC_ADD = 1616,
        IDC_DEL = 1617,
        IDC_UP = 1477,
        IDC_DOWN = 1478,
        IDC_SLIDER = 1479,
        IDC_CHAT_LOG = 1615,
    };
    enum { SUB_COLOR = 0, SUB_FONT = 1, SUB_BLACK = 2 };
    enum { CHANNELS = 6, COLOR_CHANNELS = CHANNELS, PALETTE = 10, BLACK_ROWS = 8, NAME_BYTES = 64 };
    // The filters of the settings file's channel record, by channel position.
    enum { POS_PUB = 0, POS_FRIEND = 1, POS_BAN = 2, POS_TEAM = 3, POS_SEC = 4, POS_FAMILY = 5 };

    explicit CDlgSetupChat(CJxBaseWindow* pParent = nullptr);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The start-up state: every filter on, the colour sub-page, no background.
    void LoadDefaults();
    // One colour index (0 to 9) per channel position; a missing record or
    // one shorter than six gives "034215", a character that is no digit 3.
    void ApplyColorRecord(const char* pszRecord);
    // The six digits, terminated (seven bytes).
    void GetColorRecord(char* pszOut) const;
    int GetColorIndex(int nPosition) const { return m_anColor[nPosition]; }
    // The six filter states to the chat manager, without chat lines.
    void ApplyFilters();
    // A filter check set as the settings file gives it, and stored.
    void SetFilter(int nPosition, BOOL bOn);
    BOOL IsFilterOn(int nPosition) const { return m_chkFilter[nPosition].GetCheckValue() != 0; }
    // The black-list sub-page with the name in its entry; names added with
    // the flag set are not saved with the character.
    void EnterBlackName(const char* pszName, int nFlag);
    // The entry's name onto the black list (after the player confirmed).
    void AddBlackName();
    void RefreshBlackList();
    // The font from the set-up record again, the background off.
    void ResetFont();
    void ApplyFont();

    int GetSubPage() const { return m_nSubPage; }
    int GetBlackFirst() const { return m_nBlackFirst; }
    int GetBlackSelected() const { return m_nBlackSelected; }
    const char* GetPendingName() const { return m_szName; }
    const std::vector<WORD>& GetFontSizes() const { return m_vecFontSize; }
    const std::vector<std::string>& GetFontNames() const { return m_vecFontName; }
    BOOL IsPaletteShown() const { return m_bPaletteShown; }

    CKvCheck m_chkTab[3];
    CKvButton m_btnColor[CHANNELS];
    CKvButton m_btnSwatch[PALETTE];
    CKvCheck m_chkFilter[CHANNELS];
    CKvButton m_btnRestoreColors, m_btnNews, m_btnChatLog;
    CKvCheck m_chkBackground;
    CKvStatic m_staBackground, m_staFontSize, m_staFontName;
    CKvImage m_imgColor1, m_imgColor2, m_imgFont, m_imgBlack;
    CKvButton m_btnSizeDown, m_btnSizeUp, m_btnNameDown, m_btnNameUp, m_btnFontReset;
    CKvCheck m_chkRow[BLACK_ROWS];
    CKvEdit m_edtName;
    CKvButton m_btnAdd, m_btnDel, m_btnUp, m_btnDown;
    CKvSlider m_sldBlack;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;

private:
    void BuildFontTable();
    void ShowSubPage(int nSubPage);
    void OnTab(int nSubPage);
    void OnChannelColor(int nPosition);
    void OnSwatch(int nColor);
    void SetChannelColor(int nPosition, int nColor);
    void OnFilter(int nPosition);
    void StoreFilter(int nPosition, BOOL bOn);
    void OnRow(int nRow);
    void OnUp();
    void OnDown();
    void OnAdd();
    void OnDel();
    void OnFontStep(int nSizeStep, int nNameStep);
    void OnNews();
    int BlackPages() const;
    void SetSliderToFirst();
    void ShowPalette(BOOL bShow);

    int m_nSubPage = SUB_COLOR;
    WORD m_usColoring = 0;
    BOOL m_bPaletteShown = FALSE;
    DWORD m_adwPalette[PALETTE] = {};
    int m_anColor[CHANNELS] = {3, 3, 3, 3, 3, 3};
    int m_nBlackFirst = 0;
    int m_nBlackSelected = 0;
    char m_szName[NAME_BYTES] = "";
    int m_nAddFlag = 0;
    std::vector<WORD> m_vecFontSize;
    std::vector<std::string> m_vecFontName;
    size_t m_nSizePos = 0;
    size_t m_nNamePos = 0;
};
