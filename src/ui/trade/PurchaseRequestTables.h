// The role data's purchase-request tables as the purchase windows read them:
// the kinds (table 0) and attributes (table 1), a look's attribute limits,
// the unit of each attribute row and a kind's look shown as a picture.
#pragma once

#include "platform/core/Types.h"

class CKvImage;

namespace platform::data {
struct CBestionAttrLimits;
struct CBuyRequestRecord;
}  // namespace platform::data

// A limits element of -1: the kind does not offer the row (0: no maximum).
constexpr DWORD kAttrRowNotOffered = 0xFFFFFFFF;

// Null without a row at the index.
const platform::data::CBuyRequestRecord* BuyRequestRow(int nIndex, int nTable);
const platform::data::CBuyRequestRecord* BuyRequestRowById(DWORD idRecord, int nTable);
int BuyRequestRowAmount(int nTable);
const platform::data::CBestionAttrLimits* AttrLimitsOf(DWORD idLook);
// Rows 0 to 7 hold whole values, row 8 hundredths, rows 9 to 14 thousandths.
int AttrRowScale(int nRow);
// The look's picture ("Item<look>") in the image; nothing for look 0.
void ShowLookIcon(CKvImage& image, DWORD dwLook);
