#include "data/picture_family.hpp"

#include <array>
#include <map>
#include <stdexcept>

using engine::Color;

namespace {

constexpr std::size_t kFamilies = static_cast<std::size_t>(Family::Hedgehog) + 1;

// One row per family in the order of the enum: base, light, dark, trim, accent, ink.
const std::array<Palette, kFamilies> kPalettes{{
    // Knight: polished steel with a blue tabard
    {{176, 186, 200},
     {236, 240, 246},
     {92, 100, 118},
     {66, 112, 200},
     {255, 214, 90},
     {40, 44, 58}},
    // Wood: warm oak with iron bands
    {{188, 124, 66},
     {232, 180, 116},
     {112, 66, 32},
     {132, 138, 150},
     {246, 214, 150},
     {66, 38, 18}},
    // Iron: blue-grey steel
    {{150, 162, 178},
     {224, 230, 238},
     {78, 88, 104},
     {104, 116, 134},
     {250, 250, 252},
     {44, 50, 62}},
    // Spike: dark gunmetal with bright points
    {{92, 96, 114}, {168, 174, 192}, {42, 44, 56}, {216, 220, 230}, {226, 70, 60}, {26, 26, 34}},
    // Saphire: royal blue gem set in gold
    {{46, 104, 220}, {142, 200, 255}, {20, 46, 128}, {232, 190, 76}, {255, 255, 255}, {16, 30, 80}},
    // Slime: bright aqua gel
    {{72, 206, 150}, {176, 248, 212}, {28, 128, 92}, {40, 160, 120}, {255, 255, 255}, {20, 82, 60}},
    // Bat: dusk purple with pink ears
    {{128, 80, 182}, {190, 156, 232}, {62, 34, 100}, {86, 52, 130}, {255, 120, 150}, {34, 18, 54}},
    // Golem: weathered stone with a glowing cyan core
    {{152, 142, 124}, {210, 202, 184}, {88, 80, 68}, {112, 104, 90}, {84, 220, 240}, {52, 46, 40}},
    // Mushroom: red cap with cream spots
    {{214, 58, 60}, {250, 132, 120}, {130, 28, 34}, {250, 236, 210}, {255, 252, 244}, {84, 22, 24}},
    // Snake: lime scales with a yellow belly
    {{122, 190, 52}, {196, 234, 118}, {58, 110, 26}, {246, 208, 70}, {226, 50, 60}, {30, 62, 16}},
    // Rafflesia: magenta petals, cream spots, green leaves
    {{214, 66, 124}, {250, 150, 190}, {122, 26, 70}, {84, 160, 64}, {255, 236, 210}, {76, 14, 44}},
    // Fish: sky blue with orange fins
    {{74, 170, 236}, {176, 226, 255}, {30, 92, 156}, {255, 156, 56}, {255, 255, 255}, {18, 52, 92}},
    // Crab: coral red shell
    {{240, 102, 62},
     {255, 176, 136},
     {150, 48, 30},
     {255, 214, 170},
     {255, 255, 255},
     {86, 26, 16}},
    // Nessie: deep teal with a sand belly
    {{46, 158, 150}, {140, 222, 204}, {20, 90, 92}, {236, 214, 150}, {255, 240, 120}, {12, 56, 58}},
    // Blaze: crimson dragon scale with golden flames
    {{204, 40, 34}, {255, 150, 70}, {104, 14, 18}, {255, 196, 60}, {255, 240, 160}, {60, 8, 10}},
    // Bolt: lemon yellow with electric blue
    {{250, 214, 44},
     {255, 246, 170},
     {180, 120, 14},
     {70, 110, 240},
     {160, 230, 255},
     {80, 56, 10}},
    // Worm: dusty rose rings
    {{222, 142, 132},
     {252, 206, 196},
     {150, 78, 80},
     {176, 96, 100},
     {255, 240, 230},
     {92, 40, 46}},
    // Scorpion: desert amber with a dark sting
    {{214, 142, 44}, {246, 206, 120}, {134, 80, 20}, {104, 56, 24}, {255, 236, 170}, {68, 36, 10}},
    // Basilisk: olive scales with a golden eye
    {{96, 122, 62}, {164, 190, 110}, {46, 62, 30}, {206, 166, 56}, {255, 214, 40}, {26, 36, 16}},
    // Seal: warm grey fur
    {{178, 170, 162}, {230, 226, 220}, {110, 102, 96}, {132, 124, 118}, {40, 36, 40}, {58, 52, 50}},
    // Polar: snow white with ice blue
    {{236, 242, 250},
     {255, 255, 255},
     {150, 172, 198},
     {120, 190, 236},
     {40, 44, 60},
     {70, 84, 110}},
    // Yeti: frosty blue fur with bone horns
    {{168, 208, 236},
     {228, 244, 255},
     {84, 124, 172},
     {232, 220, 190},
     {40, 74, 140},
     {36, 58, 96}},
    // Ancient: royal gold with white fur and a sky crystal
    {{236, 184, 58},
     {255, 234, 150},
     {150, 100, 24},
     {255, 252, 244},
     {90, 206, 236},
     {92, 58, 12}},
    // Ghost: pale lavender with teal will-o'-wisp light
    {{196, 186, 244},
     {246, 244, 255},
     {112, 100, 180},
     {130, 116, 196},
     {96, 236, 220},
     {56, 44, 100}},
    // Skull: bone ivory
    {{232, 224, 200},
     {255, 252, 238},
     {150, 136, 108},
     {182, 170, 144},
     {54, 44, 44},
     {72, 60, 48}},
    // Terror: wine red and black with bone horns and red glow
    {{118, 30, 52}, {190, 72, 96}, {48, 10, 24}, {236, 226, 204}, {255, 70, 60}, {26, 6, 14}},
    // Gaia: emerald scale with rock brown
    {{52, 156, 92}, {140, 220, 140}, {22, 88, 50}, {150, 104, 62}, {220, 250, 120}, {14, 52, 30}},
    // Leviathan: ocean blue with aqua foam
    {{30, 82, 176}, {96, 196, 236}, {14, 36, 100}, {86, 226, 222}, {236, 252, 255}, {8, 22, 64}},
    // Mole: cocoa fur with a pink nose
    {{122, 86, 62}, {182, 142, 110}, {68, 44, 30}, {92, 64, 46}, {255, 140, 160}, {40, 24, 16}},
    // Mandrake: tan root under green leaves
    {{214, 172, 118},
     {244, 214, 166},
     {140, 100, 56},
     {88, 172, 70},
     {150, 220, 100},
     {80, 52, 24}},
    // Cyclop: slate stone with one golden eye
    {{96, 108, 138}, {160, 172, 200}, {48, 56, 78}, {72, 82, 108}, {255, 206, 60}, {28, 32, 48}},
    // Halloween: pumpkin orange with a purple hat
    {{246, 146, 30}, {255, 204, 100}, {168, 78, 10}, {104, 54, 150}, {255, 236, 110}, {76, 32, 6}},
    // Wolf: grey fur with a white muzzle
    {{128, 134, 152}, {196, 202, 216}, {66, 70, 86}, {238, 240, 246}, {250, 200, 60}, {36, 38, 50}},
    // Bird: sunny yellow with a blue wing
    {{252, 204, 66}, {255, 238, 150}, {196, 130, 20}, {76, 150, 230}, {255, 120, 40}, {92, 60, 10}},
    // Toad: leaf green with a yellow throat
    {{112, 172, 76}, {180, 222, 130}, {54, 104, 36}, {236, 226, 120}, {255, 210, 60}, {30, 58, 20}},
    // Spider: night purple with red marks
    {{70, 58, 94}, {132, 118, 164}, {30, 24, 44}, {226, 54, 70}, {255, 90, 90}, {16, 12, 24}},
    // Penguin: black back, white front, orange beak
    {{54, 62, 84}, {110, 120, 146}, {24, 28, 40}, {250, 250, 252}, {255, 160, 40}, {16, 18, 28}},
    // Owl: bark brown with orange eye rings
    {{148, 106, 70}, {206, 168, 124}, {86, 58, 34}, {238, 214, 176}, {255, 170, 40}, {52, 34, 18}},
    // Hedgehog: chestnut spines with a cream face
    {{150, 100, 64}, {206, 160, 112}, {86, 54, 30}, {244, 220, 186}, {40, 30, 26}, {52, 30, 16}},
}};

}  // namespace

