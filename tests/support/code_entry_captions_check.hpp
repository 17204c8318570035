#pragma once
#include <gtest/gtest.h>

// The English captions of a reward-code entry and its got-reward popup, checked on any popup
// that has the code entry's fields (the title screen, the world map's settings popup).
template <class CodePopup>
void expectEnglishCodeEntryCaptions(const CodePopup& c) {
    EXPECT_EQ(c.textCodeTitle->text(), "Enter Your Code Reward");
    EXPECT_EQ(c.textCodePlaceHolder->text(), "Enter code here");
    EXPECT_EQ(c.textCodeDesc1->text(),
              "You can get various item reward by enter code from various event!");
    EXPECT_EQ(c.textCodeDesc2->text(),
              "Submit your email.\nWe will send you an email for every new event and reward code "
              "for free.");
    EXPECT_EQ(c.buttonCodeClaim->text(), "Claim");
    EXPECT_EQ(c.buttonCodeSubmit->text(), "Subscribe");
    EXPECT_EQ(c.buttonCodeBack->text(), "Back");
    EXPECT_EQ(c.textCodePopupGet->text(), "You receive reward");
    EXPECT_EQ(c.buttonCodePopupOK->text(), "OK");
}
