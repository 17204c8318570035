/*
 * Turns painted pictures into compressed page files with a text index, and turns them back into
 * pixels on demand. Writing groups the pictures by family, packs them on several cores, lays the
 * packed frames end to end and publishes the index last. Opening parses and checks the index but
 * touches no page; reading then goes from the recorded place to stored bytes, unpacked pixels and
 * a hash check. Copies of an opened index share file descriptors and one unpacker, which reading
 * changes without a lock even though it is const, so reads through any of the copies must not
 * overlap.
 */
#include "engine/render/picture_pages.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/render/every_core.hpp"

namespace engine {

namespace {

// The last word is the format's version: an index of another one is refused whole, never read
// by this one's rules.
constexpr const char* kFormat = "clatterfall picture pages ";
// Raise it with any change to the lines that write produces and open parses; the two must agree
// field by field.
constexpr int kVersion = 2;
constexpr const char* kPageSuffix = ".page";
// zstd's own default: it packs the pages about thirteen times smaller at a few hundred megabytes a
// second a core. Higher levels save a tenth more for three times the packing, and unpacking costs
// the same at every level.
constexpr int kPackLevel = 3;

// A key without a slash falls into "other", together with keys that really begin with "other/".
std::string familyOf(const std::string& key) {
    std::size_t slash = key.find('/');
    return slash == std::string::npos ? std::string("other") : key.substr(0, slash);
}

// A file name made of the family: letters, digits, '-' and '_' kept, anything else '_'.
std::string fileNameOf(const std::string& family) {
    std::string name;
    for (char c : family) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '_';
        name += c == '/' ? '-' : plain ? c : '_';
    }
    return name;
}

// Each side is widened before the multiplication, so the product is not formed in int: 4096 x 4096
// gives 67108864 bytes. The sides must not be negative, as the cast would turn them into huge
// numbers.
std::size_t byteSize(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

[[noreturn]] void damaged(const std::filesystem::path& index, std::size_t line,
                          const std::string& why) {
    throw std::runtime_error("the picture index '" + index.string() + "' is damaged at line " +
                             std::to_string(line) + ": " + why);
}

std::string header() {
    return kFormat + std::to_string(kVersion);
}

// A picture as it goes onto its page.
struct Packed {
    std::vector<char> bytes;
    std::uint64_t pixelHash = 0;
};

// Compresses into room for the worst case, so the packing cannot run out of space, then keeps only
// the n bytes used. The hash is taken from the unpacked pixels, because that is what read has in
// hand when it compares.
Packed pack(const PixelBuffer& pixels) {
    const std::size_t size = byteSize(pixels.width(), pixels.height());
    std::vector<char> room(ZSTD_compressBound(size));
    const std::size_t n = ZSTD_compress(room.data(), room.size(), pixels.data(), size, kPackLevel);
    if (ZSTD_isError(n)) {
        throw std::runtime_error(std::string("a picture could not be packed: ") +
                                 ZSTD_getErrorName(n));
    }
    Packed packed;
    packed.bytes.assign(room.begin(), room.begin() + static_cast<std::ptrdiff_t>(n));
    packed.pixelHash = pixels.hash();
    return packed;
}

}  // namespace

// The pages opened so far, shut when the last copy of the index goes, and the unpacker they share.
struct PicturePages::OpenPages {
    // Page number to file descriptor; -1 stands for a page that has not been opened yet.
    std::map<std::size_t, int> files;
    // Made by the first read and reused by later ones. Freeing it while still null is allowed by
    // zstd.
    ZSTD_DCtx* unpacker = nullptr;
    OpenPages() = default;
    // The destructor closes the descriptors, so a copy would close them a second time.
    OpenPages(const OpenPages&) = delete;
    OpenPages& operator=(const OpenPages&) = delete;
    ~OpenPages() {
        for (auto& [page, fd] : files) {
            if (fd >= 0) ::close(fd);
        }
        ZSTD_freeDCtx(unpacker);
    }
};

void PicturePages::write(const std::filesystem::path& folder, const std::vector<Baked>& pictures) {
    std::filesystem::create_directories(folder);
    // Clears out pages of families that the new bake may no longer have. Files with another suffix
    // are left alone.
    for (const auto& old : std::filesystem::directory_iterator(folder)) {
        if (old.path().extension() == kPageSuffix) std::filesystem::remove(old.path());
    }

    std::map<std::string, std::vector<const Baked*>> families;
    for (const Baked& p : pictures) {
        // The key is the last field of its index line and runs to the line's end. Spaces in it are
        // fine, but a line break would split the record in two.
        if (p.key.find_first_of("\n\r") != std::string::npos) {
            throw std::invalid_argument("a picture key cannot hold a line break");
        }
        families[familyOf(p.key)].push_back(&p);
    }

    // Flattens the families in map order. The writing loop below walks the same map in the same
    // order, which is what lets a plain counter find each packed picture again.
    std::vector<const Baked*> order;
    for (const auto& [family, members] : families) {
        order.insert(order.end(), members.begin(), members.end());
    }
    // Sized before the work starts, so each task fills only its own slot and the vector never
    // grows while others write to it.
    std::vector<Packed> packed(order.size());
    onEveryCore(order.size(), [&](std::size_t i) { packed[i] = pack(*order[i]->pixels); });

    std::ostringstream index;
    index << header() << "\n";
    // Picture lines are collected apart from the page lines, since open refuses a picture whose
    // page has not been declared before it.
    std::ostringstream places;
    std::map<std::string, int> namesUsed;
    std::size_t page = 0;
    std::size_t next = 0;
    for (const auto& [family, members] : families) {
        std::string name = fileNameOf(family);
        // Different families can come down to one file name: "a b" and "a_b" both give "a_b", so
        // the second of them is written as "a_b-2".
        if (int n = namesUsed[name]++; n > 0) name += "-" + std::to_string(n + 1);
        name += kPageSuffix;
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        std::size_t offset = 0;
        for (const Baked* p : members) {
            const Packed& bytes = packed[next++];
            out.write(bytes.bytes.data(), static_cast<std::streamsize>(bytes.bytes.size()));
            // The two hashes are written in hexadecimal and the stream is set back to decimal for
            // the next line's numbers. With frames of 300 and 200 bytes, the first picture gets
            // offset 0 and the second 300.
            places << page << ' ' << offset << ' ' << bytes.bytes.size() << ' '
                   << p->pixels->width() << ' ' << p->pixels->height() << ' ' << std::hex
                   << p->fingerprint << ' ' << bytes.pixelHash << std::dec << ' ' << p->key << "\n";
            offset += bytes.bytes.size();
        }
        // Closing flushes what is still buffered, so a disk that fills up at the last moment is
        // caught by the test below.
        out.close();
        if (!out) throw std::runtime_error("the picture page '" + name + "' could not be written");
        index << "page " << page << ' ' << name << "\n";
        ++page;
    }
    index << places.str();

    const std::filesystem::path target = folder / kIndexFile;
    std::filesystem::path temporary = target;
    // The temporary file lies in the same folder as its target, so the rename does not have to
    // cross file systems.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << index.str();
        out.close();
        if (!out) throw std::runtime_error("the picture index could not be written");
    }
    std::filesystem::rename(temporary, target);
}

