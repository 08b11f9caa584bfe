// Effects a window plays once on one of its controls: each lasts the frames
// of its picture at ten a second (a second when the picture is missing) and
// is taken off the control when it has run, on the process clock.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class CJxBaseWindow;

class COnceEffects {
public:
    // Starts the named effect on the control again from its first frame.
    void Play(CJxBaseWindow& wnd, const char* pszName);
    // Takes off the effects that have run; call once a frame.
    void Step();
    BOOL IsPlaying(const CJxBaseWindow& wnd, const char* pszName) const;
    // Every effect of the control goes, its own and any other foreground one.
    void Stop(CJxBaseWindow& wnd);

private:
    struct Entry {
        CJxBaseWindow* pWnd;
        std::string strName;
        DWORD dwEnd;
    };
    std::vector<Entry> m_vecEntry;
};
