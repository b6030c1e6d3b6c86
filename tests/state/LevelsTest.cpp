/*
 * Covers what the state knows about levels: goal and world by index, picture paths by map mode,
 * stars, colours, and the handling of level data and settings that arrive as text. The tests of
 * arriving levels feed an answer in and compare the recorded calls, which tell whether the level
 * came from the cache, went to download or failed.
 */
#include "tests/state/StateTest.h"

using testing::ElementsAre;

using Levels = StateTest;

TEST_F(Levels, NamesGiveTheGoal) {
    using enum LEVEL_TYPE;
    // A name is the level's number counted from 1 plus letters for its goal, so index 3 is 4B.
    // Index 366 has no name and falls back to ClearBoard, and at 595 the numbering starts again at
    // 1.
    const std::tuple<int, const char*, LEVEL_TYPE> cases[] = {
        {0, "1C", ClearBoard},       {3, "4B", SaveBee},         {20, "21M", DefeatMows},
        {57, "58BA", BeeAndAnimals}, {282, "283BM", MowsAndBee}, {365, "366A", FreeAnimals},
        {366, "", ClearBoard},       {595, "1C", ClearBoard},
    };
    for (const auto& [index, name, type] : cases) {
        EXPECT_EQ(LEVELS_NAME[index], name);
        EXPECT_EQ(state().getLevelType(index), type) << name;
    }
}

TEST_F(Levels, WorldsAndPicturesFollowTheMap) {
    EXPECT_THAT(
        (std::array{getWorldByLevel(15), getWorldByLevel(16), getWorldByLevel(594), getWorldByLevel(595)}),
        ElementsAre(0, 1, 13, 14));
    // Level 495 opens the second map, and the end of map -1 is -1.
    EXPECT_THAT(
        (std::array{getWorldmap(494), getWorldmap(495), getWorldmapStartLevel(1), getWorldmapEndLevel(-1)}),
        ElementsAre(0, 1, 495, -1));
    state().setCurLevel(100);
    EXPECT_EQ(WORLDIMG("a.png"), "Image/world/w6/a.png");

    state().mapMode = MapMode::Halloween;
    state().setHalloweenCurLevel(30);
    EXPECT_EQ(state().getCurLevel(), 30);
    EXPECT_EQ(WORLDIMG("a.png"), "Image/world/halloween_w0/a.png");
    state().mapMode = MapMode::Valentine;
    // Here the background has its own Valentine folder, while other pictures come from a regular
    // world.
    EXPECT_EQ(WORLDIMG("world_bg.png"), "Image/world/valentine_w0/world_bg.png");
    EXPECT_EQ(WORLDIMG("a.png"), "Image/world/w4/a.png");
}

TEST_F(Levels, RegularStarsOnlyRiseAndBelongToACharacter) {
    EXPECT_TRUE(state().setStarCount(17, 2));
    EXPECT_FALSE(state().setStarCount(17, 1));
    // Changing the character gives level 17 a separate count: Piggles can reach 3 while the 2
    // earned before stays and is what the second argument of stars brings back.
    state().curChara = CHARA_PIGGLES;
    EXPECT_TRUE(state().setStarCount(17, 3));
    EXPECT_EQ(state().stars(17), 3);
    EXPECT_EQ(state().stars(17, true), 2);
    EXPECT_EQ(state().getStarsForWorld(CHARA_KALI, 1), 2);
    // This cell of the star table holds puzzle pieces, so it must not be taken for a level.
    EXPECT_FALSE(state().setStarCount(PUZZLE_PIECE_CELL, 3));

    state().mapMode = MapMode::Vip;
    // On the VIP map the last result counts, even when it is lower.
    state().setStarCount(17, 3);
    state().setStarCount(17, 1);
    EXPECT_EQ(state().stars(17), 1);
}

TEST_F(Levels, AnotherAttemptGetsOtherColours) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The old shift must be read first because the draw overwrites it. The new one has to
        // differ from it and lie between 1 and 6.
        const int before = state().levelColorShift[0];
        state().randomizeColor();
        EXPECT_THAT(state().levelColorShift[0],
                    testing::AllOf(testing::Ne(before), testing::Ge(1), testing::Le(6)));
    }
}