PicturePages PicturePages::open(const std::filesystem::path& folder) {
    PicturePages pages;
    pages.folder_ = folder;
    pages.open_ = std::make_shared<OpenPages>();
    const std::filesystem::path path = folder / kIndexFile;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("there is no picture index '" + path.string() + "'");
    std::string line;
    std::size_t number = 1;
    if (!std::getline(in, line) || !line.starts_with(kFormat)) {
        damaged(path, number, "unknown header");
    }
    // The prefix was right but the rest is not, so this is reported as another version rather than
    // as damage.
    if (line != header()) {
        throw std::runtime_error("the picture index '" + path.string() +
                                 "' is of another version ('" +
                                 line.substr(std::string(kFormat).size()) + "'; this game reads " +
                                 std::to_string(kVersion) + ")");
    }
    while (std::getline(in, line)) {
        ++number;
        std::istringstream fields(line);
        // Picture lines begin with a number, so this word tells the two kinds apart even when a
        // key contains "page ".
        if (line.starts_with("page ")) {
            std::string word;
            std::size_t page = 0;
            std::string name;
            // Page lines must count up from 0, because the number doubles as the position in
            // pages_. A name with a slash is refused, so a page is looked up directly in the
            // folder.
            if (!(fields >> word >> page >> name) || page != pages.pages_.size() ||
                name.find('/') != std::string::npos) {
                damaged(path, number, "a page line out of order");
            }
            pages.pages_.push_back(name);
            pages.open_->files[page] = -1;
            continue;
        }
        Place place;
        if (!(fields >> place.page >> place.offset >> place.stored >> place.width >> place.height >>
              std::hex >> place.fingerprint >> place.pixelHash)) {
            damaged(path, number, "a picture line without its place");
        }
        std::string key;
        // Drops the single space the writer puts before the key; getline then takes the rest,
        // inner spaces included.
        fields.get();
        std::getline(fields, key);
        // The order matters: the sides are known to be positive before byteSize is called with
        // them, and the last test ensures that offset + stored cannot wrap around in the sums made
        // later.
        if (key.empty() || place.page >= pages.pages_.size() || place.width <= 0 ||
            place.height <= 0 || place.width > 4096 || place.height > 4096 || place.stored == 0 ||
            place.stored > ZSTD_compressBound(byteSize(place.width, place.height)) ||
            place.offset > std::numeric_limits<std::size_t>::max() - place.stored) {
            damaged(path, number, "a picture line out of range");
        }
        // Should a key appear twice, the later line wins.
        pages.places_[key] = place;
    }
    pages.pageBytes_.assign(pages.pages_.size(), 0);
    for (const auto& [key, place] : pages.places_) {
        // A page must reach to the end of its furthest picture: pictures ending at 300 and 500
        // bytes make it 500. A page without pictures stays at 0.
        std::size_t& bytes = pages.pageBytes_[place.page];
        bytes = std::max(bytes, place.offset + place.stored);
    }
    return pages;
}

