/*
 * Keeps a render target as a plain pixel surface and redirects drawing to it by pushing that
 * surface as the device's current target. BeginRender takes the device lock and EndRender gives it
 * back, so the two belong in pairs on one thread. The finished pixels then go one of two ways:
 * Show blends them into whatever target is current at that moment, and TextureCreateEx turns them
 * into a texture that outlives the target.
 */
#include "platform/gfx/TargetBmp.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/data/DataPicture.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/Device.h"

namespace platform::gfx {

namespace {

constexpr int kMaxTargetSide = 4096;
// Four cells a side have five vertices a side, hence the 25 alphas of m_grid; vertex 7 is row 1,
// column 2.
constexpr int kGridCells = 4;

class TargetBmp final : public ITargetBmp {
public:
    TargetBmp(int width, int height) : m_surface(width, height, 0) { std::fill(m_grid, m_grid + 25, 255); }
    ~TargetBmp() override {
        // Without this the target stack would keep a pointer to a destroyed surface and the device
        // would stay locked.
        if (m_rendering) EndRender();
    }

    void Release() override { delete this; }

    BOOL BeginRender() override {
        // A nested begin would push and lock twice, while EndRender pops and unlocks once.
        if (m_rendering) return FALSE;
        DeviceMutex().lock();
        PushTarget(&m_surface);
        m_rendering = true;
        return TRUE;
    }

    void EndRender() override {
        if (!m_rendering) return;
        // Popped before the unlock, so that no other thread finds this surface as its current
        // target.
        PopTarget(&m_surface);
        m_rendering = false;
        DeviceMutex().unlock();
    }

    void SetGridAlpha(int nVertex, int nAlpha) override {
        if (nVertex < 0 || nVertex >= 25) return;
        m_grid[nVertex] = static_cast<uint8_t>(std::clamp(nAlpha, 0, 255));
    }

    void Show(int x, int y, int nWidth, int nHeight, DWORD dwARGB) override {
        DeviceLock lock(DeviceMutex());
        Surface& target = CurrentTarget();
        if (&target == &m_surface) return;  // a target cannot be drawn into itself
        const PixelView view = m_surface.View();
        DrawGridAlpha(target, &view, x, y, nWidth, nHeight, m_grid, kGridCells, kGridCells, CurrentPaint(dwARGB));
    }

    const Surface* GetSurface() const override { return &m_surface; }

private:
    Surface m_surface;
    uint8_t m_grid[25];
    bool m_rendering = false;
};

// Textures made from targets stay for the run, like the data set's.
struct MadeTextures {
    std::mutex mutex;
    std::vector<std::unique_ptr<platform::data::CDataPicture>> pictures;
    std::vector<std::unique_ptr<platform::data::CDataTexture>> textures;
    DWORD nextId = 0xF0000000u;
};

MadeTextures& Made() {
    static MadeTextures* made = new MadeTextures;
    return *made;
}

}  // namespace

}  // namespace platform::gfx

ITargetBmp* TargetBmpCreate(int nWidth, int nHeight) {
    using namespace platform::gfx;
    if (nWidth <= 0 || nHeight <= 0 || nWidth > kMaxTargetSide || nHeight > kMaxTargetSide) return nullptr;
    return new TargetBmp(nWidth, nHeight);
}

platform::data::CDataTexture* TextureCreateEx(const platform::gfx::Surface* pSurface, int) {
    using namespace platform::gfx;
    if (!pSurface || pSurface->pixels.empty()) return nullptr;
    std::unique_ptr<platform::data::CDataPicture> picture;
    {
        // The target may still be drawn into by another thread.
        DeviceLock lock(DeviceMutex());
        picture = std::make_unique<platform::data::CDataPicture>(pSurface->pixels.data(), pSurface->width,
                                                                 pSurface->height);
    }
    // The device lock is already released here, so the two locks are never held together.
    MadeTextures& made = Made();
    std::lock_guard<std::mutex> lock(made.mutex);
    made.pictures.push_back(std::move(picture));
    // The texture gets a bare pointer to the picture; it stays good when the vectors grow, because
    // they move only the owning pointers.
    made.textures.push_back(std::make_unique<platform::data::CDataTexture>(made.nextId++, made.pictures.back().get()));
    return made.textures.back().get();
}
