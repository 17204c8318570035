#pragma once
#include <string>

// How a second-network video ended.
enum class ShowResult { Failed, Skipped, Finished };

// What the second ad network tells each of its listeners, in the network's order of notices.
class SecondAdNetworkListener {
  public:
    virtual ~SecondAdNetworkListener() = default;

    virtual void OnAdsReady(const std::string& placement) = 0;
    virtual void OnAdsDidError(const std::string& message) = 0;
    virtual void OnAdsDidStart(const std::string& placement) = 0;
    virtual void OnAdsDidFinish(const std::string& placement, ShowResult result) = 0;
};
