/*
 * Follows sounds by the clock without sending audio to a device. Play looks up the file's length,
 * notes the start time and adds a play record; GetState then works out whether that time has run
 * out. Sound objects enter themselves in a shared set, through which the manager stops them all.
 * The set-up state, that set and the lists of plays and calls share SoundMutex, which is not
 * recursive: code that holds it must not call anything that takes it. File lengths have their own
 * cache and mutex.
 */
#include "platform/sound/SoundManager.h"

#include <sndfile.h>

#include <cstdio>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/core/Clock.h"
#include "platform/core/Files.h"

namespace {

// A static inside the function is built at first use, so the mutex is ready even for callers that
// run during start-up.
std::mutex& SoundMutex() {
    static std::mutex s_mutex;
    return s_mutex;
}

// A deque: the oldest play leaves at once when the list is full.
std::deque<SoundPlayRecord>& PlayedList() {
    static std::deque<SoundPlayRecord> s_played;
    return s_played;
}

constexpr size_t kMaxPlayed = 4096;  // the list keeps the latest plays
constexpr size_t kMaxSoundCalls = 4096;

class CSoundObj;

// The manager's set-up state and its record of calls; the live sound
// objects for StopAll. All under SoundMutex.
struct SoundSetup {
    bool bCreationFails = false;
    platform::sound::SoundState state;
    std::vector<std::string> calls;
    // Not owned: constructors add themselves and destructors take themselves out.
    std::set<CSoundObj*> live;
};

SoundSetup& Setup() {
    static SoundSetup s_setup;
    return s_setup;
}

// Takes no lock itself; the caller must hold SoundMutex. A full list loses its oldest call.
void NoteSoundCall(const std::string& text) {
    std::vector<std::string>& calls = Setup().calls;
    if (calls.size() >= kMaxSoundCalls) calls.erase(calls.begin());
    calls.push_back(text);
}

// One sound and its timeline: file, loops, length and start time. It holds no audio data.
class CSoundObj final : public ISoundObj {
public:
    CSoundObj() {
        std::lock_guard<std::mutex> lock(SoundMutex());
        Setup().live.insert(this);
    }
    // Takes SoundMutex, so a sound must not be released by code that already holds it.
    ~CSoundObj() override {
        std::lock_guard<std::mutex> lock(SoundMutex());
        Setup().live.erase(this);
    }
    // Called with SoundMutex held.
    void StopLocked() { m_bPlaying = false; }
    // A null name leaves the current play as it was. A file that does not read still counts as
    // played and is recorded with length 0, after which GetState answers 0.
    BOOL Play(const char* pszFile, int nLoops, int nVolume, double dStart, double dEnd) override {
        if (!pszFile)
            return FALSE;
        m_strFile = pszFile;
        m_nLoops = nLoops;
        m_nVolume = nVolume;
        DWORD dwLength = GetSoundFileLength(pszFile);
        // The range is in seconds and applies only when the end lies after a start of 0 or more; 0
        // and 0 mean the whole file. For a 10 second file, 1.5 to 4.0 gives 2500 ms. The part
        // never exceeds the file's length.
        if (dStart >= 0 && dEnd > dStart) {
            const DWORD dwPart = static_cast<DWORD>((dEnd - dStart) * 1000.0);
            dwLength = dwPart < dwLength ? dwPart : dwLength;
        }
        m_dwLength = dwLength;
        Start();
        return TRUE;
    }
    void Stop() override { m_bPlaying = false; }
    // The end of a play is noticed only here, when someone asks; until then m_bPlaying stays true.
    int GetState() override {
        if (!m_bPlaying)
            return 0;
        // Negative loops play until stopped, except that a sound without length counts as silent.
        if (m_nLoops < 0)
            return m_dwLength > 0 ? 1 : 0;
        // Loops are repeats after the first pass: 3000 ms with 2 loops lasts 9000 ms. The product
        // is made in 64 bits, since it can pass the range of a DWORD.
        const unsigned long long total = static_cast<unsigned long long>(m_dwLength) * (m_nLoops + 1ULL);
        // The unsigned difference stays right when the millisecond timer wraps round to 0.
        if (timeGetTime() - m_dwBegin >= total)
            m_bPlaying = false;
        return m_bPlaying ? 1 : 0;
    }
    void SetVolume(int nVolume) override { m_nVolume = nVolume; }
    // Does nothing before a first Play or while the flag says playing. Otherwise the full length
    // counts again from now.
    void Resume() override {
        if (!m_strFile.empty() && !m_bPlaying)
            Start();
    }
    BOOL Play3D(const char* pszFile, float fX, float fY, float /*fZ*/, float fRange, int nLoop, int nVolume,
                double dStart, double dEnd, int /*nFlag*/) override {
        // Any nonzero nLoop becomes endless play, zero a single pass.
        if (!Play(pszFile, nLoop ? -1 : 0, nVolume, dStart, dEnd)) return FALSE;
        std::lock_guard<std::mutex> lock(SoundMutex());
        SoundPlayRecord& rec = PlayedList().back();
        rec.b3D = true;
        rec.fX = fX;
        rec.fY = fY;
        rec.fRange = fRange;
        rec.nLoop = nLoop;
        return TRUE;
    }
    void Release() override { delete this; }
    // In seconds, while GetSoundFileLength answers milliseconds.
    double GetLength(const char* pszFile) override { return pszFile ? GetSoundFileLength(pszFile) / 1000.0 : 0.0; }

private:
    // Shared by Play and Resume, so a resumed sound adds a play record too.
    void Start() {
        m_dwBegin = timeGetTime();
        m_bPlaying = true;
        std::lock_guard<std::mutex> lock(SoundMutex());
        std::deque<SoundPlayRecord>& played = PlayedList();
        if (played.size() >= kMaxPlayed)
            played.pop_front();
        SoundPlayRecord rec;
        rec.strFile = m_strFile;
        rec.nVolume = m_nVolume;
        rec.dwTime = m_dwBegin;
        rec.dwLength = m_dwLength;
        played.push_back(rec);
    }

