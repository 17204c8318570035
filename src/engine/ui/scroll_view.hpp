#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class RectTransform;

// A scrolled area: its object's rectangle is the view, and a content rectangle inside it moves
// with a finger's drag. Let go, the content keeps its speed and slows down by the deceleration
// rate (the share of speed left after one second); Elastic lets it be dragged past an end with
// growing resistance and springs it back, Clamped stops it at the ends. The content is drawn
// and touched only inside the view.
class ScrollView : public Cloneable<ScrollView, Behaviour> {
  public:
    enum class Movement { Elastic, Clamped, Unrestricted };

    void setContent(RectTransform& content);
    RectTransform* content() const;

    bool vertical() const { return vertical_; }
    bool horizontal() const { return horizontal_; }
    void setAxes(bool horizontal, bool vertical) {
        horizontal_ = horizontal;
        vertical_ = vertical;
    }
    Movement movement() const { return movement_; }
    void setMovement(Movement m) { movement_ = m; }
    // Seconds the spring takes, roughly, to bring the content back.
    float elasticity() const { return elasticity_; }
    void setElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    float decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(float rate);
    bool clipsContent() const { return clip_; }
    void setClipsContent(bool clip) { clip_ = clip; }

    // Canvas units per second.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // The content's anchored position; setting it stops any movement.
    Vec2 contentPosition() const;
    void setContentPosition(Vec2 p);

    // A finger's drag in canvas points, as the UI system hands it over.
    void beginDrag(Vec2 start);
    void drag(Vec2 point);
    void endDrag();
    void onUpdate() override;
    void onDisable() override;

  private:
    // How far the content must move (canvas units) to sit within its limits after a move by
    // `delta`.
    Vec2 offsetFor(Vec2 delta) const;
    Vec2 contentWorld() const;
    void moveContentTo(Vec2 world);

    Ref<RectTransform> content_;
    bool vertical_ = true;
    bool horizontal_ = false;
    Movement movement_ = Movement::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    bool clip_ = true;

    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 velocity_;
    Vec2 previous_;
    bool hasPrevious_ = false;
};

}  // namespace engine
