#pragma once

// Defines the pictures of the level pieces the level files place, under the default builders'
// keys: bricks ("brick/grass" ...), monsters ("monster/slime" ...), dash pads ("dash/dashUp")
// and the files' projectiles ("attack/slimeBlob" ...), unless they are defined already.
void definePiecePictures();
