// Records that the clients of one user send each other with WM_COPYDATA:
// framed like a network message (16-bit size, 16-bit type), at most 1,024
// bytes. The frame window hands each block to CreateFromBlock and runs the
// record's Process. So far the login-text record (1002) acts; the command
// (1001) and client-list (1003) records are read and checked.
#pragma once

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

    // The record object of the block's type with the block in it; null for a
    // null block, one above 1,024 bytes, an unknown type or a refused block.
    static CMyCopyDataMsg* CreateFromBlock(const char* pBlock, DWORD dwSize);

protected:
    // Parse for records of one type.
    BOOL ParseAs(WORD usType, const char* pBlock, DWORD dwSize);

    char m_bufMsg[MAX_SIZE];
    char* m_pMsg;
};

// 1001: a command with a sub-code, three values and a short text.
class CMyCommandMsg : public CMyCopyDataMsg {
public:
    BOOL Parse(const char* pBlock, DWORD dwSize) override { return ParseAs(TYPE_COMMAND, pBlock, dwSize); }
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
class CMyClientListMsg : public CMyCopyDataMsg {
public:
    BOOL Parse(const char* pBlock, DWORD dwSize) override { return ParseAs(TYPE_CLIENT_LIST, pBlock, dwSize); }
};
