// The game data set: numbered texts, animations by file and title, textures,
// motions, resource groups and the language name, read from the client folder
// (see docs/formats.md). One process-wide object; safe to ask from any thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/data/DataAni.h"
#include "platform/data/DataPicture.h"

class IDataIcon;

namespace platform::data {

// A texture of a 3D body, answered by id.
class CDataTexture {
public:
    CDataTexture(DWORD id, const CDataPicture* picture) : m_id(id), m_picture(picture) {}
    DWORD GetId() const { return m_id; }
    const CDataPicture* GetPicture() const { return m_picture; }
    int GetWidth() const { return m_picture->GetWidth(); }
    int GetHeight() const { return m_picture->GetHeight(); }

private:
    DWORD m_id;
    const CDataPicture* m_picture;
};

// A motion of a body part: only its frame count is kept here.
class CDataMotion {
public:
    CDataMotion(std::string part, int motion, int frames) : m_part(std::move(part)), m_motion(motion), m_frames(frames) {}
    const std::string& GetPart() const { return m_part; }
    int GetMotion() const { return m_motion; }
    int GetFrameAmount() const { return m_frames; }

private:
    std::string m_part;
    int m_motion;
    int m_frames;
};

// Resources that a feature loads before it shows them.
struct CAniGroupInfo {
    std::string strName;
    std::vector<DWORD> vecResource;  // first list: resource ids
    std::vector<DWORD> vecTexture;   // second list: texture ids
};

}  // namespace platform::data

class IGameDataSet {
public:
    virtual ~IGameDataSet() = default;
    virtual void Init() = 0;
    virtual BOOL LoadData(int mode) = 0;
    // Per frame: the data set's animation time.
    virtual void Process() = 0;
    // Never null: an unknown id answers "" (and is logged once).
    virtual const char* GetStr(DWORD id) = 0;
    virtual const char* GetLanguage() = 0;
    // Null when the file or the title is missing. The animation stays valid
    // for the whole run; `exigence` and `life` are accepted as callers pass them.
    virtual platform::data::IDataAni* GetDataAni(const char* file, const char* title, int exigence, DWORD life) = 0;
    // Never null: an id without an entry gets a checker of its own colour.
    virtual platform::data::CDataTexture* GetTexture(DWORD id, int exigence, int reserved) = 0;
    // Never null: a motion without an entry has 8 frames.
    virtual platform::data::CDataMotion* GetMotion(const char* part, int motion, int reserved, int exigence,
                                                   int reserved2) = 0;
    // Preloads the resource of an id; TRUE.
    virtual BOOL Slot7(DWORD id, int exigence) = 0;
    // The resource group of a name, or null.
    virtual const platform::data::CAniGroupInfo* Slot18(const char* name) = 0;
    // The emote icon set of a number; no icon sets are kept yet (null).
    virtual IDataIcon* Slot23(int set) = 0;
    // Called before maps and previews are built; nothing to do here.
    virtual void Slot28(int value) = 0;
};

IGameDataSet* GameDataSetQuery();
// Whether the client data is in that language ("English", ...).
BOOL IsGameLanguage(const char* pszLanguage);
