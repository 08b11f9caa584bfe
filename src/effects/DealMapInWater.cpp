/*
 * Hands out one shared object, created on first use and never deleted.
 */
#include "effects/DealMapInWater.h"

CDealMapInWater* GetDealMapInWater() {
    static CDealMapInWater* s_pWater = new CDealMapInWater;
    return s_pWater;
}
