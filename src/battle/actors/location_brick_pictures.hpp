#pragma once

// Defines the pictures of the bricks of every location but grassland ("brick/grassForest" ...),
// each a bevelled block with its kind's motif in its location's colours.
void defineLocationBrickPictures();
