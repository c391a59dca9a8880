// The core compares typed descriptions in any letter case without Qt; a description the user picks
// from a list in the window must be found the way Qt's own capitals would find it.
#include <gtest/gtest.h>
#include <string>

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

} // namespace
} // namespace spanwright
