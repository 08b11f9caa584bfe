/*
 * The constructor turns a seed into a 128-byte table, and Read loads a file and undoes its
 * scramble with that table. ReadLine, ReadBytes and Seek then work on the plain bytes and share
 * one position, so calls to them can be mixed freely. The process-wide seed is only stored here;
 * the constructor uses the seed it is given.
 */
#include "base/ScrambledFile.h"

#include <cstring>
#include <string>

#include "platform/core/Files.h"
#include "platform/core/Rand.h"

namespace {

unsigned int g_uScrambleSeed = SCRAMBLE_SEED_DEFAULT;

}  // namespace

unsigned int GetScrambleSeed() { return g_uScrambleSeed; }

void SetScrambleSeed(unsigned int uSeed) { g_uScrambleSeed = uSeed; }

CScrambledFile::CScrambledFile(unsigned int uSeed) {
    // The table is the run-time library's rand() sequence after srand(seed),
    // computed here without disturbing the process generator.
    platform::CClassicSequence sequence(uSeed);
    // The cast keeps the low 8 bits of each value, and the loop order matters because entry i is
    // the sequence's value number i.
    for (int i = 0; i < TABLE_SIZE; ++i) m_table[i] = static_cast<unsigned char>(sequence.Next());
}

bool CScrambledFile::Read(const char* pszPath) {
    // Dropping the old data first means a failed read leaves the reader empty at position 0, not
    // still serving the previous file.
    Release();
    if (!pszPath) return false;
    std::string bytes;
    if (!platform::ReadWholeFile(pszPath, bytes) || bytes.empty()) return false;
    m_data.assign(bytes.begin(), bytes.end());
    Descramble(reinterpret_cast<unsigned char*>(m_data.data()), m_data.size());
    return true;
}

void CScrambledFile::Descramble(unsigned char* pBuffer, size_t nLength) const {
    if (!pBuffer) return;
    for (size_t i = 0; i < nLength; ++i) {
        const unsigned x = pBuffer[i] ^ m_table[i % TABLE_SIZE];
        const unsigned r = i % 8;
        // Rotates the byte right by r: at i = 1, x = 0x03 gives 0x01 | 0x180, masked to 0x81. At r
        // = 0 the left shift lands wholly above the mask, so x stays as it is.
        pBuffer[i] = static_cast<unsigned char>(((x >> r) | (x << (8 - r))) & 0xFF);
    }
}

int CScrambledFile::ReadLine(char* pszBuffer, int nSize) {
    if (!pszBuffer || nSize <= 0) return 0;
    pszBuffer[0] = '\0';
    if (m_nPosition >= m_data.size()) return 0;
    // One byte is kept back for the terminator. With nSize 5, "abcdef" and a line feed come out as
    // "abcd", then "ef" with its line feed.
    const size_t nLimit = static_cast<size_t>(nSize - 1);
    const char* pStart = m_data.data() + m_nPosition;
    const size_t nLeft = m_data.size() - m_nPosition;
    const size_t nScan = nLeft < nLimit ? nLeft : nLimit;
    const void* pFeed = std::memchr(pStart, '\n', nScan);
    const size_t nCount = pFeed ? static_cast<const char*>(pFeed) - pStart + 1 : nScan;
    std::memcpy(pszBuffer, pStart, nCount);
    pszBuffer[nCount] = '\0';
    m_nPosition += nCount;
    return static_cast<int>(nCount);
}

int CScrambledFile::ReadBytes(void* pBuffer, int nCount) {
    if (!pBuffer || nCount <= 0 || m_nPosition >= m_data.size()) return 0;
    size_t n = m_data.size() - m_nPosition;
    if (static_cast<size_t>(nCount) < n) n = static_cast<size_t>(nCount);
    std::memcpy(pBuffer, m_data.data() + m_nPosition, n);
    m_nPosition += n;
    return static_cast<int>(n);
}

long CScrambledFile::Seek(long lOffset, int nOrigin) {
    const long long size = static_cast<long long>(m_data.size());
    long long pos;
    switch (nOrigin) {
    case 0: pos = lOffset; break;
    case 1: pos = static_cast<long long>(m_nPosition) + lOffset; break;
    // The offset is subtracted here: with 100 bytes, an offset of 10 gives position 90, and a
    // negative one is clamped to 100.
    case 2: pos = size - lOffset; break;
    default: return static_cast<long>(m_nPosition);
    }
    if (pos < 0) pos = 0;
    if (pos > size) pos = size;
    m_nPosition = static_cast<size_t>(pos);
    return static_cast<long>(m_nPosition);
}

void CScrambledFile::Release() {
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<char>().swap(m_data);
    m_nPosition = 0;
}
