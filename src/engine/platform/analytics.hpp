#pragma once
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// One value of an event's data, kept with the type the caller gave it: a text, a whole number
// or a yes/no, so the service receives 20 as a number and true as a boolean.
class AnalyticsValue {
  public:
    using Variant = std::variant<std::string, std::int64_t, bool>;

    AnalyticsValue(std::string text) : value_(std::move(text)) {}
    AnalyticsValue(const char* text) : value_(std::string(text)) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) AnalyticsValue(T number)
        : value_(static_cast<std::int64_t>(number)) {}
    AnalyticsValue(bool yes) : value_(yes) {}

    const Variant& value() const { return value_; }
    // The text of a text value; throws std::logic_error for a number or a yes/no.
    const std::string& text() const;
    bool operator==(const AnalyticsValue&) const = default;

  private:
    Variant value_;
};

// Texts in quotes, numbers and yes/no as JSON writes them.
std::ostream& operator<<(std::ostream& out, const AnalyticsValue& value);

// The key-value data of an analytics event, in the order the caller gave it.
class AnalyticsData {
  public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsData() = default;
    AnalyticsData(std::initializer_list<Entry> entries) : entries_(entries) {}

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // The value of a key; throws std::out_of_range when the data has none.
    const AnalyticsValue& at(std::string_view key) const;
    bool operator==(const AnalyticsData&) const = default;

  private:
    std::vector<Entry> entries_;
};

// Where the game reports named events (a battle won, a chest opened, a bug found).
class Analytics {
  public:
    virtual ~Analytics() = default;
    // Throws std::invalid_argument for an empty event name or a key given twice.
    void send(const std::string& name, const AnalyticsData& data = {});

  protected:
    virtual void record(const std::string& name, const AnalyticsData& data) = 0;
};

}  // namespace engine
