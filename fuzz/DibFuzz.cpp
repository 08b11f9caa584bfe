// Arbitrary bytes as a received packed bitmap and as a BMP file: loaded,
// drawn into a small memory context and written back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gui/Dib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A 16 x 16 true-colour target in a memory context.
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 16, 16, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* pBits = nullptr;
    CBitmap bitmap;
    bitmap.Attach(CreateDIBSection(GetDC(nullptr), &info, DIB_RGB_COLORS, &pBits, nullptr, 0));
    CDC target;
    target.CreateCompatibleDC(nullptr);
    CBitmap* pOld = target.SelectObject(&bitmap);
    CDib dib;
    if (dib.LoadFromMemory(data, size)) dib.Draw(&target, -3, 2, SRCCOPY);
    CDib file;
    if (file.ReadFile(data, size)) {
        file.Draw(&target, 5, -1, SRCCOPY);
        std::string out;
        file.WriteFile(out);
    }
    target.SelectObject(pOld);
    return 0;
}
