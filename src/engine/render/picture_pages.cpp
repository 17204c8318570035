#include "engine/render/picture_pages.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

constexpr const char* kHeader = "clatterfall picture pages 1";
constexpr const char* kPageSuffix = ".page";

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

std::size_t byteSize(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

[[noreturn]] void damaged(const std::filesystem::path& index, std::size_t line,
                          const std::string& why) {
    throw std::runtime_error("the picture index '" + index.string() + "' is damaged at line " +
                             std::to_string(line) + ": " + why);
}

}  // namespace

// The pages opened so far, shut when the last copy of the index goes.
struct PicturePages::OpenPages {
    std::map<std::size_t, int> files;
    OpenPages() = default;
    OpenPages(const OpenPages&) = delete;
    OpenPages& operator=(const OpenPages&) = delete;
    ~OpenPages() {
        for (auto& [page, fd] : files) {
            if (fd >= 0) ::close(fd);
        }
    }
};

void PicturePages::write(const std::filesystem::path& folder, const std::vector<Baked>& pictures) {
    std::filesystem::create_directories(folder);
    for (const auto& old : std::filesystem::directory_iterator(folder)) {
        if (old.path().extension() == kPageSuffix) std::filesystem::remove(old.path());
    }

    std::map<std::string, std::vector<const Baked*>> families;
    for (const Baked& p : pictures) {
        if (p.key.find_first_of("\n\r") != std::string::npos) {
            throw std::invalid_argument("a picture key cannot hold a line break");
        }
        families[familyOf(p.key)].push_back(&p);
    }

    std::ostringstream index;
    index << kHeader << "\n";
    std::ostringstream places;
    std::map<std::string, int> namesUsed;
    std::size_t page = 0;
    for (const auto& [family, members] : families) {
        std::string name = fileNameOf(family);
        if (int n = namesUsed[name]++; n > 0) name += "-" + std::to_string(n + 1);
        name += kPageSuffix;
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        std::size_t offset = 0;
        for (const Baked* p : members) {
            const PixelBuffer& px = *p->pixels;
            std::size_t bytes = byteSize(px.width(), px.height());
            out.write(reinterpret_cast<const char*>(px.data()),
                      static_cast<std::streamsize>(bytes));
            places << page << ' ' << offset << ' ' << px.width() << ' ' << px.height() << ' '
                   << std::hex << p->fingerprint << std::dec << ' ' << p->key << "\n";
            offset += bytes;
        }
        out.close();
        if (!out) throw std::runtime_error("the picture page '" + name + "' could not be written");
        index << "page " << page << ' ' << name << "\n";
        ++page;
    }
    index << places.str();

    const std::filesystem::path target = folder / kIndexFile;
    std::filesystem::path temporary = target;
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
    if (!std::getline(in, line) || line != kHeader) damaged(path, number, "unknown header");
    while (std::getline(in, line)) {
        ++number;
        std::istringstream fields(line);
        if (line.starts_with("page ")) {
            std::string word;
            std::size_t page = 0;
            std::string name;
            if (!(fields >> word >> page >> name) || page != pages.pages_.size() ||
                name.find('/') != std::string::npos) {
                damaged(path, number, "a page line out of order");
            }
            pages.pages_.push_back(name);
            pages.open_->files[page] = -1;
            continue;
        }
        Place place;
        if (!(fields >> place.page >> place.offset >> place.width >> place.height >> std::hex >>
              place.fingerprint)) {
            damaged(path, number, "a picture line without its place");
        }
        std::string key;
        fields.get();
        std::getline(fields, key);
        if (key.empty() || place.page >= pages.pages_.size() || place.width <= 0 ||
            place.height <= 0 || place.width > 4096 || place.height > 4096) {
            damaged(path, number, "a picture line out of range");
        }
        pages.places_[key] = place;
    }
    pages.pageBytes_.assign(pages.pages_.size(), 0);
    for (const auto& [key, place] : pages.places_) {
        std::size_t& bytes = pages.pageBytes_[place.page];
        bytes = std::max(bytes, place.offset + byteSize(place.width, place.height));
    }
    return pages;
}

const PicturePages::Place* PicturePages::find(const std::string& key) const {
    auto found = places_.find(key);
    return found == places_.end() ? nullptr : &found->second;
}

bool PicturePages::pageWhole(std::size_t page) const {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(folder_ / pages_.at(page), error);
    return !error && size >= pageBytes_.at(page);
}

PixelBuffer PicturePages::read(const std::string& key) const {
    const Place* place = find(key);
    if (!place) throw std::runtime_error("the picture '" + key + "' was not baked");
    const std::filesystem::path path = folder_ / pages_.at(place->page);
    int& fd = open_->files[place->page];
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("the picture page '" + path.string() + "' is missing");
    std::vector<std::uint8_t> bytes(byteSize(place->width, place->height));
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done,
                            static_cast<off_t>(place->offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            throw std::runtime_error("the picture page '" + path.string() + "' is cut short");
        }
        done += static_cast<std::size_t>(n);
    }
    return PixelBuffer(place->width, place->height, std::move(bytes));
}

}  // namespace engine
