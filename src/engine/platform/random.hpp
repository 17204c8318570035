#pragma once
#include <cstdint>

namespace engine {

// Whether an integer range includes its upper bound; every caller says which it means.
enum class Upper { Included, Excluded };

// A source of random numbers. The runtime keeps two: one for gameplay draws and one for
// cosmetic ones, so that a shake or a particle never shifts a scripted gameplay draw.
class Random {
  public:
    virtual ~Random() = default;

    // An integer from lo to hi, hi included or not as asked. Throws std::invalid_argument when
    // the range holds no value (lo above hi, or lo equal to an excluded hi).
    int range(int lo, int hi, Upper upper);
    // A float from lo to hi, both ends included. Throws std::invalid_argument when lo is above
    // hi or either end is not a number.
    float rangeFloat(float lo, float hi);

  protected:
    // lo <= hi, both included.
    virtual int drawInt(int lo, int hi) = 0;
    // lo <= hi, both included.
    virtual float drawFloat(float lo, float hi) = 0;
};

}  // namespace engine