TEST_F(Levels, TheCacheServesTheSameFileButNeverAHutOrABoss) {
    for (const int id : {7, 2007, 3007}) {
        const LevelTable table = levelTableOfId(id);
        table.store(id - table.baseId, "8M", {0, 255, 7});
        state().saveLevelData(id, "v1");
    }
    // This id gets a file version but no level data, so a matching version alone must not count as
    // a cache hit.
    state().saveLevelData(9, "empty");
    freshGameState();

    // Only this answer is served without a download: its version matches the saved one and the
    // level is stored. The bytes 0 and 255 must come back unchanged.
    state().receivedLevelInfo("v1|8M", 2007);
    EXPECT_THAT(g_VipLevelData[7].data, ElementsAre(0, 255, 7));
    EXPECT_EQ(VIP_LEVELS_NAME[7], "8M");
    state().receivedLevelInfo("v2|8M", 7);
    state().receivedLevelInfo("empty|10C", 9);
    state().receivedMushroomLevelInfo("v1|8M|3007|2", 3007);
    // Boss mode forces a download of level 7 although v1 is the saved version, and the third field
    // becomes the extra level number.
    state().mapMode = MapMode::BossBattle;
    state().receivedLevelInfo("v1|8M|41", 7);

    EXPECT_THAT(calls, ElementsAre("arrived", "download 7 v2 8M", "download 9 empty 10C",
                                   "download 3007 v1 8M hut 2", "download 7 v1 8M"));
    EXPECT_EQ(state().curMushroomLevel, 3007);
    EXPECT_EQ(state().extraLevelNumber, 41);
}

TEST_F(Levels, AnUnusableAnswerIsAFailedDownload) {
    state().receivedLevelInfo("file", 7);
    // The text is well formed here, so the id alone must cause the failure.
    for (const int id : {-1, 596, 2180, 7030})
        state().receivedLevelInfo("file|8M", id);
    // A hut answer needs four fields, and this one has three.
    state().receivedMushroomLevelInfo("file|8M|3007", 3007);
    state().receivedMushroomLevelInfo("file|8M|3300|0", 3300);
    state().mapMode = MapMode::BossBattle;
    // A boss answer also needs its third field.
    state().receivedLevelInfo("file|8M", BOSS_LEVEL_SLOT);

    EXPECT_EQ(calls, std::vector<std::string>(8, "failed"));
    EXPECT_EQ(state().curMushroomLevel, 0);
}

TEST_F(Levels, MetadataLinesFillTheirRecordsAndBadOnesAreSkipped) {
    state().loadFromMetaData("mgc1=old");
    // Numbers in the keys count from 1, so map3 fills record 2, and its fourth value is in
    // minutes: 4 becomes 240 seconds. The 1093 of map4 is cut to 1092, since 1093 * 60 is 65580
    // and exceeds 65535.
    state().loadFromMetaData("#map1=9,9,9,9\n\nbst1=9\nmap3=1,2,3,4\r\nmap0=9,9,9,9\nmap596=9,9,9,9\nmap1=9\n"
                             "mgc15=$0.99,x\nmgc7=\nm=1\n=\nmap4=0,0,0,1093");
    const tagLevelMetaInfo& info = state().levelMetaInfo[2];
    EXPECT_THAT((std::array<int, 4>{info.metaValue1, info.metaValue2, info.metaValue3, info.levelTimeSec}),
                ElementsAre(1, 2, 3, 240));
    EXPECT_EQ(state().levelMetaInfo[0].metaValue1, 0);
    EXPECT_EQ(state().levelMetaInfo[3].levelTimeSec, 1092 * 60) << "the longest time that 16 bits hold";
    // The price from the first load is gone: a later text with prices replaces the list.
    ASSERT_EQ(state().magicCostList.size(), 1u);
    EXPECT_EQ(state().magicCostList[0].index, 15);
    EXPECT_EQ(state().magicCostList[0].value, "$0.99");
}

TEST_F(Levels, SpawnParametersReplaceOnlyWhatTheyName) {
    state().loadBubbleSpawnAlgParamsFromString(R"(<plist><dict><key>level_completion_data_2</key><dict>
        <key>level_completion_max</key><string>45.5</string>
        <key>remain_bubble_data_3</key><string>35.9|65|7.9</string></dict></dict></plist>)");
    // Both key numbers count from 1, hence [1][2]. The maximum keeps its fraction, whereas 35.9
    // and 7.9 are truncated to 35 and 7.
    EXPECT_THAT(g_bubble_spawn_info[1][2], testing::FieldsAre(20, 45.5f, 35, 65, 7, 1, 12, 1));
    EXPECT_THAT(g_bubble_spawn_info[4][0], testing::FieldsAre(80, 100, 80, 100, 1, 20, 1, 10));
}
