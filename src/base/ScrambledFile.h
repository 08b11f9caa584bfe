// A data file stored scrambled, read whole and descrambled in memory, then
// handed out line by line or as bytes.
#pragma once

#include <vector>

#include "platform/core/Types.h"

// The seed of the scramble table of every data file. Data files made for
// another seed can be read after setting it before any reader is built.
constexpr unsigned int SCRAMBLE_SEED_DEFAULT = 0x2D4B6F19u;
unsigned int GetScrambleSeed();
void SetScrambleSeed(unsigned int uSeed);

class CScrambledFile {
public:
    enum { TABLE_SIZE = 128 };

    explicit CScrambledFile(unsigned int uSeed);
    ~CScrambledFile() = default;

    // Reads and descrambles the whole file; an empty file counts as a failure.
    bool Read(const char* pszPath);
    // Bytes up to and including the next line feed, at most nSize - 1, then a
    // terminator. Returns the count, 0 at the end or without data.
    int ReadLine(char* pszBuffer, int nSize);
    int ReadBytes(void* pBuffer, int nCount);
    // Origin 0 from the start, 1 from the position, 2 back from the end;
    // the result is clamped to the data. Returns the new position.
    long Seek(long lOffset, int nOrigin);
    void Release();
    // Descrambles in place; offsets count from the start of the file.
    void Descramble(unsigned char* pBuffer, size_t nLength) const;

    const char* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    size_t GetSize() const { return m_data.size(); }
    size_t GetPosition() const { return m_nPosition; }
    const unsigned char* GetTable() const { return m_table; }

private:
    unsigned char m_table[TABLE_SIZE];
    std::vector<char> m_data;
    size_t m_nPosition = 0;
};
