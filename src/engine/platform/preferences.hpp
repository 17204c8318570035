#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

// The key-value store of small values (integers and texts), kept in "prefs.json" in the data
// folder. A key never written reads 0 or the empty text. Changes take effect at once in memory
// and reach the file when flushIfChanged() runs: at the end of every frame that changed a key,
// and when the game quits.
class Preferences {
  public:
    static constexpr const char* kFileName = "prefs.json";

    // Loads the store of the folder, after removing what a killed write left behind. A damaged
    // file, or anything at the name that is not a regular file, is kept aside and the store
    // recovers from its backup; only when that is damaged or missing too does it start empty.
    // The recovered store is written to the file at once. A key whose value is neither an
    // integer of 32 bits nor a text is dropped alone. Throws std::system_error when a file
    // exists but cannot be read.
    explicit Preferences(const std::filesystem::path& folder);

    int getInt(const std::string& key) const;
    void setInt(const std::string& key, int value);
    std::string getString(const std::string& key) const;
    // Throws std::invalid_argument when the value is not valid UTF-8, which the file cannot hold.
    void setString(const std::string& key, const std::string& value);

    // Whether a key got a different value since the file was last written or loaded.
    bool changed() const { return changed_; }
    // Writes the file atomically when something changed; returns whether it wrote. Throws
    // std::system_error when the write fails, after telling the player (engine::SaveNotice);
    // the store then stays changed, so a later call tries again.
    bool flushIfChanged();

    const std::filesystem::path& file() const { return file_; }

  private:
    using Value = std::variant<int, std::string>;

    void load();
    void set(const std::string& key, Value value);
    void reportTypeMismatch(const std::string& key, const char* wanted) const;

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool changed_ = false;
    mutable std::set<std::string> reportedMismatches_;
};

}  // namespace engine
