#pragma once
#include <utility>

#include "data/localization_data.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

// The captions of a reward-code entry and its got-reward popup, the same on the title screen
// and in the world map's settings popup: the popup's fields of these names get their texts.
template <class CodePopup>
void setCodeEntryCaptions(CodePopup& popup) {
    const std::pair<engine::Ref<engine::Text> CodePopup::*, const char*> captions[] = {
        {&CodePopup::textCodeTitle, "codeEnter"},
        {&CodePopup::textCodePlaceHolder, "codePlaceHolder"},
        {&CodePopup::textCodeDesc1, "codeDesc1"},
        {&CodePopup::textCodeDesc2, "codeDesc2"},
        {&CodePopup::buttonCodeClaim, "codeClaim"},
        {&CodePopup::buttonCodeSubmit, "submitHere"},
        {&CodePopup::buttonCodeBack, "back"},
        {&CodePopup::textCodePopupGet, "rewardReceived"},
        {&CodePopup::buttonCodePopupOK, "ok"},
    };
    for (const auto& [field, key] : captions) {
        if (popup.*field) (popup.*field)->setText(LocalizationData::getText(key));
    }
}
