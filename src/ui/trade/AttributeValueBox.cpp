#include "ui/trade/AttributeValueBox.h"

#include <string>

#include "platform/gui/JxEdit.h"

namespace {

constexpr UINT kValueBoxBackspace = 8;

}  // namespace

BOOL AcceptAttributeChar(const CJxEdit& box, BOOL bDecimal, UINT nChar) {
    const std::string& strText = box.GetWindowTextString();
    int nStart = 0, nEnd = 0;
    box.GetSel(nStart, nEnd);
    const BOOL bSelection = nStart != nEnd;
    const int nLength = static_cast<int>(strText.size());
    if (nChar == kValueBoxBackspace) return !bSelection && nEnd == nLength;
    const BOOL bDigit = nChar >= '0' && nChar <= '9';
    if (!bDecimal) return bDigit;
    if (!bDigit && nChar != '.') return FALSE;
    const size_t nDot = strText.find('.');
    if (nChar == '.' && nDot != std::string::npos) return FALSE;
    // At most three decimals: no character once the text after the point is
    // full and the caret is among its last three characters.
    if (nDot != std::string::npos && nLength - static_cast<int>(nDot) > 3 && !bSelection && nEnd >= nLength - 3)
        return FALSE;
    return TRUE;
}

BOOL IsRefusedAttributeKey(WPARAM wKey) { return wKey == 0x2E || wKey == 0x6E; }
