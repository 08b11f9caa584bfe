// The music of the map the hero stands in: a shuffled background playlist
// with a pause between tracks, music of regions (inside, or fading in as the
// hero comes near), music of timed map events that every client hears at the
// same point of the track, and an environment sound that follows day and
// night. Three channels carry the music and cross-fade over three seconds.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class ISoundObj;

class CMusicChannel {
public:
    enum { MODE_NONE = 0, MODE_INSIDE = 1, MODE_NEAR = 2, MODE_PLAYLIST = 3, MODE_EVENT = 4 };
    enum { STATE_FADE_IN = 0, STATE_FADE_OUT = 1, STATE_CROSS = 2, STATE_STEADY = 3, STATE_IDLE = 4 };
    CMusicChannel();
    virtual ~CMusicChannel();
    CMusicChannel(const CMusicChannel&) = delete;
    CMusicChannel& operator=(const CMusicChannel&) = delete;

    void Reset();
    void Stop();
    bool IsPlaying();
    void SetId(int nId) { m_nId = nId; }
    int GetId() const { return m_nId; }
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    void SetFile(const std::string& strFile) { m_strFile = strFile; }
    const std::string& GetFile() const { return m_strFile; }
    int GetState() const { return m_nState; }
    void SetState(int nState);
    void SetVolume(int nVolume, bool bFade);
    int GetVolume() const { return m_nVolume; }
    int GetCurVolume() const { return m_nCurVolume; }
    void Play();
    void PlayFrom();
    double GetLength(const std::string& strFile);
    void Tick();
    ISoundObj* GetSound() const { return m_pSound; }

    // Kept by the manager for the playlist and the event music.
    DWORD m_dwLastTick = 0;
    double m_dStartPos = -1.0;
    double m_dTotalLength = 0.0;
    std::vector<double> m_vecTrackLength;

private:
    ISoundObj* m_pSound = nullptr;
    int m_nId = -1;
    int m_nMode = MODE_NONE;
    std::string m_strFile;
    int m_nVolume = 100;
    int m_nState = STATE_IDLE;
    DWORD m_dwStateTick = 0;
    std::string m_strFadeFile;
    int m_nFadeFrom = 100;
    int m_nCurVolume = 0;
};

struct BgMusicEntry {
    std::string strFile;
    int bPlayed = 0;
};
struct BgRegionMusic {
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string strFile;
    int nDelayDistance = 0;
    int idRegion = 0;
    int nType = 0;
};
struct BgEnvRegion {
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string strDay, strNight;
};
struct BgMusicRequest {
    int nKind = 0;  // 1 inside a region, 2 near a region, 3 map background
    std::string strFile;
    int nId = 0;
    int nType = 0;
};

class CBgMusicManager {
public:
    CBgMusicManager();
    ~CBgMusicManager();
    CBgMusicManager(const CBgMusicManager&) = delete;
    CBgMusicManager& operator=(const CBgMusicManager&) = delete;

    // A map has been entered: "ini/bgmusic.ini" [Map<record id>].
    void Load();
    // One frame of the hero's step.
    void Process();
    void SetVolume(int nVolume) { m_nVolume = nVolume; }
    int GetVolume() const { return m_nVolume; }
    // Music on or off; off stops the three channels at once.
    void Enable(int bEnable);
    int IsEnabled() const { return m_bEnable; }
    // The first switch word: kept for the windows that set and read it.
    void SetSwitch(int nSwitch) { m_nSwitch = nSwitch; }
    int GetSwitch() const { return m_nSwitch; }
    // Forgets the map and resets the channels.
    void Reset();
    // The volume near a region: rises from 0 at its delay distance to the
    // full volume at its edge.
    int GetRegionVolume(int idRegion);

    CMusicChannel& GetBgChannel() { return m_chBg; }
    CMusicChannel& GetRegionChannel() { return m_chRegion; }
    CMusicChannel& GetEventChannel() { return m_chEvent; }
    const std::vector<BgMusicEntry>& GetPlaylist() const { return m_vecBgMusic; }
    const std::string& GetEnvPlaying() const { return m_strEnvPlaying; }
    int GetInterval() const { return m_nIntervalSec; }
    // The map record whose settings the last Load read (0 before any).
    OBJID GetLoadedMap() const { return m_idLoadedMap; }
    int GetLoadAmount() const { return m_nLoads; }

private:
    void CollectRequests(int hx, int hy);
    void ArrangeRequests(int idMap);
    void AssignRegion(const BgMusicRequest& r);
    void AssignChannels();
    void ProcessEvent(int idMap, int hx, int hy);
    void UpdateChannel(CMusicChannel& ch);
    int ChooseTrack();
    void ProcessEnvSound(int hx, int hy);
    void StopAll();

    std::vector<BgRegionMusic> m_vecRegion;
    std::vector<BgMusicEntry> m_vecBgMusic;
    int m_nIntervalSec = 0;
    int m_nVolume = 100;
    int m_bEnable = 1;
    int m_nSwitch = 0;
    CMusicChannel m_chBg, m_chRegion, m_chEvent;
    std::vector<BgMusicRequest> m_vecRequest;
    std::vector<BgEnvRegion> m_vecEnvRegion;
    std::string m_strDayEnvMusic, m_strNightEnvMusic;
    ISoundObj* m_pEnvSound = nullptr;
    std::string m_strEnvChosen, m_strEnvPlaying;
    int m_nCurRegionId = 0;
    int m_nLastMapId = 0;
    OBJID m_idLoadedMap = 0;
    int m_nLoads = 0;
};
