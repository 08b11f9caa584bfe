/*
 * Keeps regions as lists of rectangles and records which region belongs to which window. One mutex
 * guards both tables. A region belongs to its creator until SetWindowRgn gives it to a window;
 * from then on the window's entry decides when it is freed, and DeleteRegion refuses it.
 */
#include "platform/ui/WindowRegion.h"

#include <map>
#include <memory>
#include <mutex>

namespace {

struct Region {
    std::vector<RECT> rects;
};

struct RegionState {
    std::mutex lock;
    std::map<HRGN, std::unique_ptr<Region>> regions;
    std::map<HWND, HRGN> windows;
};

RegionState& Regions() {
    static RegionState s_state;
    return s_state;
}

Region* Find(RegionState& state, HRGN hRgn) {
    auto it = state.regions.find(hRgn);
    return it == state.regions.end() ? nullptr : it->second.get();
}

// Right and bottom edges lie outside: 0, 0, 10, 10 holds 9, 9 but not 10, 10.
bool Contains(const RECT& r, POINT pt) { return pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom; }

// Judged by the number of rectangles kept, not by the shape they form.
int KindOf(const Region& region) {
    if (region.rects.empty()) return NULLREGION;
    return region.rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace

HRGN CreateRectRgn(int nLeft, int nTop, int nRight, int nBottom) {
    auto region = std::make_unique<Region>();
    // Empty or reversed edges give a valid handle to a region with no rectangles, which can still
    // serve as the target of CombineRgn.
    if (nLeft < nRight && nTop < nBottom) region->rects.push_back(RECT{nLeft, nTop, nRight, nBottom});
    // The handle is the object's address, taken before the pointer moves into the table; the move
    // does not change it.
    HRGN hRgn = reinterpret_cast<HRGN>(region.get());
    RegionState& state = Regions();
    std::lock_guard<std::mutex> guard(state.lock);
    state.regions[hRgn] = std::move(region);
    return hRgn;
}

int CombineRgn(HRGN hDest, HRGN hSource1, HRGN hSource2, int nMode) {
    RegionState& state = Regions();
    std::lock_guard<std::mutex> guard(state.lock);
    Region* pDest = Find(state, hDest);
    const Region* pA = Find(state, hSource1);
    const Region* pB = Find(state, hSource2);
    if (!pDest || !pA || !pB || nMode != RGN_OR) return RGN_ERROR;
    // Built apart from the target, because hDest may also be one of the sources. Rectangles are
    // joined end to end without merging overlaps, so 1 and 2 give 3.
    std::vector<RECT> rects = pA->rects;
    rects.insert(rects.end(), pB->rects.begin(), pB->rects.end());
    pDest->rects = std::move(rects);
    return KindOf(*pDest);
}

int SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL) {
    RegionState& state = Regions();
    std::lock_guard<std::mutex> guard(state.lock);
    if (hRgn && !Find(state, hRgn)) return 0;
    auto it = state.windows.find(hWnd);
    if (it != state.windows.end()) {
        // Setting the region a window already has must not free it, as it is entered again below.
        if (it->second != hRgn) state.regions.erase(it->second);
        state.windows.erase(it);
    }
    if (hRgn) state.windows[hWnd] = hRgn;
    return 1;
}

namespace platform::ui {

BOOL DeleteRegion(void* hObject) {
    RegionState& state = Regions();
    std::lock_guard<std::mutex> guard(state.lock);
    HRGN hRgn = static_cast<HRGN>(hObject);
    // A window's region is the window's to free.
    for (const auto& entry : state.windows)
        if (entry.second == hRgn) return FALSE;
    return state.regions.erase(hRgn) != 0 ? TRUE : FALSE;
}

// Empty both for a window without a region and for one whose region is empty; WindowRegionContains
// tells the two apart.
std::vector<RECT> WindowRegionRects(HWND hWnd) {
    RegionState& state = Regions();
    std::lock_guard<std::mutex> guard(state.lock);
    auto it = state.windows.find(hWnd);
    if (it == state.windows.end()) return {};
    const Region* pRegion = Find(state, it->second);
    return pRegion ? pRegion->rects : std::vector<RECT>{};
}

bool WindowRegionContains(HWND hWnd, POINT pt) {
    RegionState& state = Regions();
    std::lock_guard<std::mutex> guard(state.lock);
    auto it = state.windows.find(hWnd);
    // Without a region the whole window counts, while a region with no rectangles contains
    // nothing. The point is relative to the window's top-left corner.
    if (it == state.windows.end()) return true;
    const Region* pRegion = Find(state, it->second);
    if (!pRegion) return true;
    for (const RECT& r : pRegion->rects)
        if (Contains(r, pt)) return true;
    return false;
}

}  // namespace platform::ui
