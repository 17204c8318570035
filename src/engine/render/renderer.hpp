#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/render/color.hpp"
#include "engine/render/frame_changes.hpp"
#include "engine/render/geometry.hpp"
#include "engine/render/pixel_buffer.hpp"
#include "engine/render/text_style.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Screen;
class Camera;

// Draws frames with an SDL renderer (hardware, software, or into an offscreen surface): the
// world field through the main camera, and the pictures and texts the UI asks for. Pictures
// become textures on first use and are kept while their painted version stands; text blocks
// are kept while they are drawn and dropped some frames after they stop being used.
// A frame is first written down as a list of drawing steps and drawn at its end only when the
// list differs from the last frame drawn, so an output that still shows that frame is left as
// it is: a still screen costs no drawing and, in a window, no presenting. Drawing in software,
// the output keeps its pixels from frame to frame, so only the boxes where the two frames'
// steps differ are drawn again; and a picture drawn stretched or mirrored is drawn from a copy
// stretched or mirrored once, while it is drawn that way.
// All rectangles here are output pixels with the origin at the top-left.
class Renderer {
  public:
    // The SDL renderer stays owned by the caller and must outlive this.
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return sdl_; }

    // Clears the whole output to black (the bars) and starts a frame on this screen.
    void beginFrame(const Screen& screen);
    // Draws the frame unless it is the one drawn last and nothing asked for it again; true
    // when it drew. Then drops text textures that no frame has used for a while.
    bool endFrame();
    // The next frame is drawn whatever it shows: the output lost what was drawn on it (a window
    // uncovered or resized, a device reset), or a caller wants it drawn anyway.
    void invalidate() { drawnValid_ = false; }
    long framesDrawn() const { return framesDrawn_; }
    long framesSkipped() const { return framesSkipped_; }
    // Frames drawn only where they differ from the one before.
    long framesDrawnInParts() const { return framesInParts_; }

    // The viewport filled with the main camera's background, then every enabled sprite and
    // particle of the scene's active objects, by sorting order, then farther first, then
    // creation order. Nothing but the background without a camera.
    void drawWorld(Scene& scene, const Screen& screen);

    // Limits drawing to a rectangle (within the viewport); nullptr: the whole viewport.
    void setClip(const Rect* clip);

    // Draws part of a picture (`source` in picture pixels; a source of zero size means the whole
    // picture) into `dest`, turned `angle` degrees counter-clockwise about `pivot` (relative to
    // dest's top-left corner), tinted.
    void drawPicture(const std::string& key, const Rect& source, const Rect& dest, float angle,
                     Vec2 pivot, bool flipX, bool flipY, Color tint);
    Vec2 pictureSize(const std::string& key);
    // Fills a rectangle with a colour, blended by its alpha.
    void fillRect(const Rect& rect, Color color);

    // The size in pixels of a text block as drawText draws it.
    Vec2 textSize(const std::string& text, const TextStyle& style);
    void drawText(const std::string& text, const TextStyle& style, Vec2 topLeft, float angle,
                  Vec2 pivot, Color color);

    std::size_t cachedTextCount() const { return texts_.size(); }
    std::size_t stretchedCopyCount() const { return scaled_.size(); }

  private:
    // One drawing step of a frame, with everything that decides its pixels; a texture is known
    // by the serial of its upload, as a freed texture's address may be given to a new one.
    struct Step {
        enum class Kind : std::uint8_t { Clear, Clip, Fill, Copy, Turn };
        Kind kind = Kind::Clear;
        SDL_Texture* texture = nullptr;
        std::uint64_t serial = 0;
        bool blend = true;
        bool whole = true;
        int flip = 0;
        Rect source;
        Rect dest;
        float angle = 0;
        Vec2 pivot;
        Color color;
        // Stretched by SDL as it is drawn, not drawn from a stretched copy: across the edge of
        // its clip (SDL then stretches only the part inside), or with no copy made yet. Its
        // pixels then depend on the clip, so it is drawn in no clip that cuts it further.
        enum class BySdl : std::uint8_t { No, AcrossClip, Uncopied };
        BySdl bySdl = BySdl::No;
        friend bool operator==(const Step&, const Step&) = default;
    };
    struct TextureInfo {
        std::uint64_t serial = 0;
        int width = 0;
        int height = 0;
        // Without a single translucent pixel; without a visible one.
        bool opaque = false;
        bool clear = false;
        // The longest band of rows without a translucent pixel, [solidTop, solidBottom).
        int solidTop = 0;
        int solidBottom = 0;
    };
    struct PictureTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
    };
    // A part of a texture stretched to a size in whole pixels, and mirrored by `flip`.
    struct ScaledKey {
        SDL_Texture* texture = nullptr;
        std::uint64_t serial = 0;
        int x = 0, y = 0, width = 0, height = 0;
        int toWidth = 0, toHeight = 0;
        int flip = 0;
        friend auto operator<=>(const ScaledKey&, const ScaledKey&) = default;
    };
    struct ScaledCopy {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    // A drawing step of the frame with the clip it is drawn in.
    struct Drawn {
        std::size_t step = 0;
        PixelBox clip;
        PixelBox box;
    };
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
        bool made = false;
    };

    SDL_Texture* pictureTexture(const std::string& key);
    TextTexture& textTexture(const std::string& text, const TextStyle& style);
    SDL_Texture* upload(const PixelBuffer& pixels);
    void forget(SDL_Texture* texture);
    void drawTexture(SDL_Texture* texture, const Rect& source, const Rect& dest, float angle,
                     Vec2 pivot, bool flipX, bool flipY, Color tint);
    void drawSprites(Scene& scene, const Screen& screen, const Camera& camera);
    // Draws a translucent picture at its own size as its solid band copied and the rows above
    // and below it blended; false when it is not drawn that way.
    bool addBanded(const Step& step, const TextureInfo& info);
    // What a copy of the step drawn at its whole-pixel size would be; nothing when it covers no
    // pixel.
    std::optional<ScaledKey> copyOf(const Step& step) const;
    // What a copy of the step stretched once would be; nothing when the step is not stretched.
    std::optional<ScaledKey> stretchOf(const Step& step) const;
    // Makes the step draw a copy at its whole-pixel size, unstretched.
    void drawFromCopy(Step& step, SDL_Texture* copy);
    // Destroys the copies `dropped` names.
    void dropCopies(const std::function<bool(const ScaledKey&, const ScaledCopy&)>& dropped);
    // The stretched copy; when there is none, made now if `make` (nullptr when it cannot be).
    SDL_Texture* scaledCopy(const ScaledKey& key, bool make);
    // Draws a stretched picture from a copy stretched once where that gives SDL's own pixels.
    void useScaledCopy(Step& step);
    // Draws a mirrored picture (turned by no angle) as a copy of a copy mirrored once.
    void useMirroredCopy(Step& step);
    // The output pixels a step may change as SDL draws it in software, in a clip.
    PixelBox boxOf(const Step& step, const PixelBox& clip) const;
    // The drawing steps from `first` on, with their clips and boxes.
    void collectDrawn(std::size_t first);
    // Whether every step stretched by SDL lies wholly inside or outside each box; the copies
    // that would have let it be drawn in part are made for the next frames.
    bool drawableInParts(const std::vector<PixelBox>& boxes);
    // Plays the frame's steps from `first` on within a box of the output.
    void playWithin(const PixelBox& area, std::size_t first, bool whole);
    // A clip or a fill of an area.
    void addArea(Step::Kind kind, const Rect& area, Color color);
    void play(const Step& step);
    // The first step whose pixels can show: an opaque copy over the whole output, unclipped,
    // hides every step before it.
    std::size_t firstVisibleStep() const;

    SDL_Renderer* sdl_;
    // Whether the output keeps what was drawn on it until the next frame (software drawing).
    bool keepsOutput_ = false;
    Rect viewport_;
    Rect output_;
    PixelBox outputBox_;
    // The clip of the steps being written down.
    PixelBox clip_;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::string, PictureTexture> pictures_;
    std::map<std::string, TextTexture> texts_;
    std::unordered_map<SDL_Texture*, TextureInfo> textures_;
    std::uint64_t uploads_ = 0;
    std::vector<Step> steps_;
    // The steps of the frame the output shows, while it still shows it.
    std::vector<Step> drawn_;
    std::vector<Drawn> frameDrawn_;
    std::vector<Drawn> lastDrawn_;
    PixelBox lastOutput_;
    std::map<ScaledKey, ScaledCopy> scaled_;
    bool drawnValid_ = false;
    long framesDrawn_ = 0;
    long framesSkipped_ = 0;
    long framesInParts_ = 0;
};

}  // namespace engine
