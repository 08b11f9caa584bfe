// Stand-ins of the web page and media controls the framework windows embed.
// The web host keeps the address it was sent to ("about:blank", http and
// https only) and is never busy; it fetches no page, so for an address it
// shows what a browser shows for a page it could not load: the address in
// its address bar, and below that the page is not there and why. The media host plays a media file of ours (docs/formats.md,
// "Media files"): it reports state 3 (playing) when given an address it can
// play and state 1 (stopped) once the file's length has passed on the
// process clock, or at once for an address it cannot play.
#pragma once

#include <functional>
#include <string>

#include "platform/mfc/Wnd.h"

class CWebHost : public CWnd {
public:
    BOOL CreateHost(const RECT& rect, CWnd* pParent, UINT nID);
    // FALSE, and nothing kept, for anything but "about:blank" or an http or
    // https address.
    BOOL Navigate(const char* pszUrl);
    BOOL IsBusy() const { return FALSE; }
    const std::string& GetLocationURL() const { return m_strUrl; }

protected:
    // A blank page for "about:blank", else the page that could not be loaded.
    void OnPaint() override;

private:
    void PaintUnloadedPage(const RECT& rc);

    std::string m_strUrl;
};

class CMediaHost : public CWnd {
public:
    enum { STATE_STOPPED = 1, STATE_PLAYING = 3, END_TIMER = 1 };
    enum { MAX_LENGTH_MS = 24 * 3600 * 1000 };
    using StateSink = std::function<void(int nState)>;

    ~CMediaHost() override;
    BOOL CreateHost(const RECT& rect, CWnd* pParent, UINT nID);
    void SetStateSink(StateSink sink) { m_sink = std::move(sink); }
    // Starts the file (a client file name or a path under the client folder).
    void SetURL(const char* pszUrl);
    const std::string& GetURL() const { return m_strUrl; }
    // Stops without a report.
    void Close();
    BOOL IsPlaying() const { return m_bPlaying; }
    // The length of a media file in ms; -1 when it is none.
    static int ReadLength(const char* pszPath);

protected:
    void OnTimer(UINT_PTR nIDEvent) override;

private:
    void Report(int nState);

    std::string m_strUrl;
    BOOL m_bPlaying = FALSE;
    StateSink m_sink;
};
