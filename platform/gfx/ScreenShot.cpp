/*
 * Saves the current screen image as a PNG, under the caller's name or, when that is null or empty,
 * under one built from the local time.
 */
#include <cstdio>
#include <ctime>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"

using namespace platform::gfx;

BOOL CMyBitmap::ScreenShot(const char* pszFile) {
    std::string name;
    if (pszFile && *pszFile) {
        name = pszFile;
    } else {
        const std::tm t = platform::clock::LocalNow();
        char buf[64];
        // The last three digits come from the millisecond timer, not from the clock's second: they
        // tell shots apart but do not order them.
        std::snprintf(buf, sizeof buf, "ScreenShot/%04d%02d%02d-%02d%02d%02d-%03u.png", t.tm_year + 1900,
                      t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec,
                      static_cast<unsigned>(timeGetTime() % 1000));
        name = buf;
    }
    // Held until the PNG is written, so that no Flip changes the image halfway.
    DeviceLock lock(DeviceMutex());
    if (!SavePng(ScreenImage(), name)) {
        platform::Logf("ScreenShot: cannot write %s", name.c_str());
        return FALSE;
    }
    return TRUE;
}
