// Records that the clients of one user send each other with WM_COPYDATA:
// framed like a network message (16-bit size, 16-bit type), at most 1,024
// bytes. The frame window hands each block to CreateFromBlock and runs the
// record's Process: the login texts (1002), the client list (1003) and the
// command record's sub-codes (1001).
#pragma once

#include <string>

#include "platform/core/Types.h"

class CMyCopyDataMsg {
public:
    enum { MAX_SIZE = 1024, HEADER_SIZE = 16 };
    enum { TYPE_EMPTY = 1000, TYPE_COMMAND = 1001, TYPE_LOGIN_TEXT = 1002, TYPE_CLIENT_LIST = 1003 };

    CMyCopyDataMsg();
    virtual ~CMyCopyDataMsg() = default;
    CMyCopyDataMsg(const CMyCopyDataMsg&) = delete;
    CMyCopyDataMsg& operator=(const CMyCopyDataMsg&) = delete;

    // Zeroes the record and marks it empty (type 1000).
    void Clear();
    // Takes a block whose size field equals its size and whose type is not
    // 1000; FALSE (record unchanged) otherwise.
    virtual BOOL Parse(const char* pBlock, DWORD dwSize);
    BOOL IsValid() const { return GetType() != TYPE_EMPTY; }
    virtual void Process(int nParam);

    WORD GetSize() const;
    WORD GetType() const;
    DWORD GetAccountId() const;
    DWORD GetSender() const;
    DWORD GetTarget() const;
    const char* GetBuffer() const { return m_pMsg; }

    // TRUE when the record is for this client's account and this frame window.
    BOOL IsForMe(const CMyCopyDataMsg& record) const;
    // WM_COPYDATA to the target (nothing for target 0); returns when it was processed.
    BOOL Send();
    // The notice 1130 with a code and value to a frame window (nothing for 0).
    void PostToFrame(HWND hWnd, WPARAM code, LPARAM value);
    // This client's frame window as the 32-bit handle the records carry; 0 without one.
    static DWORD OwnFrame();

    // The record object of the block's type with the block in it; null for a
    // null block, one above 1,024 bytes, an unknown type or a refused block.
    static CMyCopyDataMsg* CreateFromBlock(const char* pBlock, DWORD dwSize);

protected:
    // Parse for records of one type.
    BOOL ParseAs(WORD usType, const char* pBlock, DWORD dwSize);
    // Clears the record, then the header with this client's account and frame window.
    void PutOwnHeader(WORD usSize, WORD usType, DWORD dwTarget);

    char m_bufMsg[MAX_SIZE];
    char* m_pMsg;
};

// 1001: a command with a sub-code, three values and a short text.
class CMyCommandMsg : public CMyCopyDataMsg {
public:
    enum { SIZE = 48, TEXT_SIZE = 16 };
    BOOL Parse(const char* pBlock, DWORD dwSize) override { return ParseAs(TYPE_COMMAND, pBlock, dwSize); }
    // FALSE for target 0. At most 15 characters of the text travel.
    BOOL Create(HWND hTarget, WORD usCode, DWORD dwValue1, const char* pszText = nullptr);
    BOOL Create(HWND hTarget, WORD usCode, DWORD dwValue1, DWORD dwValue2, DWORD dwValue3,
                const char* pszText = nullptr);
    WORD GetCode() const;
    DWORD GetValue(int n) const;  // n 1 to 3
    // Records of this account for any client (target 0) or this frame window
    // act by sub-code: 2001, 2003 to 2006, 2012 to 2016, 2018, 2021, 2023 and
    // 2026 to 2029.
    void Process(int nParam) override;
    const char* GetText() const { return m_pMsg + 32; }

private:
    // 2013: a team request or leave of another client's role.
    void OnTeamEvent(HWND hSender);
};

// 1002: three login texts at 16 (64 bytes), 80 (256 bytes) and 336.
class CMyLoginTextMsg : public CMyCopyDataMsg {
public:
    BOOL Parse(const char* pBlock, DWORD dwSize) override { return ParseAs(TYPE_LOGIN_TEXT, pBlock, dwSize); }
    // With "ini/oem.dat" [AccountSetup] Type set and [Oem] Id not 1009, the
    // three texts, blank-separated, become the client's command line.
    void Process(int nParam) override;
};

// 1003: the list of the user's clients.
struct MP_CLIENT_ENTRY;

class CMyClientListMsg : public CMyCopyDataMsg {
public:
    enum { ENTRY_SIZE = 40, LIST_HEADER_SIZE = 20, NAME_SIZE = 32 };
    enum { KIND_REPLACE = 1, KIND_UPDATE = 2, KIND_REMOVE = 3 };
    BOOL Parse(const char* pBlock, DWORD dwSize) override { return ParseAs(TYPE_CLIENT_LIST, pBlock, dwSize); }
    // FALSE with entries missing or when more than 25 would not fit the 1,024 bytes.
    BOOL Create(HWND hTarget, WORD usKind, int nCount, const MP_CLIENT_ENTRY* pEntries);
    // FALSE, the record unchanged, when one more entry would not fit.
    BOOL Append(DWORD dwWnd, DWORD idRole, const char* pszName);
    WORD GetKind() const;
    int GetCount() const;
    // Kind 1 replaces the list, 2 adds or refreshes the entries (their time
    // the receive time), 3 removes them by role id; other kinds are ignored.
    void Process(int nParam) override;
    // Entry i: its frame window, role id and name (at most 31 characters).
    DWORD GetEntryWnd(int i) const;
    DWORD GetEntryRole(int i) const;
    std::string GetEntryName(int i) const;
};
