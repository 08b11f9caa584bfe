/*
 * Keeps bitmaps and pattern brushes in one table from handle to object, guarded by one mutex.
 * Loading, making and brush creation add entries through GdiNewHandle, the queries look handles
 * up, and DeleteObject removes them, passing on handles it does not know to the DIB and region
 * code. Pixels are shared by reference count, so a brush or a running fill keeps them after the
 * bitmap is gone.
 */
#include "platform/mfc/Gdi.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

#include "platform/core/Files.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/PictureFile.h"
#include "platform/mfc/DibSection.h"
#include "platform/ui/WindowRegion.h"

namespace {

// A bitmap has either a file name or pixels. A brush copies the size and pixel reference of its
// bitmap and remembers the handle it came from.
struct GdiObject {
    enum Kind { BITMAP, BRUSH } kind;
    std::string strFile;  // bitmaps
    SIZE size{0, 0};
    void* pBitmap = nullptr;  // brushes
    std::shared_ptr<const platform::gfx::Surface> pixels;
};

std::mutex& GdiLock() {
    static std::mutex s_lock;
    return s_lock;
}

// Hold GdiLock for as long as the returned table or an iterator into it is in use.
std::unordered_map<void*, GdiObject>& GdiObjects() {
    static std::unordered_map<void*, GdiObject> s_objects;
    return s_objects;
}

// Handles are addresses of one-byte cells that live as long as the object.
void* GdiNewHandle(GdiObject object) {
    // The cell's content is never used; malloc only supplies an address no other live object has.
    void* handle = std::malloc(1);
    if (!handle) return nullptr;
    std::lock_guard<std::mutex> lock(GdiLock());
    GdiObjects().emplace(handle, std::move(object));
    return handle;
}

int32_t GdiLe32(const unsigned char* p) {
    // Built from single bytes, so neither alignment nor the host's byte order matters: 80 02 00 00
    // gives 640.
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

}  // namespace

HBITMAP LoadImageA(void*, const char* pszName, UINT uType, int, int, UINT fuLoad) {
    if (!pszName || uType != IMAGE_BITMAP || !(fuLoad & LR_LOADFROMFILE)) return nullptr;
    FILE* file = platform::OpenConfigFile(pszName, "rb");
    if (!file) return nullptr;
    // 26 bytes reach just to the end of the height field: width sits at offset 18, height at 22.
    unsigned char header[26] = {};
    const size_t got = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    if (got != sizeof header || header[0] != 'B' || header[1] != 'M') return nullptr;
    const int32_t width = GdiLe32(header + 18);
    int32_t height = GdiLe32(header + 22);
    // The lower bound is tested before negating, since the smallest int32 has no positive
    // counterpart. -480 becomes 480, while -5000 stays negative and is refused below.
    if (height < 0 && height > -4097) height = -height;  // top-down rows
    if (width <= 0 || width > 4096 || height <= 0 || height > 4096) return nullptr;
    GdiObject object{GdiObject::BITMAP, pszName, SIZE{width, height}, nullptr, nullptr};
    return static_cast<HBITMAP>(GdiNewHandle(std::move(object)));
}

HBRUSH CreatePatternBrush(HBITMAP hBitmap) {
    std::shared_ptr<const platform::gfx::Surface> pixels;
    SIZE size{0, 0};
    {
        // The lock ends with this block because GdiNewHandle takes the same mutex, which is not
        // recursive; holding it would deadlock.
        std::lock_guard<std::mutex> lock(GdiLock());
        auto it = GdiObjects().find(hBitmap);
        if (it == GdiObjects().end() || it->second.kind != GdiObject::BITMAP) return nullptr;
        // Null for a bitmap loaded from a file, which makes a brush that FillWithBrush ignores.
        pixels = it->second.pixels;
        size = it->second.size;
    }
    return static_cast<HBRUSH>(GdiNewHandle(GdiObject{GdiObject::BRUSH, "", size, hBitmap, std::move(pixels)}));
}

BOOL DeleteObject(void* hObject) {
    bool bErased = false;
    {
        std::lock_guard<std::mutex> lock(GdiLock());
        // Erased before the cell is freed. The other way round, malloc could give the address to a
        // new object while the old entry still stood. Of two deletes racing on one handle, only
        // the one that erased it frees.
        bErased = GdiObjects().erase(hObject) != 0;
    }
    if (!bErased) return platform::mfc::DeleteDibObject(hObject) || platform::ui::DeleteRegion(hObject);
    std::free(hObject);
    return TRUE;
}


BOOL RedrawWindow(HWND hWnd, const RECT*, void*, UINT uFlags) {
    if (!::IsWindow(hWnd)) return FALSE;
    // The one flag with an effect; the rectangle, the region and the other flags are not used.
    if (uFlags & RDW_UPDATENOW) ::SendMessageA(hWnd, WM_PAINT, 0, 0);
    return TRUE;
}

namespace platform::mfc {

// Also empty for a live bitmap made of pixels. The name is copied while the lock is held.
std::string BitmapFileName(HBITMAP hBitmap) {
    std::lock_guard<std::mutex> lock(GdiLock());
    auto it = GdiObjects().find(hBitmap);
    return it == GdiObjects().end() || it->second.kind != GdiObject::BITMAP ? "" : it->second.strFile;
}

SIZE BitmapSize(HBITMAP hBitmap) {
    std::lock_guard<std::mutex> lock(GdiLock());
    auto it = GdiObjects().find(hBitmap);
    return it == GdiObjects().end() || it->second.kind != GdiObject::BITMAP ? SIZE{0, 0} : it->second.size;
}

HBITMAP BrushBitmap(HBRUSH hBrush) {
    std::lock_guard<std::mutex> lock(GdiLock());
    auto it = GdiObjects().find(hBrush);
    return it == GdiObjects().end() || it->second.kind != GdiObject::BRUSH ? nullptr
                                                                            : static_cast<HBITMAP>(it->second.pBitmap);
}

// DIB sections and regions are not in this table and so not counted.
int LiveGdiObjects() {
    std::lock_guard<std::mutex> lock(GdiLock());
    return static_cast<int>(GdiObjects().size());
}

HBITMAP CreateBitmapOfPixels(platform::gfx::Surface pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) return nullptr;
    // Read before the surface is moved from.
    const SIZE size{pixels.width, pixels.height};
    auto shared = std::make_shared<const platform::gfx::Surface>(std::move(pixels));
    return static_cast<HBITMAP>(GdiNewHandle(GdiObject{GdiObject::BITMAP, "", size, nullptr, std::move(shared)}));
}

std::shared_ptr<const platform::gfx::Surface> ObjectPixels(void* hObject) {
    std::lock_guard<std::mutex> lock(GdiLock());
    auto it = GdiObjects().find(hObject);
    return it == GdiObjects().end() ? nullptr : it->second.pixels;
}

void FillWithBrush(const RECT& rect, HBRUSH hBrush) {
    // Holding this reference keeps the pixels alive through the loop without the lock, even if the
    // brush is deleted meanwhile.
    const std::shared_ptr<const platform::gfx::Surface> pixels = ObjectPixels(hBrush);
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) return;
    const RECT whole{0, 0, pixels->width, pixels->height};
    // Starts on a multiple of the tile size, so neighbouring fills join without a seam: left 70
    // with tiles 32 wide starts at 64.
    const int left = rect.left - rect.left % pixels->width;
    const int top = rect.top - rect.top % pixels->height;
    for (int y = top; y < rect.bottom; y += pixels->height)
        for (int x = left; x < rect.right; x += pixels->width)
            platform::gfx::ShowPixels(pixels->View(), whole, x, y, 0, 0, 0, 0xffffffff, platform::gfx::kBlendNormal);
}

HBITMAP LoadPictureBitmap(const char* pszPath) {
    platform::gfx::Surface picture;
    if (!pszPath || !platform::gfx::LoadPictureFile(pszPath, picture)) return nullptr;
    return CreateBitmapOfPixels(std::move(picture));
}

}  // namespace platform::mfc
