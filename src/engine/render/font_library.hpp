#pragma once
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace engine {

// The fonts text is drawn with, opened on first use and kept for the run. DejaVu Sans from the
// system by default; the files can be pointed elsewhere.
class FontLibrary {
  public:
    static FontLibrary& instance();

    static constexpr const char* kDefaultRegular =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kDefaultBold =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // Closes the open fonts; later text uses these files.
    void setFontFiles(std::string regular, std::string bold);
    // The font at a size in pixels (clamped to 1..512), with an outline of that many pixels;
    // nullptr when its file cannot be opened, which is logged once per file, so text is left
    // out rather than the game stopped.
    TTF_Font* font(int pixelSize, bool bold, int outline = 0);

  private:
    FontLibrary() = default;
    void closeAll();

    std::string regular_ = kDefaultRegular;
    std::string bold_ = kDefaultBold;
    bool initialised_ = false;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    std::set<std::string> reported_;
};

}  // namespace engine
