// The texts the probes parse in what a java.exe prints for "-version", beyond the families and
// notices of the contract. Each is spelled here once; all comparisons with them are exact and
// case-sensitive unless a comment says otherwise.
#pragma once

#include <array>
#include <string_view>

namespace ravel::banner {

// Opens the build number inside "(build ...)" on the runtime line.
inline constexpr std::string_view kBuildMarker = "build ";

// Looked for, in this order, on line 3 after lower-casing it.
inline constexpr std::array<std::string_view, 3> kSixtyFourBitMarkers = {"64-bit", "x64", "64bit"};

}  // namespace ravel::banner
