/*
 * Checks the lines again on every update, so code that changes their text needs no call to the
 * tray, which is hidden by a clear colour and stays active.
 */
#include "status/change_tray.hpp"

void ChangeTray::onUpdate() {
    bool telling = false;
    for (const auto& line : lines) telling = telling || !line->text().empty();
    tray->setColor(telling ? engine::kWhite : engine::kClear);
}