const Palette& paletteOf(Family family) {
    return kPalettes.at(static_cast<std::size_t>(family));
}

Family familyOfArmorSet(const std::string& setKey) {
    static const std::map<std::string, Family> kSets{
        {"base", Family::Knight},
        {"slime", Family::Slime},
        {"bat", Family::Bat},
        {"golem", Family::Golem},
        {"mushroom", Family::Mushroom},
        {"snake", Family::Snake},
        {"rafflesia", Family::Rafflesia},
        {"fish", Family::Fish},
        {"crab", Family::Crab},
        {"nessie", Family::Nessie},
        {"blaze", Family::Blaze},
        {"bolt", Family::Bolt},
        {"worm", Family::Worm},
        {"scorpio", Family::Scorpion},
        {"basilisk", Family::Basilisk},
        {"seal", Family::Seal},
        {"polar", Family::Polar},
        {"yeti", Family::Yeti},
        {"bun", Family::Ancient},
        {"ghost", Family::Ghost},
        {"skull", Family::Skull},
        {"terror", Family::Terror},
        {"gaia", Family::Gaia},
        {"levi", Family::Leviathan},
        {"mole", Family::Mole},
        {"mandrake", Family::Mandrake},
        {"cyclop", Family::Cyclop},
        {"halloween", Family::Halloween},
    };
    auto found = kSets.find(setKey);
    if (found == kSets.end()) {
        throw std::invalid_argument("no armor set \"" + setKey + "\" to paint");
    }
    return found->second;
}
