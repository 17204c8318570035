/*
 * Turns a frame's draw calls into a list of steps and leaves the output alone until endFrame,
 * which compares the list with the one last drawn. An equal list draws nothing; a different one is
 * played whole or, on a software renderer that can draw into textures, only inside the boxes that
 * changed. beginFrame has to come before the draw calls, since it empties the list and resets the
 * clip they work with. Pictures and texts become textures on first use, and stretched or mirrored
 * copies are cached beside them. Every texture that is drawn needs its entry in textures_, where
 * its serial number and what is known of its alpha are looked up.
 */
#include "engine/render/renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/platform/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_render.hpp"

namespace engine {

namespace {

// Frames a text block may go unused before its texture is dropped.
constexpr std::uint64_t kTextKeepFrames = 120;
// Output pixels from which an opaque picture is copied rather than blended.
constexpr float kLargeArea = 256 * 256;
// Pixels from which a stretched copy is dropped as soon as a frame does not draw it (a picture
// growing or shrinking over some frames would otherwise keep one of each size).
constexpr long kLargeCopy = 256 * 256;
// Bytes that large stretched copies may take together. A large copy is made only once a
// frame could not be drawn in part without it; beyond this, such frames are drawn whole.
constexpr long kLargeCopiesBytes = 16L << 20;
// How far a turned picture's pixels may land outside its turned rectangle: SDL gives the turned
// picture a surface up to two pixels larger and places it from rounded corners.
constexpr int kTurnReach = 6;
// The share of the output (in tenths) from which a frame is drawn whole rather than in parts.
constexpr long kWholeTenths = 6;

// Gives fully clear pixels the colour of a covered neighbour, so that filtering a scaled picture
// does not darken its edges towards the black of "nothing".
PixelBuffer bleedEdges(const PixelBuffer& in) {
    const int w = in.width();
    const int h = in.height();
    const std::uint8_t* src = in.data();
    // Colours go into a second buffer while the neighbours are read from the first. Written in
    // place, a pixel just coloured would pass its colour on and the edge would smear along the
    // scan.
    std::vector<std::uint8_t> out(src, src + static_cast<std::size_t>(w) * h * 4);
    auto at = [w](int x, int y) { return (static_cast<std::size_t>(y) * w + x) * 4; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Only colour changes, and only where alpha is 0. Alpha itself stays 0, so the
            // picture's shape is the same afterwards.
            if (src[at(x, y) + 3] != 0) continue;
            int r = 0, g = 0, b = 0, n = 0;
            for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
                    const std::uint8_t* c = src + at(nx, ny);
                    if (c[3] == 0) continue;
                    r += c[0];
                    g += c[1];
                    b += c[2];
                    ++n;
                }
            }
            // The average of the covered neighbours, in whole numbers: reds of 200 and 101 give
            // 301 / 2 = 150. A clear pixel with no covered neighbour keeps its colour, which also
            // avoids dividing by zero.
            if (n) {
                std::uint8_t* o = out.data() + at(x, y);
                o[0] = static_cast<std::uint8_t>(r / n);
                o[1] = static_cast<std::uint8_t>(g / n);
                o[2] = static_cast<std::uint8_t>(b / n);
            }
        }
    }
    return PixelBuffer(w, h, std::move(out));
}

// Rows of solid pixels from which a picture drawn at its own size is copied in that band.
constexpr int kBandPixels = 64 * 256;

// The longest run of rows in which every pixel is opaque, as [top, bottom).
std::pair<int, int> solidBand(const PixelBuffer& p) {
    // One pass that keeps the start of the current run and the best run so far. With row 0 solid,
    // row 1 not, and rows 2 and 3 solid, the best is first [0, 1), then [2, 4). With no solid row
    // it stays [0, 0), an empty band.
    const std::uint8_t* bytes = p.data();
    int bestTop = 0, bestBottom = 0, top = 0;
    for (int y = 0; y < p.height(); ++y) {
        const std::uint8_t* row = bytes + static_cast<std::size_t>(y) * p.pitch();
        bool solid = true;
        for (int x = 0; x < p.width() && solid; ++x) solid = row[x * 4 + 3] == 255;
        if (!solid) {
            // A row with any translucency ends the run, so the next can start at the row below at
            // the earliest.
            top = y + 1;
        } else if (y + 1 - top > bestBottom - bestTop) {
            // Only a strictly longer run replaces the best, so of two equally long runs the upper
            // one is kept.
            bestTop = top;
            bestBottom = y + 1;
        }
    }
    return {bestTop, bestBottom};
}

// Whether every pixel's alpha is the given one.
bool allAlpha(const PixelBuffer& p, std::uint8_t alpha) {
    // Steps from alpha to alpha through all rows as one run of four-byte pixels, so it relies on
    // rows being packed without padding. With no pixels at all the answer is true.
    const std::uint8_t* bytes = p.data();
    const std::size_t size = static_cast<std::size_t>(p.pitch()) * p.height();
    for (std::size_t i = 3; i < size; i += 4) {
        if (bytes[i] != alpha) return false;
    }
    return true;
}

