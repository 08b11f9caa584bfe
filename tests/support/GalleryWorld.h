// The one world every gallery picture shows. Values a player can meet in two
// windows live here, so that no two pictures tell him different things. The
// family (HollowOak.h) and the hero's friends, tutor and students
// (RelationPeople.h) keep their own sheets.
#pragma once

#include "base/BaseFunc.h"

namespace gallery_world {

// The hero: a level-1 Warrior called Varn (every row starts so); rows that
// raise his level do it for every window of their picture.
constexpr int kHeroProfession = 10;

// The hero's first creature and the one most windows show.
constexpr const char* kFoxName = "Ember Fox";
constexpr OBJID kFoxType = 10700013;
constexpr int kFoxLevel = 57;
constexpr DWORD kFoxStarScore = 12345;
// The creature's identity number, as its card and the market read it.
constexpr DWORD kFoxIdentity = 3507;

// His second creature.
constexpr const char* kHeronName = "Reed Heron";
constexpr int kHeronLevel = 34;

// Who else the rankings name.
constexpr const char* kFameThird = "Corwin";

// The hero's spirit.
constexpr int kSpiritLevel = 3;

// The corps the hero leads and the war tower it holds.
constexpr const char* kCorpsName = "Ember";
constexpr int kCorpsTower = 2;

// The sample map's level among the family and occupation maps.
constexpr int kSampleMapLevel = 1;

}  // namespace gallery_world
