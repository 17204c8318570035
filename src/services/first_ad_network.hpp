#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SceneManager;
}

// The local stand-in of the first advertising network, as the device sees it: started with the
// game's application identifier, after which its rewarded videos and interstitials
// (NetworkRewardedVideo, NetworkInterstitial) can load. One per scene manager, so it outlives
// scene changes as the real network does.
class FirstAdNetwork {
  public:
    // The network's fixed prefix of every identifier.
    static constexpr std::string_view kIdPrefix = "ca-app-pub-";

    static FirstAdNetwork& of(engine::SceneManager& manager);

    // Starting again does no harm. An identifier not of the network's form (the prefix, a
    // 16-digit publisher number, "~" and a 10-digit application number) leaves the network
    // unstarted, with a log line that does not repeat the identifier.
    void initialize(const std::string& appId);

    // Why a load of an advertisement for this unit fails now, or nothing when it succeeds;
    // `noFill` when the network has no advertisement to give.
    std::optional<std::string> loadFailure(std::string_view unitId, bool noFill) const;

    static bool isApplicationId(std::string_view id);
    // The prefix, the publisher number, "/" and a 10-digit unit number.
    static bool isUnitId(std::string_view id);

  private:
    bool initialized_ = false;
};
