// What tests see of the 3D objects: the calls of their opaque operations.
#pragma once

#include "platform/scene3d/SlotLog.h"

class IGame3DEffect;
class ISimple3DObj;
class IRoleView;

namespace platform::scene3d {

// Null for an object this library did not make.
const SlotLog* RecordedSlots(const IGame3DEffect* effect);
const SlotLog* RecordedSlots(const ISimple3DObj* object);
const SlotLog* RecordedSlots(const IRoleView* view);

}  // namespace platform::scene3d
