// Objects that wait for a later answer and are found again by an id instead
// of a pointer: server replies to a text request, and confirm-box results.
// An answer for an object that no longer exists finds no entry and is dropped.
//
// Ids are handed out in 1..65,535 and never given to two living objects at
// once: the reply id travels in a 16-bit word, so a larger id could reach
// another listener.
#pragma once

#include <map>

#include "platform/core/Types.h"

class CMyData;
class CStringPack;

class CReplyListener {
public:
    CReplyListener();
    virtual ~CReplyListener();
    CReplyListener(const CReplyListener&) = delete;
    CReplyListener& operator=(const CReplyListener&) = delete;

    virtual void OnReply(const CStringPack* pStrings, WORD usValue) = 0;

    // String action 450 with the text and the id as the second data word;
    // nothing is sent for a null text or one of 16 characters or more.
    BOOL SendRequest(const char* pszText);
    DWORD GetListenerId() const { return m_idListener; }

    // A reply (string action 192): the listener with the id, if any, gets it.
    static void Dispatch(unsigned idListener, const CStringPack* pStrings, WORD usValue);

private:
    DWORD m_idListener;
};

class CConfirmListener {
public:
    CConfirmListener();
    virtual ~CConfirmListener();
    CConfirmListener(const CConfirmListener&) = delete;
    CConfirmListener& operator=(const CConfirmListener&) = delete;

    virtual void OnConfirmOk(CMyData* pData) { (void)pData; }
    virtual void OnConfirmCancel(CMyData* pData) { (void)pData; }
    virtual void OnConfirmEvent(CMyData* pData) { (void)pData; }

    // The value a confirm box keeps under "EventIdOkCFM".
    int GetEventId() const { return m_idEvent; }

private:
    int m_idEvent;
};

// The owner side of a forwarding listener: the handlers the answers go to.
class IConfirmAnswer {
public:
    virtual ~IConfirmAnswer() = default;
    virtual void OnConfirmOk(CMyData* pData) = 0;
    virtual void OnConfirmCancel(CMyData* pData) = 0;
    virtual void OnConfirmEvent(CMyData* pData) = 0;
};

// A listener that hands its answers on to its owner, and asks the question.
class CConfirmForwardListener : public CConfirmListener {
public:
    explicit CConfirmForwardListener(IConfirmAnswer* pOwner = nullptr) : m_pOwner(pOwner) {}
    void SetOwner(IConfirmAnswer* pOwner) { m_pOwner = pOwner; }
    void OnConfirmOk(CMyData* pData) override;
    void OnConfirmCancel(CMyData* pData) override;
    void OnConfirmEvent(CMyData* pData) override;
    // Posts the request as a plain confirm request whose answers come back
    // here ("EventIdOkCFM" is this listener; layout 2 unless it has one).
    int AskConfirm(CMyData& request);

private:
    IConfirmAnswer* m_pOwner;
};

class CConfirmListenerMgr {
public:
    // The next free event id (the first is 1).
    int Register(CConfirmListener* pListener);
    void Unregister(int idEvent);
    CConfirmListener* Find(int idEvent) const;

private:
    std::map<int, CConfirmListener*> m_mapListener;
    int m_idLast = 0;
};

CConfirmListenerMgr* GetConfirmListenerMgr();
