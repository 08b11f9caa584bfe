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
    // The length of a track in seconds; 0 when it does not read.
    virtual double GetLength(const char* pszFile) = 0;
    // Plays at a place heard within fRange (the mixer is silent: the place
    // and range are only recorded); nLoop 0 plays once.
    virtual BOOL Play3D(const char* pszFile, float fX, float fY, float fZ, float fRange, int nLoop, int nVolume,
                        double dStart, double dEnd, int nFlag) = 0;

protected:
    virtual ~ISoundObj() = default;
};

// One play of a sound: what, how loud, when (process clock).
struct SoundPlayRecord {
    std::string strFile;
    int nVolume = 0;
    DWORD dwTime = 0;
    DWORD dwLength = 0;  // ms of one round
    // A positional play: its place, range and loop flag.
    bool b3D = false;
    float fX = 0, fY = 0, fRange = 0;
    int nLoop = 0;
};

class IRiVeruzManager {
public:
    // A new sound object, or null.
    virtual ISoundObj* CreateSound() = 0;
    // Every play since the last ClearPlayed.
    virtual std::vector<SoundPlayRecord> GetPlayed() = 0;
    virtual void ClearPlayed() = 0;
    // Set-up by the main window, the listener's place and the frame step.
    virtual BOOL Init() = 0;
    // Master volume, 0 to 100.
    virtual void SetVolume(double dVolume) = 0;
    virtual void SetListenerPos(float fX, float fY, float fZ) = 0;
    virtual void Process() = 0;
    // Stops every sound object that plays.
    virtual void StopAll() = 0;
    // Ends the set-up: back to the state before Init.
    virtual void Release() = 0;

protected:
    virtual ~IRiVeruzManager() = default;
};

// The main window's creation of the manager: the manager, or null when the
// sound device cannot be opened (see platform::sound::SetCreationFails).
IRiVeruzManager* CreateSoundManagerInstance();
IRiVeruzManager* QuerySoundManagerInstance();

// The length of a sound file in ms; 0 when it does not read. Looked up once
// per name and home folder.
DWORD GetSoundFileLength(const char* pszFile);
// Forgets the lengths looked up (a sound file was written or removed).
void ForgetSoundFileLengths();

namespace platform::sound {

// Makes CreateSoundManagerInstance fail (no sound device) until switched off.
void SetCreationFails(bool fails);

struct SoundState {
    bool bInitialised = false;
    double dVolume = 0;
    float fListenerX = 0, fListenerY = 0, fListenerZ = 0;
    unsigned nProcessCount = 0;
    unsigned nStopAllCount = 0;
};
SoundState GetSoundState();
// The set-up calls made on the manager, one text each ("Create", "Init",
// "SetVolume 100", "StopAll", "Release" ...), oldest first.
std::vector<std::string> SoundCalls();
// Forgets the set-up, the calls and the plays; creation succeeds again.
void ResetForTest();

}  // namespace platform::sound
