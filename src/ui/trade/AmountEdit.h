// The amount edits of the goods windows: digits only, shown with a comma
// before every third digit from the right. The window that owns one applies
// its own rule when the text changes (Regroup is the common one); the edit
// itself never rewrites what is typed. A press on an edit that shows "0"
// empties it so that the player types over it.
#pragma once

#include <string>

#include "gui/KvEdit.h"
#include "platform/core/Types.h"

class CAmountEdit : public CKvEdit {
public:
    CAmountEdit();
    // Digits only, the text colour, and the start text "0".
    void Setup(int nLimit, DWORD dwTextColor = 0xFFFFFF);
    // The text without separators as a number; digits past 19 saturate.
    I64 GetAmount() const;
    // The common rule of a changed amount text: an empty text is left; a text
    // of more than one character that starts with "0" loses that character;
    // otherwise the separators go, the value is capped (when the cap is not
    // negative) and written back grouped, the caret at the end. Returns the
    // value the text holds afterwards.
    I64 Regroup(I64 i64Cap = -1);
    // Writes the value grouped.
    void SetAmount(I64 i64Value);

    void OnLButtonDown(UINT nFlags, POINT pt) override;
    // Only the base edit's step: the owner formats the text.
    void OnTextChanged() override;
};

// The digits of a text, separators removed (every byte but '0' to '9' goes).
std::string AmountDigits(const std::string& strText);
// The digits read as a number; saturates at the largest 64-bit value.
I64 AmountOfDigits(const std::string& strDigits);
// A value (0 for a negative one) as decimal digits with a comma before every third from the right.
std::string GroupedAmount(I64 i64Value);
// The same for an unsigned 64-bit value (amounts past the signed range too).
std::string GroupedUnsigned(unsigned long long u64Value);