    std::string m_strFile;
    int m_nLoops = 0;
    int m_nVolume = 0;
    DWORD m_dwLength = 0;
    DWORD m_dwBegin = 0;
    bool m_bPlaying = false;
};

// Has no fields of its own: all it changes lies in Setup and the play list.
class CRiVeruzManager final : public IRiVeruzManager {
public:
    ISoundObj* CreateSound() override { return new CSoundObj; }
    // Copies under the lock, so the caller can read the result while other sounds start.
    std::vector<SoundPlayRecord> GetPlayed() override {
        std::lock_guard<std::mutex> lock(SoundMutex());
        return std::vector<SoundPlayRecord>(PlayedList().begin(), PlayedList().end());
    }
    void ClearPlayed() override {
        std::lock_guard<std::mutex> lock(SoundMutex());
        PlayedList().clear();
    }
    BOOL Init() override {
        std::lock_guard<std::mutex> lock(SoundMutex());
        Setup().state.bInitialised = true;
        NoteSoundCall("Init");
        return TRUE;
    }
    void SetVolume(double dVolume) override {
        // Limits before noting, so a request for 150 is stored and listed as "SetVolume 100". The
        // volumes of single sounds stay as they are.
        if (dVolume < 0) dVolume = 0;
        if (dVolume > 100) dVolume = 100;
        std::lock_guard<std::mutex> lock(SoundMutex());
        Setup().state.dVolume = dVolume;
        char text[64];
        std::snprintf(text, sizeof text, "SetVolume %g", dVolume);
        NoteSoundCall(text);
    }
    void SetListenerPos(float fX, float fY, float fZ) override {
        std::lock_guard<std::mutex> lock(SoundMutex());
        platform::sound::SoundState& s = Setup().state;
        s.fListenerX = fX;
        s.fListenerY = fY;
        s.fListenerZ = fZ;
    }
    void Process() override {
        std::lock_guard<std::mutex> lock(SoundMutex());
        // Counted instead of noted, so that frequent calls do not push others out of the call
        // list.
        ++Setup().state.nProcessCount;
    }
    void StopAll() override {
        std::lock_guard<std::mutex> lock(SoundMutex());
        // The objects stay registered and can be played again.
        for (CSoundObj* pSound : Setup().live) pSound->StopLocked();
        ++Setup().state.nStopAllCount;
        NoteSoundCall("StopAll");
    }
    // The manager is a static object, so this resets it instead of deleting it. Sounds are stopped
    // but not destroyed, and the play and call lists are kept.
    void Release() override {
        std::lock_guard<std::mutex> lock(SoundMutex());
        for (CSoundObj* pSound : Setup().live) pSound->StopLocked();
        Setup().state = platform::sound::SoundState{};
        NoteSoundCall("Release");
    }
};

}  // namespace

