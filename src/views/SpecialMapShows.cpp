/*
 * Keeps two shows; index 1 picks the second, anything else the first.
 */
#include "views/SpecialMapShows.h"

CSpecialMapShow& GetSpecialMapShow(int nIndex) {
    static CSpecialMapShow s_show[2];
    return s_show[nIndex == 1 ? 1 : 0];
}
