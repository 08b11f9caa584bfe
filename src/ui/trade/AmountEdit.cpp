/*
 * Turns the text of an amount edit into a 64-bit number and back into comma-grouped digits.
 * Reading goes through AmountDigits, then AmountOfDigits; writing goes through GroupedAmount.
 * Regroup joins both directions for an owner whose text has changed.
 */
#include "ui/trade/AmountEdit.h"

#include <limits>

std::string AmountDigits(const std::string& strText) {
    std::string strDigits;
    for (char c : strText)
        if (c >= '0' && c <= '9') strDigits += c;
    return strDigits;
}

I64 AmountOfDigits(const std::string& strDigits) {
    constexpr I64 kMax = std::numeric_limits<I64>::max();
    I64 i64Value = 0;
    for (char c : strDigits) {
        if (c < '0' || c > '9') continue;
        const int nDigit = c - '0';
        // The test comes before the multiplication, so the signed value cannot overflow. At
        // 922337203685477580 a next digit of 7 still fits exactly, while an 8 returns kMax.
        if (i64Value > (kMax - nDigit) / 10) return kMax;
        i64Value = i64Value * 10 + nDigit;
    }
    return i64Value;
}

std::string GroupedAmount(I64 i64Value) { return GroupedUnsigned(i64Value < 0 ? 0ull : static_cast<unsigned long long>(i64Value)); }

std::string GroupedUnsigned(unsigned long long u64Value) {
    std::string strDigits = std::to_string(u64Value);
    // Working from the right keeps the positions still to come valid: "1234567" becomes "1234,567"
    // at n = 4, then "1,234,567" at n = 1.
    for (int n = static_cast<int>(strDigits.size()) - 3; n > 0; n -= 3) strDigits.insert(static_cast<size_t>(n), 1, ',');
    return strDigits;
}

CAmountEdit::CAmountEdit() = default;

void CAmountEdit::Setup(int nLimit, DWORD dwTextColor) {
    PreSetParam(FALSE, 0, dwTextColor);
    SetMoneyType(TRUE);
    SetLimitText(nLimit);
    SetWindowTextA("0");
}

I64 CAmountEdit::GetAmount() const { return AmountOfDigits(AmountDigits(GetWindowTextString())); }

I64 CAmountEdit::Regroup(I64 i64Cap) {
    const std::string strText = GetWindowTextString();
    if (strText.empty()) return 0;
    // One zero goes per call: "007" becomes "07", and the amount returned is 7.
    if (strText.size() > 1 && strText[0] == '0') {
        SetWindowTextA(strText.c_str() + 1);
        return GetAmount();
    }
    I64 i64Value = AmountOfDigits(AmountDigits(strText));
    if (i64Cap >= 0 && i64Value > i64Cap) i64Value = i64Cap;
    SetAmount(i64Value);
    return i64Value;
}

void CAmountEdit::SetAmount(I64 i64Value) {
    SetWindowTextA(GroupedAmount(i64Value).c_str());
    const int nEnd = GetWindowTextLengthA();
    SetSel(nEnd, nEnd);
}

void CAmountEdit::OnLButtonDown(UINT nFlags, POINT pt) {
    if (GetWindowTextString() == "0") SetWindowTextA("");
    CKvEdit::OnLButtonDown(nFlags, pt);
}

void CAmountEdit::OnTextChanged() { CJxEdit::OnTextChanged(); }
