/*
 * Holds the one shared link table, built on first call.
 */
#include "items/ItemLinkTable.h"

CItemLinkTable* GetItemLinkTable() {
    static CItemLinkTable table;
    return &table;
}
