// The titles one player owns and the one it shows. Titles 1001..1008 stand
// in the server's messages under grouped codes: 251 for 1007, 252 for 1008,
// 253 for 1005, 254 for 1006 and 257 for one of 1001..1004 (by the last
// type). Titles 1005..1008 are formats whose "%s" takes a text of their own.
#pragma once

#include <deque>
#include <string>

#include "platform/core/Types.h"

class CTitleList {
public:
    enum : DWORD { CODE_1007 = 251, CODE_1008 = 252, CODE_1005 = 253, CODE_1006 = 254, CODE_GRADE = 257 };
    struct Entry {
        DWORD idTitle;
        DWORD dwKind;
    };

    BOOL HasTitle(DWORD id, int nKind) const;
    void AddTitle(DWORD id, int nKind);
    void RemoveTitle(DWORD id, int nKind);
    // Type 0 hides the shown title.
    BOOL SetCurrentTitle(DWORD dwType, int nKind);
    // The text the title dialog shows for a title.
    const char* GetTitleText(DWORD id, int nKind) const;
    // Titles 1..32 by the bits of the mask.
    void SetTitleBits(DWORD dwMask);
    // Bits 0..3: codes 253, 254, 251, 252.
    void SetSpecialTitleFlags(DWORD dwFlags);
    void SetTitleText1005(const char* pszText) { SetSpecialText(1005, pszText); }
    void SetTitleText1006(const char* pszText) { SetSpecialText(1006, pszText); }
    void SetTitleText1007(const char* pszText) { SetSpecialText(1007, pszText); }
    void SetTitleText1008(const char* pszText) { SetSpecialText(1008, pszText); }

    DWORD GetCurrentTitle() const { return m_idCurrent; }
    DWORD GetPreviousTitle() const { return m_idPrevious; }
    BOOL IsShown() const { return m_bShown; }
    const char* GetShownText() const { return m_strShown.c_str(); }
    // The grade 1..4 that picks which of 1001..1004 code 257 stands for.
    void SetLastType(DWORD dwType) { m_dwLastType = dwType; }
    DWORD GetLastType() const { return m_dwLastType; }
    const std::deque<Entry>& GetEntries() const { return m_deqEntry; }

private:
    BOOL OwnsGrouped(DWORD id, int nKind) const;
    BOOL OwnsEntry(DWORD id, int nKind) const;
    void SetSpecialText(DWORD id, const char* pszText);
    // The format of a title 1005..1008 filled with its text; empty for a
    // format that asks for anything but one text.
    std::string FormatSpecial(DWORD id) const;

    std::deque<Entry> m_deqEntry;
    std::string m_strShown;
    std::string m_strText[4];
    DWORD m_idCurrent = 0;
    DWORD m_idPrevious = 0;
    BOOL m_bShown = FALSE;
    DWORD m_dwLastType = 0;
};

// The grouped code the server knows a title by: 1001..1004 give 257, 1005
// 253, 1006 254, 1007 251, 1008 252; any other type is itself.
DWORD GetServerTitleCode(DWORD dwType);
// Asks the server to show the title of the code (0 hides): string action 311.
void SendShowTitle(int nCode);
