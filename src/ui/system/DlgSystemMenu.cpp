/*
 * Converts the chat page's colour indices from and to a record of six digits.
 */
#include "ui/system/DlgSystemMenu.h"

#include <cstring>

void CDlgSetupChat::ApplyColorRecord(const char* pszRecord) {
    const char* pszColors = pszRecord && std::strlen(pszRecord) >= COLOR_CHANNELS ? pszRecord : "034215";
    for (int i = 0; i < COLOR_CHANNELS; ++i) {
        const char c = pszColors[i];
        // The record "0a4215" gives 0, 3, 4, 2, 1, 5.
        m_anColor[i] = c >= '0' && c <= '9' ? c - '0' : 3;
    }
}

void CDlgSetupChat::GetColorRecord(char* pszOut) const {
    // The double remainder keeps negative values in range too: -3 becomes '7' and 12 becomes '2'.
    for (int i = 0; i < COLOR_CHANNELS; ++i) pszOut[i] = static_cast<char>('0' + (m_anColor[i] % 10 + 10) % 10);
    pszOut[COLOR_CHANNELS] = '\0';
}