// Rounds outwards, so that partly touched pixels are included: x 1.2 and width 2.5 end at 3.7 and
// become pixels 1 to 4, a width of 3. A negative size becomes 0.
SDL_Rect toSdl(const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.x));
    int y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.xMax()));
    int y1 = static_cast<int>(std::ceil(r.yMax()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A box is half open: x1 and y1 are the first column and row outside it, so its width is x1 - x0.
PixelBox toBox(const SDL_Rect& r) {
    return {r.x, r.y, r.x + r.w, r.y + r.h};
}

SDL_Rect toSdlRect(const PixelBox& b) {
    return {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
}

// The pixels SDL's software renderer gives a rectangle it draws into: cut to whole pixels.
PixelBox truncated(const Rect& r) {
    // Position and size are cut separately, towards zero. An x of 1.7 with width 2.6 gives columns
    // 1 to 3, where rounding outwards as toSdl does would give 1 to 5.
    const int x = static_cast<int>(r.x);
    const int y = static_cast<int>(r.y);
    return {x, y, x + static_cast<int>(r.width), y + static_cast<int>(r.height)};
}

PixelBox grown(const PixelBox& b, int by) {
    return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by};
}

// The whole output pixels a rectangle touches.
Rect toSdlArea(const Rect& r) {
    SDL_Rect s = toSdl(r);
    return {static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.w),
            static_cast<float>(s.h)};
}

std::string textKey(const std::string& text, const TextStyle& s) {
    // Every style value that goes into the block's look has to be in the key, or two styles would
    // share one texture. The text comes last, so whatever characters it holds cannot be mistaken
    // for a style value.
    std::string key = std::to_string(s.pixelSize) + (s.bold ? "b" : "r") +
                      std::to_string(static_cast<int>(s.align)) + "/" +
                      std::to_string(s.lineSpacing) + "/" + std::to_string(s.wrapWidth) + "/" +
                      std::to_string(s.outline) + "/" + std::to_string(s.layoutSize);
    // Tab settings count only if the text has a tab; other texts share one texture whatever their
    // tab stops are.
    if (text.find('\t') != std::string::npos) {
        key += "/" + std::to_string(s.tabWidth);
        for (float stop : s.tabStops) key += "," + std::to_string(stop);
    }
    return key + "|" + text;
}

}  // namespace

