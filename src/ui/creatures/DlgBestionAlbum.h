// The bestion album (dialog 785): the collected species of five categories
// (butterflies, fish, shells, herbs, ores), four entries a page with picture,
// name and species; hovering a picture shows its card.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgBestionAlbum : public CKvDialog {
public:
    enum {
        IDD = 785,
        ENTRIES = 4,
        CATEGORIES = 5,
        IDC_TITLE = 2229,
        IDC_PAGE = 2320,
        IDC_PREVIOUS = 2318,
        IDC_NEXT = 2319,
        IDC_ARROW_LEFT = 2321,
        IDC_ARROW_RIGHT = 2322,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        IDC_TAB_BESTIONS = 2328,
        IDC_TAB_ALBUM = 2329
    };
    // The category buttons in category order, and the entries' controls.
    static const int CATEGORY_IDS[CATEGORIES];
    static const int ICON_IDS[ENTRIES], NAME_IDS[ENTRIES], TYPE_IDS[ENTRIES], COUNT_IDS[ENTRIES], BACK_IDS[ENTRIES];

    CDlgBestionAlbum() : CKvDialog(IDD) {}
    void Open();
    int GetPage() const { return m_nPage; }
    int GetPageCount() const { return m_nPageCount; }
    int GetCategory() const { return m_nCategory; }

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void Reset();
    void Refresh();
    void ChooseCategory(int nCategory);
    void EmptyEntry(int nSlot);
    void ShowEntryCard(DWORD idEntry, int x, int y);

    int m_nPage = 0;
    int m_nPageCount = 0;
    int m_nCategory = 0;
    CKvImage* m_pEntryIcon[ENTRIES] = {};
    CKvStatic* m_pEntryName[ENTRIES] = {};
    CKvStatic* m_pEntryType[ENTRIES] = {};
    CKvStatic* m_pEntryCount[ENTRIES] = {};

    CKvImage m_imgIcon[ENTRIES];
    CKvStatic m_staName[ENTRIES], m_staType[ENTRIES], m_staCount[ENTRIES], m_staTitle, m_staPage;
    CKvButton m_btnBack[ENTRIES], m_btnCategory[CATEGORIES], m_btnPrevious, m_btnNext, m_btnArrowLeft,
        m_btnArrowRight, m_btnClose, m_btnHelp, m_btnTabBestions, m_btnTabAlbum;
};
