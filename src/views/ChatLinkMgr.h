// The links of chat lines. In the input line a link is markup
// "$[type id colour name]$"; a line that is sent and shown carries rich link
// text: colour tags "</rrggbb>" and a link tag "[/type/id=name]". Two
// managers convert between markup, rich text and plain text and keep the
// links attached to the current input, the link colours and the object the
// last link query brought back: CChatLinkMgr for the chat bar, the chat
// record and the talk lines, CChatLinkMgrEx for the quick-insert window and
// the item and string-action messages.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Types.h"

class CItem;

struct ChatLink {
    int nType;
    int nId;
    int nColour;  // the colour of the link's name
    BYTE ucFlag;
    std::string strName;
};

// Where a colour run of a text ends, its colour, and 1 for the end of a link name.
struct ColourRun {
    int nPos;
    int nColour;
    BYTE ucFlag;
};

class CChatLinkMgr {
public:
    CChatLinkMgr() : CChatLinkMgr(FALSE) {}
    virtual ~CChatLinkMgr();
    CChatLinkMgr(const CChatLinkMgr&) = delete;
    CChatLinkMgr& operator=(const CChatLinkMgr&) = delete;

    // A run at a position already present only recolours a white run.
    static void AddColourRun(std::vector<ColourRun>& runs, const ColourRun& run, int nWhite);
    // The colour runs of a text for the attached links, by position.
    void BuildColourRuns(const char* pszText, std::vector<ColourRun>& runs, int nDefaultColour) const;
    // The link when exactly one is attached, else null.
    const ChatLink* GetSingleLink() const { return m_vecLink.size() == 1 ? &m_vecLink[0] : nullptr; }
    void ClearLinks() { m_vecLink.clear(); }
    // Attaches a link: an input carries at most one (FALSE for a second);
    // the Ex manager replaces the one before.
    virtual BOOL AddLink(int nType, int nId, const char* pszName, int nColour, BYTE ucFlag);
    const std::vector<ChatLink>& GetLinks() const { return m_vecLink; }

    // Asks the server for a linked object (1041 with 2, 9 and 1, 13).
    void SendLinkQuery(DWORD idObj, const char* pszFirst, const char* pszSecond);
    void SendLinkQuery2(DWORD idObj, const char* pszFirst, const char* pszSecond);

    // Input markup to rich link text; text without readable markup comes back
    // unchanged (cut to the buffer). Each result lives until the next call of
    // the same operation; null for null.
    const char* FormatLinkText(const char* pszText);
    // Rich link text to plain text: colour tags dropped, link tags shown by
    // their names (the Ex manager writes them in brackets).
    const char* LinkTextToPlain(const char* pszText);
    // Input markup to plain text.
    const char* MarkupToPlain(const char* pszText);

    void InitColours();
    // 0xFFFFFF for a negative index; an index not in the table is added with colour 0.
    DWORD GetColour(int nIndex);
    // The first index of that colour, or -1.
    int FindColourIndex(DWORD dwColour) const;

    // The object of the last link answer; the manager owns it. Null is ignored.
    CItem* GetLinkObject() const { return m_pLinkItem.get(); }
    void SetLinkObject(CItem* pItem);

    // String actions 35, 34 and 33 with the id; nothing for id 0.
    void SendAction35(DWORD idObj) { SendIdAction(35, idObj); }
    void SendAction34(DWORD idObj) { SendIdAction(34, idObj); }
    void SendAction33(DWORD idObj) { SendIdAction(33, idObj); }
    // The colours again, and the link object deleted.
    void Reset();

    // The link a typed talk line takes in: its three numbers, the name it
    // shows and the length it stands for in the typed text.
    struct CTalkLink {
        int nFirst = 0;
        int nSecond = 0;
        int nThird = 0;
        std::string strName;
        int nLength = 0;
    };
    void SetTalkLink(const CTalkLink& link) {
        m_talkLink = link;
        m_bTalkLink = TRUE;
    }
    void ClearTalkLink() { m_bTalkLink = FALSE; }
    const CTalkLink* GetTalkLink() const { return m_bTalkLink ? &m_talkLink : nullptr; }
    // The kind value a link's third number stands for.
    int GetLinkKind(int nThird) const { return nThird; }

protected:
    explicit CChatLinkMgr(BOOL bEx);
    static void SendStringAction(int nAction, DWORD idObj);

private:
    CTalkLink m_talkLink;
    BOOL m_bTalkLink = FALSE;
    struct ItemDeleter {
        void operator()(CItem* pItem) const;
    };
    void SendIdAction(int nAction, DWORD idObj) {
        if (idObj != 0) SendStringAction(nAction, idObj);
    }
    int LinkTagType(int nType) const;

    const BOOL m_bEx;
    std::vector<ChatLink> m_vecLink;
    std::map<int, DWORD> m_mapColour;
    std::unique_ptr<CItem, ItemDeleter> m_pLinkItem;
    char m_szFormatted[256] = {};
    char m_szMarkupPlain[256] = {};
    std::vector<char> m_vecPlain;  // 1024 bytes, 256 for the Ex manager
};

class CChatLinkMgrEx : public CChatLinkMgr {
public:
    CChatLinkMgrEx() : CChatLinkMgr(TRUE) {}
    BOOL AddLink(int nType, int nId, const char* pszName, int nColour, BYTE ucFlag) override;
    // String action 232 with the id (also for id 0).
    void SendAction232(DWORD idObj) { SendStringAction(232, idObj); }
};

CChatLinkMgr* GetChatLinkMgr();
CChatLinkMgrEx* GetChatLinkMgrEx();