// The SDL renderer is borrowed: it is not destroyed here, and it has to outlive this object, whose
// destructor still destroys textures made with it.
Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {
    if (!sdl_) throw std::invalid_argument("a renderer needs an SDL renderer");
    SDL_RendererInfo info;
    // Drawing in parts relies on the last frame's pixels still being in the output, and the cached
    // copies are made by drawing into textures. Unless both flags are there, each changed frame is
    // drawn whole and without copies.
    keepsOutput_ = SDL_GetRendererInfo(sdl_, &info) == 0 &&
                   (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                   (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

Renderer::~Renderer() {
    for (auto& [key, p] : pictures_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
    }
    for (auto& [key, t] : texts_) {
        if (t.texture) SDL_DestroyTexture(t.texture);
    }
    // Copies live in a map of their own and share no texture with the other two maps, so nothing
    // is destroyed twice.
    for (auto& [key, copy] : scaled_) SDL_DestroyTexture(copy.texture);
}

void Renderer::beginFrame(const Screen& screen) {
    ++frame_;
    viewport_ = screen.viewport();
    output_ = {0, 0, static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    int width = 0, height = 0;
    // The real output size bounds the clips and boxes; the screen's size stands in only if SDL
    // cannot tell it.
    if (SDL_GetRendererOutputSize(sdl_, &width, &height) != 0) {
        width = screen.width();
        height = screen.height();
    }
    outputBox_ = {0, 0, width, height};
    clip_ = outputBox_;
    steps_.clear();
    // A default-made step holds index 0, so no draw call gets it. A first visible step of 0 can
    // therefore mean that nothing covers the output and it has to be cleared.
    steps_.emplace_back();
}

// Finds the last unblended copy that fills the output while the clip leaves all of it open. With
// the start at 0, a clip at 1, a fill at 2, such a background at 3 and a sprite at 4, the answer
// is 3, and the fill is never played.
std::size_t Renderer::firstVisibleStep() const {
    auto covers = [this](const Rect& r) {
        // Whole-number edges are required because a rectangle with fractions may be cut to fewer
        // pixels than it seems to cover, and what lies below would show at the rim.
        return r.x <= output_.x && r.y <= output_.y && r.xMax() >= output_.xMax() &&
               r.yMax() >= output_.yMax() && std::floor(r.x) == r.x && std::floor(r.y) == r.y &&
               std::floor(r.width) == r.width && std::floor(r.height) == r.height;
    };
    std::size_t first = 0;
    bool wholeClip = true;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const Step& s = steps_[i];
        if (s.kind == Step::Kind::Clear) wholeClip = true;
        if (s.kind == Step::Kind::Clip) wholeClip = covers(s.dest);
        if (s.kind == Step::Kind::Copy && !s.blend && wholeClip && covers(s.dest)) first = i;
    }
    return first;
}

// Returns whether the output was drawn to; false means that the steps equal those last drawn. The
// clean-up of old textures runs either way.
bool Renderer::endFrame() {
    const bool draw = !drawnValid_ || steps_ != drawn_;
    if (draw) {
        // What an opaque picture over the whole output covers need not be drawn.
        const std::size_t first = firstVisibleStep();
        collectDrawn(first);
        // Parts can only be laid over a known picture: an earlier frame has to have been drawn,
        // and at the same output size.
        bool inParts = keepsOutput_ && drawnValid_ && lastOutput_ == outputBox_;
        std::vector<PixelBox> boxes;
        long changed = 0;
        if (inParts) {
            auto listed = [](const std::vector<Drawn>& drawn) {
                std::vector<DrawnBox> list(drawn.size());
                // Each box carries its place in the list, which comes back as before or after in
                // the comparison below.
                for (std::size_t i = 0; i < drawn.size(); ++i) list[i] = {i, drawn[i].box};
                return list;
            };
            boxes = changedBoxes(listed(lastDrawn_), listed(frameDrawn_),
                                 [this](std::size_t before, std::size_t after) {
                                     const Drawn& a = lastDrawn_[before];
                                     const Drawn& b = frameDrawn_[after];
                                     // A box counts as unchanged only if both its clip and its
                                     // step are equal. The step numbers of the last frame point
                                     // into drawn_ and those of this frame into steps_.
                                     return a.clip == b.clip && drawn_[a.step] == steps_[b.step];
                                 });
            for (const PixelBox& box : boxes) changed += box.area();
        }
        // On an 800 x 600 output, 480000 pixels, parts are drawn for up to 288000 changed ones.
        // The share is tested before drawableInParts, which may make copies and is not worth
        // calling for a frame that is drawn whole anyway.
        inParts =
            inParts && changed * 10 <= outputBox_.area() * kWholeTenths && drawableInParts(boxes);
        if (!inParts) {
            playWithin(outputBox_, first, true);
        } else {
            for (const PixelBox& box : boxes) playWithin(box, first, false);
            ++framesInParts_;
        }
        // The step list and its boxes change places together, as the boxes hold indices into that
        // list. What is left in steps_ is stale until beginFrame clears it.
        std::swap(drawn_, steps_);
        std::swap(lastDrawn_, frameDrawn_);
        lastOutput_ = outputBox_;
        drawnValid_ = true;
        ++framesDrawn_;
    } else {
        ++framesSkipped_;
    }
    // lastUsed is set while steps are recorded, not when they are played, so a text on a still
    // screen keeps its texture although its frames are skipped. One last used 120 frames ago
    // stays; at 121 it goes.
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextKeepFrames) {
            forget(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    dropCopies([this](const ScaledKey& key, const ScaledCopy& copy) {
        const long area = static_cast<long>(key.toWidth) * key.toHeight;
        // With a limit of 0 a large copy goes at the end of the first frame that does not ask for
        // it. One made during this frame has lastUsed equal to frame_ and stays for the next.
        return frame_ - copy.lastUsed > (area >= kLargeCopy ? 0 : kTextKeepFrames);
    });
    return draw;
}

// Turns the clip steps into a clip stored with each drawing step, so that steps can later be
// played or left out one by one. It starts from step 0 even when first is higher, because a clip
// set before the first visible step still applies to it.
void Renderer::collectDrawn(std::size_t first) {
    frameDrawn_.clear();
    PixelBox clip = outputBox_;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const Step& step = steps_[i];
        if (step.kind == Step::Kind::Clear) {
            clip = outputBox_;
        } else if (step.kind == Step::Kind::Clip) {
            clip = intersect(toBox(toSdl(step.dest)), outputBox_);
        } else if (i >= first) {
            frameDrawn_.push_back({i, clip, boxOf(step, clip)});
        }
    }
}

// Checks the steps that SDL itself stretches, whose pixels come out differently when a clip cuts
// them. Such a step allows parts only if each changed box either misses it or holds it whole.
bool Renderer::drawableInParts(const std::vector<PixelBox>& boxes) {
    bool drawable = true;
    for (const Drawn& drawn : frameDrawn_) {
        const Step& step = steps_[drawn.step];
        if (step.bySdl == Step::BySdl::No) continue;
        for (const PixelBox& box : boxes) {
            if (intersect(drawn.box, box).empty() || box.contains(drawn.box)) continue;
            drawable = false;
            if (step.bySdl == Step::BySdl::Uncopied) {
                // The frame is drawn whole this time, but the copy is there when the next one
                // records the same stretch. The outer loop goes on after a failure so that one
                // pass asks for all the copies needed.
                if (const auto key = stretchOf(step)) scaledCopy(*key, true);
            }
            break;
        }
    }
    return drawable;
}

PixelBox Renderer::boxOf(const Step& step, const PixelBox& clip) const {
    const Rect& d = step.dest;
    // The extra pixel on each side is a margin around the cut rectangle; a box too small would
    // leave old pixels standing, one too large only costs time.
    if (step.kind != Step::Kind::Turn) return intersect(grown(truncated(d), 1), clip);
    // The corners turned either way about the pivot, as the box is all that matters.
    const float radians = step.angle * std::numbers::pi_v<float> / 180.0f;
    const float c = std::fabs(std::cos(radians));
    const float s = std::fabs(std::sin(radians));
    const float px = d.x + step.pivot.x;
    const float py = d.y + step.pivot.y;
    const float left = step.pivot.x;
    const float right = d.width - step.pivot.x;
    const float top = step.pivot.y;
    const float bottom = d.height - step.pivot.y;
    // The farthest a corner can get from the pivot on each axis. A 100 x 20 picture turned by 90
    // degrees about its centre has c = 0 and s = 1, so it reaches 10 sideways and 50 up and down.
    // With the pivot off centre the box is larger than needed, as the longer side is taken both
    // ways.
    const float reachX = std::max(left, right) * c + std::max(top, bottom) * s;
    const float reachY = std::max(left, right) * s + std::max(top, bottom) * c;
    const PixelBox box{
        static_cast<int>(std::floor(px - reachX)), static_cast<int>(std::floor(py - reachY)),
        static_cast<int>(std::ceil(px + reachX)), static_cast<int>(std::ceil(py + reachY))};
    return intersect(grown(box, kTurnReach), clip);
}

// Plays the collected steps in order, clipped to the area. Clearing is left out when first is
// above 0, as an opaque picture then covers everything. When drawing in parts this runs once for
// each changed box.
void Renderer::playWithin(const PixelBox& area, std::size_t first, bool whole) {
    if (first == 0) {
        // The bars: SDL clears the whole output whatever the clip.
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        if (whole) {
            SDL_RenderSetClipRect(sdl_, nullptr);
            SDL_RenderClear(sdl_);
        } else {
            // The kept pixels outside the area must survive, so black is filled into the area
            // instead of clearing.
            const SDL_Rect r = toSdlRect(area);
            SDL_RenderSetClipRect(sdl_, &r);
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(sdl_, &r);
        }
    }
    PixelBox current;
    bool set = false;
    for (const Drawn& drawn : frameDrawn_) {
        // A frame drawn whole plays every step, as its box is only known in software.
        const PixelBox clip = intersect(drawn.clip, area);
        if (clip.empty() || (!whole && intersect(drawn.box, area).empty())) continue;
        // The flag makes the first step set its clip in any case, since the clip SDL still holds
        // is from clearing or an earlier call. After that SDL is told only of changes.
        if (!set || clip != current) {
            const SDL_Rect r = toSdlRect(clip);
            SDL_RenderSetClipRect(sdl_, clip == outputBox_ ? nullptr : &r);
            current = clip;
            set = true;
        }
        play(steps_[drawn.step]);
    }
}

void Renderer::play(const Step& step) {
    if (step.kind == Step::Kind::Fill) {
        const Color c = step.color;
        SDL_SetRenderDrawBlendMode(sdl_, step.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
        SDL_FRect to{step.dest.x, step.dest.y, step.dest.width, step.dest.height};
        SDL_RenderFillRectF(sdl_, &to);
        return;
    }
    SDL_Texture* texture = step.texture;
    const Color tint = step.color;
    // Tint, alpha and blend mode belong to the texture and outlast a draw. Other steps share the
    // texture and scaledCopy changes these settings, so they are set anew each time.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, step.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_FRect to{step.dest.x, step.dest.y, step.dest.width, step.dest.height};
    SDL_Rect from = toSdl(step.source);
    if (step.kind == Step::Kind::Copy) {
        SDL_RenderCopyF(sdl_, texture, step.whole ? nullptr : &from, &to);
        return;
    }
    SDL_FPoint center{step.pivot.x, step.pivot.y};
    // SDL turns clockwise on a y-down output; our angles turn counter-clockwise with y up.
    SDL_RenderCopyExF(sdl_, texture, step.whole ? nullptr : &from, &to, -step.angle, &center,
                      static_cast<SDL_RendererFlip>(step.flip));
}

// Null opens the clip to the whole viewport; a rectangle can only narrow it. One that lies fully
// outside ends with a size of 0, not a negative one, so nothing after it is drawn until the clip
// changes.
void Renderer::setClip(const Rect* clip) {
    Rect area = viewport_;
    if (clip) {
        float x0 = std::max(clip->x, viewport_.x);
        float y0 = std::max(clip->y, viewport_.y);
        float x1 = std::min(clip->xMax(), viewport_.xMax());
        float y1 = std::min(clip->yMax(), viewport_.yMax());
        area = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    addArea(Step::Kind::Clip, area, {});
}

void Renderer::addArea(Step::Kind kind, const Rect& area, Color color) {
    Step step;
    step.kind = kind;
    step.blend = color.a != 255;
    step.dest = area;
    step.color = color;
    steps_.push_back(step);
    // Keeps the clip known while steps are still being recorded, as useScaledCopy needs it. It is
    // worked out the same way as in collectDrawn, and the two have to agree.
    if (kind == Step::Kind::Clip) clip_ = intersect(toBox(toSdl(area)), outputBox_);
}

void Renderer::fillRect(const Rect& rect, Color color) {
    addArea(Step::Kind::Fill, rect, color);
}

// Removes a copy from both maps and destroys it, so that textures_ keeps no entry for a texture
// that is gone.
void Renderer::dropCopies(const std::function<bool(const ScaledKey&, const ScaledCopy&)>& dropped) {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (dropped(it->first, it->second)) {
            textures_.erase(it->second.texture);
            SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
}

// The copies go first, as their keys name this texture and could not be found again by any other.
// Null is accepted because a picture's entry has no texture before its first upload.
void Renderer::forget(SDL_Texture* texture) {
    if (!texture) return;
    dropCopies(
        [texture](const ScaledKey& key, const ScaledCopy&) { return key.texture == texture; });
    textures_.erase(texture);
    SDL_DestroyTexture(texture);
}

// Gives null for an empty buffer or when SDL fails, which drawTexture takes as nothing to draw. On
// success the texture is entered in textures_ under the next serial, so that a new texture at a
// reused address can be told from the old one.
SDL_Texture* Renderer::upload(const PixelBuffer& pixels) {
    if (pixels.empty()) return nullptr;
    PixelBuffer bled = bleedEdges(pixels);
    SDL_Texture* texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             bled.width(), bled.height());
    if (!texture) {
        logger().error("a {} x {} texture cannot be made: {}", bled.width(), bled.height(),
                       SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, bled.data(), bled.pitch());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const auto [solidTop, solidBottom] = solidBand(pixels);
    textures_[texture] = {
        ++uploads_,          pixels.width(), pixels.height(), allAlpha(pixels, 255),
        allAlpha(pixels, 0), solidTop,       solidBottom};
    return texture;
}

SDL_Texture* Renderer::pictureTexture(const std::string& key) {
    const std::uint64_t version = Painter::outline(key).version;
    PictureTexture& entry = pictures_[key];
    // A texture is also made again while there is none, so a failed upload is tried anew at the
    // next use.
    if (entry.version != version || !entry.texture) {
        forget(entry.texture);
        entry.texture = upload(Painter::picture(key).pixels);
        entry.version = version;
        // The texture holds the pixels now; the painter need not.
        Painter::letGo(key);
    }
    return entry.texture;
}

Vec2 Renderer::pictureSize(const std::string& key) {
    const Painter::Outline o = Painter::outline(key);
    return {static_cast<float>(o.width), static_cast<float>(o.height)};
}

// Records the draw in one of several ways: in bands, as a plain copy, from a cached stretched or
// mirrored copy, or turned by SDL. Nothing is drawn yet. An empty source rectangle stands for the
// whole picture.
void Renderer::drawTexture(SDL_Texture* texture, const Rect& source, const Rect& dest, float angle,
                           Vec2 pivot, bool flipX, bool flipY, Color tint) {
    if (!texture || dest.width <= 0 || dest.height <= 0 || tint.a == 0) return;
    const TextureInfo& info = textures_.at(texture);
    // A clear picture (an open curtain) changes no pixel, however large it is drawn.
    if (info.clear) return;
    Step step;
    step.texture = texture;
    step.serial = info.serial;
    step.whole = source.width <= 0 || source.height <= 0;
    step.flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (!step.whole) step.source = source;
    step.dest = dest;
    step.color = tint;
    if (angle == 0 && step.flip == 0) {
        // An opaque picture drawn without translucency covers what lies below it: copying it
        // gives the same pixels as blending it, many times faster in software. Only for large
        // ones (backgrounds), which are never turned, as switching a texture's mode costs too.
        step.kind = Step::Kind::Copy;
        // Copying needs all three: a full tint alpha, at least 65536 output pixels such as 256 x
        // 256, and a picture without translucency. If one fails the step is blended.
        step.blend = !(tint.a == 255 && dest.width * dest.height >= kLargeArea && info.opaque);
        // addBanded records its own steps when it applies, so this one must not be added as well.
        if (step.blend && addBanded(step, info)) return;
        if (keepsOutput_) useScaledCopy(step);
    } else {
        step.kind = Step::Kind::Turn;
        step.angle = angle;
        step.pivot = pivot;
        // A picture that is only mirrored may become a plain copy here. If no copy can be had it
        // stays a turn step with an angle of 0.
        if (keepsOutput_ && angle == 0) useMirroredCopy(step);
    }
    steps_.push_back(step);
}

// Describes the pixels a step needs: the part of the texture inside its bounds and the output size
// cut to whole pixels. There is no key when either is empty, as for a picture drawn 0.6 pixels
// wide, which is cut to 0.
std::optional<Renderer::ScaledKey> Renderer::copyOf(const Step& step) const {
    const TextureInfo& info = textures_.at(step.texture);
    SDL_Rect from{0, 0, info.width, info.height};
    if (!step.whole) {
        const SDL_Rect part = toSdl(step.source);
        if (!SDL_IntersectRect(&part, &from, &from)) return std::nullopt;
    }
    const PixelBox to = truncated(step.dest);
    const int width = to.x1 - to.x0;
    const int height = to.y1 - to.y0;
    if (width <= 0 || height <= 0) return std::nullopt;
    return ScaledKey{step.texture, step.serial, from.x, from.y, from.w, from.h, width, height};
}

std::optional<Renderer::ScaledKey> Renderer::stretchOf(const Step& step) const {
    std::optional<ScaledKey> key = copyOf(step);
    // At its own size a picture needs no stretched copy. A 64 x 64 picture drawn at 64.9 x 64.2
    // counts as such, since the size is cut to 64 x 64.
    if (key && key->toWidth == key->width && key->toHeight == key->height) return std::nullopt;
    return key;
}

// Points the step at the copy, one pixel to one, on the whole pixels SDL would have used. Tint and
// blend mode stay in the step and apply at play, so one copy serves every tint.
void Renderer::drawFromCopy(Step& step, SDL_Texture* copy) {
    const PixelBox to = truncated(step.dest);
    step.texture = copy;
    step.serial = textures_.at(copy).serial;
    step.whole = true;
    step.source = {};
    step.dest = {static_cast<float>(to.x0), static_cast<float>(to.y0),
                 static_cast<float>(to.x1 - to.x0), static_cast<float>(to.y1 - to.y0)};
}

void Renderer::useScaledCopy(Step& step) {
    const std::optional<ScaledKey> key = stretchOf(step);
    if (!key) return;
    const PixelBox to = truncated(step.dest);
    // SDL stretches the picture whole, onto the output or a surface of its own, unless the
    // output's clip cuts it: then it stretches the part inside, which gives other pixels.
    if (outputBox_.contains(to) && !clip_.contains(to)) {
        step.bySdl = Step::BySdl::AcrossClip;
        return;
    }
    // Small copies are made at once. A large one is only used if it exists already; otherwise the
    // step is marked, and drawableInParts makes the copy if a box would cut it.
    const bool small = static_cast<long>(key->toWidth) * key->toHeight < kLargeCopy;
    SDL_Texture* copy = scaledCopy(*key, small);
    if (!copy) {
        step.bySdl = Step::BySdl::Uncopied;
        return;
    }
    drawFromCopy(step, copy);
}

void Renderer::useMirroredCopy(Step& step) {
    std::optional<ScaledKey> key = copyOf(step);
    // Works from copyOf, not stretchOf, so a picture mirrored at its own size gets a copy too.
    // Large ones are left to SDL.
    if (!key || static_cast<long>(key->toWidth) * key->toHeight >= kLargeCopy) return;
    key->flip = step.flip;
    SDL_Texture* copy = scaledCopy(*key, true);
    if (!copy) return;
    step.kind = Step::Kind::Copy;
    drawFromCopy(step, copy);
    // The mirroring is already in the copy; leaving the flag would say it twice. The pivot means
    // nothing without a turn and is reset too.
    step.flip = 0;
    step.pivot = {};
}

// Looks a copy up and, if asked, makes it. Null means that it is not there and was not asked for,
// would go over the size limit, or failed in SDL; callers then leave the step to SDL.
SDL_Texture* Renderer::scaledCopy(const ScaledKey& key, bool make) {
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    if (!make) return nullptr;
    const long area = static_cast<long>(key.toWidth) * key.toHeight;
    if (area >= kLargeCopy) {
        // The new copy is counted along with the large ones held. At 1920 x 1080 each takes
        // 8294400 bytes, so two fit into the 16777216 allowed and a third is refused. Small copies
        // are not counted.
        long bytes = area * 4;
        for (const auto& [k, c] : scaled_) {
            const long a = static_cast<long>(k.toWidth) * k.toHeight;
            if (a >= kLargeCopy) bytes += a * 4;
        }
        if (bytes > kLargeCopiesBytes) return nullptr;
    }
    // SDL mirrors a picture it has to stretch or cut in a surface of this other format first,
    // and blends it onto the output from there; the copy keeps that format so that it blends
    // the same way.
    const TextureInfo& source = textures_.at(key.texture);
    const bool reformatted =
        key.flip != 0 &&
        (key.x != 0 || key.y != 0 || key.width != source.width || key.height != source.height ||
         key.toWidth != key.width || key.toHeight != key.height);
    SDL_Texture* copy =
        SDL_CreateTexture(sdl_, reformatted ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32,
                          SDL_TEXTUREACCESS_TARGET, key.toWidth, key.toHeight);
    if (!copy) return nullptr;
    // The target in use is remembered and put back after the copy is drawn, or later steps would
    // land in the copy.
    SDL_Texture* target = SDL_GetRenderTarget(sdl_);
    if (SDL_SetRenderTarget(sdl_, copy) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    // Stretched as SDL stretches a picture before blending it: alone, with nothing mixed in.
    SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(key.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(key.texture, 255);
    // With blending off and no destination given, every pixel of the copy is overwritten, alpha
    // included, so the new texture need not be cleared first.
    const SDL_Rect from{key.x, key.y, key.width, key.height};
    if (key.flip != 0) {
        SDL_RenderCopyEx(sdl_, key.texture, &from, nullptr, 0, nullptr,
                         static_cast<SDL_RendererFlip>(key.flip));
    } else {
        SDL_RenderCopy(sdl_, key.texture, &from, nullptr);
    }
    SDL_SetRenderTarget(sdl_, target);
    // Stretching keeps an opaque picture opaque. The copy is never marked clear, as drawTexture
    // has turned clear pictures away before, and has no band, as addBanded looks only at the
    // picture itself.
    textures_[copy] = {++uploads_, key.toWidth, key.toHeight, source.opaque, false, 0, 0};
    scaled_[key] = {copy, frame_};
    return copy;
}

bool Renderer::addBanded(const Step& step, const TextureInfo& info) {
    // Drawn at its own size on whole pixels, each output row is its picture row alone, so a row
    // without translucency gives the same pixels copied or blended.
    const Rect& d = step.dest;
    const int band = info.solidBottom - info.solidTop;
    // The band must hold at least 16384 pixels: at a width of 200 that takes 82 rows. A tint with
    // alpha below 255 would make the solid rows translucent, and a partial source would no longer
    // match the band's row numbers.
    if (step.color.a != 255 || !step.whole || band * info.width < kBandPixels ||
        d.width != static_cast<float>(info.width) || d.height != static_cast<float>(info.height) ||
        std::floor(d.x) != d.x || std::floor(d.y) != d.y) {
        return false;
    }
    auto add = [&](int top, int bottom, bool blend) {
        if (bottom <= top) return;
        Step part = step;
        part.whole = false;
        part.blend = blend;
        part.source = {0, static_cast<float>(top), static_cast<float>(info.width),
                       static_cast<float>(bottom - top)};
        part.dest = {d.x, d.y + static_cast<float>(top), d.width, static_cast<float>(bottom - top)};
        steps_.push_back(part);
    };
    // A picture 300 rows high with the band [40, 260) becomes rows 0 to 40 blended, 40 to 260
    // copied and 260 to 300 blended. Empty parts are left out, and the parts do not overlap, so no
    // pixel is blended twice.
    add(0, info.solidTop, true);
    add(info.solidTop, info.solidBottom, false);
    add(info.solidBottom, info.height, true);
    return true;
}

void Renderer::drawPicture(const std::string& key, const Rect& source, const Rect& dest,
                           float angle, Vec2 pivot, bool flipX, bool flipY, Color tint) {
    drawTexture(pictureTexture(key), source, dest, angle, pivot, flipX, flipY, tint);
}

Renderer::TextTexture& Renderer::textTexture(const std::string& text, const TextStyle& style) {
    TextTexture& entry = texts_[textKey(text, style)];
    if (!entry.made) {
        // Set before rendering and whatever comes of it, so a text that yields no texture is not
        // rendered again while its entry lives.
        entry.made = true;
        PixelBuffer block = renderText(text, style);
        entry.texture = upload(block);
        entry.width = block.width();
        entry.height = block.height();
    }
    entry.lastUsed = frame_;
    return entry;
}

// Measuring makes the texture and marks it used, so drawing the same text and style afterwards
// renders nothing more.
Vec2 Renderer::textSize(const std::string& text, const TextStyle& style) {
    if (text.empty()) return {};
    TextTexture& t = textTexture(text, style);
    return {static_cast<float>(t.width), static_cast<float>(t.height)};
}

void Renderer::drawText(const std::string& text, const TextStyle& style, Vec2 topLeft, float angle,
                        Vec2 pivot, Color color) {
    if (text.empty()) return;
    TextTexture& t = textTexture(text, style);
    // Drawn at the block's own size, so it is not stretched. The colour is applied as a tint,
    // which lets one texture serve a text in many colours.
    drawTexture(t.texture, {},
                {topLeft.x, topLeft.y, static_cast<float>(t.width), static_cast<float>(t.height)},
                angle, pivot, false, false, color);
}

// Needs beginFrame first, as it adds to the frame's steps. The clip it sets stays in force for
// later draws until setClip changes it. Without a camera only the plain background is drawn.
void Renderer::drawWorld(Scene& scene, const Screen& screen) {
    viewport_ = screen.viewport();
    Camera* camera = Camera::main(scene);
    Color bg = camera ? camera->background() : Color{24, 26, 34};
    const Rect vp = toSdlArea(viewport_);
    addArea(Step::Kind::Clip, vp, {});
    // Full alpha makes the fill unblended, so nothing below shows through the background.
    addArea(Step::Kind::Fill, vp, bg.withAlpha(255));
    if (camera) drawSprites(scene, screen, *camera);
}

void Renderer::drawSprites(Scene& scene, const Screen& screen, const Camera& camera) {
    struct Item {
        int order;
        float z;
        std::size_t index;
        const SpriteRenderer* sprite;
        const ParticleSystem* particles;
        const GameObject* object;
    };
    std::vector<Item> items;
    const auto& objects = scene.objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const GameObject& o = *objects[i];
        if (!o.activeInHierarchy()) continue;
        for (const auto& c : o.components()) {
            // Sprites and particle systems go into one list so that they can be sorted among each
            // other. An object with both adds an item for each.
            if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) {
                if (s->enabled() && !s->picture().empty()) {
                    items.push_back(
                        {s->sortingOrder(), o.transform().position().z, i, s, nullptr, &o});
                }
            } else if (auto* p = dynamic_cast<const ParticleSystem*>(c.get())) {
                if (!p->particles().empty()) {
                    items.push_back({p->settings().sortingOrder, o.transform().position().z, i,
                                     nullptr, p, &o});
                }
            }
        }
    }
    // A lower order is drawn first, then a larger z, then the earlier object. Order 0 with z 5
    // comes before order 0 with z 1, and both before order 1 with z 9. Items of one object can tie
    // on all three, and the stable sort leaves them in component order.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.index < b.index;
    });

    float ppu = camera.pixelsPerUnit(screen);
    auto toPixel = [&](Vec3 world) {
        return screen.screenToPixel(camera.worldToScreenPoint(screen, world));
    };
    auto visible = [&](Vec2 c, float w, float h) {
        // Generous enough for any turn about the centre: a 40 x 30 sprite has corners 25 pixels
        // from its centre, and the reach is 52.5. A sprite just outside may still be recorded, but
        // none is lost at the rim.
        float reach = (w + h) * 0.75f;
        return c.x + reach >= viewport_.x && c.x - reach <= viewport_.xMax() &&
               c.y + reach >= viewport_.y && c.y - reach <= viewport_.yMax();
    };
    for (const Item& item : items) {
        const Transform& t = item.object->transform();
        if (item.sprite) {
            const SpriteRenderer& s = *item.sprite;
            Vec2 scale = t.lossyScale();
            Vec2 size = s.size();
            // The size has to be positive, as drawTexture ignores a negative one. A negative scale
            // is turned into mirroring below, where it cancels out with a flip set on the sprite.
            float w = size.x * std::fabs(scale.x) * ppu;
            float h = size.y * std::fabs(scale.y) * ppu;
            Vec2 c = toPixel(t.position());
            if (!visible(c, w, h)) continue;
            drawPicture(s.picture(), {}, {c.x - w * 0.5f, c.y - h * 0.5f, w, h}, t.rotation(),
                        {w * 0.5f, h * 0.5f}, s.flipX() != (scale.x < 0),
                        s.flipY() != (scale.y < 0), s.color());
        } else {
            const ParticleSystem& ps = *item.particles;
            // Looked up once for the whole system, as all its particles share the picture. Each is
            // drawn as an unturned square around its position, so it can use a stretched copy.
            SDL_Texture* texture = pictureTexture(ps.settings().picture);
            for (const Particle& p : ps.particles()) {
                float d = ps.drawSize(p) * ppu;
                Vec2 c = toPixel(p.position);
                if (!visible(c, d, d)) continue;
                drawTexture(texture, {}, {c.x - d * 0.5f, c.y - d * 0.5f, d, d}, 0, {}, false,
                            false, ps.drawColor(p));
            }
        }
    }
}

}  // namespace engine
