/*
 * Keeps two static display states and hands out references to them.
 */
#include "views/MapStateShows.h"

CMapStateShow& GetMapStateShow(int nIndex) {
    static CMapStateShow s_show[2];
    return s_show[nIndex == 1 ? 1 : 0];
}
