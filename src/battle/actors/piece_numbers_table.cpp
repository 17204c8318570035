/*
 * Holds the balance data as constant arrays and hands each out as a read-only span, so lookup code
 * can walk the rows without knowing how many there are. Brick and monster rows carry pairs, the
 * value at ramp 0 and the value at ramp 1, and the lookup blends and rounds them for the stage
 * asked for. Boss rows carry a stage of their own and finished values, which are copied out
 * unchanged. Rows are found by location together with id, and the first match wins, so a second
 * row with the same key would never be reached.
 */
#include "battle/actors/piece_numbers_table.hpp"

// The numbers of every brick kind, monster kind and boss part, by location.
//
// How hard a stage is. A kind's number is given at stage 1 and at stage 20 of its location;
// between them it follows the location's ramp (even steps everywhere but grassland, whose first
// five stages rise slowly so a new player learns to aim before monsters hit back). A kind that
// first appears at a later stage still has a stage-1 value: the line through its stages.
//
// What a player meets:
// - grassland: a new character (wooden shield and ball: attack 2, defence 2, 22 HP) breaks a
//   stage-1 grass brick in one hit and a slime in two, and a slime's blob does the least harm a
//   hit can do. Its stage-20 monsters have about nine times the stage-1 HP, met by a character
//   with some ten levels of points, the first better items and a few skills.
// - forest to cave: each location opens at a half (forest) to three quarters (cave) of the
//   previous location's stage-20 HP, since the player arrives with a new grade of items, and
//   rises less steeply the further the map goes (forest about 3.5 times over its stages, cave
//   about 1.6 times). A location's third kind is the toughest; attack grows more slowly than HP,
//   so the defence of the player's gear keeps a hit survivable.
// - the dungeons, one level a stage with the draft's own gear: blaze stands with the end of
//   forest and river, bolt with river and desert, gaia with graveyard, leviathan with cave; their
//   big kinds carry about 1.8 times their small kin's HP.
// - metal: its slime takes one damage a hit whatever the attack, so its HP is a count of hits.
// - the battle's own kinds stand under keys of their own and do not change with the stage:
//   "chest" (the chest bricks), "rare" (the rare monsters of third levels, tougher than their
//   location's own kinds and richer in reward), "halloween" (the pumpkin brick and monster).
// Attack periods (spd) are whole half seconds, so attack timers meet the 0.02 s frame exactly;
// they shorten along each location. Soul chances stay between 3 and 9 percent for ordinary
// monsters; boss parts carry 10 to 20.
namespace piece_numbers_table {

namespace {

// Each knot is the share of the way from the first to the last column at stages 1, 5, 10, 15 and
// 20, with straight lines between. Grassland climbs 0.03 a stage up to 5, then 0.056, 0.05 and
// 0.07, against an even 1/19 (about 0.053) elsewhere. At stage 5 a slime's {4, 37} HP gives 7.96,
// so 8, where even steps would give 11. Keep the first knot at 0 and the last at 1, or the two
// columns stop being the stage-1 and stage-20 values; a knot lower than the one before would make
// later stages easier.
const RampRow kRamps[] = {
    {"grassland", {0.0f, 0.12f, 0.40f, 0.65f, 1.0f}},
};

// location, id, hits, points
// clang-format off
const BrickRow kBricks[] = {
    {"grassland", "grass",              {1, 11},    {1, 4}},
    {"grassland", "grassBall",          {3, 24},    {1, 4}},
    {"grassland", "woodenBox",          {4, 28},    {2, 5}},
    {"grassland", "woodenBarrel",       {6, 34},    {2, 5}},
    {"grassland", "treeCut",            {7, 39},    {3, 6}},
    {"grassland", "stone",              {6, 51},    {3, 7}},
    {"grassland", "stonePlant",         {9, 59},    {3, 8}},
    {"forest",    "rootForest",         {9, 35},    {3, 5}},
    {"forest",    "grassForest",        {4, 18},    {2, 4}},
    {"forest",    "woodenBox",          {10, 42},   {3, 6}},
    {"forest",    "treeCut",            {11, 50},   {3, 6}},
    {"forest",    "stoneForestSmall",   {14, 60},   {3, 7}},
    {"forest",    "stoneForest",        {17, 75},   {4, 8}},
    {"forest",    "gemForest",          {19, 89},   {3, 9}},
    {"river",     "lotusFlower",        {14, 37},   {3, 6}},
    {"river",     "lotusLeaf",          {9, 23},    {3, 5}},
    {"river",     "riverBox",           {21, 56},   {4, 7}},
    {"river",     "riverBarrel",        {25, 68},   {4, 7}},
    {"river",     "riverStone",         {34, 88},   {5, 9}},
    {"river",     "gemRiver",           {42, 117},  {6, 10}},
    {"desert",    "cactusBall",         {25, 52},   {4, 7}},
    {"desert",    "sandPile",           {14, 29},   {4, 6}},
    {"desert",    "branchDesert",       {33, 70},   {5, 8}},
    {"desert",    "cactusTree",         {38, 81},   {5, 8}},
    {"desert",    "stoneWood",          {43, 94},   {5, 9}},
    {"desert",    "stoneDesert",        {58, 123},  {6, 11}},
    {"desert",    "gemEarth",           {72, 145},  {8, 12}},
    {"snow",      "snowSign",           {34, 64},   {5, 8}},
    {"snow",      "snowBall",           {19, 36},   {4, 6}},
    {"snow",      "snowWood",           {46, 85},   {6, 9}},
    {"snow",      "snowMan",            {56, 107},  {6, 10}},
    {"snow",      "snowStone",          {74, 143},  {8, 12}},
    {"snow",      "gemSnow",            {85, 180},  {10, 13}},
    {"graveyard", "graveyardGrassBall", {45, 76},   {6, 9}},
    {"graveyard", "graveyardGrass",     {25, 42},   {5, 7}},
    {"graveyard", "graveyardBranch",    {60, 101},  {7, 10}},
    {"graveyard", "graveyardCross",     {74, 126},  {8, 11}},
    {"graveyard", "graveyardTomb",      {101, 168}, {9, 13}},
    {"graveyard", "gemGraveyard",       {130, 209}, {10, 15}},
    {"cave",      "caveMushroom",       {56, 88},   {7, 10}},
    {"cave",      "caveMound",          {31, 49},   {6, 8}},
    {"cave",      "caveBox",            {75, 117},  {8, 11}},
    {"cave",      "caveStalakmit",      {93, 146},  {9, 12}},
    {"cave",      "caveStone",          {120, 196}, {11, 14}},
    {"cave",      "gemCave",            {150, 245}, {12, 17}},
    {"metal",     "gemUltra",           {70, 70},   {8, 8}},
    {"metal",     "stoneMetal",         {35, 35},   {6, 6}},
    {"blaze",     "woodenBoxFire",      {36, 70},   {5, 8}},
    {"blaze",     "grassFire",          {16, 32},   {4, 6}},
    {"blaze",     "branchFire",         {45, 88},   {6, 9}},
    {"blaze",     "stoneFire",          {61, 121},  {7, 10}},
    {"blaze",     "gemFire",            {81, 158},  {8, 13}},
    {"bolt",      "boltWood",           {48, 85},   {6, 9}},
    {"bolt",      "boltGrass",          {22, 38},   {5, 7}},
    {"bolt",      "boltCactus",         {59, 108},  {7, 10}},
    {"bolt",      "boltStone",          {81, 146},  {8, 12}},
    {"bolt",      "gemBolt",            {100, 195}, {10, 14}},
    {"gaia",      "gaiaBush",           {74, 114},  {8, 11}},
    {"gaia",      "gaiaBamboo",         {37, 57},   {7, 9}},
    {"gaia",      "gaiaTree",           {102, 160}, {10, 13}},
    {"gaia",      "gaiaStone",          {138, 217}, {12, 15}},
    {"gaia",      "gemGaia",            {179, 287}, {14, 18}},
    {"leviathan", "leviBubble",         {72, 108},  {8, 11}},
    {"leviathan", "leviSeaweed",        {40, 60},   {7, 9}},
    {"leviathan", "leviClam",           {103, 157}, {10, 13}},
    {"leviathan", "leviCorral",         {134, 205}, {11, 15}},
    {"leviathan", "gemLevi",            {205, 300}, {14, 19}},
    // The battle's own bricks, the same at every stage: chests on third levels, the Halloween
    // pumpkin in its months.
    {"chest",     "chestNormal",        {6, 6},     {0, 0}},
    {"chest",     "chestSilver",        {10, 10},   {0, 0}},
    {"chest",     "chestGold",          {16, 16},   {0, 0}},
    {"halloween", "halloweenpumpkin",   {6, 6},     {3, 3}},
};
// clang-format on

// location, id, HP, attack, attack period (spd), gold, experience, soul chance (percent),
// movement, and the attacks fired: slow, normal, special
// clang-format off
const MonsterRow kMonsters[] = {
    {"grassland", "slime",              {4, 37},    {2, 12},  {3.5, 2},   {1, 6},     {1, 6},     {4, 6},   "leftright_small",  "slimeBlob",           "",                  ""},
    {"grassland", "wolf",               {5, 44},    {2, 14},  {3.5, 1.5}, {1, 7},     {1, 6},     {3, 5},   "leftright_small",  "wolfFang",            "",                  ""},
    {"grassland", "bat",                {4, 37},    {3, 12},  {3, 1.5},   {1, 7},     {1, 6},     {4, 4},   "leftright_medium", "batWave",             "",                  ""},
    {"forest",    "snake",              {17, 62},   {6, 18},  {3, 2.5},   {3, 9},     {3, 8},     {4, 4},   "leftright_small",  "snakeSpit",           "",                  ""},
    {"forest",    "mushroom",           {21, 74},   {6, 18},  {3.5, 3},   {3, 9},     {3, 8},     {4, 4},   "still",            "mushroomSpore",       "",                  ""},
    {"forest",    "bird",               {15, 56},   {6, 19},  {2, 2},     {4, 11},    {3, 8},     {4, 4},   "leftright_medium", "birdFeather",         "",                  ""},
    {"river",     "fish",               {32, 81},   {10, 24}, {2.5, 2.5}, {6, 11},    {5, 10},    {4, 4},   "leftright_medium", "fishBubble",          "",                  ""},
    {"river",     "frog",               {35, 89},   {10, 24}, {3, 3},     {5, 11},    {5, 10},    {4, 4},   "still",            "frogTongue",          "",                  ""},
    {"river",     "crab",               {41, 105},  {11, 26}, {2.5, 2.5}, {7, 13},    {5, 10},    {4, 4},   "leftright_small",  "crabClaw",            "",                  ""},
    {"desert",    "spider",             {49, 101},  {15, 29}, {2.5, 2},   {8, 13},    {7, 11},    {4, 4},   "leftright_small",  "spiderWeb",           "",                  ""},
    {"desert",    "worm",               {58, 122},  {15, 29}, {3, 2.5},   {7, 13},    {7, 11},    {4, 4},   "still",            "wormSand",            "",                  ""},
    {"desert",    "scorpio",            {53, 112},  {17, 33}, {2.5, 1.5}, {9, 16},    {7, 11},    {4, 4},   "leftright_medium", "scorpioSting",        "",                  ""},
    {"snow",      "seal",               {67, 123},  {20, 35}, {2.5, 2},   {10, 15},   {8, 13},    {4, 5},   "leftright_small",  "sealSnow",            "",                  ""},
    {"snow",      "penguin",            {67, 123},  {20, 35}, {2, 1.5},   {10, 15},   {8, 13},    {4, 5},   "leftright_medium", "penguinSlide",        "",                  ""},
    {"snow",      "polar",              {89, 167},  {23, 40}, {2.5, 2},   {13, 20},   {10, 16},   {3, 5},   "still",            "polarClaw",           "",                  ""},
    {"graveyard", "ghost",              {86, 147},  {25, 41}, {2, 2},     {12, 18},   {10, 15},   {4, 5},   "leftright_medium", "ghostWisp",           "",                  ""},
    {"graveyard", "owl",                {86, 147},  {25, 41}, {2.5, 2.5}, {12, 18},   {10, 15},   {4, 5},   "still",            "owlFeather",          "",                  ""},
    {"graveyard", "skull",              {111, 191}, {27, 45}, {2, 2},     {14, 21},   {10, 15},   {5, 5},   "leftright_small",  "skullBone",           "",                  ""},
    {"cave",      "mole",               {107, 171}, {31, 47}, {2, 2},     {14, 20},   {12, 16},   {5, 5},   "leftright_small",  "moleDirt",            "",                  ""},
    {"cave",      "hedgehog",           {128, 206}, {33, 52}, {2.5, 2.5}, {14, 20},   {12, 16},   {5, 5},   "still",            "hedgehogSpine",       "",                  ""},
    {"cave",      "mandrake",           {117, 189}, {30, 47}, {1.5, 1.5}, {17, 24},   {12, 16},   {5, 5},   "leftright_medium", "mandrakeCry",         "",                  ""},
    {"metal",     "slimeMetal",         {5, 5},     {34, 34}, {2, 2},     {60, 60},   {51, 51},   {9, 9},   "leftright_medium", "slimeMetalBlob",      "",                  ""},
    {"blaze",     "slimeRed",           {57, 110},  {17, 31}, {2.5, 2},   {8, 14},    {7, 12},    {4, 5},   "leftright_small",  "slimeRedBlob",        "",                  ""},
    {"blaze",     "batRed",             {56, 111},  {17, 31}, {2, 1.5},   {8, 14},    {7, 12},    {4, 5},   "leftright_medium", "batRedWave",          "",                  ""},
    {"blaze",     "elementalRed",       {70, 145},  {19, 36}, {3, 2},     {10, 19},   {7, 12},    {3, 5},   "still",            "elementalRedFire",    "",                  ""},
    {"blaze",     "slimeBigRed",        {102, 197}, {19, 38}, {3, 3},     {15, 26},   {15, 20},   {6, 6},   "leftright_small",  "slimeRedBlob",        "",                  ""},
    {"blaze",     "batBigRed",          {99, 199},  {19, 38}, {4.5, 2},   {17, 25},   {11, 22},   {6, 6},   "leftright_medium", "batRedWave",          "",                  ""},
    {"blaze",     "elementalBigRed",    {96, 200},  {19, 38}, {2.5, 2.5}, {12, 26},   {12, 22},   {3, 7},   "still",            "elementalRedFire",    "",                  ""},
    {"bolt",      "slimeYellow",        {75, 133},  {22, 37}, {2.5, 2},   {11, 16},   {9, 14},    {4, 5},   "leftright_small",  "slimeYellowBlob",     "",                  ""},
    {"bolt",      "snakeYellow",        {75, 133},  {22, 37}, {2, 1.5},   {10, 16},   {9, 14},    {4, 5},   "leftright_medium", "snakeYellowSpark",    "",                  ""},
    {"bolt",      "elementalYellow",    {96, 174},  {25, 43}, {2, 2},     {14, 21},   {9, 14},    {4, 5},   "still",            "elementalYellowBolt", "",                  ""},
    {"bolt",      "slimeYellowBig",     {132, 240}, {26, 45}, {2.5, 2.5}, {19, 30},   {17, 25},   {7, 7},   "leftright_small",  "slimeYellowBlob",     "",                  ""},
    {"bolt",      "snakeYellowBig",     {132, 240}, {26, 45}, {2.5, 2.5}, {21, 29},   {18, 24},   {7, 7},   "leftright_medium", "snakeYellowSpark",    "",                  ""},
    {"bolt",      "elementalYellowBig", {127, 241}, {26, 45}, {2.5, 2.5}, {20, 29},   {15, 25},   {7, 7},   "still",            "elementalYellowBolt", "",                  ""},
    {"gaia",      "slimeGreen",         {130, 198}, {36, 54}, {2, 1.5},   {16, 22},   {14, 18},   {5, 5},   "leftright_small",  "slimeGreenBlob",      "",                  ""},
    {"gaia",      "mushroomGreen",      {155, 238}, {36, 54}, {2.5, 2},   {16, 21},   {13, 19},   {5, 5},   "still",            "mushroomGreenSpore",  "",                  ""},
    {"gaia",      "elementalGreen",     {166, 258}, {41, 62}, {2.5, 1.5}, {21, 28},   {14, 18},   {5, 5},   "leftright_medium", "elementalGreenLeaf",  "",                  ""},
    {"gaia",      "slimeBigGreen",      {230, 358}, {43, 64}, {3, 2},     {28, 39},   {25, 33},   {7, 7},   "leftright_small",  "slimeGreenBlob",      "",                  ""},
    {"gaia",      "mushroomBigGreen",   {231, 356}, {45, 64}, {4, 1.5},   {28, 39},   {25, 33},   {7, 7},   "still",            "mushroomGreenSpore",  "",                  ""},
    {"gaia",      "elementalGreenBig",  {225, 358}, {45, 64}, {2, 2},     {29, 39},   {24, 33},   {7, 7},   "leftright_medium", "elementalGreenLeaf",  "",                  ""},
    {"leviathan", "slimeBlue",          {140, 209}, {39, 57}, {2, 1.5},   {17, 23},   {14, 19},   {5, 5},   "leftright_small",  "slimeBlueBlob",       "",                  ""},
    {"leviathan", "fishBlue",           {139, 210}, {39, 57}, {1.5, 1.5}, {17, 22},   {14, 19},   {5, 5},   "leftright_medium", "fishBlueBubble",      "",                  ""},
    {"leviathan", "elementalBlue",      {180, 273}, {44, 65}, {2, 1.5},   {21, 30},   {14, 19},   {5, 5},   "still",            "elementalBlueIce",    "",                  ""},
    {"leviathan", "slimeBigBlue",       {248, 379}, {47, 68}, {2.5, 2},   {30, 41},   {26, 34},   {7, 7},   "leftright_small",  "slimeBlueBlob",       "",                  ""},
    {"leviathan", "fishBigBlue",        {246, 379}, {48, 67}, {2, 2},     {28, 42},   {28, 33},   {7, 7},   "leftright_medium", "fishBlueBubble",      "",                  ""},
    {"leviathan", "elementalBlueBig",   {246, 379}, {44, 68}, {2, 2},     {31, 41},   {25, 34},   {7, 7},   "still",            "elementalBlueIce",    "",                  ""},
    // The rare monsters that may come on a third level, and the Halloween monster, the same at
    // every stage; each fires a shot of its own.
    {"rare",      "slimeBig",           {40, 40},   {5, 5},   {3, 3},     {15, 15},   {12, 12},   {20, 20}, "leftright_small",  "slimeBigShot",        "",                  ""},
    {"rare",      "batBig",             {120, 120}, {14, 14}, {2, 2},     {30, 30},   {24, 24},   {15, 15}, "leftright_medium", "batBigShot",          "",                  ""},
    {"rare",      "mushroomBig",        {70, 70},   {9, 9},   {2.5, 2.5}, {20, 20},   {16, 16},   {20, 20}, "leftright_small",  "mushroomBigShot",     "",                  ""},
    {"rare",      "snakeBig",           {160, 160}, {20, 20}, {2, 2},     {36, 36},   {28, 28},   {15, 15}, "leftright_medium", "snakeBigShot",        "",                  ""},
    {"rare",      "fishBig",            {90, 90},   {12, 12}, {2.5, 2.5}, {24, 24},   {20, 20},   {20, 20}, "leftright_medium", "fishBigShot",         "",                  ""},
    {"rare",      "crabBig",            {260, 260}, {30, 30}, {2, 2},     {44, 44},   {34, 34},   {15, 15}, "leftright_small",  "crabBigShot",         "",                  ""},
    {"rare",      "wormBig",            {130, 130}, {17, 17}, {2.5, 2.5}, {30, 30},   {24, 24},   {20, 20}, "leftright_small",  "wormBigShot",         "",                  ""},
    {"rare",      "scorpioBig",         {300, 300}, {36, 36}, {1.5, 1.5}, {50, 50},   {38, 38},   {15, 15}, "leftright_medium", "scorpioBigShot",      "",                  ""},
    {"rare",      "walrus",             {170, 170}, {22, 22}, {2.5, 2.5}, {36, 36},   {28, 28},   {20, 20}, "leftright_small",  "walrusShot",          "",                  ""},
    {"rare",      "polarBig",           {420, 420}, {44, 44}, {2, 2},     {60, 60},   {46, 46},   {15, 15}, "leftright_small",  "polarBigShot",        "",                  ""},
    {"rare",      "ghostBig",           {220, 220}, {28, 28}, {2, 2},     {44, 44},   {34, 34},   {20, 20}, "leftright_medium", "ghostBigShot",        "",                  ""},
    {"rare",      "skullBig",           {480, 480}, {50, 50}, {2, 2},     {66, 66},   {50, 50},   {15, 15}, "leftright_small",  "skullBigShot",        "",                  ""},
    {"rare",      "moleBig",            {260, 260}, {33, 33}, {2, 2},     {50, 50},   {40, 40},   {20, 20}, "leftright_small",  "moleBigShot",         "",                  ""},
    {"rare",      "mandrakeBig",        {520, 520}, {54, 54}, {1.5, 1.5}, {72, 72},   {54, 54},   {15, 15}, "leftright_medium", "mandrakeBigShot",     "",                  ""},
    {"rare",      "slimeBigMetal",      {12, 12},   {40, 40}, {2, 2},     {150, 150}, {120, 120}, {10, 10}, "leftright_medium", "",                    "metalSlimeBigShot", ""},
    {"rare",      "slimeMetal",         {6, 6},     {30, 30}, {2, 2},     {80, 80},   {60, 60},   {9, 9},   "leftright_medium", "metalSlimeShot",      "",                  ""},
    {"halloween", "halloweenpumpkin",   {30, 30},   {6, 6},   {3, 3},     {10, 10},   {8, 8},     {10, 10}, "leftright_small",  "pumpkinSeed",         "",                  ""},
};
// clang-format on

// location, part id, stage, HP, attack, attack period, gold, experience, soul chance, movement,
// attacks: slow, normal, special
// clang-format off
const BossPartRow kBossParts[] = {
    {"grassland", "golemBody",      5,  90,   5,  3,   20,  10,  12, "still", "golemStone",    "", ""},
    {"grassland", "golemBody",      10, 200,  8,  2.5, 40,  20,  14, "still", "golemStone",    "", ""},
    {"grassland", "golemBody",      15, 380,  11, 2,   70,  35,  16, "still", "golemStone",    "", ""},
    {"grassland", "golemBody",      20, 520,  14, 2,   100, 50,  20, "still", "golemStone",    "", ""},
    {"grassland", "golemArm",       5,  30,   4,  3.5, 6,   3,   10, "still", "golemRocks",    "", ""},
    {"grassland", "golemArm",       10, 60,   7,  3,   10,  5,   12, "still", "golemRocks",    "", ""},
    {"grassland", "golemArm",       15, 110,  10, 2.5, 15,  8,   14, "still", "golemRocks",    "", ""},
    {"grassland", "golemArm",       20, 150,  13, 2,   20,  10,  16, "still", "golemRocks",    "", ""},
    {"forest",    "raflesiaFlower", 5,  326,  10, 2.5, 39,  34,  14, "still", "raflesiaPetal", "", ""},
    {"forest",    "raflesiaFlower", 10, 544,  14, 2.5, 51,  44,  14, "still", "raflesiaPetal", "", ""},
    {"forest",    "raflesiaFlower", 15, 824,  17, 2.5, 63,  54,  14, "still", "raflesiaPetal", "", ""},
    {"forest",    "raflesiaFlower", 20, 1173, 21, 2.5, 75,  64,  14, "still", "raflesiaPetal", "", ""},
    {"forest",    "raflesiaBody",   5,  217,  10, 2.5, 29,  26,  12, "still", "raflesiaPetal", "", ""},
    {"forest",    "raflesiaBody",   10, 362,  14, 2.5, 38,  33,  12, "still", "raflesiaPetal", "", ""},
    {"forest",    "raflesiaBody",   15, 550,  17, 2.5, 47,  40,  12, "still", "raflesiaPetal", "", ""},
    {"forest",    "raflesiaBody",   20, 782,  21, 2.5, 56,  48,  12, "still", "raflesiaPetal", "", ""},
    {"forest",    "raflesiaRoot",   5,  109,  10, 3,   15,  13,  12, "still", "raflesiaSeeds", "", ""},
    {"forest",    "raflesiaRoot",   10, 181,  14, 3,   19,  16,  12, "still", "raflesiaSeeds", "", ""},
    {"forest",    "raflesiaRoot",   15, 275,  17, 3,   24,  20,  12, "still", "raflesiaSeeds", "", ""},
    {"forest",    "raflesiaRoot",   20, 391,  21, 3,   28,  24,  12, "still", "raflesiaSeeds", "", ""},
    {"river",     "nessieBody",     5,  788,  15, 2.5, 84,  72,  16, "still", "nessieSpray",   "", ""},
    {"river",     "nessieBody",     10, 1205, 19, 2.5, 102, 87,  16, "still", "nessieSpray",   "", ""},
    {"river",     "nessieBody",     15, 1727, 23, 2.5, 120, 102, 16, "still", "nessieSpray",   "", ""},
    {"river",     "nessieBody",     20, 2362, 27, 2.5, 138, 117, 16, "still", "nessieSpray",   "", ""},
    {"river",     "nessieHand",     5,  169,  15, 3,   21,  18,  12, "still", "nessieDrops",   "", ""},
    {"river",     "nessieHand",     10, 258,  19, 3,   26,  22,  12, "still", "nessieDrops",   "", ""},
    {"river",     "nessieHand",     15, 370,  23, 3,   30,  26,  12, "still", "nessieDrops",   "", ""},
    {"river",     "nessieHand",     20, 506,  27, 3,   34,  29,  12, "still", "nessieDrops",   "", ""},
    {"river",     "nessieTail",     5,  169,  15, 2.5, 21,  18,  12, "still", "nessieWave",    "", ""},
    {"river",     "nessieTail",     10, 258,  19, 2.5, 26,  22,  12, "still", "nessieWave",    "", ""},
    {"river",     "nessieTail",     15, 370,  23, 2.5, 30,  26,  12, "still", "nessieWave",    "", ""},
    {"river",     "nessieTail",     20, 506,  27, 2.5, 34,  29,  12, "still", "nessieWave",    "", ""},
    {"desert",    "basiliskHead",   5,  1094, 20, 2.5, 109, 93,  16, "still", "basiliskFang",  "", ""},
    {"desert",    "basiliskHead",   10, 1595, 24, 2.5, 127, 108, 16, "still", "basiliskFang",  "", ""},
    {"desert",    "basiliskHead",   15, 2208, 29, 2.5, 145, 123, 16, "still", "basiliskFang",  "", ""},
    {"desert",    "basiliskHead",   20, 2942, 33, 2,   163, 138, 16, "still", "basiliskFang",  "", ""},
    {"desert",    "basiliskSickle", 5,  274,  20, 3,   27,  23,  12, "still", "basiliskBlade", "", ""},
    {"desert",    "basiliskSickle", 10, 399,  24, 3,   32,  27,  12, "still", "basiliskBlade", "", ""},
    {"desert",    "basiliskSickle", 15, 552,  29, 3,   36,  31,  12, "still", "basiliskBlade", "", ""},
    {"desert",    "basiliskSickle", 20, 735,  33, 2.5, 41,  34,  12, "still", "basiliskBlade", "", ""},
    {"desert",    "basiliskTail",   5,  235,  20, 3,   27,  23,  12, "still", "basiliskFang",  "", ""},
    {"desert",    "basiliskTail",   10, 342,  24, 3,   32,  27,  12, "still", "basiliskFang",  "", ""},
    {"desert",    "basiliskTail",   15, 473,  29, 3,   36,  31,  12, "still", "basiliskFang",  "", ""},
    {"desert",    "basiliskTail",   20, 630,  33, 2.5, 41,  34,  12, "still", "basiliskFang",  "", ""},
    {"snow",      "yetiBody",       5,  1019, 26, 2.5, 112, 95,  16, "still", "",              "", ""},
    {"snow",      "yetiBody",       10, 1440, 30, 2,   127, 108, 16, "still", "",              "", ""},
    {"snow",      "yetiBody",       15, 1947, 35, 2,   142, 120, 16, "still", "",              "", ""},
    {"snow",      "yetiBody",       20, 2544, 39, 2,   157, 132, 16, "still", "",              "", ""},
    {"snow",      "yetiHead",       5,  510,  26, 2.5, 67,  57,  12, "still", "yetiSnow",      "", ""},
    {"snow",      "yetiHead",       10, 720,  30, 2,   76,  64,  12, "still", "yetiSnow",      "", ""},
    {"snow",      "yetiHead",       15, 973,  35, 2,   85,  72,  12, "still", "yetiSnow",      "", ""},
    {"snow",      "yetiHead",       20, 1272, 39, 2,   94,  80,  12, "still", "yetiSnow",      "", ""},
    {"snow",      "yetiHand",       5,  408,  26, 2.5, 34,  28,  12, "still", "yetiIce",       "", ""},
    {"snow",      "yetiHand",       10, 576,  30, 2,   38,  32,  12, "still", "yetiIce",       "", ""},
    {"snow",      "yetiHand",       15, 779,  35, 2,   43,  36,  12, "still", "yetiIce",       "", ""},
    {"snow",      "yetiHand",       20, 1018, 39, 2,   47,  40,  12, "still", "yetiIce",       "", ""},
    {"snow",      "yetiWood",       5,  204,  26, 3,   34,  28,  12, "still", "yetiLog",       "", ""},
    {"snow",      "yetiWood",       10, 288,  30, 2.5, 38,  32,  12, "still", "yetiLog",       "", ""},
    {"snow",      "yetiWood",       15, 389,  35, 2.5, 43,  36,  12, "still", "yetiLog",       "", ""},
    {"snow",      "yetiWood",       20, 509,  39, 2.5, 47,  40,  12, "still", "yetiLog",       "", ""},
    {"graveyard", "terrorHead",     5,  1403, 32, 2,   160, 135, 16, "still", "terrorGaze",    "", ""},
    {"graveyard", "terrorHead",     10, 1939, 36, 2,   178, 150, 16, "still", "terrorGaze",    "", ""},
    {"graveyard", "terrorHead",     15, 2576, 41, 2,   196, 165, 16, "still", "terrorGaze",    "", ""},
    {"graveyard", "terrorHead",     20, 3318, 46, 2,   214, 180, 16, "still", "terrorGaze",    "", ""},
    {"graveyard", "terrorBody",     5,  765,  32, 2.5, 40,  34,  12, "still", "terrorGaze",    "", ""},
    {"graveyard", "terrorBody",     10, 1058, 36, 2.5, 44,  38,  12, "still", "terrorGaze",    "", ""},
    {"graveyard", "terrorBody",     15, 1405, 41, 2.5, 49,  41,  12, "still", "terrorGaze",    "", ""},
    {"graveyard", "terrorBody",     20, 1810, 46, 2.5, 53,  45,  12, "still", "terrorGaze",    "", ""},
    {"graveyard", "terrorHand",     5,  446,  32, 2.5, 40,  34,  12, "still", "terrorClaws",   "", ""},
    {"graveyard", "terrorHand",     10, 617,  36, 2.5, 44,  38,  12, "still", "terrorClaws",   "", ""},
    {"graveyard", "terrorHand",     15, 820,  41, 2.5, 49,  41,  12, "still", "terrorClaws",   "", ""},
    {"graveyard", "terrorHand",     20, 1056, 46, 2.5, 53,  45,  12, "still", "terrorClaws",   "", ""},
    {"cave",      "cyclopBody",     5,  2324, 38, 2,   216, 182, 18, "still", "cyclopBoulder", "", ""},
    {"cave",      "cyclopBody",     10, 3162, 43, 2,   237, 200, 18, "still", "cyclopBoulder", "", ""},
    {"cave",      "cyclopBody",     15, 4144, 48, 2,   258, 217, 18, "still", "cyclopBoulder", "", ""},
    {"cave",      "cyclopBody",     20, 5278, 53, 1.5, 279, 234, 18, "still", "cyclopBoulder", "", ""},
    {"cave",      "cyclopHand",     5,  542,  38, 2.5, 46,  39,  12, "still", "cyclopStomp",   "", ""},
    {"cave",      "cyclopHand",     10, 738,  43, 2.5, 51,  43,  12, "still", "cyclopStomp",   "", ""},
    {"cave",      "cyclopHand",     15, 967,  48, 2.5, 55,  46,  12, "still", "cyclopStomp",   "", ""},
    {"cave",      "cyclopHand",     20, 1232, 53, 2,   60,  50,  12, "still", "cyclopStomp",   "", ""},
    {"cave",      "cyclopLeg",      5,  387,  38, 3,   46,  39,  12, "still", "cyclopStomp",   "", ""},
    {"cave",      "cyclopLeg",      10, 527,  43, 3,   51,  43,  12, "still", "cyclopStomp",   "", ""},
    {"cave",      "cyclopLeg",      15, 691,  48, 3,   55,  46,  12, "still", "cyclopStomp",   "", ""},
    {"cave",      "cyclopLeg",      20, 880,  53, 2.5, 60,  50,  12, "still", "cyclopStomp",   "", ""},
    {"blaze",     "blazeHead",      5,  352,  23, 2.5, 60,  51,  12, "still", "blazeFireball", "", ""},
    {"blaze",     "blazeHead",      10, 506,  27, 2.5, 69,  58,  12, "still", "blazeFireball", "", ""},
    {"blaze",     "blazeHead",      15, 693,  31, 2,   78,  66,  12, "still", "blazeFireball", "", ""},
    {"blaze",     "blazeHead",      20, 915,  36, 2,   87,  74,  12, "still", "blazeFireball", "", ""},
    {"blaze",     "blazeBody",      5,  793,  23, 2.5, 100, 85,  16, "still", "",              "", "blazeBreath"},
    {"blaze",     "blazeBody",      10, 1139, 27, 2.5, 115, 98,  16, "still", "",              "", "blazeBreath"},
    {"blaze",     "blazeBody",      15, 1559, 31, 2,   130, 110, 16, "still", "",              "", "blazeBreath"},
    {"blaze",     "blazeBody",      20, 2059, 36, 2,   145, 122, 16, "still", "",              "", "blazeBreath"},
    {"blaze",     "blazeWing",      5,  264,  23, 2.5, 30,  26,  12, "still", "blazeEmbers",   "", ""},
    {"blaze",     "blazeWing",      10, 380,  27, 2.5, 34,  29,  12, "still", "blazeEmbers",   "", ""},
    {"blaze",     "blazeWing",      15, 520,  31, 2,   39,  33,  12, "still", "blazeEmbers",   "", ""},
    {"blaze",     "blazeWing",      20, 686,  36, 2,   44,  37,  12, "still", "blazeEmbers",   "", ""},
    {"blaze",     "blazeClaw",      5,  176,  23, 3,   30,  26,  12, "still", "blazeSparks",   "", ""},
    {"blaze",     "blazeClaw",      10, 253,  27, 3,   34,  29,  12, "still", "blazeSparks",   "", ""},
    {"blaze",     "blazeClaw",      15, 346,  31, 2.5, 39,  33,  12, "still", "blazeSparks",   "", ""},
    {"blaze",     "blazeClaw",      20, 458,  36, 2.5, 44,  37,  12, "still", "blazeSparks",   "", ""},
    {"bolt",      "boltHead",       5,  451,  29, 2.5, 73,  62,  12, "still", "boltLightning", "", ""},
    {"bolt",      "boltHead",       10, 630,  33, 2,   82,  69,  12, "still", "boltLightning", "", ""},
    {"bolt",      "boltHead",       15, 845,  37, 2,   91,  76,  12, "still", "boltLightning", "", ""},
    {"bolt",      "boltHead",       20, 1097, 42, 2,   100, 84,  12, "still", "boltLightning", "", ""},
    {"bolt",      "boltBody",       5,  1014, 29, 2.5, 121, 102, 16, "still", "",              "", "boltThunder"},
    {"bolt",      "boltBody",       10, 1418, 33, 2,   136, 115, 16, "still", "",              "", "boltThunder"},
    {"bolt",      "boltBody",       15, 1902, 37, 2,   151, 128, 16, "still", "",              "", "boltThunder"},
    {"bolt",      "boltBody",       20, 2469, 42, 2,   166, 140, 16, "still", "",              "", "boltThunder"},
    {"bolt",      "boltWing",       5,  338,  29, 2.5, 36,  31,  12, "still", "boltStatic",    "", ""},
    {"bolt",      "boltWing",       10, 473,  33, 2,   41,  34,  12, "still", "boltStatic",    "", ""},
    {"bolt",      "boltWing",       15, 634,  37, 2,   45,  38,  12, "still", "boltStatic",    "", ""},
    {"bolt",      "boltWing",       20, 823,  42, 2,   50,  42,  12, "still", "boltStatic",    "", ""},
    {"bolt",      "boltClaw",       5,  225,  29, 3,   36,  31,  12, "still", "boltSparks",    "", ""},
    {"bolt",      "boltClaw",       10, 315,  33, 2.5, 41,  34,  12, "still", "boltSparks",    "", ""},
    {"bolt",      "boltClaw",       15, 423,  37, 2.5, 45,  38,  12, "still", "boltSparks",    "", ""},
    {"bolt",      "boltClaw",       20, 549,  42, 2.5, 50,  42,  12, "still", "boltSparks",    "", ""},
    {"gaia",      "gaiaHead",       5,  737,  45, 2,   105, 88,  12, "still", "gaiaThorns",    "", ""},
    {"gaia",      "gaiaHead",       10, 990,  50, 2,   114, 96,  12, "still", "gaiaThorns",    "", ""},
    {"gaia",      "gaiaHead",       15, 1284, 55, 1.5, 123, 104, 12, "still", "gaiaThorns",    "", ""},
    {"gaia",      "gaiaHead",       20, 1620, 60, 1.5, 132, 111, 12, "still", "gaiaThorns",    "", ""},
    {"gaia",      "gaiaBody",       5,  1658, 45, 2,   175, 148, 16, "still", "",              "", "gaiaQuake"},
    {"gaia",      "gaiaBody",       10, 2228, 50, 2,   190, 160, 16, "still", "",              "", "gaiaQuake"},
    {"gaia",      "gaiaBody",       15, 2888, 55, 1.5, 205, 172, 16, "still", "",              "", "gaiaQuake"},
    {"gaia",      "gaiaBody",       20, 3645, 60, 1.5, 220, 185, 16, "still", "",              "", "gaiaQuake"},
    {"gaia",      "gaiaWing",       5,  553,  45, 2,   52,  44,  12, "still", "gaiaLeaves",    "", ""},
    {"gaia",      "gaiaWing",       10, 742,  50, 2,   57,  48,  12, "still", "gaiaLeaves",    "", ""},
    {"gaia",      "gaiaWing",       15, 963,  55, 1.5, 62,  52,  12, "still", "gaiaLeaves",    "", ""},
    {"gaia",      "gaiaWing",       20, 1215, 60, 1.5, 66,  56,  12, "still", "gaiaLeaves",    "", ""},
    {"gaia",      "gaiaClaw",       5,  368,  45, 2.5, 52,  44,  12, "still", "gaiaPebbles",   "", ""},
    {"gaia",      "gaiaClaw",       10, 495,  50, 2.5, 57,  48,  12, "still", "gaiaPebbles",   "", ""},
    {"gaia",      "gaiaClaw",       15, 642,  55, 2,   62,  52,  12, "still", "gaiaPebbles",   "", ""},
    {"gaia",      "gaiaClaw",       20, 810,  60, 2,   66,  56,  12, "still", "gaiaPebbles",   "", ""},
    {"leviathan", "leviHead",       5,  789,  48, 2,   110, 93,  12, "still", "leviTide",      "", ""},
    {"leviathan", "leviHead",       10, 1056, 53, 1.5, 119, 100, 12, "still", "leviTide",      "", ""},
    {"leviathan", "leviHead",       15, 1363, 58, 1.5, 128, 108, 12, "still", "leviTide",      "", ""},
    {"leviathan", "leviHead",       20, 1715, 63, 1.5, 137, 116, 12, "still", "leviTide",      "", ""},
    {"leviathan", "leviBody",       5,  1776, 48, 2,   184, 155, 16, "still", "",              "", "leviGeyser"},
    {"leviathan", "leviBody",       10, 2375, 53, 1.5, 199, 168, 16, "still", "",              "", "leviGeyser"},
    {"leviathan", "leviBody",       15, 3067, 58, 1.5, 214, 180, 16, "still", "",              "", "leviGeyser"},
    {"leviathan", "leviBody",       20, 3858, 63, 1.5, 229, 192, 16, "still", "",              "", "leviGeyser"},
    {"leviathan", "leviWing",       5,  592,  48, 2,   55,  46,  12, "still", "leviFoam",      "", ""},
    {"leviathan", "leviWing",       10, 792,  53, 1.5, 60,  50,  12, "still", "leviFoam",      "", ""},
    {"leviathan", "leviWing",       15, 1022, 58, 1.5, 64,  54,  12, "still", "leviFoam",      "", ""},
    {"leviathan", "leviWing",       20, 1286, 63, 1.5, 69,  58,  12, "still", "leviFoam",      "", ""},
    {"leviathan", "leviClaw",       5,  395,  48, 2.5, 55,  46,  12, "still", "leviShells",    "", ""},
    {"leviathan", "leviClaw",       10, 528,  53, 2,   60,  50,  12, "still", "leviShells",    "", ""},
    {"leviathan", "leviClaw",       15, 682,  58, 2,   64,  54,  12, "still", "leviShells",    "", ""},
    {"leviathan", "leviClaw",       20, 857,  63, 2,   69,  58,  12, "still", "leviShells",    "", ""},
};
// clang-format on

}  // namespace

// Brick ids repeat across locations, so a row means something only together with its location. At
// stage 10 a grassland woodenBox {4, 28} has ramp 0.40 and takes 13.6, so 14 hits, while the
// forest one {10, 42} has ramp 9/19 and takes 25.16, so 25. A row with equal ends, such as
// chestGold {16, 16}, gives the same hits whatever the ramp, which is how the chest, pumpkin and
// metal bricks stay fixed. The lookup raises hits to at least 1 and points to at least 0.
std::span<const BrickRow> bricks() {
    // The span takes its length from the array, so a new row needs no count changed elsewhere. The
    // array has static storage, so the span and references to its rows stay valid while the
    // program runs. Row order matters only between rows with the same location and id; elsewhere
    // rows may be moved or grouped freely.
    return kBricks;
}
// The numbers of a monster row blend separately but share one ramp. The forest snake at stage 10,
// ramp 9/19, comes to 38 HP (38.3), attack 12 (11.7), 6 gold (5.8), 5 experience (5.4) and a soul
// chance of 4. Its period of 2.76 snaps to 3.0 seconds. Movement and attack names are copied
// whatever the stage, so a kind cannot change its shot as stages rise. The id alone is not enough
// here either: slimeMetal has 5 HP under "metal" and 6 under "rare".
std::span<const MonsterRow> monsters() {
    // Because periods snap to half seconds, a range only half a second wide makes a single jump
    // instead of a slope. The forest mushroom's {3.5, 3} stays at 3.5 up to stage 10, where the
    // blend is 3.26, and drops to 3.0 from stage 11, where it is 3.24. The lookup also caps the
    // soul chance at 100. Columns are filled by position, and the movement and the three attacks
    // are all plain strings, so a name placed one column off still compiles and gives the monster
    // a different kind of attack.
    return kMonsters;
}
// Each boss part has four rows, for stages 5, 10, 15 and 20, and the stage is part of the key. A
// part asked for at stage 7 or 25 yields nothing, where a brick or monster would be blended or
// clamped. To let a boss appear at another stage, add a row for every one of its parts at that
// stage, since each part is looked up on its own and a part without a row gets no numbers. The
// locations "metal", "chest", "rare" and "halloween" have no boss rows.
std::span<const BossPartRow> bossParts() {
    // These values reach the caller exactly as written: golemBody at stage 10 is 200 HP, attack 8,
    // period 2.5, 40 gold, 20 experience and soul chance 14. None of the rounding, minimums or the
    // cap of 100 used for ordinary monsters is applied, so a row must keep those rules itself. A
    // period of 2.3 would pass through unrounded and break the half-second rule. Half seconds are
    // also exact in binary floating point, so they carry no rounding error. Changing a location's
    // ramp leaves its boss untouched, so compare the two after tuning either.
    return kBossParts;
}
// A location needs a row here only to depart from even steps; with no match, stageRamp uses (stage
// - 1) / 19. Adding a row bends every brick and monster range of that location at once, because
// both lookups ask for the same ramp. With end knots 0 and 1 the values at stages 1 and 20 stay as
// they were and only the stages between them move. Rows with equal ends and boss parts are not
// affected.
std::span<const RampRow> ramps() {
    // The location text must match the one in the brick and monster rows exactly, capitals
    // included. A misspelt name raises no error: its row is simply never chosen and the location
    // keeps its even steps. If a location had two rows, the first would be used, since stageRamp
    // returns from the first row that matches.
    return kRamps;
}

}  // namespace piece_numbers_table
