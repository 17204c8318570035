/*
 * Pins how a text that may be null behaves: it reads as an empty string where plain text is
 * wanted, yet differs from an empty SaveText.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/save_text.hpp"

namespace {

TEST(SaveText, NullReadsAsAnEmptyText) {
    const SaveText text = SaveText::null();
    const std::string& plain = text;
    EXPECT_TRUE(text.isNull());
    EXPECT_EQ(plain, "");
    // Against plain text only the content counts; between two SaveTexts nullness counts too.
    EXPECT_TRUE(text == "");
    EXPECT_TRUE(text.empty());
}

TEST(SaveText, AssigningATextReplacesTheNull) {
    SaveText text = SaveText::null();
    text = std::string("gold");
    EXPECT_FALSE(text.isNull());
    EXPECT_TRUE(text == "gold");
    EXPECT_TRUE(text == std::string("gold"));
}

TEST(SaveText, SaveTextsCompareContentAndNullness) {
    EXPECT_EQ(SaveText("a"), SaveText("a"));
    EXPECT_NE(SaveText("a"), SaveText("b"));
    EXPECT_NE(SaveText::null(), SaveText(""));
    EXPECT_EQ(SaveText::null(), SaveText::null());
}

}  // namespace
