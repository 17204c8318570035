#pragma once

// Defines the field pictures of every location: the six terrain pictures under the keys of
// GameLevelEngine::terrainPictureKeys and the character shadows under shadowPictureKey, unless
// they are defined already.
void defineTerrainPictures();
