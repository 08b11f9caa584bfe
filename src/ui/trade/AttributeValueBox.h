// What a purchase request's attribute value box takes from the keyboard:
// whole attributes digits only, decimal ones digits and one point with at
// most three decimals; a backspace only at the end of the text without a
// selection (the box is rewritten to the kind's maximum from the end).
#pragma once

#include "platform/core/Types.h"

class CJxEdit;

// Whether the typed character may go into the box.
BOOL AcceptAttributeChar(const CJxEdit& box, BOOL bDecimal, UINT nChar);
// Delete and the numeric-pad point are kept away from the boxes.
BOOL IsRefusedAttributeKey(WPARAM wKey);
