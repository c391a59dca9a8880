// The core compares typed descriptions in any letter case without Qt; a description the user picks
// from a list in the window must be found the way Qt's own capitals would find it.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QString>

#include "core/util/text.h"

namespace spanwright {
namespace {

TEST(UpperCase, EveryCharacterAFileHoldsBecomesTheCapitalsQtGivesIt)
{
    for (int byte = 0; byte < 256; ++byte) {
        const std::string character = DecodeCp1252(std::string(1, static_cast<char>(byte)));
        const QString qt = QString::fromStdString(character).toUpper();
        EXPECT_EQ(UpperCase(character), qt.toStdString()) << "byte " << byte << " " << character;
    }
    EXPECT_EQ(UpperCase("Straße, 90x45 µm"), "STRASSE, 90X45 ΜM");
}

// The description lists sort as Qt's comparison in any letter case sorted them, capitals first where
// only the case differs: every pair of characters a file holds, alone and before a common letter.
TEST(ListOrder, EveryPairOfCharactersAFileHoldsSortsAsQtSortsThem)
{
    const auto qtBefore = [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order < 0 || (order == 0 && a.compare(b) < 0);
    };
    std::vector<std::string> characters;
    for (int byte = 1; byte < 256; ++byte) characters.push_back(DecodeCp1252(std::string(1, static_cast<char>(byte))));
    int differences = 0;
    for (const std::string& a : characters)
        for (const std::string& b : characters)
            for (const std::string& tail : {std::string(), std::string("x")}) {
                const bool expected = qtBefore(QString::fromStdString(a + tail), QString::fromStdString(b));
                if (ListsBefore(a + tail, b) != expected && ++differences <= 10)
                    ADD_FAILURE() << "\"" << a + tail << "\" before \"" << b << "\": Qt says " << expected;
            }
    EXPECT_EQ(differences, 0);
}

} // namespace
} // namespace spanwright
