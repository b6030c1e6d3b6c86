/*
 * Checks the button coordinates of both level maps for spacing, side margins and an unbroken path
 * from each button to the next.
 */
#include "state/LevelPositions.h"
#include "engine/core/Format.h"
#include "state/PlaneGeometry.h"

#include <gtest/gtest.h>
#include <span>

using namespace engine;

TEST(LevelPositions, ButtonsStandApartAlongARoadClearOfTheSides) {
    constexpr float BUTTON_SIZE = 100;
    constexpr float SIDE_MARGIN = 110 + BUTTON_SIZE / 2;
    const std::span<const LevelPosRow> regular = LEVEL_POS;
    // The first and last five of the VIP map are placed by hand.
    for (const auto rows :
         {regular.first(495), regular.subspan(495), std::span(VIP_LEVEL_POS).subspan(4, 171)}) {
        for (std::size_t level = 0; level < rows.size(); ++level) {
            SCOPED_TRACE(format("%d of %d", level, rows.size()));
            const Vec2 button = rows[level][0];
            // The centre 384 with a tolerance of 224 allows x from 160 to 608.
            EXPECT_NEAR(button.x, 384, 384 - SIDE_MARGIN);
            for (std::size_t earlier = 0; earlier < level; ++earlier)
                ASSERT_GE(getDistance(button, rows[earlier][0]), BUTTON_SIZE);
            // The max keeps the unsigned index from wrapping at level 0, which is compared with
            // itself.
            EXPECT_LT(getDistance(button, rows[std::max<std::size_t>(level, 1) - 1][0]), 2 * BUTTON_SIZE);
        }
    }
    EXPECT_EQ(getLevelPos(494), Vec2(169, 41668));
    // Index 175 follows the rows checked above, and its x of 100 would break their margin.
    EXPECT_EQ(getVipLevelPos(175), Vec2(100, 14615));
}
