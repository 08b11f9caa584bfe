// The chat record box (dialog 691): pages of the chat lines the client keeps
// in its local record store, twenty to a page, newest first: the normal lines
// of all channels or of one, the system lines, and the lines exchanged with
// one person picked from a list; deleting today's lines or all of a view.
#pragma once

#include <string>
#include <vector>

#include "chat/ChatRecordStore.h"
#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "platform/gui/JxSlider.h"
#include "gui/KvEdit.h"
#include "gui/KvList.h"

class CDlgMessageRecord : public CKvDialog {
public:
    enum { IDD = 691 };
    enum { CATEGORY_NORMAL = 0, CATEGORY_SYSTEM = 1, CATEGORY_PERSON = 2 };
    enum { PAGE_RECORDS = 20, CHANNEL_PAGES = 11, CONFIRM_DELETE_TODAY = 100091 };
    enum { SLIDER_RANGE = 100, SLIDER_THUMB = 20 };
    enum {
        IDC_CLOSE = 1180, IDC_HELP = 1113, IDC_NORMAL = 3247, IDC_SYSTEM = 3248, IDC_PERSON = 3249,
        IDC_NAMES = 3253, IDC_NORMAL_PANE = 1093, IDC_OTHER_PANE = 1094, IDC_NORMAL_NEWER = 3259,
        IDC_NORMAL_OLDER = 3260, IDC_OTHER_NEWER = 3262, IDC_OTHER_OLDER = 3265, IDC_RECORDING = 3263,
        IDC_DELETE = 1115, IDC_DELETE_ALL = 3258, IDC_NORMAL_SLIDER = 1615, IDC_OTHER_SLIDER = 1616,
        IDC_NAMES_SLIDER = 3257
    };
    static const int CHANNEL_BUTTON_IDS[CHANNEL_PAGES];

    CDlgMessageRecord() : CKvDialog(IDD) {}

    // The lines exchanged with a person, from the newest page.
    void ShowPerson(const char* pszName);
    // Deletes the records of today (after local midnight) and shows page 0.
    void DeleteToday();
    // A channel page "1" to "11" (index 0-10) of the normal lines.
    void SelectChannelPage(int nIndex);

    int GetCategory() const { return m_nCategory; }
    int GetChannel() const { return m_nChannel; }
    int GetPage() const { return m_nPage; }
    const std::string& GetPerson() const { return m_strPerson; }
    // The texts of the shown page, one a record, before they are split.
    const std::vector<std::string>& GetPageTexts() const { return m_vecTexts; }
    const std::vector<std::string>& GetNames() const { return m_vecNames; }
    // The page's lines as the pane shows them, and the first one shown.
    const std::vector<std::string>& GetPageLines() const { return m_vecLines; }
    int GetFirstLine() const { return m_nFirstLine; }
    // A name as the lines show it: the system's names as text 100020, others in brackets.
    static std::string FormatName(const std::string& strName);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CKvButton m_btnClose, m_btnHelp, m_btnNormal, m_btnSystem, m_btnPerson, m_btnChannel[CHANNEL_PAGES];
    CKvButton m_btnNormalNewer, m_btnNormalOlder, m_btnOtherNewer, m_btnOtherOlder, m_btnRecording, m_btnDelete,
        m_btnDeleteAll;
    CKvList m_lstNames;
    CKvEdit m_edtNormalPane, m_edtOtherPane;
    // The panes' scroll bars (0 to 100 over the page's lines) and the name list's.
    CJxSlider m_sldNormal, m_sldOther, m_sldNames;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;

private:
    struct NameRegion {
        RECT rc;
        std::string strName;
    };
    void SelectCategory(int nCategory);
    void LoadPage();
    void FillPage(const ChatRecordList* pRecords);
    void FillNames();
    void OnPersonPicked(int nIndex);
    void Turn(int nStep);
    void DeleteAll();
    CKvEdit& ActivePane() { return m_nCategory == CATEGORY_NORMAL ? m_edtNormalPane : m_edtOtherPane; }
    int LinesPerView();
    CJxSlider& ActiveSlider() { return m_nCategory == CATEGORY_NORMAL ? m_sldNormal : m_sldOther; }
    std::string RecordText(const ChatRecord& record) const;

    int m_nCategory = CATEGORY_NORMAL;
    int m_nChannel = 0;
    int m_nPage = 0;
    std::string m_strPerson;
    std::vector<std::string> m_vecNames;
    std::vector<std::string> m_vecTexts;
    std::vector<std::string> m_vecLines;
    std::vector<NameRegion> m_vecRegions;
    int m_nFirstLine = 0;
    int m_nFontSize = 14;
    DWORD m_dwTextColour = 0xffffff, m_dwNameColour = 0xffff00, m_dwLineColour = 0xffff00;
};

CDlgMessageRecord& GetDlgMessageRecord();
