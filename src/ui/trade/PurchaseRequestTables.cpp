/*
 * Wraps the role data queries so that callers get null or 0 while the role data interface is
 * absent, and helps to display attribute rows and looks. The interface is fetched anew on every
 * query and nothing is kept between calls.
 */
#include "ui/trade/PurchaseRequestTables.h"

#include <cstdio>

#include "gui/KvImage.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/RoleData.h"

// A negative index is refused here and never reaches the query.
const platform::data::CBuyRequestRecord* BuyRequestRow(int nIndex, int nTable) {
    IRoleDataEx* pRole = RoleDataQueryEx();
    return pRole && nIndex >= 0 ? pRole->QueryBuyRequestRecord(nIndex, nTable) : nullptr;
}

const platform::data::CBuyRequestRecord* BuyRequestRowById(DWORD idRecord, int nTable) {
    IRoleDataEx* pRole = RoleDataQueryEx();
    return pRole ? pRole->QueryBuyRequestRecordById(idRecord, nTable) : nullptr;
}

int BuyRequestRowAmount(int nTable) {
    IRoleDataEx* pRole = RoleDataQueryEx();
    return pRole ? pRole->GetBuyRequestRecordAmount(nTable) : 0;
}

const platform::data::CBestionAttrLimits* AttrLimitsOf(DWORD idLook) {
    IRoleDataEx* pRole = RoleDataQueryEx();
    return pRole ? pRole->QueryBestionAttrLimits(idLook, 0) : nullptr;
}

// The divisor for a stored value: 250 is 2.5 in row 8 and 0.25 in row 9.
int AttrRowScale(int nRow) { return nRow < 8 ? 1 : nRow == 8 ? 100 : 1000; }

// Look 0 returns before SetIcon, so the image keeps whatever it showed before.
void ShowLookIcon(CKvImage& image, DWORD dwLook) {
    if (dwLook == 0) return;
    char szTitle[32];
    std::snprintf(szTitle, sizeof szTitle, "Item%u", static_cast<unsigned>(dwLook));
    image.SetIcon(szTitle, dwLook, dwLook, 1, 0);
}
