// What tests see of the 3D objects: the calls of their opaque operations.
#pragma once

#include "platform/scene3d/SlotLog.h"

class IGame3DEffect;
class ISimple3DObj;
class IRoleView;

namespace platform::scene3d {

// Slot numbers under which an effect set records its calls (arguments in
// the order of the call; indexes and reserved words as numbers).
namespace effectslot {
enum {
    kSlotAdd = 4,  // text: the name; args: loop
    kSlotDeleteByIndex = 5,
    kSlotRotation = 11,
    kSlotScale = 12,
    kSlotOffset = 13,
    kSlotBeginSettings = 14,
    kSlotHeight = 15,
    kSlot17 = 17,
    kSlot19 = 19,
    kSlotOption = 20,
    kSlotColor = 21,
    kSlotStartIndex = 22,
    kSlotFrame = 23,
    kSlot32 = 32,
};
}  // namespace effectslot
// A model object records SetTransform under this slot (args: type, then the
// first two floats of the transform).
constexpr int kModelSlotTransform = 104;

// Null for an object this library did not make.
const SlotLog* RecordedSlots(const IGame3DEffect* effect);
const SlotLog* RecordedSlots(const ISimple3DObj* object);
const SlotLog* RecordedSlots(const IRoleView* view);

}  // namespace platform::scene3d
