#include "platform/data/GameDataSet.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/data/AniFile.h"
#include "platform/data/DataFile.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/RecordTable.h"
#include "platform/data/StoreHolder.h"
#include "platform/data/TextTable.h"

namespace platform::data {

namespace {

constexpr int kDefaultMotionFrames = 8;
constexpr int kDefaultTextureSide = 64;

struct CMotionRow {
    std::string strPart;
    int nMotion;
    int nFrames;
};

struct CGameDataStore {
    CTextTable texts;
    std::string language = "Chinese";
    std::unordered_map<DWORD, std::pair<std::string, int>> textureSpecs;  // id -> picture text, line
    CDataTable<CMotionRow> motionTable;
    CDataTable<CAniGroupInfo> groupTable;

    // Filled on demand, from any thread, under the mutex; emptied with the store.
    std::mutex mutex;
    CPictureCache pictures;
    std::unordered_map<std::string, std::unique_ptr<CAniFile>> aniFiles;  // null: missing file
    std::unordered_set<std::string> loggedTitles;
    std::unordered_map<DWORD, std::unique_ptr<CDataTexture>> textures;
    std::unordered_map<std::string, std::unique_ptr<CDataMotion>> motions;
    std::unordered_set<DWORD> loggedTextIds;

    void Load() {
        texts.LoadFolder("data/text");
        std::vector<IniEntry> entries;
        if (ReadIniFile("data/gamedata.ini", entries)) {
            for (const IniEntry& e : entries) {
                if (e.key == "language" && !e.value.empty()) language = e.value;
            }
        }
        if (ReadIniFile("data/texture.ini", entries)) {
            for (const IniEntry& e : entries) {
                I64 id = 0;
                if (!ParseNumber(e.key, id) || id < 0 || id > 0xFFFFFFFFLL) {
                    LogDataLine("data/texture.ini", e.line, "the texture id is not a number");
                    continue;
                }
                textureSpecs[static_cast<DWORD>(id)] = {e.value, e.line};
            }
        }
        motionTable.Load("data/motion.tsv", CTableSpec<CMotionRow>()
                                                .Key("strPart", &CMotionRow::strPart)
                                                .Key("nMotion", &CMotionRow::nMotion)
                                                .Col("nFrames", &CMotionRow::nFrames));
        groupTable.Load("data/anigroup.tsv", CTableSpec<CAniGroupInfo>()
                                                 .Key("strName", &CAniGroupInfo::strName)
                                                 .Col("vecResource", &CAniGroupInfo::vecResource)
                                                 .Col("vecTexture", &CAniGroupInfo::vecTexture));
    }
};

// One motion a thread had from a store, by part and number.
struct CMotionMemo {
    const CGameDataStore* store = nullptr;  // null: nothing kept
    unsigned long serial = 0;               // the holder's serial with that store
    int motion = 0;
    char part[16] = {};
    CDataMotion* result = nullptr;
};
constexpr unsigned kMotionMemoSlots = 64;

// One animation a thread found in a store, by file and title as asked.
struct CAniMemo {
    const CGameDataStore* store = nullptr;  // null: nothing kept
    unsigned long serial = 0;               // the holder's serial with that store
    char file[48] = {};
    char title[32] = {};
    IDataAni* result = nullptr;
};
constexpr unsigned kAniMemoSlots = 64;

unsigned NameHash(const char* p, size_t n, unsigned h) {
    for (size_t i = 0; i < n; ++i) h = h * 31u + static_cast<unsigned char>(p[i]);
    return h;
}

CStoreHolder<CGameDataStore>& GameDataHolder() {
    static CStoreHolder<CGameDataStore> holder;
    return holder;
}

CGameDataStore& GameDataStore() { return GameDataHolder().Get(); }

class CGameDataSet final : public IGameDataSet {
public:
    void Init() override { GameDataStore(); }
    BOOL LoadData(int /*mode*/) override {
        GameDataStore();
        return TRUE;
    }
    void Process() override {}

    const char* GetStr(DWORD id) override {
        CGameDataStore& s = GameDataStore();
        if (const char* text = s.texts.Find(id)) return text;
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.loggedTextIds.insert(id).second) Logf("GetStr: no text %u", id);
        return "";
    }

    const char* GetLanguage() override { return GameDataStore().language.c_str(); }

    IDataAni* GetDataAni(const char* file, const char* title, int /*exigence*/, DWORD /*life*/) override {
        if (!file || !title) return nullptr;
        CGameDataStore& s = GameDataStore();
        const unsigned long serial = GameDataHolder().Serial();
        // The balloons, shadows and effects of every role ask for the same
        // few animations each frame: the thread keeps those it found, by the
        // names as asked. A store keeps its animations while it lives and a
        // reload makes a new store with a new serial (at an address a freed
        // store may have had).
        thread_local CAniMemo memo[kAniMemoSlots];
        const size_t nFile = std::strlen(file), nTitle = std::strlen(title);
        CAniMemo* pMemo = nullptr;
        if (nFile < sizeof memo[0].file && nTitle < sizeof memo[0].title) {
            pMemo = &memo[NameHash(file, nFile, NameHash(title, nTitle, 0)) % kAniMemoSlots];
            if (pMemo->store == &s && pMemo->serial == serial && std::strcmp(pMemo->file, file) == 0 &&
                std::strcmp(pMemo->title, title) == 0)
                return pMemo->result;
        }
        IDataAni* ani = FindDataAni(s, file, title);
        if (pMemo && ani) {
            pMemo->store = &s;
            pMemo->serial = serial;
            std::memcpy(pMemo->file, file, nFile + 1);
            std::memcpy(pMemo->title, title, nTitle + 1);
            pMemo->result = ani;
        }
        return ani;
    }

