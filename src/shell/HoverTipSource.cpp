/*
 * Keeps one function-local table from tip source id to registered source, which lookups answer
 * from; it holds bare pointers and deletes nothing, so a window must unregister before its source
 * dies.
 */
#include "shell/HoverTipSource.h"

#include <map>

namespace {

std::map<int, IHoverTipSource*>& Sources() {
    static std::map<int, IHoverTipSource*> sources;
    return sources;
}

}  // namespace

void SetHoverTipSource(int nId, IHoverTipSource* pSource) {
    if (pSource)
        Sources()[nId] = pSource;
    else
        Sources().erase(nId);
}

IHoverTipSource* GetHoverTipSource(int nId) {
    auto it = Sources().find(nId);
    return it != Sources().end() ? it->second : nullptr;
}

BOOL IsHoverSourceShown(int nId) {
    IHoverTipSource* source = GetHoverTipSource(nId);
    return source && source->IsShown();
}
