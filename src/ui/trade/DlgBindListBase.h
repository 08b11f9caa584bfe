// What the three equipment binding lists share: ten rows a page (a picture,
// a name and a button), previous and next page with the page text, the
// tooltip route of the row pictures and the row buttons pressed.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgBindListBase : public CKvDialog {
public:
    enum { ROWS = 10, IDC_CLOSE = 1180 };
    // The control numbers and looks of one list.
    struct Layout {
        int nIdd;
        int anPicture[ROWS], anName[ROWS], anButton[ROWS];
        int nPrev, nNext, nPageText, nTitle;
        int nBindAll;  // 0: none
        int nIconKind, nKindValue;
        POINT ptBgOffset;
        int nMinPagesForText;  // the page text from this many pages on
    };
    CDlgBindListBase(const Layout& layout, CJxBaseWindow* pParent);

    int GetPage() const { return m_nPage; }
    std::string GetPageText() const { return m_staPage.GetWindowTextString(); }
    std::string GetRowName(int nRow) const { return m_staName[nRow].GetWindowTextString(); }
    BOOL IsRowShown(int nRow) const { return m_btnRow[nRow].IsWindowVisible(); }
    // Fills the rows of the current page (only while shown).
    virtual void Refresh() = 0;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvImage m_imgRow[ROWS];
    CKvStatic m_staName[ROWS];
    CKvButton m_btnRow[ROWS];
    CKvButton m_btnPrev, m_btnNext, m_btnBindAll, m_btnClose;
    CKvStatic m_staPage, m_staTitle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;

    virtual int ListAmount() const = 0;
    virtual void OnRowButton(int nRow) = 0;
    virtual void OnShown() { m_nPage = 0; }
    virtual void OnHidden() {}
    // Every row emptied and hidden, the page buttons and text too.
    virtual void ClearRows();
    void ShowRow(int nRow, DWORD dwData1, DWORD dwData2, const char* pszName);
    // Previous, next and the page text for a list of n entries.
    void ShowPaging(int nAmount);
    int FirstIndex() const { return m_nPage * ROWS; }
    // The title of a numbered text, its escapes turned into line breaks.
    void SetTitleText(DWORD idText);

    const Layout& m_layout;
    int m_nPage = 0;

private:
    void OnPrev();
    void OnNext();
};
