// The chat partner library: it sees every window message of the client first
// and calls the client back with chat events. The stand-in consumes nothing
// and records what the client asks of it.
#pragma once

#include "platform/core/Types.h"

struct MSG;

// The record passed with most chat events (a layout shared with the library).
struct ChaterEventData {
    int nType;
    char szName[256];
    char szText[1024];
    int nValue;
};

// The client's sink for chat events.
class IChaterEventSink {
public:
    virtual ~IChaterEventSink() = default;
    virtual void OnChaterEvent(int nEvent, int nParam, ChaterEventData* pData) = 0;
};

typedef void (*CHATER_EVENT_CALLBACK)(int nEvent, int nParam, ChaterEventData* pData);

class IChaterInfoMgr {
public:
    virtual ~IChaterInfoMgr() = default;
    // Nonzero when the library took the message.
    virtual BOOL PreTranslateMessage(MSG* pMsg) = 0;
    virtual void SetMainWnd(HWND hWnd) = 0;
    virtual void SetEventCallback(CHATER_EVENT_CALLBACK callback) = 0;
    virtual void SetEventCallback2(CHATER_EVENT_CALLBACK callback) = 0;
    // Forgets the session's partners (return to the login screen).
    virtual void Reset() = 0;
    // The character's own folder of the library's files (relative to the
    // client folder, "/"-ended), taken into use by ApplyUserFolder.
    virtual void SetUserFolder(const char* pszFolder) = 0;
    virtual void ApplyUserFolder() = 0;
    // The folder last applied ("" before any).
    virtual const char* GetUserFolder() = 0;
    // A talk line for the library's partner windows: the sender, the
    // receiver, the shown text, the line's extra value and its kind (0
    // private, 1 the third channel, 3 a leave-message, 4 and 5 the partner
    // channels).
    virtual void OnTalk(const char* pszSender, const char* pszReceiver, const char* pszText, DWORD dwExtra,
                        int nKind) = 0;
    // TRUE while one of the library's windows takes the keyboard.
    virtual BOOL HoldsKeyboard() = 0;
    // The partner window: shown or not, and showing it.
    virtual BOOL IsChaterShown() = 0;
    virtual void ShowChater() = 0;
    // The second window, when this build of the library has one.
    virtual BOOL HasSecondWindow() = 0;
    virtual void ToggleSecondWindow() = 0;
    // Slot 49: the hero learned a magic of the partner sort (1).
    virtual void Slot49(int nValue) = 0;
    // A player's card: the name, the id, three values, the hero's nobility
    // value, three texts, whether the player is in view, a friend, two more
    // values, the answer's value and whether the player is a stranger.
    virtual void ShowPlayerCard(const char* pszName, DWORD idRole, int nA, int nB, int nC, int nNobility,
                                const char* pszText1, const char* pszText2, const char* pszText3, int nInView,
                                int nFriend, int nD, int nE, DWORD dwData, int nStranger) = 0;
    // The hero's own values beside the card: total power, mark and flag (1 or 0).
    virtual void SetCardPower(int nPower) = 0;
    virtual void SetCardMark(int nMark) = 0;
    virtual void SetCardFlag(int nFlag) = 0;
    // The chat heads' side: the event sink, the display text of a partner,
    // the library button and list, the partner chats and their states.
    virtual void SetSink(IChaterEventSink* pSink) = 0;
    virtual void RemoveSink(IChaterEventSink* pSink) = 0;
    // The display text of a partner name of a chat type (a buffer of the
    // library, valid until the next call).
    virtual const char* FormatText(const char* pszName, int nType) = 0;
    virtual void OnClick() = 0;
    // The list's state query: 0 while the partner list is open.
    virtual int Slot16() = 0;
    virtual void ShowListAt(int x, int y) = 0;
    virtual BOOL IsButtonFlashing() = 0;
    virtual BOOL IsChatShown(const char* pszName, int nType) = 0;
    virtual void OpenChat(const char* pszName, int nValue, int nType, int x, int y) = 0;
    virtual void SetStranger(int nFlag) = 0;
    virtual void SetAdminMode(int nMode) = 0;
    virtual void SetDataTable(const void* pTable) = 0;
    virtual BOOL HasDataTable() = 0;
    virtual void AddChatLine(const char* pszName, const char* pszText, int nType) = 0;
    virtual void SetPartnerState(const char* pszName, int nType, int nState) = 0;
    virtual BOOL IsPartnerOpen(const char* pszName) = 0;
    virtual void SetReportName(const char* pszName, int nValue) = 0;
    // The player's trade begins; the hero entered the world.
    virtual void OnTradeStart() = 0;
    virtual void OnEnterWorld() = 0;
    // A relation list as the text form of a value tree, with its title and kind.
    virtual void SetRelationData(const char* pszTitle, int nKind, const char* pszText) = 0;
    // The notice of the newest partner line: its type, partner and text.
    virtual int GetNoticeType() = 0;
    virtual const char* GetNoticeName() = 0;
    virtual const char* GetNoticeText(const char* pszName, int nType) = 0;
    // A partner the hero is asked to add.
    virtual void NotePartner(const char* pszName, int nValue) = 0;
    virtual BOOL IsPartnerKnown(const char* pszName, int nType) = 0;
    virtual void ActivatePartner(const char* pszName) = 0;
    // The hero's name and its face number.
    virtual void SetSelfInfo(const char* pszName, int nValue) = 0;
    // The face the partner windows show for the hero ((face + 1) x 10000 + look).
    virtual void SetHeroFace(DWORD dwFace) { m_dwHeroFace = dwFace; }
    virtual DWORD GetHeroFace() { return m_dwHeroFace; }

protected:
    DWORD m_dwHeroFace = 0;
};

// The library's one manager.
IChaterInfoMgr* ChaterInfoMgrQuery();
