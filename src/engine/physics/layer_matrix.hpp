#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How two collider layers meet: colliding pairs push each other apart and report collisions,
// reporting pairs pass through each other and report the overlap as a trigger, ignored pairs
// never see each other.
enum class LayerRelation : std::uint8_t { Ignore, Report, Collide };

// The layer every collider is on until it is given another.
inline constexpr std::string_view kDefaultLayer = "default";

// The named collider layers of a world and the relation of every pair of them. Relations are
// symmetric; a new table ignores every pair until told otherwise.
class LayerMatrix {
  public:
    explicit LayerMatrix(std::vector<std::string> names);

    std::size_t size() const { return names_.size(); }
    const std::vector<std::string>& names() const { return names_; }
    bool contains(std::string_view name) const;
    // Throws std::invalid_argument naming the layer when the table has no such layer.
    std::size_t indexOf(std::string_view name) const;

    void set(std::string_view a, std::string_view b, LayerRelation relation);
    // The same relation between `layer` and every layer, itself included.
    void setAll(std::string_view layer, LayerRelation relation);

    LayerRelation relation(std::size_t a, std::size_t b) const {
        return table_[a * names_.size() + b];
    }
    LayerRelation relation(std::string_view a, std::string_view b) const;

  private:
    std::vector<std::string> names_;
    std::vector<LayerRelation> table_;
};

}  // namespace engine
