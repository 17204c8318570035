#pragma once
#include "engine/platform/analytics.hpp"
#include "engine/platform/browser.hpp"
#include "engine/platform/clock.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/platform/random.hpp"
#include "engine/platform/settings.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// The services one run of the game uses, built for real by the app or with fakes by a test.
struct RuntimeParts {
    std::filesystem::path dataDir;
    std::unique_ptr<Preferences> prefs;
    Settings settings;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Random> logicRandom;
    std::unique_ptr<Random> cosmeticRandom;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Browser> browser;
};

// The one global of the game: the platform services of the current run, and the state that the
// game's static helpers keep between calls. A test installs a fresh one, so every test starts
// clean.
class Runtime {
  public:
    // Throws std::invalid_argument when a part is missing.
    explicit Runtime(RuntimeParts parts);
    // Writes changed preferences a last time (logging, not throwing, if that fails).
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Throws std::logic_error when no runtime is installed.
    static Runtime& current();
    static bool hasCurrent();

    const std::filesystem::path& dataDir() const { return parts_.dataDir; }
    Preferences& prefs() { return *parts_.prefs; }
    const Settings& settings() const { return parts_.settings; }
    // For start-up flags and tests that need another setting; the game only reads settings.
    Settings& mutableSettings() { return parts_.settings; }
    Clock& clock() { return *parts_.clock; }
    Random& logicRandom() { return *parts_.logicRandom; }
    Random& cosmeticRandom() { return *parts_.cosmeticRandom; }
    Analytics& analytics() { return *parts_.analytics; }
    Browser& browser() { return *parts_.browser; }

    void requestQuit() { quitRequested_ = true; }
    // Also true once SIGINT or SIGTERM arrived (see installQuitSignalHandlers).
    bool quitRequested() const;

    // One default-constructed T per runtime, made on first use and destroyed with the runtime
    // (the latest made first): where static helpers keep their state.
    template <class T>
    T& state();

  private:
    friend class RuntimeScope;

    struct StateBox {
        virtual ~StateBox() = default;
    };
    template <class T>
    struct TypedStateBox : StateBox {
        T value{};
    };

    static Runtime* current_;

    RuntimeParts parts_;
    bool quitRequested_ = false;
    std::vector<std::pair<std::type_index, std::unique_ptr<StateBox>>> states_;
    std::map<std::type_index, void*> stateIndex_;
};

// Installs a runtime as the current one for its lifetime and puts the previous one back after.
class RuntimeScope {
  public:
    explicit RuntimeScope(Runtime& runtime);
    ~RuntimeScope();
    RuntimeScope(const RuntimeScope&) = delete;
    RuntimeScope& operator=(const RuntimeScope&) = delete;

  private:
    Runtime* previous_;
};

template <class T>
T& Runtime::state() {
    std::type_index type(typeid(T));
    auto found = stateIndex_.find(type);
    if (found != stateIndex_.end()) return *static_cast<T*>(found->second);
    // Built before it is registered: T's constructor may itself ask for other states.
    auto box = std::make_unique<TypedStateBox<T>>();
    T& value = box->value;
    states_.emplace_back(type, std::move(box));
    stateIndex_.emplace(type, &value);
    return value;
}

}  // namespace engine
