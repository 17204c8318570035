/*
 * Keeps one table of recipes for the whole process and turns each into pixels when first asked
 * for, from a baked page if one fits, else by painting. Either way ends in Registry::keep, which
 * stores the size, slice borders and a new version. Pixels read from a page may be dropped by
 * letGo and are brought back by picture(). Shapes are painted from their distance to each pixel,
 * texts by stamping a rendered mask. Only text painting takes a lock: the table has none, and the
 * workers of paintMany touch recipes and their own output, not the table.
 */
#include "engine/render/painter.hpp"

#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/platform/log.hpp"
#include "engine/render/every_core.hpp"
#include "engine/render/picture_pages.hpp"
#include "engine/render/text_render.hpp"

namespace engine {

namespace {

// The counter for other pictures starts one above this, so none shares the placeholder's version.
constexpr std::uint64_t kPlaceholderVersion = 1;

// One key's recipe and picture. painted is also true for a picture read from a page, and stays
// true after its pixels are let go; picture() therefore has to look at letGo as well.
struct Entry {
    Recipe recipe;
    std::uint64_t fingerprint = 0;
    Picture picture;
    bool painted = false;
    // From the pages, and its pixels let go of since.
    bool fromPage = false;
    bool letGo = false;
    // Held apart from the pixels, because an emptied buffer can no longer tell the picture's size.
    int width = 0;
    int height = 0;
};

// The painter's table. It holds only what the recipes determine, so sharing it within the
// process changes no result.
struct Registry {
    // A std::map leaves its nodes in place when keys are added, so Entry pointers and the
    // references picture() returns stay valid. Redefining a key with another recipe overwrites
    // what they refer to.
    std::map<std::string, Entry> entries;
    std::set<std::string> reportedMissing;
    std::uint64_t nextVersion = kPlaceholderVersion + 1;
    Picture placeholder;
    std::optional<PicturePages> pages;
    // Pages found unusable, by the check in usePages or by a failed read later. fromPages does not
    // try them again.
    std::set<std::size_t> badPages;

    // Calls add() directly, as Painter::define would go through registry() while its static is
    // still being built. The two built-in recipes are painted on demand like others; the
    // placeholder is drawn here.
    Registry() {
        // Not a single pixel: the software renderer loses a one-pixel texture clipped in part.
        Recipe white(8, 8);
        white.box({0, 0, 8, 8}).fill(kWhite);
        add(Painter::kWhite, std::move(white));
        Recipe dot(32, 32);
        dot.circle({16, 16}, 15).fill(Paint::radial(kWhite, kWhite.withAlpha(0))).soft(2);
        add(Painter::kParticle, std::move(dot));

        placeholder.pixels = PixelBuffer(32, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Squares of 8 pixels: (9, 3) gives 1 + 0, so dark, and (9, 9) gives 1 + 1, so
                // magenta.
                bool dark = ((x / 8) + (y / 8)) % 2 == 1;
                placeholder.pixels.set(x, y, dark ? Color{20, 0, 20} : Color{255, 0, 255});
            }
        }
        placeholder.version = kPlaceholderVersion;
        placeholder.placeholder = true;
    }

    // A recipe defined again unchanged keeps its picture: screens define their pictures each
    // time they are built.
    void add(const std::string& key, Recipe recipe) {
        std::uint64_t fingerprint = recipe.fingerprint();
        auto found = entries.find(key);
        if (found != entries.end() && found->second.fingerprint == fingerprint) return;
        // The old picture goes with its entry. The new one starts unpainted and gets a higher
        // version on its next use.
        entries.insert_or_assign(key, Entry{std::move(recipe), fingerprint, {}, false});
    }

    // Reads the size before the pixels are moved away. It clears fromPage, so fromPages has to set
    // that flag after this call.
    void keep(Entry& e, PixelBuffer pixels) {
        e.width = pixels.width();
        e.height = pixels.height();
        e.picture.pixels = std::move(pixels);
        e.picture.slice = e.recipe.sliceBorders();
        e.picture.version = nextVersion++;
        e.painted = true;
        e.fromPage = false;
        e.letGo = false;
    }

