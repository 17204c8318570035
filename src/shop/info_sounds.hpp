#pragma once

// The info screen's sound clips, synthesised and registered when the scene is built.
namespace info_sounds {

inline constexpr const char* kSetMaterial = "info/set_material";
inline constexpr const char* kFuseSuccess = "info/fuse_success";

void registerInfoSounds();

}  // namespace info_sounds
