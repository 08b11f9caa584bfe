/*
 * Provides the single shared parser, constructed on the first call.
 */
#include "views/LinkTextParser.h"

CLinkTextParser* GetLinkTextParser() {
    static CLinkTextParser s_objParser;
    return &s_objParser;
}