    // The pixels let go of, read again under the same version; painted again when their page
    // is lost meanwhile, which gives the same pixels.
    void takeBack(const std::string& key, Entry& e) {
        // keep() hands out a new number each time, so the old one is saved and put back: the
        // pixels are the same, and copies made under that version still match.
        const std::uint64_t version = e.picture.version;
        if (!fromPages(key, e)) keep(e, Painter::paint(e.recipe));
        e.picture.version = version;
    }

    // Fills the entry from the baked pages: read from its page or, when that page turns out
    // damaged there, painted with every picture of the page not shown yet. False when the pages
    // cannot give it: not baked, baked from another recipe, or its page found bad before.
    bool fromPages(const std::string& key, Entry& e) {
        if (!pages) return false;
        const PicturePages::Place* place = pages->find(key);
        if (!place || place->fingerprint != e.fingerprint || badPages.count(place->page)) {
            return false;
        }
        try {
            // A read that throws does so before keep() runs, so the entry is unchanged when the
            // damaged page is dealt with.
            keep(e, pages->read(key));
            e.fromPage = true;
        } catch (const std::runtime_error& error) {
            paintDamagedPage(place->page, e, error.what());
        }
        return true;
    }

    // The pictures of a page found bad after the start are painted at once, on every core, and
    // logged in one line, so that no later frame paints one of them. Those a renderer already
    // holds are painted only if asked for again.
    void paintDamagedPage(std::size_t page, Entry& asked, const std::string& why) {
        badPages.insert(page);
        // The asked entry is put in by hand, because one coming from takeBack is still marked
        // painted and the loop would pass it over.
        std::vector<Entry*> wanted{&asked};
        for (auto& [key, e] : entries) {
            if (&e == &asked || e.painted) continue;
            const PicturePages::Place* place = pages->find(key);
            if (place && place->page == page && place->fingerprint == e.fingerprint) {
                wanted.push_back(&e);
            }
        }
        const double seconds = paintNow(wanted);
        logger().warn("{} pictures painted in {:.2f} s ({})", wanted.size(), seconds, why);
    }

    // Paints the entries on every core; returns the seconds it took.
    double paintNow(const std::vector<Entry*>& wanted) {
        const auto started = std::chrono::steady_clock::now();
        std::vector<const Recipe*> recipes;
        for (Entry* e : wanted) recipes.push_back(&e->recipe);
        std::vector<PixelBuffer> painted = Painter::paintMany(recipes);
        // Storing waits until the painting is done and runs on the calling thread, so versions
        // follow the order of the list.
        for (std::size_t i = 0; i < wanted.size(); ++i) keep(*wanted[i], std::move(painted[i]));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
};

Registry& registry() {
    // Built on first use, so recipes can be defined however early in the program's start.
    static Registry r;
    return r;
}

void paintShape(PixelBuffer& out, const Shape& shape) {
    float soft = shape.softness();
    Rect b = shape.bounds();
    // The soft edge reaches half the softness beyond the outline, so this margin covers it with
    // room to spare.
    float reach = soft + 1;
    int x0 = std::max(0, static_cast<int>(std::floor(b.x - reach)));
    int y0 = std::max(0, static_cast<int>(std::floor(b.y - reach)));
    // The last column is included, hence width - 1. A shape wholly outside the picture gives an
    // end before its start, and the loops do nothing.
    int x1 = std::min(out.width() - 1, static_cast<int>(std::ceil(b.xMax() + reach)));
    int y1 = std::min(out.height() - 1, static_cast<int>(std::ceil(b.yMax() + reach)));
    float ring = shape.outlineWidth();
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            float d = shape.distance(p);
            // Coverage falls from 1 to 0 across a band as wide as the softness, centred on the
            // edge. With softness 2, a distance of -1 gives 1, 0 gives 0.5 and 1 gives 0.
            float outer = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
            if (outer <= 0) continue;
            if (ring > 0) {
                // The same ramp moved inwards by the ring's width. With ring 3 and softness 1, the
                // fill starts at distance -2.5 and is full from -3.5. The outline colour goes
                // under the whole shape, and the fill is blended over it.
                float inner = std::clamp(0.5f - (d + ring) / soft, 0.0f, 1.0f);
                out.blend(x, y, shape.outlineColor(), outer);
                out.blend(x, y, shape.fillPaint().at(p, b), inner);
            } else {
                out.blend(x, y, shape.fillPaint().at(p, b), outer);
            }
        }
    }
}