const PicturePages::Place* PicturePages::find(const std::string& key) const {
    auto found = places_.find(key);
    return found == places_.end() ? nullptr : &found->second;
}

// A missing page sets the error and so counts as not whole, while a page longer than needed
// passes. An unknown page number throws std::out_of_range.
bool PicturePages::pageWhole(std::size_t page) const {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(folder_ / pages_.at(page), error);
    return !error && size >= pageBytes_.at(page);
}

PixelBuffer PicturePages::read(const std::string& key) const {
    const Place* place = find(key);
    if (!place) throw std::runtime_error("the picture '" + key + "' was not baked");
    const std::filesystem::path path = folder_ / pages_.at(place->page);
    // A reference into the shared state, so the descriptor opened here is kept for later reads by
    // every copy of the index.
    int& fd = open_->files[place->page];
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("the picture page '" + path.string() + "' is missing");
    std::vector<char> stored(place->stored);
    std::size_t done = 0;
    while (done < stored.size()) {
        // The position is passed with each call, so the descriptor's own one plays no part. A call
        // may deliver less than asked and the loop goes on from there; an interrupted call is
        // repeated, and 0 means the page ended too early.
        ssize_t n = ::pread(fd, stored.data() + done, stored.size() - done,
                            static_cast<off_t>(place->offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            throw std::runtime_error("the picture page '" + path.string() + "' is cut short");
        }
        done += static_cast<std::size_t>(n);
    }
    auto broken = [&](const std::string& why) {
        return std::runtime_error("the picture '" + key + "' on page '" + path.string() +
                                  "' is damaged: " + why);
    };
    std::vector<std::uint8_t> pixels(byteSize(place->width, place->height));
    if (!open_->unpacker) open_->unpacker = ZSTD_createDCtx();
    if (!open_->unpacker) throw std::runtime_error("no memory to unpack a picture");
    const std::size_t n = ZSTD_decompressDCtx(open_->unpacker, pixels.data(), pixels.size(),
                                              stored.data(), stored.size());
    if (ZSTD_isError(n)) throw broken(ZSTD_getErrorName(n));
    // The buffer has exactly the expected size: a frame holding more is already an error from
    // zstd, so only one holding less gets this far.
    if (n != pixels.size()) throw broken("it unpacks to fewer pixels than its size");
    PixelBuffer picture(place->width, place->height, std::move(pixels));
    // Catches bytes that unpack without complaint yet are not the picture that was baked. The hash
    // covers the width and height too.
    if (picture.hash() != place->pixelHash) throw broken("its pixels differ from the baked ones");
    return picture;
}

}  // namespace engine
