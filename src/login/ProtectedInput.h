// The protected keyboard input of the login fields. So far: the key map, the
// per-account code table and key encoding of the password field, the field's
// text and its soft-key marks.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CProtectedInput {
public:
    enum { CODE_TABLE_SIZE = 16, MARK_COUNT = 15 };

    CProtectedInput() = default;
    virtual ~CProtectedInput() = default;

    // TRUE when any of the 15 soft-key marks is 1.
    BOOL HasSoftKeyChars() const;
    const BYTE* GetSoftKeyMarks() const { return m_ucMarks; }
    void SetSoftKeyMark(int nPos, BOOL bMark) {
        if (nPos >= 0 && nPos < MARK_COUNT) m_ucMarks[nPos] = bMark ? 1 : 0;
    }
    void ClearSoftKeyMarks();

    // Seeds the process generator with the sum of the seed text's (signed)
    // characters and keeps the low 8 bits of 16 rand() values.
    void BuildCodeTable(const char* pszSeed);
    const BYTE* GetCodeTable() const { return m_ucCodeTable; }
    // The 1-based position of the key among the 255 keys ordered by
    // key XOR table[key mod 16], largest first; 0 for key 0.
    BYTE EncodeKey(BYTE ucKey) const { return EncodeKeyWith(m_ucCodeTable, ucKey); }
    static BYTE EncodeKeyWith(const BYTE* pTable, BYTE ucKey);

    // Scan code of a character by the key map, + 128 for an upper form (a
    // digit whose two forms are equal counts as upper); 0 when not found.
    static int CharToKey(char ch);
    // The character of a scan code (+ 128: the upper form); 0 when none.
    static char KeyToChar(int nKey);
    // Scan code of the key map, whatever the form.
    static BOOL IsCharKey(int nScan);

private:
    BYTE m_ucCodeTable[CODE_TABLE_SIZE] = {};
    BYTE m_ucMarks[MARK_COUNT] = {};
};