// The font engine is not safe to call from several threads at once.
std::mutex& textMutex() {
    static std::mutex m;
    return m;
}

// Takes only the alpha of the mask, as coverage; the colour comes from the paint, laid out over
// the mask's own box so that a gradient spans the text. A mask 5 wide centred on 10 starts at 8,
// since lround takes 7.5 away from zero.
void stampText(PixelBuffer& out, const PixelBuffer& mask, Vec2 center, const Paint& paint) {
    int x0 = static_cast<int>(std::lround(center.x - static_cast<float>(mask.width()) * 0.5f));
    int y0 = static_cast<int>(std::lround(center.y - static_cast<float>(mask.height()) * 0.5f));
    Rect b{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(mask.width()),
           static_cast<float>(mask.height())};
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            std::uint8_t a = mask.at(x, y).a;
            if (!a) continue;
            Vec2 p{static_cast<float>(x0 + x) + 0.5f, static_cast<float>(y0 + y) + 0.5f};
            out.blend(x0 + x, y0 + y, paint.at(p, b), static_cast<float>(a) / 255.0f);
        }
    }
}

// Stamps the outlined text in the outline colour, then the plain text over it, both centred on one
// point. The lock is held throughout, so text layers are painted one at a time even when pictures
// are painted on several cores. An outline that rounds to 0, such as 0.4, is left out.
void paintText(PixelBuffer& out, const Shape& shape) {
    std::lock_guard lock(textMutex());
    TextStyle style;
    style.pixelSize = static_cast<int>(std::lround(shape.textSize()));
    style.bold = shape.bold();
    style.align = TextAlign::MiddleCenter;
    int ring = static_cast<int>(std::lround(shape.outlineWidth()));
    if (ring > 0) {
        style.outline = ring;
        stampText(out, renderText(shape.text(), style), shape.center(),
                  Paint::solid(shape.outlineColor()));
        style.outline = 0;
    }
    stampText(out, renderText(shape.text(), style), shape.center(), shape.fillPaint());
}

}  // namespace

void Painter::define(const std::string& key, Recipe recipe) {
    if (key.empty()) throw std::invalid_argument("a picture needs a key");
    registry().add(key, std::move(recipe));
}

// The first recipe wins: a later one is dropped without comparing the two.
void Painter::defineOnce(const std::string& key, Recipe recipe) {
    if (!isDefined(key)) define(key, std::move(recipe));
}

bool Painter::isDefined(const std::string& key) {
    return registry().entries.count(key) > 0;
}

std::vector<std::string> Painter::keys() {
    std::vector<std::string> all;
    for (const auto& [key, entry] : registry().entries) all.push_back(key);
    return all;
}

const Picture& Painter::picture(const std::string& key) {
    Registry& r = registry();
    auto found = r.entries.find(key);
    if (found == r.entries.end()) {
        // No entry is made for the missing key, so defining it later works as usual.
        if (r.reportedMissing.insert(key).second) {
            logger().warn("no picture is defined for '{}'; a placeholder is shown", key);
        }
        return r.placeholder;
    }
    Entry& e = found->second;
    // Tested first, because an entry whose pixels were let go still counts as painted and would
    // otherwise be returned empty.
    if (e.letGo) {
        r.takeBack(key, e);
    } else if (!e.painted && !r.fromPages(key, e)) {
        r.keep(e, paint(e.recipe));
    }
    return e.picture;
}

Painter::Outline Painter::outline(const std::string& key) {
    Registry& r = registry();
    auto found = r.entries.find(key);
    // Still holds after letGo, so the stored values answer without reading the page again. Any
    // other key goes through picture(), which may read, paint or give the placeholder.
    if (found != r.entries.end() && found->second.painted) {
        const Entry& e = found->second;
        return {e.width, e.height, e.picture.slice, e.picture.version};
    }
    const Picture& p = picture(key);
    return {p.pixels.width(), p.pixels.height(), p.slice, p.version};
}

