// What is on disk after the process dies in the middle of saving, or the disk refuses the save.

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "tests/state/StateTest.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

class SaveDurability : public StateTest {
protected:
    SaveDurability() {
        files::setSyncOnWrite(true);
        saveGeneration(1);
    }

    /// Marks fields from all over the file with one number, so that a mixture of two saves would show.
    static void saveGeneration(int number) {
        state().magicCount = state().totalPopped = state().acceptedFriendCount = number;
        state().highscores.fill(number);
        state().saveState();
    }

    /// Starts anew and tells which save was found.
    static int loadGeneration() {
        const int number = freshGameState().magicCount;
        EXPECT_EQ(state().totalPopped, number);
        EXPECT_EQ(state().acceptedFriendCount, number);
        EXPECT_THAT(state().highscores, testing::Each(number));
        EXPECT_FALSE(files::exists(files::writablePath("qelsavedata.plist.damaged")));
        return number;
    }

    static pid_t inAnotherProcess(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child == 0) {
            setLogLevel(LogLevel::Silent);
            work();
            _exit(HasFailure());
        }
        return child;
    }

    /// The status as `waitpid` gives it: 0 for success.
    static int statusOf(pid_t child) {
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    static void limitFileSize(rlim_t bytes) {
        const rlimit limit{bytes, bytes};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }

    /// The game goes on with what it could not save, also after a spell in the background.
    void playOnWithoutSaving() {
        uploads = 0;
        saveGeneration(2);
        state().loadState();
        EXPECT_EQ(state().magicCount, 2);
        EXPECT_FALSE(state().loadFromString(""));
        EXPECT_EQ(uploads, 0);
    }
};

} // namespace

TEST_F(SaveDurability, AKillAtAnyMomentLeavesTheOldSaveOrTheNew) {
    constexpr int KILLS = 50;
    constexpr int LONGEST_LIFE_MICROSECONDS = 20'000;
    // Each repeat of the test (--gtest_repeat) goes on with other moments.
    static Random moments(1);

    int onDisk = 1;
    for (int round = 0; round < KILLS; ++round) {
        int finished[2];
        ASSERT_EQ(pipe(finished), 0);
        const pid_t saver = inAnotherProcess([&] {
            int number = onDisk;
            do
                saveGeneration(++number);
            while (write(finished[1], &number, sizeof number) > 0);
        });
        ASSERT_GT(saver, 0);
        close(finished[1]);

        int lastFinished = 0;
        EXPECT_GT(read(finished[0], &lastFinished, sizeof lastFinished), 0);
        usleep(moments.between(0, LONGEST_LIFE_MICROSECONDS));
        kill(saver, SIGKILL);
        EXPECT_TRUE(WIFSIGNALED(statusOf(saver)));
        while (read(finished[0], &lastFinished, sizeof lastFinished) > 0)
            continue;
        close(finished[0]);

        onDisk = loadGeneration();
        ASSERT_THAT(onDisk, testing::AnyOf(lastFinished, lastFinished + 1));
    }
}

/// Writing is so small a part of saving that a random kill seldom meets it. The file size limit always does.
TEST_F(SaveDurability, DyingHalfwayThroughTheFileLeavesTheOldSave) {
    const std::size_t size = state().getSavedData().size();
    for (const std::size_t written : {std::size_t{0}, size / 2, size - 1}) {
        const pid_t saver = inAnotherProcess([&] {
            std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
            limitFileSize(written);
            saveGeneration(2);
        });
        EXPECT_TRUE(WIFSIGNALED(statusOf(saver)));
        EXPECT_EQ(loadGeneration(), 1);
    }
    saveGeneration(3);
    EXPECT_EQ(loadGeneration(), 3);
}

TEST_F(SaveDurability, AFullDiskLosesNothingAlreadySaved) {
    const pid_t player = inAnotherProcess([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        limitFileSize(16);
        playOnWithoutSaving();
    });
    EXPECT_EQ(statusOf(player), 0);
    EXPECT_EQ(loadGeneration(), 1);
}

TEST_F(SaveDurability, AReadOnlyFolderLosesNothingAlreadySaved) {
    namespace fs = std::filesystem;
    constexpr uid_t NOBODY = 65534;
    fs::permissions(files::writableFolder(), fs::perms{0555});
    const pid_t player = inAnotherProcess([&] {
        // Root may write anywhere.
        ASSERT_TRUE(geteuid() != 0 || setuid(NOBODY) == 0);
        EXPECT_EQ(loadGeneration(), 1);
        playOnWithoutSaving();
    });
    EXPECT_EQ(statusOf(player), 0);
    fs::permissions(files::writableFolder(), fs::perms::owner_all);
    EXPECT_EQ(loadGeneration(), 1);
}
