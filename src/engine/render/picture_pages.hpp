#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/pixel_buffer.hpp"

namespace engine {

// The pictures painted at build time, as the bake writes them and the game reads them: a text
// index ("index.txt") of key, page, place, recipe fingerprint and pixel hash, and one page per
// picture family (the key up to its first '/': "item/12/icon" is of "item") holding its
// pictures one after another, each its RGBA pixels as one zstd frame. A page is opened the first
// time one of its pictures is shown and each picture read from it with one call, unpacked and
// checked against its pixel hash when it is first shown, so a screen loads only the pictures it
// uses and never shows damaged bytes.
class PicturePages {
  public:
    static constexpr const char* kIndexFile = "index.txt";

    struct Place {
        std::size_t page = 0;
        std::size_t offset = 0;
        std::size_t stored = 0;  // bytes on the page
        int width = 0;
        int height = 0;
        std::uint64_t fingerprint = 0;
        std::uint64_t pixelHash = 0;  // PixelBuffer::hash of the pixels
    };
    struct Baked {
        std::string key;
        std::uint64_t fingerprint = 0;
        const PixelBuffer* pixels = nullptr;
    };

    // Writes the pictures into the folder (made if missing), replacing earlier pages there; the
    // index is written last and renamed into place, so a reader never sees half a bake.
    static void write(const std::filesystem::path& folder, const std::vector<Baked>& pictures);

    // Reads the folder's index. Throws std::runtime_error when it is missing, damaged or of
    // another version of this format.
    static PicturePages open(const std::filesystem::path& folder);

    const std::filesystem::path& folder() const { return folder_; }
    // Where the key's picture lies, or nullptr when it was not baked.
    const Place* find(const std::string& key) const;
    // The page holds every byte its index promises (checked against its size, not read).
    bool pageWhole(std::size_t page) const;
    const std::string& pageName(std::size_t page) const { return pages_.at(page); }
    // The pixels of a baked key. Throws std::runtime_error when its page is missing or short, or
    // its bytes do not unpack to the pixels the bake wrote.
    PixelBuffer read(const std::string& key) const;

  private:
    struct OpenPages;

    std::filesystem::path folder_;
    std::vector<std::string> pages_;
    std::vector<std::size_t> pageBytes_;
    std::map<std::string, Place> places_;
    std::shared_ptr<OpenPages> open_;
};

}  // namespace engine
