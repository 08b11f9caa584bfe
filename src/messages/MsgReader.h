// The one way a message handler reads its received record. Every field is
// checked against the packet's size field: a field that does not lie wholly
// inside the message reads as 0 (the factory's static object still holds an
// earlier message's bytes there), counts are cut to the records the message
// really carries, fixed texts end inside their fields, and a string pack is
// read only up to the size.
#pragma once

#include <string>

#include "network/NetMsg.h"
#include "platform/core/Types.h"

class CMsgReader {
public:
    // Over a whole packet buffer of CNetMsg::MSG_BUF_SIZE bytes: the size is
    // the header's, at most the buffer.
    explicit CMsgReader(const char* pPacket);
    explicit CMsgReader(const CNetMsg& msg) : CMsgReader(msg.GetBuf()) {}

    unsigned GetSize() const { return m_nSize; }
    // TRUE when the nWidth bytes at nOffset lie inside the message.
    BOOL Has(unsigned nOffset, unsigned nWidth) const;

    BYTE U8(unsigned nOffset) const;
    WORD U16(unsigned nOffset) const;
    DWORD U32(unsigned nOffset) const;
    int I32(unsigned nOffset) const { return static_cast<int>(U32(nOffset)); }
    // A 64-bit field, little-endian.
    UI64 U64(unsigned nOffset) const;

    // A fixed text field of nWidth bytes: its bytes up to the first zero, the
    // field's end or the message's end, cut to nBufSize - 1 bytes without
    // splitting a GBK character, always terminated. Returns the length.
    int Text(unsigned nOffset, unsigned nWidth, char* pszBuf, int nBufSize) const;
    std::string Text(unsigned nOffset, unsigned nWidth) const;
    // nWidth raw bytes; the bytes beyond the message are 0.
    void Bytes(unsigned nOffset, unsigned nWidth, void* pBuf) const;

    // How many records of nRecordSize bytes from nOffset on to read for the
    // count the message gives: at most nCapacity (0: no capacity), and only as
    // many as lie wholly inside the message.
    unsigned Count(DWORD dwCount, unsigned nOffset, unsigned nRecordSize, unsigned nCapacity = 0) const;

    // The string pack at nPackOffset: its count byte and the strings by index.
    // A string that is missing, lies beyond the size or does not fit the
    // buffer reads as an empty text (FALSE).
    unsigned GetStrAmount(unsigned nPackOffset) const;
    BOOL GetString(unsigned nPackOffset, unsigned nIndex, char* pszBuf, int nBufSize) const;
    std::string GetString(unsigned nPackOffset, unsigned nIndex) const;

private:
    // Where string nIndex of the pack lies, wholly inside the message.
    BOOL FindString(unsigned nPackOffset, unsigned nIndex, const BYTE*& pText, unsigned& nLen) const;
    const BYTE* m_pData;
    unsigned m_nSize;
};
