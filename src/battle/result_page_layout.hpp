#pragma once
#include "engine/core/game_object.hpp"

// Lays a result page out for what it shows: below the headline and the three earnings, the
// items got, the event shards, the video button and the row of result buttons follow one
// another without a gap where one is hidden; the buttons of the row are centred on those shown;
// the page's box fits around it all and stands in the middle of the screen. `results` is the
// earnings block that both pages share.
void layOutResultPage(engine::GameObject& page, engine::GameObject& results);

namespace result_page {

// Where the three headline pictures stand before the page is fitted, the middle one higher.
inline float headlineY(int index) {
    return index == 1 ? 330.0f : 300.0f;
}

}  // namespace result_page