void Painter::letGo(const std::string& key) {
    auto found = registry().entries.find(key);
    if (found == registry().entries.end()) return;
    Entry& e = found->second;
    if (!e.fromPage || e.letGo) return;
    // Size, slice borders and version stay in the entry for outline().
    e.picture.pixels = PixelBuffer();
    e.letGo = true;
}

const Recipe& Painter::recipe(const std::string& key) {
    auto found = registry().entries.find(key);
    if (found == registry().entries.end()) {
        throw std::invalid_argument("no picture is defined for '" + key + "'");
    }
    return found->second.recipe;
}

// Does not ask the baked pages, so it also paints pictures they could give, and letGo then leaves
// those alone.
void Painter::paintAll() {
    Registry& r = registry();
    std::vector<Entry*> wanted;
    for (auto& [key, entry] : r.entries) {
        if (!entry.painted) wanted.push_back(&entry);
    }
    r.paintNow(wanted);
}

// Sorts every unpainted entry into one of four counts, of which all but baked are painted here.
// Keys defined after this call are not counted, but picture() still looks for them in the pages.
Painter::PageCheck Painter::usePages(const std::filesystem::path& folder) {
    Registry& r = registry();
    // Forgets the former folder and its bad pages first. If opening the new one fails, there are
    // no pages, and every unpainted entry counts as not baked.
    r.pages.reset();
    r.badPages.clear();
    PageCheck check;
    std::string noIndex;
    try {
        r.pages = PicturePages::open(folder);
    } catch (const std::runtime_error& error) {
        noIndex = error.what();
    }
    // The verdict on each page, so that a page holding many pictures is checked once.
    std::map<std::size_t, bool> whole;
    std::vector<Entry*> wanted;
    for (auto& [key, entry] : r.entries) {
        if (entry.painted) continue;
        const PicturePages::Place* place = r.pages ? r.pages->find(key) : nullptr;
        if (!place) {
            ++check.notBaked;
        } else if (place->fingerprint != entry.fingerprint) {
            ++check.changed;
        } else {
            auto known = whole.find(place->page);
            if (known == whole.end()) {
                known = whole.emplace(place->page, r.pages->pageWhole(place->page)).first;
                if (!known->second) r.badPages.insert(place->page);
            }
            if (known->second) {
                ++check.baked;
                // Left unpainted on purpose: picture() reads it from its page when first asked.
                continue;
            }
            ++check.pageLost;
        }
        wanted.push_back(&entry);
    }
    const double seconds = r.paintNow(wanted);
    check.painted = wanted.size();

    if (wanted.empty()) {
        logger().info("no picture painted at start: all {} come from the baked pages in '{}'",
                      check.baked, folder.string());
    } else {
        std::string why = noIndex.empty() ? fmt::format(
                                                "{} not baked, {} changed since the bake, "
                                                "{} on a lost page",
                                                check.notBaked, check.changed, check.pageLost)
                                          : noIndex;
        logger().warn("{} pictures painted at start in {:.2f} s ({}); {} come from the baked pages",
                      check.painted, seconds, why, check.baked);
    }
    return check;
}

std::vector<PixelBuffer> Painter::paintMany(const std::vector<const Recipe*>& recipes) {
    // Sized beforehand, so each worker writes to its own slot and the order does not depend on
    // which finishes first.
    std::vector<PixelBuffer> out(recipes.size());
    onEveryCore(recipes.size(), [&](std::size_t i) { out[i] = paint(*recipes[i]); });
    return out;
}

// Paints the layers in the recipe's order, later ones over earlier ones. It uses nothing of the
// table, which lets paintMany run it on several threads.
PixelBuffer Painter::paint(const Recipe& recipe) {
    PixelBuffer out(recipe.width(), recipe.height());
    for (const Shape& shape : recipe.layers()) {
        if (shape.kind() == Shape::Kind::Text) {
            paintText(out, shape);
        } else {
            paintShape(out, shape);
        }
    }
    return out;
}

}  // namespace engine
