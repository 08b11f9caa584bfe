#include "login/ProtectedInput.h"

#include <cstring>
#include <utility>

#include "platform/core/Rand.h"

namespace {

struct ProtectedKey {
    int nScan;
    char chLower;
    char chUpper;
};

// The key map: scan codes with their lower and upper forms.
const ProtectedKey kProtectedKeys[] = {
    {2, '1', '1'},  {3, '2', '@'},  {4, '3', '3'},  {5, '4', '4'},  {6, '5', '5'},  {7, '6', '6'},
    {8, '7', '7'},  {9, '8', '8'},  {10, '9', '9'}, {11, '0', '0'}, {79, '1', '1'}, {80, '2', '2'},
    {81, '3', '3'}, {75, '4', '4'}, {76, '5', '5'}, {77, '6', '6'}, {71, '7', '7'}, {72, '8', '8'},
    {73, '9', '9'}, {82, '0', '0'}, {30, 'a', 'A'}, {48, 'b', 'B'}, {46, 'c', 'C'}, {32, 'd', 'D'},
    {18, 'e', 'E'}, {33, 'f', 'F'}, {34, 'g', 'G'}, {35, 'h', 'H'}, {23, 'i', 'I'}, {36, 'j', 'J'},
    {37, 'k', 'K'}, {38, 'l', 'L'}, {50, 'm', 'M'}, {49, 'n', 'N'}, {24, 'o', 'O'}, {25, 'p', 'P'},
    {16, 'q', 'Q'}, {19, 'r', 'R'}, {31, 's', 'S'}, {20, 't', 'T'}, {22, 'u', 'U'}, {47, 'v', 'V'},
    {17, 'w', 'W'}, {45, 'x', 'X'}, {21, 'y', 'Y'}, {44, 'z', 'Z'}, {12, '-', '_'}, {52, '.', '.'},
    {83, '.', '.'}, {74, '-', '-'},
};

}  // namespace

BOOL CProtectedInput::HasSoftKeyChars() const {
    for (BYTE b : m_ucMarks)
        if (b == 1) return TRUE;
    return FALSE;
}

void CProtectedInput::ClearSoftKeyMarks() { std::memset(m_ucMarks, 0, sizeof m_ucMarks); }

void CProtectedInput::BuildCodeTable(const char* pszSeed) {
    int nSum = 0;
    for (const char* p = pszSeed ? pszSeed : ""; *p; ++p) nSum += static_cast<signed char>(*p);
    srand(static_cast<unsigned>(nSum));
    for (BYTE& b : m_ucCodeTable) b = static_cast<BYTE>(rand() & 0xff);
}

BYTE CProtectedInput::EncodeKeyWith(const BYTE* pTable, BYTE ucKey) {
    if (!pTable || ucKey == 0) return 0;
    struct KeyPair {
        BYTE key;
        BYTE mixed;
    } pairs[255];
    for (int k = 1; k <= 255; ++k)
        pairs[k - 1] = {static_cast<BYTE>(k), static_cast<BYTE>(k ^ pTable[k % CODE_TABLE_SIZE])};
    for (int p = 0; p < 255; ++p)
        for (int q = p + 1; q < 255; ++q)
            if (pairs[p].mixed < pairs[q].mixed) std::swap(pairs[p], pairs[q]);
    BYTE ucCode = 0;
    for (int p = 0; p < 255; ++p)
        if (pairs[p].key == ucKey) ucCode = static_cast<BYTE>(p + 1);
    std::memset(pairs, 0, sizeof pairs);
    return ucCode;
}

int CProtectedInput::CharToKey(char ch) {
    for (const ProtectedKey& key : kProtectedKeys) {
        if (key.chUpper == ch) return key.nScan + 128;
        if (key.chLower == ch) return key.nScan;
    }
    return 0;
}

char CProtectedInput::KeyToChar(int nKey) {
    const int nScan = nKey & 0x7f;
    for (const ProtectedKey& key : kProtectedKeys)
        if (key.nScan == nScan) return nKey >= 128 ? key.chUpper : key.chLower;
    return 0;
}

BOOL CProtectedInput::IsCharKey(int nScan) {
    for (const ProtectedKey& key : kProtectedKeys)
        if (key.nScan == nScan) return TRUE;
    return FALSE;
}
