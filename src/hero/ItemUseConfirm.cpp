/*
 * Provides the single shared CItemUseConfirm, built on the first call.
 */
#include "hero/ItemUseConfirm.h"

CItemUseConfirm& GetItemUseConfirm() {
    static CItemUseConfirm s_confirm;
    return s_confirm;
}
