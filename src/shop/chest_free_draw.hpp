#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/platform/date_time.hpp"
#include "engine/ui/text.hpp"

class EngineShop;

// The free draws of the two chests: every frame it compares the stored due dates with the clock,
// shows each chest's countdown or "1x Free!", the price labels and the video icons, and tells the
// chests whether their next draw is free.
class ChestFreeDraw : public engine::Cloneable<ChestFreeDraw, engine::Behaviour> {
  public:
    engine::Ref<engine::Text> textGoldDrawTimer;
    engine::Ref<engine::Text> textGemDrawTimer;
    engine::DateTime nextN;
    engine::DateTime nextR;
    engine::Ref<EngineShop> engineShop;

    void onStart() override;
    void onUpdate() override;

    // "05:03:09": whole hours, not capped at a day, then minutes and seconds.
    static std::string goldCountdown(std::chrono::milliseconds left);
    // "6 Days, 23:59:59".
    static std::string gemCountdown(std::chrono::milliseconds left);

  private:
    void updateGold(const engine::DateTime& now);
    void updateGem(const engine::DateTime& now);
};
