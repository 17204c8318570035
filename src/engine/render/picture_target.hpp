#pragma once
#include <string>

namespace engine {

// Something that shows a picture by key (a sprite, a UI image), so an animator can drive
// either.
class PictureTarget {
  public:
    virtual ~PictureTarget() = default;
    virtual const std::string& picture() const = 0;
    virtual void setPicture(std::string key) = 0;
};

}  // namespace engine
