// One leave-message: a line of the leave-message channel that another player
// left for the hero, with its sender, text, time stamp and how the sender
// stands to the hero. The leave-message manager owns the records.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CLeaveMsg {
public:
    CLeaveMsg() = default;
    CLeaveMsg(const CLeaveMsg&) = delete;
    CLeaveMsg& operator=(const CLeaveMsg&) = delete;

    // Deletes the record.
    virtual void Release();
    // Never null: the empty text while unset.
    virtual const char* GetSender();
    virtual const char* GetText();
    // The text followed by the time text; one buffer shared by every record,
    // valid until the next call for any record.
    virtual const char* GetTextWithTime();
    virtual DWORD GetTime();
    virtual int GetSenderKind();
    virtual int GetUserData();
    // Null changes nothing.
    virtual void SetSender(const char* pszSender);
    virtual void SetText(const char* pszText);
    virtual void SetTime(DWORD dwTime);
    // 1 friend, 2 second friend list, 3 contact, 4 none; other values change
    // nothing.
    virtual void SetSenderKind(int nKind);
    virtual void SetUserData(int nData);
    // Text 110031 with the four lowest two-digit groups of the time stamp;
    // one 100-byte buffer shared by every record.
    virtual const char* GetTimeText();

protected:
    virtual ~CLeaveMsg() = default;

private:
    std::string m_strSender;
    std::string m_strText;
    DWORD m_dwTime = 0;
    int m_nSenderKind = 0;
    int m_nUserData = 0;
};

// A new empty record, or null when memory runs out.
CLeaveMsg* CreateLeaveMsg();
