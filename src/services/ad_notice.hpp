#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class SceneManager;
}

// One notice of an ad network object: the handlers subscribed to it, called in the order they
// subscribed. A handler may subscribe more, or drop the object that raised the notice.
template <class... Args>
class AdNotice {
  public:
    using Handler = std::function<void(Args...)>;

    void subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
    void raise(Args... args) const {
        const std::vector<Handler> handlers = handlers_;
        for (const Handler& handler : handlers) handler(args...);
    }

  private:
    std::vector<Handler> handlers_;
};

// Hands a network's notice to the game's main loop, as a network reporting from its own thread
// would: it runs among this frame's delayed calls when posted before they run, else among the
// next frame's, behind the exception wall under `name`.
void postNotice(engine::SceneManager& manager, std::string name, std::function<void()> notice);
// The same after `seconds`: the time a network takes to load something.
void postNoticeAfter(engine::SceneManager& manager, double seconds, std::string name,
                     std::function<void()> notice);
