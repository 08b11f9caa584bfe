// The byte-wise stream cipher of the game protocol and of the record files.
// Two tables come from eight parameter bytes; every byte is mixed with the
// tables at its stream position, so both ends must run the stream in order
// from the last Reset.
#pragma once

#include "platform/core/Types.h"

class CPacketCipher {
public:
    enum { TABLE_SIZE = 256 };

    virtual void Reset();
    // Deletes the object; TRUE. Owners call it instead of delete.
    virtual BOOL Release();
    virtual void Encrypt(char* pData, int nLen);
    virtual void Decrypt(unsigned char* pData, int nLen);
    virtual void EncryptEx(char* pData, int nLen);
    virtual void Reserved(int nValue);
    // Mixes a 32-bit key into both tables; keys add up.
    virtual void ChangeKey(unsigned nKey);
    // A copy of the tables, counters and parameters as they are now.
    virtual CPacketCipher* Clone();

    WORD GetEncryptCounter() const { return m_usEncryptCounter; }
    WORD GetDecryptCounter() const { return m_usDecryptCounter; }

protected:
    virtual ~CPacketCipher() = default;

private:
    friend CPacketCipher* CreatePacketCipher(unsigned char, unsigned char, unsigned char, unsigned char,
                                             unsigned char, unsigned char, unsigned char, unsigned char);
    explicit CPacketCipher(const unsigned char params[8]);
    CPacketCipher(const CPacketCipher&) = default;
    CPacketCipher& operator=(const CPacketCipher&) = delete;

    void BuildMixTables();

    BYTE m_bufTable1[TABLE_SIZE];
    BYTE m_bufTable2[TABLE_SIZE];
    BYTE m_bufXor[TABLE_SIZE];
    BYTE m_bufAnd[TABLE_SIZE];
    WORD m_usEncryptCounter = 0;
    WORD m_usDecryptCounter = 0;
    BYTE m_ucParams[8];
};

// A new cipher of the eight parameter bytes; null when memory runs out.
// p1..p4 make the first table (c1, c2, c3, seed), p5..p8 the second.
CPacketCipher* CreatePacketCipher(unsigned char p1, unsigned char p2, unsigned char p3, unsigned char p4,
                                  unsigned char p5, unsigned char p6, unsigned char p7, unsigned char p8);

// The vector kernels every cipher runs: the widest the processor offers
// (the default) or, with FALSE, the portable ones, so tests can hold each
// against the other. Answers the name of the kernels now in use.
const char* UsePacketCipherKernels(BOOL bWidest);
