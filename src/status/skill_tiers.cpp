/*
 * Finds a skill tree by key and a tier by digit, throwing std::invalid_argument when nothing
 * matches.
 */
#include "status/skill_tiers.hpp"

#include <stdexcept>

namespace skill_tiers {

const Tree& tree(const std::string& key) {
    for (const Tree& t : kTrees) {
        if (key == t.key) return t;
    }
    throw std::invalid_argument("no skill tree \"" + key + "\"");
}

int tierIndex(const std::string& digit) {
    // "3" gives 2; "0", "5" and "12" throw.
    if (digit.size() == 1 && digit[0] >= '1' && digit[0] <= '4') return digit[0] - '1';
    throw std::invalid_argument("no skill tier \"" + digit + "\"");
}

}  // namespace skill_tiers
