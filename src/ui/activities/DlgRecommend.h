// The recommendation pages: the small panel of up to eight recommended
// activities (dialog 622) and the large page of ten entries a page with its
// help pages (dialog 623). Both show records of the guide manager's lists; a
// click hands an entry's link id to the game UI or asks to go to its place.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "social/GuideManager.h"

namespace recommend {

// The name an entry shows under its flag word ("" when none applies).
std::string ChosenName(const CGuideItemInfo& item);
// A text that is there: neither empty nor "null".
bool IsPresent(const std::string& str);
// A colour text: hexadecimal digits alone ("0x" may lead); anything else,
// such as a message that shares the text's id, reads as white.
DWORD ParseColour(const char* pszText);
// The three highlight colours of texts id1, id2, id3 read as hexadecimal.
void ReadColours(DWORD id1, DWORD id2, DWORD id3, DWORD (&colours)[3]);

}  // namespace recommend

// The small recommendation panel (dialog 622).
class CDlgRecommendItems : public CKvDialog {
public:
    enum {
        IDD = 622,
        ENTRIES = 8,
        IDC_MORE = 3038,
        IDC_HELP = 1113,
        IDC_CLOSE = 1180,
    };
    static const int s_aTextIds[ENTRIES];
    static const int s_aImageIds[ENTRIES];
    static const int s_aButtonIds[ENTRIES];

    CDlgRecommendItems() : CKvDialog(IDD) {}
    // Picks and shows the entries: the available list first, then the done
    // list, each in a fresh random order, eight at most.
    void Load();
    // The entries shown, in row order.
    const std::vector<const CGuideItemInfo*>& GetShown() const { return m_vecShown; }
    CKvStatic& GetText(int i) { return m_staText[i]; }
    CKvImage& GetImage(int i) { return m_imgIcon[i]; }
    CKvButton& GetButton(int i) { return m_btnEntry[i]; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;

private:
    void OnEntryPressed(int nRow);

    CKvStatic m_staText[ENTRIES];
    CKvImage m_imgIcon[ENTRIES];
    CKvButton m_btnEntry[ENTRIES];
    CKvButton m_btnMore, m_btnHelp, m_btnClose;
    std::vector<const CGuideItemInfo*> m_vecShown;
    DWORD m_dwColour[3] = {};
};

// The large recommendation page (dialog 623).
class CDlgRecommendPage : public CKvDialog {
public:
    enum {
        IDD = 623,
        ENTRIES = 10,
        HELP_LINES = 5,
        IDC_PREV_PAGE = 2487,
        IDC_NEXT_PAGE = 2488,
        IDC_PAGE = 2332,
        IDC_HELP_PAGE = 2333,
        IDC_PREV_HELP = 2502,
        IDC_NEXT_HELP = 2503,
        IDC_HELP = 1113,
        IDC_CLOSE = 1180,
        IDC_ADVERT = 2492,
        IDC_WEB = 3050,
        FEATURED = 2,
        LINKS = 4,
    };
    static const int s_aTextIds[ENTRIES];
    static const int s_aCheckIds[ENTRIES];
    static const int s_aButtonIds[ENTRIES];
    static const int s_aHelpIds[HELP_LINES];
    // The two featured entries' buttons and texts, and the four links.
    static const int s_aFeaturedButtonIds[FEATURED];
    static const int s_aFeaturedTextIds[FEATURED];
    static const int s_aLinkIds[LINKS];
    // The game texts holding the addresses of the web button and the four
    // links, which open them through command 634.
    static const DWORD s_aLinkTexts[1 + LINKS];

    CDlgRecommendPage() : CKvDialog(IDD) {}
    // Shows the current entry page of the combined list and the help page.
    void Refresh();
    int GetPage() const { return m_nPage; }
    int GetHelpPage() const { return m_nHelpPage; }
    // The place a web entry named; the route to it asks for it.
    const std::string& GetTargetName() const { return m_strTargetName; }
    void SetTargetName(const std::string& strName) { m_strTargetName = strName; }
    const std::vector<const CGuideItemInfo*>& GetShown() const { return m_vecShown; }
    CKvStatic& GetText(int i) { return m_staText[i]; }
    CKvCheck& GetCheck(int i) { return m_chkIcon[i]; }
    CKvButton& GetButton(int i) { return m_btnEntry[i]; }
    CKvStatic& GetHelpLine(int i) { return m_staHelp[i]; }
    CKvStatic& GetPageText() { return m_staPage; }
    CKvStatic& GetHelpPageText() { return m_staHelpPage; }
    // The right column: the highlighted entries the advertisement and the
    // two featured buttons show.
    const std::vector<const CGuideItemInfo*>& GetFeatured() const { return m_vecFeatured; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;

private:
    void OnEntryPressed(int nRow);
    void ShowEntries();
    void ShowColumn();
    void OnFeaturedPressed(int n);
    void OnLinkPressed(int n);
    void ShowHelp();
    void TurnPage(int nStep);
    void TurnHelpPage(int nStep);

    CKvStatic m_staText[ENTRIES];
    CKvCheck m_chkIcon[ENTRIES];
    CKvButton m_btnEntry[ENTRIES];
    CKvStatic m_staHelp[HELP_LINES];
    CKvStatic m_staPage, m_staHelpPage;
    CKvButton m_btnPrev, m_btnNext, m_btnPrevHelp, m_btnNextHelp, m_btnHelp, m_btnClose;
    CKvImage m_imgAdvert;
    CKvButton m_btnWeb, m_btnFeatured[FEATURED], m_btnLink[LINKS];
    CKvStatic m_staFeatured[FEATURED];
    std::vector<const CGuideItemInfo*> m_vecShown;
    std::vector<const CGuideItemInfo*> m_vecFeatured;
    std::vector<std::string> m_vecHelp;
    std::string m_strTargetName;
    DWORD m_dwColour[3] = {};
    int m_nPage = 0;
    int m_nHelpPage = 0;
};
