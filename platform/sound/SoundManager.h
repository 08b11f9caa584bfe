// The sound library: a manager that makes sound objects, and the objects
// that play a sound file. The mixer runs on the process clock and is silent:
// a sound "plays" for its file's length (read with libsndfile; a file that
// does not read lasts 0 ms), and the manager lists every play for tests.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class ISoundObj {
public:
    // nLoops extra rounds after the first (0 plays once, -1 for ever);
    // dStart and dEnd in seconds, negative for the whole file.
    virtual BOOL Play(const char* pszFile, int nLoops, int nVolume, double dStart, double dEnd) = 0;
    virtual void Stop() = 0;
    // 1 while playing, else 0.
    virtual int GetState() = 0;
    virtual void SetVolume(int nVolume) = 0;
    // Plays a stopped sound again from its start.
    virtual void Resume() = 0;
    virtual void Release() = 0;

protected:
    virtual ~ISoundObj() = default;
};

// One play of a sound: what, how loud, when (process clock).
struct SoundPlayRecord {
    std::string strFile;
    int nVolume;
    DWORD dwTime;
    DWORD dwLength;  // ms of one round
};

class IRiVeruzManager {
public:
    // A new sound object, or null.
    virtual ISoundObj* CreateSound() = 0;
    // Every play since the last ClearPlayed.
    virtual std::vector<SoundPlayRecord> GetPlayed() = 0;
    virtual void ClearPlayed() = 0;

protected:
    virtual ~IRiVeruzManager() = default;
};

IRiVeruzManager* QuerySoundManagerInstance();

// The length of a sound file in ms; 0 when it does not read.
DWORD GetSoundFileLength(const char* pszFile);
