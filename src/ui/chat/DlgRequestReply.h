// The incoming request window (dialog 421): a request of another player the
// hero agrees to or refuses: friends, contacts, trade, team, tutor,
// syndicate, marriage, sparring, family, the team board's answers and the
// greetings. One request at a time; a new one replaces the shown one. Each
// kind has its backgrounds, texts, highlighted names and answers; friend
// and contact requests refuse themselves when their 30 seconds run out.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/GameEffectSet.h"

// The greeting a kind-12 request shows: the greeting player, the text, the
// sex (1 male), the portrait's two look values and the greeting number.
struct GreetingRecord {
    DWORD idRole = 0;
    std::string strText;
    WORD usSex = 0;
    WORD usLook1 = 0;
    WORD usLook2 = 0;
    DWORD dwNumber = 0;
};

class CDlgRequestReply : public CKvDialog {
public:
    enum { IDD = 421 };
    enum {
        KIND_FRIEND = 0, KIND_TRADE = 1, KIND_TEAM = 2, KIND_TUTOR = 3, KIND_SYNDICATE = 4, KIND_MARRY = 5,
        KIND_COMBAT = 6, KIND_FAMILY = 7, KIND_FRIEND2 = 8, KIND_CONTACT = 9, KIND_RECRUIT_TITLE = 10,
        KIND_RECRUIT_NOTE = 11, KIND_GREETING = 12
    };
    enum {
        IDC_TEXT = 2082, IDC_AGREE = 2069, IDC_REFUSE = 2070, IDC_MARRY_AGREE = 2096, IDC_MARRY_REFUSE = 2097,
        IDC_PORTRAIT = 2084, IDC_DOUBLE_EXP = 2105
    };
    enum { TEXT_BYTES = 256, DEADLINE_MS = 30000, MAX_LINES = 63, FONT_SIZE = 14 };
    static constexpr DWORD TEXT_COLOUR = 0xFFF1A41C;
    static constexpr DWORD NAME_COLOUR = 0xFFFF5400;

    struct RequestHighlight {
        char szText[64];
        DWORD dwColour;
    };

    CDlgRequestReply();

    // The request shown: kind, text (kept when null or 256 bytes or more),
    // data (the requester's id as a rule) and direction (who asked whom).
    void Open(int nKind, const char* pszText, DWORD dwData, int nDirection);
    // A greeting (kind 12).
    void OpenGreeting(const GreetingRecord& record);
    // The front of the interface bridge's greeting queue, left queued;
    // FALSE when the queue is empty.
    static BOOL ReadFrontGreeting(GreetingRecord& record);
    // Trade and team requests give way to a running mission.
    void RefuseIfMissionBusy();
    void AddHighlight(const char* pszText, DWORD dwColour);
    // The text in lines of nLineBytes (a double-byte character is never
    // split), at most 63; the y below the last line.
    int DrawWrappedText(int x, int y, const char* pszText, int nLineBytes, int nFontSize, DWORD dwColour);
    // The lines DrawWrappedText would draw.
    static std::vector<std::string> WrapLines(const char* pszText, int nLineBytes, bool bEnglish);

    void OnAgree();
    void OnRefuse();
    void OnMarryAgree();
    void OnMarryRefuse();

    int GetKind() const { return m_nKind; }
    int GetDirection() const { return m_nDirection; }
    DWORD GetData() const { return m_idData; }
    const char* GetText() const { return m_szText; }
    DWORD GetDeadline() const { return m_dwDeadline; }
    const std::vector<RequestHighlight>& GetHighlights() const { return m_vecHighlight; }
    const std::string& GetGreetEffect() const { return m_strGreetEffect; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvStatic m_staText;
    CKvButton m_btnAgree, m_btnRefuse, m_btnMarryAgree, m_btnMarryRefuse;
    CKvImage m_imgPortrait, m_imgDoubleExp;
    // The backgrounds, in the order of the kinds' sets.
    enum { BACKGROUNDS = 32 };
    CKvImage m_imgBack[BACKGROUNDS];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void HideBackgrounds();
    // Shows the kind's backgrounds; FALSE when the kind has none.
    BOOL ShowKindBackgrounds();
    void DrawRequest();
    void UpdateMarryButtons();
    void DrawEffectAt(int x, int y);
    void Close() { ShowWindow(SW_HIDE); }

    int m_nKind = 0;
    int m_nDirection = 0;
    char m_szText[TEXT_BYTES] = {};
    DWORD m_dwDeadline = 0;
    DWORD m_idData = 0;
    CGameEffectSet m_objEffect;
    BOOL m_bMarryAgreeHot = FALSE;
    BOOL m_bMarryRefuseHot = FALSE;
    std::vector<RequestHighlight> m_vecHighlight;
    char m_szPlayerName[TEXT_BYTES] = {};
    char m_szSynName[TEXT_BYTES] = {};
    std::string m_strGreetEffect;
};

CDlgRequestReply& GetDlgRequestReply();
