/*
 * Holds the one shared filter, created on the first call.
 */
#include "social/RequestFilter.h"

CRequestFilter* GetRequestFilter() {
    static CRequestFilter s_filter;
    return &s_filter;
}