IRiVeruzManager* QuerySoundManagerInstance() {
    static CRiVeruzManager s_manager;
    return &s_manager;
}

// Only this way in obeys the failure switch; QuerySoundManagerInstance answers with the manager
// regardless.
IRiVeruzManager* CreateSoundManagerInstance() {
    {
        std::lock_guard<std::mutex> lock(SoundMutex());
        if (Setup().bCreationFails) {
            NoteSoundCall("Create failed");
            return nullptr;
        }
        NoteSoundCall("Create");
    }
    return QuerySoundManagerInstance();
}

namespace platform::sound {

void SetCreationFails(bool fails) {
    std::lock_guard<std::mutex> lock(SoundMutex());
    Setup().bCreationFails = fails;
}

SoundState GetSoundState() {
    std::lock_guard<std::mutex> lock(SoundMutex());
    return Setup().state;
}

std::vector<std::string> SoundCalls() {
    std::lock_guard<std::mutex> lock(SoundMutex());
    return Setup().calls;
}

void ResetForTest() {
    // Called before SoundMutex is taken, so the two mutexes are not held together.
    ForgetSoundFileLengths();
    std::lock_guard<std::mutex> lock(SoundMutex());
    // The live set is left alone, because existing sounds still have to be found by StopAll and to
    // remove themselves.
    Setup().bCreationFails = false;
    Setup().state = SoundState{};
    Setup().calls.clear();
    PlayedList().clear();
}

}  // namespace platform::sound

namespace {

// The length of a file, 0 when it does not read: opens the file.
DWORD ReadSoundFileLength(const char* pszFile) {
    if (!platform::FileExists(pszFile))
        return 0;
    const std::string path = platform::ResolvePath(pszFile);
    SF_INFO info{};
    SNDFILE* pFile = sf_open(path.c_str(), SFM_READ, &info);
    if (!pFile)
        return 0;
    // Closed before the values are checked, so no return below leaves the file open.
    sf_close(pFile);
    // Also keeps the division below from dividing by zero.
    if (info.samplerate <= 0 || info.frames <= 0)
        return 0;
    // Multiplies first to keep the fraction: 110250 frames at 44100 Hz give 2500 ms, where
    // dividing first would give 2000.
    return static_cast<DWORD>(info.frames * 1000 / info.samplerate);
}

// Lengths by name for one home folder: every play asks for its file's length,
// and resolving a name reads folder listings. Sound files do not change while
// the client runs; a new home folder or ResetForTest starts afresh.
struct SoundLengthCache {
    std::mutex mutex;
    std::string strHome;
    std::unordered_map<std::string, DWORD> mapLength;
};
constexpr size_t kMaxCachedLengths = 4096;

SoundLengthCache& LengthCache() {
    static SoundLengthCache s_cache;
    return s_cache;
}

}  // namespace

void ForgetSoundFileLengths() {
    SoundLengthCache& cache = LengthCache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    cache.mapLength.clear();
}

// Holds the cache mutex while the file is read, so other callers wait and a name is read once.
// Failures are kept as 0 too: a file that appears later is not seen until the cache is emptied.
DWORD GetSoundFileLength(const char* pszFile) {
    if (!pszFile)
        return 0;
    SoundLengthCache& cache = LengthCache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    // Cached names belong to one home folder; after a change the same name may lead to another
    // file.
    if (cache.strHome != platform::HomeFolder()) {
        cache.strHome = platform::HomeFolder();
        cache.mapLength.clear();
    }
    auto it = cache.mapLength.find(pszFile);
    if (it != cache.mapLength.end())
        return it->second;
    // A full cache is emptied whole; names still in use are simply read again.
    if (cache.mapLength.size() >= kMaxCachedLengths)
        cache.mapLength.clear();
    const DWORD dwLength = ReadSoundFileLength(pszFile);
    cache.mapLength.emplace(pszFile, dwLength);
    return dwLength;
}
