// Rows of the role data files that callers never see as records: plain
// numbers and texts by key, codes, sounds and picture references.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

namespace platform::data {

// The action panel's entries (actiontable.tsv), in file order.
struct CActionEntryRow {
    DWORD idAction;
};

struct CNumberRow {
    I64 idKey;
    int nValue;
};

// The route panel's destinations: by map (22.tsv) and by sub-menu key (23.tsv).
struct CDestinationRow {
    DWORD idMap;
    int nKey;
    std::string strName;
    std::string strTip;
    int nSubMenu;
    int nCellX;
    int nCellY;
};

struct CTextRow {
    I64 idKey;
    std::string strText;
};

// The creature book tables: books by index, records by key (a text, a value
// and a list of values) and texts and values of a pair of keys.
struct CBookRow {
    int nIndex;
    std::string strText;
};
struct CBookRecordRow {
    I64 idKey;
    std::string strText;
    int nValue;
    std::vector<int> vecList;
};
struct CBookPairRow {
    int nFirst;
    int nSecond;
    std::string strText;
    int nValue;
};

struct CServerLinkRow {
    int nGroup;
    int nServer;
    std::string strUrl;
};

struct CLetterRow {
    int nSet;
    int nLetter;
    std::string strTitle;
};

struct CSectionTextRow {
    std::string strSection;
    int nKey;
    std::string strText;
};

struct CTemplateRow {
    DWORD idCode;
    int nNumber;
    std::string strText;
};

struct CEquipScoreRow {
    DWORD idType;
    int nSocket1;
    int nSocket2;
    int nAddition;
    int nValue;
};

struct CCreatureScoreRow {
    DWORD idType;
    int nGrade;
    int nAttribute;
    int nValue;
};

// code.tsv: settings and web addresses by code text.
struct CCodeRow {
    std::string strCode;
    int nValue;
    std::string strText;
};

struct CPetLookRow {
    DWORD idLook;
    int nScale;
    int nOffsetX;
    int nOffsetY;
};

struct CSoundRow {
    DWORD idSound;
    std::string strFile;
};

// itemsound.tsv: the sound file of an item type for an action kind.
struct CItemSoundRow {
    int nKind;
    DWORD idType;
    std::string strFile;
};

// aniref.tsv: the animation file and title pattern of a picture look-up.
struct CAniRefRow {
    std::string strQuery;  // "QueryAni68", "QueryInfo86", ...
    int nMode;
    std::string strFile;
    std::string strTitle;  // "{1}" and "{2}" stand for the look-up's keys
};

// The title with its keys put in, written over `out`.
void ExpandTitle(const std::string& pattern, const std::string& first, const std::string& second, std::string& out);

// Reloads IRoleData alone (IRoleDataEx has its own).
void ReloadRoleDataOnly();
void ReloadRoleDataEx();

// The identity-card numbers the library keeps (idcards.tsv), in file order.
struct CIdCardRow {
    DWORD dwNumber;
};

// The model placement of a creature book kind (28.tsv): a value handed to
// the model, its width and height and its x and y offsets.
struct CModelPlaceRow {
    int nKind;
    int nValue;
    int nWidth;
    int nHeight;
    int nOffsetX;
    int nOffsetY;
};

// The totem pillars of a type key (totempillar.tsv), in file order: the
// pillar id, its name, its record key and six layout values.
struct CTotemPillarRow {
    std::string strTypeKey;
    DWORD idPillar;
    std::string strName;
    int nKey;
    int nFacing;
    int nHoverWidth;
    int nHoverHeight;
    int nModelX;
    int nModelY;
    int nStarHeight;
};

}  // namespace platform::data
