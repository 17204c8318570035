#pragma once
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/color.hpp"
#include "engine/render/picture_target.hpp"

namespace engine {

// Draws a picture on the world field, centred on its object, turned and scaled with it.
// Higher sorting orders draw over lower ones; within one order the farther (higher z) first.
class SpriteRenderer : public Cloneable<SpriteRenderer, Component>, public PictureTarget {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string picture) : picture_(std::move(picture)) {}

    const std::string& picture() const override { return picture_; }
    void setPicture(std::string key) override { picture_ = std::move(key); }

    Color color() const { return color_; }
    void setColor(Color tint) { color_ = tint; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // The size in world units before the object's scale: as set, or the picture's own size
    // (its pixels at 100 per unit).
    Vec2 size() const;
    void setSize(Vec2 worldUnits) { size_ = worldUnits; }
    void clearSize() { size_.reset(); }

  private:
    std::string picture_;
    Color color_ = kWhite;
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingOrder_ = 0;
    bool enabled_ = true;
    std::optional<Vec2> size_;
};

}  // namespace engine
