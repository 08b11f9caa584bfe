// The small map of the sample client folder (data/sample): its record, its
// version-1005 data file with a scene layer, its ".pul" background with the
// tiles' animation file, a terrain object's part file and the animations of
// its scenery, all made here with the map file writers.
#pragma once

#include <map>
#include <string>

namespace testkit {

// Client file name -> bytes.
std::map<std::string, std::string> SampleMapFiles();

// The sample map's record number in "ini/GameMap.ini".
constexpr int kSampleMapDoc = 1001;

}  // namespace testkit
