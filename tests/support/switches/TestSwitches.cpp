// Linked into every test executable: switches on what only tests look at.
#include "platform/scene3d/SlotLog.h"

namespace {
// The 3D stand-ins keep their call logs for the tests to read.
const bool g_bTestSlotRecording = (platform::scene3d::SetSlotRecording(true), true);
}  // namespace
