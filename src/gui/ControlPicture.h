// The pictures of the control animation file that windows draw by title.
#pragma once

namespace platform::data {
class IDataAni;
}

// The picture of that title in the control animation file; null for a
// missing picture and for no title, an empty one or "NULL".
platform::data::IDataAni* ControlPicture(const char* pszTitle);
