// The card list (dialog 682): the notice cards the hero collected, eight rows
// a page; the chosen row's card shows its picture with up to two texts on it
// and its description.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

struct CCardRecord;
namespace platform::data {
struct CTimedNoticeInfo;
}

class CDlgCardList : public CKvDialog {
public:
    enum {
        IDD = 682,
        IDC_FIRST_ROW = 3238,
        IDC_PREV = 2521,
        IDC_NEXT = 2522,
        IDC_PAGE = 2332,
        IDC_PICTURE = 3236,
        IDC_TEXT = 3237,
        IDC_EXTRA1 = 2333,
        IDC_EXTRA2 = 2334,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        ROWS = 8,
    };
    CDlgCardList() : CKvDialog(IDD) {}

    void Refresh();
    int GetPage() const { return m_nPage; }
    // The "%s" a format holds, each search going on after the last one found.
    static int CountPlaceholders(const char* pszFormat);
    // A format filled with the card's first strings: none, one or two "%s";
    // more give an empty text.
    static std::string FillFormat(const std::string& strFormat, const CCardRecord& card, int nSize);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvStatic m_staRow[ROWS];
    CKvButton m_btnPrev;
    CKvButton m_btnNext;
    CKvStatic m_staPage;
    CKvImage m_imgCard;
    CKvStatic m_staText;
    CKvStatic m_staExtra[2];
    CKvButton m_btnClose;
    CKvButton m_btnHelp;

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnNextPage();
    void OnPrevPage();
    void Clear();
    void ClearSelection();
    int PageAmount() const;
    void ShowSelected();
    void ShowCard(const CCardRecord& card, const platform::data::CTimedNoticeInfo& type);
    void ShowCardText(const CCardRecord& card, const platform::data::CTimedNoticeInfo& type);
    void ShowRow(int nRow, const CCardRecord& card, const platform::data::CTimedNoticeInfo& type);
    void DrawSelection();

    BOOL m_bSelected[ROWS] = {};
    int m_nPage = 0;
};

CDlgCardList& GetDlgCardList();
