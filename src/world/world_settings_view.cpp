/*
 * Builds the settings popup with its code entry and got-reward layers, the quit prompt, the news
 * and the rate popup. Small helpers make the shared frame, title, close button and toggles from a
 * panel size; each builder then fills its component's fields with references and binds the buttons
 * to that component's methods. Settings and quit become templates, while news and rate are placed
 * on the canvas hidden. buildSettingsPopups runs the four builders and gives the results to the
 * controller.
 */
#include <string>
#include <vector>

#include "data/item_master_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/text_input.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "world/pop_up_config.hpp"
#include "world/pop_up_news.hpp"
#include "world/pop_up_quit.hpp"
#include "world/pop_up_rate.hpp"
#include "world/touch_controller_menu_stage.hpp"
#include "world/world_pictures.hpp"
#include "world/world_scene_parts.hpp"

namespace world_scene_parts {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;

namespace {

// Used for the message line under the code field.
constexpr engine::Color kMessageInk{210, 60, 60};
// Used for the placeholder in the code field, paler than the ink of typed text.
constexpr engine::Color kHintInk{170, 160, 170};

// Calls inside this unnamed namespace find this function before the one of the same signature in
// world_scene_parts.hpp.
engine::Image& still(engine::Image& picture) {
    picture.setRaycastTarget(false);
    return picture;
}

// Shortens the storing of a text in a component field, which holds a reference and not the text
// itself.
engine::Ref<engine::Text> textRef(engine::Text& text) {
    return text.refAs<engine::Text>();
}

// A panel with a title ribbon, over a backdrop that takes every touch meant for what lies beneath.
GameObject& dimmedPanel(Scene& scene, GameObject& root, Vec2 at, Vec2 size) {
    // The backdrop goes in before the panel so that it lies beneath it. It hangs from the given
    // root, so a nested layer gets a backdrop of its own.
    fill(scene, "Dim", root, {0, 0}, kPopupFull, kPopupDim);
    GameObject& panel = image(scene, "Panel", root, at, size, menu_art::kPanel, true).gameObject();
    // For a height of 700 the ribbon is centred at 304 and reaches up to 356, 6 above the panel's
    // edge.
    still(image(scene, "Ribbon", panel, {0, size.y / 2 - 46}, {size.x - 40, 104}, menu_art::kRibbon,
                true));
    return panel;
}

// Kept apart from dimmedPanel because the news popup has a title on each page instead. The size
// must be the one given to dimmedPanel, or the title misses the ribbon.
engine::Text& ribbonTitle(Scene& scene, GameObject& panel, Vec2 size, const std::string& text) {
    return label(scene, "Title", panel, {0, size.y / 2 - 38}, {size.x - 140, 60}, text, 34,
                 engine::kWhite, true);
}

// Returns the button unbound, so the caller has to bind it. On a panel 640 wide it is centred at x
// 296 and sticks out 18 beyond the right edge.
engine::Button& closeButton(Scene& scene, GameObject& panel, Vec2 size) {
    engine::Image& shut = image(scene, "CloseButton", panel, {size.x / 2 - 24, size.y / 2 + 10},
                                {84, 84}, menu_art::kClose);
    return shut.gameObject().addComponent<engine::Button>();
}

// A toggle: its body shows on or off, a mark tells what it switches, the label says how it stands.
engine::Button& toggle(Scene& scene, GameObject& panel, const char* name, Vec2 at, const char* mark,
                       engine::Ref<engine::Text>& labelField) {
    // The body starts with the "on" picture whatever the setting is. The caller keeps a reference
    // to its image, and the state text goes out through labelField, so the component can show the
    // real state.
    engine::Button& body =
        button(scene, name, panel, at, {272, 104}, world_pictures::kToggleOn, "", 30);
    still(image(scene, "Mark", body.gameObject(), {-94, 2}, {64, 64}, mark));
    // Centred right of the middle to leave the left end of the body to the mark.
    labelField = textRef(
        label(scene, "State", body.gameObject(), {34, 2}, {196, 50}, "", 28, engine::kWhite, true));
    return body;
}

// Builds the code entry as a layer inside the settings popup, and returns it for the caller to
// store.
GameObject& buildCodeEntry(Scene& scene, GameObject& root, popUpConfig& config) {
    auto self = config.refAs<popUpConfig>();
    GameObject& entry = layer(scene, "CodeEntry", root);
    const Vec2 size{660, 920};
    // This brings a second backdrop, which covers the settings panel and keeps touches from its
    // buttons while the layer is open.
    GameObject& p = dimmedPanel(scene, entry, {0, 10}, size);
    config.textCodeTitle = textRef(ribbonTitle(scene, p, size, ""));
    config.textCodeDesc1 =
        textRef(label(scene, "Desc1", p, {0, 300}, {560, 110}, "", 28, kPopupInk));
    engine::Image& field =
        image(scene, "CodeField", p, {0, 190}, {540, 84}, world_pictures::kCodeField, true);
    engine::Text& typed =
        label(scene, "Text", field.gameObject(), {0, 0}, {500, 60}, "", 34, kPopupInk, true);
    engine::Text& hint =
        label(scene, "Placeholder", field.gameObject(), {0, 0}, {500, 60}, "", 32, kHintInk);
    // The input component sits on the field's picture, which therefore keeps taking touches,
    // unlike the pictures passed through still. It is given the text to write into and the
    // placeholder object to manage.
    auto& input = field.gameObject().addComponent<engine::TextInput>();
    input.setTextObject(typed);
    input.setPlaceholder(hint.gameObject());
    config.codeInput = input.refAs<engine::TextInput>();
    config.textCodePlaceHolder = textRef(hint);
    config.incorrectCode =
        textRef(label(scene, "Message", p, {0, 122}, {560, 40}, "", 28, kMessageInk, true));
    engine::Button& claim =
        button(scene, "ClaimButton", p, {0, 46}, {280, 92}, menu_art::kButtonGreen, "", 36);
    claim.bind(self, &popUpConfig::submitCode);
    config.buttonCodeClaim = textRef(caption(claim));
    config.textCodeDesc2 =
        textRef(label(scene, "Desc2", p, {0, -104}, {560, 140}, "", 28, kPopupInk));
    engine::Button& subscribe =
        button(scene, "SubscribeButton", p, {0, -236}, {300, 92}, menu_art::kButtonBlue, "", 36);
    // This method takes an argument, so it cannot be bound like the others. The lambda copies
    // self, because the local variable is gone by the time the button is pressed.
    subscribe.setHandler([self] { self->OpenWebsiteSubscribe(""); });
    config.buttonCodeSubmit = textRef(caption(subscribe));
    engine::Button& back =
        button(scene, "BackButton", p, {0, -356}, {240, 84}, menu_art::kButtonOrange, "", 34);
    back.bind(self, &popUpConfig::hidePopupClaimCodeReward);
    config.buttonCodeBack = textRef(caption(back));
    // The layer starts hidden but stays reachable through the reference the caller stores in
    // popupCodeReward.
    entry.setActive(false);
    return entry;
}

// The reward is a stack of pictures built from back to front: glow, grade frame, item, then type
// mark. The grade, item and type pictures are only starting values, kept in fields so the
// component can replace them for the actual reward.
GameObject& buildGotReward(Scene& scene, GameObject& root, popUpConfig& config) {
    GameObject& popup = layer(scene, "GetReward", root);
    fill(scene, "Dim", popup, {0, 0}, kPopupFull, kPopupDim);
    GameObject& p =
        image(scene, "Panel", popup, {0, 0}, {560, 620}, menu_art::kPanel, true).gameObject();
    still(image(scene, "Glow", p, {0, 60}, {360, 360}, world_pictures::kRewardGlow));
    config.textCodePopupGet =
        textRef(label(scene, "Title", p, {0, 250}, {500, 60}, "", 38, kPopupInk, true));
    config.rewardItemGrade =
        still(image(scene, "Grade", p, {0, 60}, {200, 200}, world_pictures::kGradePurple))
            .refAs<engine::Image>();
    config.rewardItemImage =
        still(image(scene, "Item", p, {0, 66}, {150, 150}, ItemMasterData::kPlaceholder))
            .refAs<engine::Image>();
    // The mark sits on the frame's upper right corner, overhanging it by 6 on both sides. It
    // starts with the blank picture, which has no shapes, so nothing shows unless a type is set.
    config.rewardCodeItemType =
        still(image(scene, "Type", p, {74, 134}, {64, 64}, world_pictures::kBlank))
            .refAs<engine::Image>();
    config.rewardItemName =
        textRef(label(scene, "ItemName", p, {0, -90}, {500, 80}, "", 32, kPopupInk, true));
    engine::Button& ok =
        button(scene, "OKButton", p, {0, -216}, {240, 88}, menu_art::kButtonGreen, "", 36);
    ok.bind(config.refAs<popUpConfig>(), &popUpConfig::closePopupGetReward);
    config.buttonCodePopupOK = textRef(caption(ok));
    popup.setActive(false);
    return popup;
}

// The component's picture keys are set first and the sign-in refresh is called last, when the
// keys, the button image and its label are all in place. Keep that order when adding fields.
GameObject& buildSettings(Scene& scene) {
    GameObject& root = popupRoot(scene, "PopupConfig");
    auto& config = root.addComponent<popUpConfig>();
    auto self = config.refAs<popUpConfig>();
    // These keys let the component switch pictures later without knowing the picture names: grade
    // frames for a reward, the two toggle bodies, and the two looks of the sign-in button.
    config.gradeBlue = world_pictures::kGradeBlue;
    config.gradeYellow = world_pictures::kGradeYellow;
    config.gradePurple = world_pictures::kGradePurple;
    config.buttonGreen = world_pictures::kToggleOn;
    config.buttonRed = world_pictures::kToggleOff;
    config.iconGem = world_pictures::kRewardGems;
    config.blank = world_pictures::kBlank;
    config.iconPlayStoreSignIn = world_pictures::kSignIn;
    config.iconPlayStoreSignOut = world_pictures::kSignOut;

    const Vec2 size{640, 700};
    GameObject& p = dimmedPanel(scene, root, {0, 20}, size);
    // This title is fixed: no field refers to it, so the component cannot change it. The same
    // holds for the "Game services" and "Have a reward code?" captions below.
    ribbonTitle(scene, p, size, "Settings");
    closeButton(scene, p, size).bind(self, &popUpConfig::closePopupConfig);

    engine::Button& music = toggle(scene, p, "MusicButton", {-150, 190}, world_pictures::kIconMusic,
                                   config.textButtonMusic);
    music.bind(self, &popUpConfig::buttonMusicClicked);
    // The body's image is stored so that the toggle can change between buttonGreen and buttonRed.
    config.buttonMusic = music.gameObject().component<engine::Image>();
    engine::Button& sound = toggle(scene, p, "SoundButton", {150, 190}, world_pictures::kIconSound,
                                   config.textButtonSound);
    sound.bind(self, &popUpConfig::buttonSoundClicked);
    config.buttonSound = sound.gameObject().component<engine::Image>();

    // Only the row's own picture ignores touches; the sign-in button placed on it still receives
    // them.
    GameObject& services =
        still(image(scene, "ServicesRow", p, {0, 20}, {560, 170}, world_pictures::kRewardRow, true))
            .gameObject();
    engine::Image& signIn =
        image(scene, "PlayStoreButton", services, {-180, 0}, {130, 130}, world_pictures::kSignIn);
    config.buttonPlayStore = signIn.refAs<engine::Image>();
    signIn.gameObject().addComponent<engine::Button>().bind(self,
                                                            &popUpConfig::buttonPlayStoreClicked);
    label(scene, "Caption", services, {60, 30}, {320, 44}, "Game services", 26, kPopupInk, false,
          engine::TextAlign::MiddleLeft);
    config.textButtonPlayStore =
        textRef(label(scene, "PlayStoreLabel", services, {60, -22}, {320, 56}, "", 36, kPopupInk,
                      true, engine::TextAlign::MiddleLeft));

    label(scene, "CodeCaption", p, {0, -126}, {540, 50}, "Have a reward code?", 28, kPopupInk,
          true);
    engine::Button& reward =
        button(scene, "RewardButton", p, {0, -214}, {300, 100}, menu_art::kButtonPurple, "", 36);
    reward.bind(self, &popUpConfig::showPopupClaimCodeReward);
    config.buttonReward = textRef(caption(reward));

    // Both layers are children of the root built after the settings panel, so they lie over it,
    // with the got-reward layer above the code entry.
    config.popupCodeReward = buildCodeEntry(scene, root, config).ref();
    config.popupGetReward = buildGotReward(scene, root, config).ref();
    // Until a sign-in or sign-out refreshes it, the button shows the stored state.
    config.CheckPlayStoreSignInOut();
    return root;
}

// The prompt has no panel or close button: the fairy's speech bubble and two buttons stand
// straight on the backdrop. The backdrop has no handler, so a touch beside the buttons does
// nothing here.
GameObject& buildQuit(Scene& scene) {
    GameObject& root = popupRoot(scene, "PopupQuit");
    auto& quit = root.addComponent<popupQuit>();
    auto self = quit.refAs<popupQuit>();
    fill(scene, "Dim", root, {0, 0}, kPopupFull, kPopupDim);
    still(image(scene, "Fairy", root, {-190, 160}, {220, 276}, menu_art::kFairy));
    engine::Image& bubble =
        still(image(scene, "Bubble", root, {110, 270}, {440, 170}, world_pictures::kBubble, true));
    quit.textQuitDesc = textRef(
        label(scene, "Text", bubble.gameObject(), {0, 8}, {390, 130}, "", 32, kPopupInk, true));
    engine::Button& ok =
        button(scene, "OKButton", root, {-140, -60}, {240, 100}, menu_art::kButtonOrange, "", 38);
    ok.bind(self, &popupQuit::okQuitGame);
    quit.textButtonOK = textRef(caption(ok));
    engine::Button& back =
        button(scene, "BackButton", root, {140, -60}, {240, 100}, menu_art::kButtonGreen, "", 38);
    back.bind(self, &popupQuit::closePopupQuitGame);
    quit.textButtonBack = textRef(caption(back));
    return root;
}

// One page of the news: a title, pictures in a row, what is new, and the button that turns on.
GameObject& newsPage(Scene& scene, GameObject& panel, popUpNews& news, const char* name,
                     const std::string& title, const std::vector<std::string>& pictures,
                     const std::string& body, const char* buttonText) {
    GameObject& page = layer(scene, name, panel);
    // The page has no ribbon of its own, so the title is set to land on that of the news panel:
    // 860 / 2 - 38 = 392, as in ribbonTitle. If the panel's height changes, this number must
    // follow.
    label(scene, "Title", page, {0, 392}, {500, 60}, title, 34, engine::kWhite, true);
    const float width = 110;
    // Centres the row by starting half its span left of the middle. Five pictures start at -220
    // and end at 220; a single one starts at 0. With no pictures the loop does not run and x is
    // never used.
    float x = -width * static_cast<float>(pictures.size() - 1) / 2;
    for (const std::string& picture : pictures) {
        still(image(scene, "Picture", page, {x, 200}, {100, 127}, picture));
        x += width;
    }
    label(scene, "Body", page, {0, -20}, {540, 260}, body, 30, kPopupInk);
    // The button on either page calls the same method as the popup's close button. The method
    // takes no argument, so it is not told which of them was pressed.
    button(scene, "NextButton", page, {0, -300}, {260, 96}, menu_art::kButtonGreen, buttonText, 36)
        .bind(news.refAs<popUpNews>(), &popUpNews::closePopupNews);
    return page;
}

// Unlike the settings popup, this is a layer on the canvas itself and not a template, so it is
// shown by activating it and needs no copying.
GameObject& buildNews(Scene& scene, GameObject& canvas) {
    GameObject& root = layer(scene, "PopupNews", canvas);
    auto& news = root.addComponent<popUpNews>();
    const Vec2 size{640, 860};
    GameObject& p = dimmedPanel(scene, root, {0, 0}, size);
    closeButton(scene, p, size).bind(news.refAs<popUpNews>(), &popUpNews::closePopupNews);
    std::vector<std::string> gates;
    // The keys follow the order of the weekdays in the page's text, so the pictures from left to
    // right match Monday to Friday.
    for (const char* key : {"blaze", "bolt", "gaia", "levi", "metal"}) {
        gates.push_back(world_pictures::dungeonPicture(key));
    }
    news.popupNewsPage1 =
        newsPage(scene, p, news, "Page1", "Weekday Dungeons", gates,
                 "A dungeon gate opens on every weekday: Blaze on Monday, Bolt on Tuesday, Gaia "
                 "on Wednesday, Leviathan on Thursday and Metal on Friday. At the weekend all "
                 "five stand open. Clear them for rare set pieces!",
                 "Next")
            .ref();
    GameObject& second =
        newsPage(scene, p, news, "Page2", "Halloween Event", {world_pictures::kIconPumpkin},
                 "In October and November pumpkins haunt the map. Collect event shards in "
                 "battle and trade them for eight spooky prizes, the Halloween set among them!",
                 "OK");
    // With the second page hidden, the popup opens on the first; the references to both pages let
    // the component swap them.
    second.setActive(false);
    news.popupNewsPage2 = second.ref();
    root.setActive(false);
    return root;
}

// The panel is set 60 below the centre, which makes room for the fairy standing at its upper left
// corner. There is no close button; the player answers with one of the three buttons.
GameObject& buildRate(Scene& scene, GameObject& canvas) {
    GameObject& root = layer(scene, "PopupRate", canvas);
    auto& rate = root.addComponent<popUpRate>();
    auto self = rate.refAs<popUpRate>();
    const Vec2 size{620, 620};
    GameObject& p = dimmedPanel(scene, root, {0, -60}, size);
    rate.textRateTitle = textRef(ribbonTitle(scene, p, size, ""));
    still(image(scene, "Fairy", p, {-210, 330}, {170, 212}, menu_art::kFairy));
    // The stars stand 70 apart, at x -140, -70, 0, 70 and 140. They are decoration without
    // handlers, so touching one gives no rating.
    for (int i = 0; i < 5; ++i) {
        still(image(scene, "Star", p, {-140.0f + 70.0f * static_cast<float>(i), 150}, {64, 64},
                    menu_art::kStar));
    }
    rate.textRateDesc =
        textRef(label(scene, "Desc", p, {0, 20}, {540, 150}, "", 30, kPopupInk, true));
    engine::Button& ok =
        button(scene, "OKButton", p, {0, -110}, {300, 96}, menu_art::kButtonGreen, "", 38);
    ok.bind(self, &popUpRate::buttonRateNow);
    rate.textRateButtonOK = textRef(caption(ok));
    engine::Button& later =
        button(scene, "LaterButton", p, {-140, -220}, {240, 88}, menu_art::kButtonBlue, "", 32);
    later.bind(self, &popUpRate::buttonRateLater);
    rate.textRateButtonLater = textRef(caption(later));
    engine::Button& never =
        button(scene, "NoButton", p, {140, -220}, {240, 88}, menu_art::kButtonGrey, "", 32);
    never.bind(self, &popUpRate::buttonRateNever);
    rate.textRateButtonNo = textRef(caption(never));
    root.setActive(false);
    return root;
}

}  // namespace

// The first two fields receive templates, which must be copied before they can appear; the last
// two receive objects already on the canvas, which only need activating. News is built before
// rate, so rate lies above it if both are open.
void buildSettingsPopups(Scene& scene, GameObject& canvas, TouchControllerMenuStage& tm) {
    tm.popUpConfig = buildSettings(scene).ref();
    tm.popupQuitGame = buildQuit(scene).ref();
    tm.popupNewsButton = buildNews(scene, canvas).ref();
    tm.popupRate = buildRate(scene, canvas).ref();
}

}  // namespace world_scene_parts
