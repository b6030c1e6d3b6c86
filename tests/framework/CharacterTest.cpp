/*
 * Runs characters through their animations and checks that each has its frames and that throws
 * face the right way. The sheets have to be in the frame cache before a character is created, so
 * avatarOf loads them first.
 */
#include "engine/render/SpriteFrame.h"
#include "framework/CCharacter.h"
#include "tests/framework/ScreenTest.h"

using namespace engine;

namespace {

using Character = ScreenTest<>;

Ref<CCharacter> avatarOf(int chara) {
    for (const std::string& sheet : CCharacter::sheetFiles(chara))
        SpriteFrameCache::instance().addSheet(sheet);
    return CCharacter::create(chara);
}

// A sequence without frames is reported as missing, which fails the test.
TEST_F(Character, EveryAnimalHasEveryAnimation) {
    for (int chara = 0; chara < CHARA_COUNT; ++chara) {
        const Ref<CCharacter> avatar = avatarOf(chara);
        for (int id = 0; id <= static_cast<int>(CharaAnimation::Happy); ++id)
            avatar->runAnimation(static_cast<CharaAnimation>(id));
    }
    // CHARA_COUNT is one past the last character, and create answers it with null.
    EXPECT_EQ(CCharacter::create(CHARA_COUNT).get(), nullptr);
}

TEST_F(Character, AThrowStraightUpKeepsTheSideOfTheLastThrow) {
    const Ref<CCharacter> avatar = avatarOf(0);
    const auto& sprite = dynamic_cast<const Sprite&>(*avatar->getChildren().front());
    // The order matters: look 3 is straight up and stays mirrored after 2, but unmirrored after 4.
    for (const auto& [look, isMirrored] : {std::pair{2, true}, {3, true}, {4, false}, {3, false}}) {
        avatar->setLookPos(look);
        avatar->runAnimation(CharaAnimation::Shoot);
        EXPECT_EQ(sprite.isFlippedX(), isMirrored) << look;
    }
}

} // namespace
