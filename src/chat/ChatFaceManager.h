// The game's side of the chat partner library: its events turned into talk,
// lines, boxes and commands; the row of chat heads beside the library
// button with the more button for the heads that do not fit; and the
// highlight frame the library asks for.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "chat/ChatHeadItem.h"
#include "gui/MyButton.h"
#include "platform/core/Types.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "role/RoleId.h"

// A chat head button: the library button or the more button, whose press
// runs the manager's click hook before the button's own handling.
class CChatHeadButton : public CMyButton {
public:
    explicit CChatHeadButton(void (*pHook)()) : m_pHook(pHook) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void (*m_pHook)();
};

class CChatFaceManager {
public:
    enum { VISIBLE_HEADS = 5, LIBRARY_BUTTON_ID = 2, MORE_BUTTON_ID = 3 };

    CChatFaceManager();

    // The name of the current chat face item (at most 63 characters).

    void SetCurrentName(const char* pszName) { m_strCurrent.assign(pszName ? pszName : "", 0, 63); }

    const char* GetCurrentName() const { return m_strCurrent.c_str(); }
    ~CChatFaceManager();
    CChatFaceManager(const CChatFaceManager&) = delete;
    CChatFaceManager& operator=(const CChatFaceManager&) = delete;

    // The library's events 200 to 229.
    void OnChaterEvent(int nEvent, int nParam, ChaterEventData* pData);
    // Per frame: the two buttons, the first five heads and the tip.
    void ProcessAllItem();
    void ShowHighlight();
    // 1 when a head took the click.
    int OnLButtonDown();
    void OpenFirstBlinking();

    void AddItem(const char* pszName, int nValue, int nType, int nKind);
    CChatHeadItem* FindItemByName(const char* pszDisplay, int nType, int nKind);
    void RemoveItem(const char* pszDisplay, int nType, int nKind);
    void RemoveItemAt(int nIndex);
    const char* GetItemName(int nIndex) const;
    int GetItemAmount() const { return static_cast<int>(m_items.size()); }
    CChatHeadItem* GetItem(int nIndex) const;
    void ClearItems();
    // Mode 1 (the 800 x 600 layout): 24 pixels, else 32.
    void SetItemSize(int nMode);
    int GetItemSize() const { return m_nItemSize; }
    void SetPendingText(const char* pszText) { m_strPending = pszText ? pszText : ""; }
    const char* GetPendingText() const { return m_strPending.c_str(); }
    const char* GetPartnerName() const { return m_strPartner.c_str(); }
    const char* GetConfirmName() const { return m_strConfirm.c_str(); }
    void SetConfirmName(const char* pszText) {
        if (pszText) m_strConfirm = pszText;
    }
    // The name the friends and tutor panel was last given by a head.
    void NoteFriendPanelName(const char* pszName);
    void SetShowFlag(BOOL bShow) { m_bShow = bShow; }
    BOOL IsHighlightOn() const { return m_bHighlight; }
    const RECT& GetHighlight() const { return m_rcHighlight; }
    CMyButton& GetLibraryButton() { return m_btnLibrary; }
    CMyButton& GetMoreButton() { return m_btnMore; }

private:
    class CSink : public IChaterEventSink {
    public:
        explicit CSink(CChatFaceManager& manager) : m_manager(manager) {}
        void OnChaterEvent(int nEvent, int nParam, ChaterEventData* pData) override {
            m_manager.OnChaterEvent(nEvent, nParam, pData);
        }

    private:
        CChatFaceManager& m_manager;
    };

    void ProcessButtons();
    void Relayout();
    void InsertBeforeChats(std::unique_ptr<CChatHeadItem> pItem);
    void SendLine(ChaterEventData& data, int nParam);
    void ReportPlayer(ChaterEventData* pData, BOOL bModeCheck);

    CSink m_sink;
    BOOL m_bShow = TRUE;
    CChatHeadButton m_btnLibrary;
    CChatHeadButton m_btnMore;
    std::deque<std::unique_ptr<CChatHeadItem>> m_items;
    std::string m_strPending;
    std::string m_strPartner;
    std::string m_strCurrent;
    std::string m_strConfirm;
    RECT m_rcHighlight{0, 0, 0, 0};
    BOOL m_bHighlight = FALSE;
    int m_nItemSize = 32;
    OBJID m_idViewed = 0;
};

CChatFaceManager& GetChatFaceManager();
// Opens the library's chat window of a partner beside the main window.
void OpenChatWindow(const char* pszName, int nValue, int nType);