    static IDataAni* FindDataAni(CGameDataStore& s, const char* file, const char* title) {
        thread_local std::string key;  // a frame asks for many pictures: no copy each time
        FileKeyInto(file, key);
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.aniFiles.find(key);
        if (it == s.aniFiles.end()) {
            auto ani = std::make_unique<CAniFile>();
            if (!ani->Load(key.c_str(), s.pictures)) {
                Logf("GetDataAni: no animation file %s", file);
                ani.reset();
            }
            it = s.aniFiles.emplace(key, std::move(ani)).first;
        }
        if (!it->second) return nullptr;
        CDataAni* ani = it->second->Find(title);
        if (!ani) {
            // Logged once; a title missing every frame builds its key in place.
            thread_local std::string missing;
            LowerKeyInto(title, missing);
            missing.insert(0, 1, '\x1f');
            missing.insert(0, key);
            if (s.loggedTitles.find(missing) == s.loggedTitles.end()) {
                s.loggedTitles.insert(missing);
                Logf("GetDataAni: no title [%s] in %s", title, file);
            }
        }
        return ani;
    }

    CDataTexture* GetTexture(DWORD id, int /*exigence*/, int /*reserved*/) override {
        CGameDataStore& s = GameDataStore();
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.textures.find(id);
        if (it != s.textures.end()) return it->second.get();
        const CDataPicture* picture = nullptr;
        auto layout = s.textureSpecs.find(id);
        if (layout != s.textureSpecs.end()) {
            picture = s.pictures.Get(layout->second.first, "data/texture.ini", layout->second.second);
        }
        if (!picture) {
            char key[32];
            std::snprintf(key, sizeof key, "#checker %u", id);
            picture = s.pictures.Adopt(key, CDataPicture::Checker(id, kDefaultTextureSide, kDefaultTextureSide));
        }
        return s.textures.emplace(id, std::make_unique<CDataTexture>(id, picture)).first->second.get();
    }

    CDataMotion* GetMotion(const char* part, int motion, int, int, int) override {
        CGameDataStore& s = GameDataStore();
        const unsigned long serial = GameDataHolder().Serial();
        const char* pszPart = part ? part : "";
        const size_t nPart = std::strlen(pszPart);
        // Every role asks for its body's motion each frame: the thread keeps
        // the answers it had by part and number. A store keeps its motions
        // while it lives and a reload makes a new store with a new serial, so
        // an answer of the serial in use is still the store's own.
        thread_local CMotionMemo memo[kMotionMemoSlots];
        CMotionMemo* pMemo = nullptr;
        if (nPart < sizeof memo[0].part) {
            const unsigned uSlot = static_cast<unsigned>(motion) * 31u + static_cast<unsigned>(nPart) +
                                   (nPart ? static_cast<unsigned char>(pszPart[0]) : 0u);
            pMemo = &memo[uSlot % kMotionMemoSlots];
            if (pMemo->store == &s && pMemo->serial == serial && pMemo->motion == motion && std::strcmp(pMemo->part, pszPart) == 0)
                return pMemo->result;
        }
        CDataMotion* result = nullptr;
        {
            std::string name = pszPart;
            std::string key = name + '\x1f' + std::to_string(motion);
            std::lock_guard<std::mutex> lock(s.mutex);
            auto it = s.motions.find(key);
            if (it != s.motions.end()) {
                result = it->second.get();
            } else {
                const CMotionRow* row = s.motionTable.Find(name, motion);
                int frames = row && row->nFrames > 0 ? row->nFrames : kDefaultMotionFrames;
                result = s.motions.emplace(key, std::make_unique<CDataMotion>(name, motion, frames)).first->second.get();
            }
        }
        if (pMemo) {
            pMemo->store = &s;
            pMemo->serial = serial;
            pMemo->motion = motion;
            std::memcpy(pMemo->part, pszPart, nPart + 1);
            pMemo->result = result;
        }
        return result;
    }

    BOOL Slot7(DWORD /*id*/, int /*exigence*/) override { return TRUE; }

    const CAniGroupInfo* Slot18(const char* name) override { return name ? GameDataStore().groupTable.Find(name) : nullptr; }

    IDataIcon* Slot23(int /*set*/) override { return nullptr; }

    void Slot28(int /*value*/) override {}
};

}  // namespace

void ReloadGameDataSet() { GameDataHolder().Reload(); }

}  // namespace platform::data

IGameDataSet* GameDataSetQuery() {
    static platform::data::CGameDataSet dataSet;
    return &dataSet;
}

BOOL IsGameLanguage(const char* pszLanguage) {
    const char* pszCurrent = GameDataSetQuery()->GetLanguage();
    return pszCurrent && pszLanguage && std::strcmp(pszCurrent, pszLanguage) == 0;
}
