#pragma once
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/ref.hpp"

namespace engine::detail {

// Collects the handles copied while a template tree is copied, then points those that lead
// into the original tree at the matching object or component of the copy.
class CloneContext {
  public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    void map(const std::shared_ptr<Life>& from, std::shared_ptr<Life> to, const void* fromBase,
             void* toBase);
    void remap();

  private:
    friend class RefBase;
    struct Target {
        std::shared_ptr<Life> life;
        const void* fromBase;
        void* toBase;
    };
    CloneContext* previous_;
    std::unordered_set<RefBase*> refs_;
    std::unordered_map<const Life*, Target> targets_;
};

}  // namespace engine::detail
