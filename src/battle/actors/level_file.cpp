/*
 * Turns the text of a level file into a LevelFile in one pass over its lines. Each line is split
 * into words, and the first word picks the reader that checks the line and adds it to the result;
 * a level line opens a grid, and the one-word lines after it are its rows. The readers share the
 * pieces defined so far, the open level and the boss that may still take parts. Order therefore
 * matters: the location first, the grid line before the first level, and a piece before the rows
 * that draw it. The first error ends the parse with an exception.
 */
#include "battle/actors/level_file.hpp"

#include <charconv>
#include <map>
#include <set>
#include <sstream>

#include "battle/actors/level_file_error.hpp"

namespace {

// Splitting on whitespace also drops the carriage return of a file with Windows line ends. A '#'
// starts a comment only at the front of a word, so "a#b" stays one word.
std::vector<std::string> wordsOf(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) {
        if (word.front() == '#') break;  // the rest of the line is a comment
        words.push_back(word);
    }
    return words;
}

// The whole text has to be the number: for "3x" the conversion stops at the 'x', ptr is not the
// end and the result is false. An empty text or a number too large for an int fails as well.
bool parseInt(std::string_view text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && !text.empty();
}

class Parser {
  public:
    explicit Parser(std::string fileName) : fileName_(std::move(fileName)) {}

