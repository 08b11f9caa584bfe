// The corps creature-totem ranking (dialog 493): the creatures registered to
// the corps totem, ten a page, with name, star level and contribution; a
// row's button takes its creature off the totem after the main window's
// confirmation. The server pages the list: each page is asked for through
// the syndicate manager and the main window refills the window (1616) when
// it has come. Beside it two small popups: a text with a close button
// (dialog 670) and a notice whose place name shows in red (dialog 104).
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvRichStatic.h"
#include "gui/KvStatic.h"

class CDlgCorpsTotemRank : public CKvDialog {
public:
    enum {
        IDD = 493,
        ROWS = 10,
        IDC_TITLE = 1861,
        IDC_HEAD_NAME = 1862,
        IDC_HEAD_STAR = 1863,
        IDC_HEAD_CONTRIBUTION = 1864,
        IDC_DESCRIPTION = 1865,
        IDC_PAGE_UP = 1463,
        IDC_PAGE_DOWN = 1115,
        IDC_RANKING = 2465,
        IDC_TOTEM = 2456,
        IDC_REGISTER = 2464,
        IDC_OK = 2234,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113
    };
    static const int s_aNameId[ROWS];
    static const int s_aStarId[ROWS];
    static const int s_aContributionId[ROWS];
    static const int s_aRemoveId[ROWS];

    CDlgCorpsTotemRank() : CKvDialog(IDD) {}

    // Modes 1 to 5: shows the window with empty rows; any other does nothing.
    void SetMode(int nMode);
    int GetMode() const { return m_nMode; }
    // The rows of the page the syndicate manager holds.
    void Fill();
    // Takes the creature of the row whose removal was asked off the totem and
    // asks for the shown page again.
    void DoDeregister();
    int GetPageIndex() const { return m_nPageIndex; }
    int GetRemovalRow() const { return m_nRemovalRow; }

    void OnPageUp();
    void OnPageDown();
    void OnRemove(int nRow);
    void OnClose() { ShowWindow(SW_HIDE); }

    // The page shown (from 0) and the row whose removal was asked (0 to 9).
    int m_nPageIndex = 0;
    int m_nRemovalRow = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void Reset();
    void ClearRows();
    void RequestPage();

    int m_nMode = 0;
    CKvStatic m_staTitle, m_staHead[3], m_staDescription;
    CKvStatic m_staName[ROWS], m_staStar[ROWS], m_staContribution[ROWS];
    CKvButton m_btnRemove[ROWS];
    CKvButton m_btnPageUp, m_btnPageDown, m_btnRanking, m_btnTotem, m_btnRegister, m_btnOk, m_btnClose, m_btnHelp;
};

// A text with a close button (dialog 670).
class CDlgSmallClose : public CKvDialog {
public:
    enum { IDD = 670, IDC_TEXT = 3233, IDC_CLOSE = 3232 };
    CDlgSmallClose() : CKvDialog(IDD) {}
    // Nothing for a null text.
    void SetText(const char* pszText);
    void OnClose() { ShowWindow(SW_HIDE); }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    CKvStatic m_staText;
    CKvButton m_btnClose;
};

// A notice whose place name, the words between "地点：" and the next "。",
// shows in red, with a line break after that full stop (dialog 104).
class CDlgPlaceText : public CKvDialog {
public:
    enum { IDD = 104, IDC_NOTICE = 3241, IDC_ICON = 3242, IDC_CLOSE = 3243 };
    CDlgPlaceText() : CKvDialog(IDD) {}
    // Nothing for a null text; a text without the label or the full stop
    // after it shows as it is.
    void SetPlaceText(const char* pszText);
    // The notice's text with the colour markup it was given.
    const std::string& GetNoticeText() const { return m_strNotice; }
    void OnClose() { ShowWindow(SW_HIDE); }

    // The notice as the rich text shows it.
    static std::string MarkPlace(const std::string& strText);

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    std::string m_strNotice;
    CKvRichStatic m_staNotice;
    CKvImage m_imgIcon;
    CKvButton m_btnClose;
};