    // Works once per Parser, as the result is moved out and the line count goes on.
    LevelFile parse(std::string_view text) {
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            ++line_;
            readLine(text.substr(start, end - start));
            start = end + 1;
        }
        // Only a file of blank lines and comments gets here without a location; any other first
        // line has already failed in readLine.
        if (file_.location.empty()) fail("the file names no location");
        return std::move(file_);
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw LevelFileError(where() + ": " + what);
    }
    std::string where() const { return fileName_ + ":" + std::to_string(line_); }

    void readLine(std::string_view line) {
        std::vector<std::string> words = wordsOf(line);
        if (words.empty()) return;
        const std::string& first = words.front();
        // While a grid is open, a lone word without '=' is a row even if it spells a keyword. This
        // test must come before the keywords for that reason.
        if (words.size() == 1 && level_ && first.find('=') == std::string::npos) {
            readRow(first);
            return;
        }
        level_ = nullptr;  // any other line ends the grid above it
        // Only a run of 'part' lines keeps the boss open. Blank and comment lines have returned
        // above, so they may stand between a boss and its parts.
        if (first != "part") boss_.reset();
        if (first == "location") return readLocation(words);
        if (file_.location.empty()) fail("the file must begin with 'location <key>'");
        if (first == "grid") return readGrid(words);
        if (first == "attack") return readAttack(words);
        if (first == "piece") return readPiece(words);
        if (first == "part") return readPart(words);
        if (first == "level") return readLevel(words);
        fail("unknown line '" + first + "'");
    }

    // Reads the words from index `from` on as key=value. The split is at the first '=', so "a=b=c"
    // gives key "a" and value "b=c", and "a=" gives an empty value. The line's place goes into the
    // result, so that errors found later, while building, can still name it.
    PieceFields fieldsFrom(const std::vector<std::string>& words, std::size_t from) const {
        std::map<std::string, std::string> values;
        for (std::size_t i = from; i < words.size(); ++i) {
            auto eq = words[i].find('=');
            if (eq == std::string::npos || eq == 0) {
                fail("'" + words[i] + "' is not written key=value");
            }
            std::string key = words[i].substr(0, eq);
            if (!values.emplace(key, words[i].substr(eq + 1)).second) {
                fail("'" + key + "' is given twice");
            }
        }
        return PieceFields(std::move(values), where());
    }

    void readLocation(const std::vector<std::string>& words) {
        if (!file_.location.empty()) fail("a second 'location' line");
        if (words.size() != 2) fail("write 'location <key>'");
        file_.location = words[1];
    }

    void readGrid(const std::vector<std::string>& words) {
        // A grid line that was accepted leaves at least one column, so the count also tells
        // whether the grid was read.
        if (file_.columns > 0) fail("a second 'grid' line");
        PieceFields fields = fieldsFrom(words, 1);
        file_.cell = fields.pair("cell");
        file_.origin = fields.pair("origin");
        file_.columns = fields.integer("columns");
        if (file_.cell.x <= 0 || file_.cell.y <= 0) fail("the cell needs a size above 0");
        if (file_.columns < 1) fail("the grid needs at least one column");
        // Has to follow the reads above: what is still unread is a key that 'grid' does not know,
        // such as a misspelt one.
        for (const std::string& key : fields.unread()) fail("'grid' takes no '" + key + "'");
    }

    void readAttack(const std::vector<std::string>& words) {
        if (words.size() < 2 || words[1].find('=') != std::string::npos) {
            fail("write 'attack <name> key=value ...'");
        }
        for (const AttackSpec& attack : file_.attacks) {
            if (attack.name == words[1]) fail("attack '" + words[1] + "' is defined twice");
        }
        file_.attacks.push_back({words[1], fieldsFrom(words, 2)});
    }

    void readPiece(const std::vector<std::string>& words) {
        if (words.size() < 3 || words[1].size() != 1 || words[2].find('=') != std::string::npos) {
            fail("write 'piece <one character> <kind> key=value ...'");
        }
        const char symbol = words[1][0];
        if (symbol == '.' || symbol == '#') fail("'.' and '#' cannot stand for a piece");
        // Each 'piece' line makes a new object instead of changing the old one, because the pieces
        // already placed in earlier grids share the old definition.
        auto definition = std::make_shared<PieceSpec>();
        definition->symbol = symbol;
        definition->kind = words[2];
        definition->fields = fieldsFrom(words, 3);
        // A later definition of the same character applies to the grids that follow it.
        pieces_[symbol] = definition;
        // boss_ and pieces_ point to the same object, so the parts added to it later show in every
        // placement of the boss. The list is complete before a grid can draw it, since a 'level'
        // line closes the boss.
        if (definition->kind == "boss") boss_ = definition;
    }

    void readPart(const std::vector<std::string>& words) {
        if (!boss_) fail("a 'part' line must follow a boss piece or another part");
        boss_->parts.push_back(fieldsFrom(words, 1));
    }

    void readLevel(const std::vector<std::string>& words) {
        if (file_.columns == 0) fail("the 'grid' line must come before the first level");
        int stage = 0;
        int number = 0;
        // For "2-3" the dash is at 1 and the halves are "2" and "3". "1-2-3" fails, as "2-3" is
        // not a whole number, and "-1-2" fails on its empty first half.
        auto dash = words.size() == 2 ? words[1].find('-') : std::string::npos;
        if (dash == std::string::npos ||
            !parseInt(std::string_view(words[1]).substr(0, dash), stage) ||
            !parseInt(std::string_view(words[1]).substr(dash + 1), number) || stage < 1 ||
            number < 1) {
            fail("write 'level <stage>-<level>' with both from 1");
        }
        if (!seen_.insert({stage, number}).second) {
            fail("level " + words[1] + " is drawn twice");
        }
        file_.levels.push_back({stage, number, where(), {}});
        // Points into the vector, so the next push_back may leave it dangling. That is harmless
        // because readLine clears it before any line that could add a level.
        level_ = &file_.levels.back();
        row_ = 0;
    }

    void readRow(const std::string& row) {
        // Cells are counted in bytes, in step with the one-byte symbols that readPiece accepts.
        if (static_cast<int>(row.size()) != file_.columns) {
            fail("a row of " + std::to_string(row.size()) + " cells; the grid has " +
                 std::to_string(file_.columns));
        }
        for (int column = 0; column < file_.columns; ++column) {
            const char symbol = row[static_cast<std::size_t>(column)];
            if (symbol == '.') continue;
            auto found = pieces_.find(symbol);
            if (found == pieces_.end()) {
                fail(std::string("'") + symbol + "' stands for no piece defined above");
            }
            // The origin is the centre of the top left cell, and rows go down as y falls. With a
            // cell of 2 by 1 and the origin at (0, 10), column 3 of row 2 stands at (6, 8).
            engine::Vec2 position{file_.origin.x + static_cast<float>(column) * file_.cell.x,
                                  file_.origin.y - static_cast<float>(row_) * file_.cell.y};
            level_->pieces.push_back({found->second, position});
        }
        ++row_;
    }

    std::string fileName_;
    // Raised before each line is read, so the first line is 1.
    int line_ = 0;
    LevelFile file_;
    std::map<char, std::shared_ptr<PieceSpec>> pieces_;
    // Set only while 'part' lines may follow.
    std::shared_ptr<PieceSpec> boss_;
    std::set<std::pair<int, int>> seen_;
    // Null whenever no grid is open; readRow relies on it being set.
    LevelSpec* level_ = nullptr;
    int row_ = 0;
};

}  // namespace

LevelFile parseLevelFile(std::string_view text, const std::string& fileName) {
    return Parser(fileName).parse(text);
}
