/*
 * Tests that saved progress survives damaged files, odd file types, full disks, kills and a second
 * copy of the game. Most tests save and load through short-lived storages on one temporary folder,
 * so that what they compare has been through the disk. Where a save or load might hang, or needs a
 * process-wide limit, it runs in a child process that reports through its exit code.
 */
#include "desktop/files/FileStorage.h"

#include "desktop/files/SafeFile.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <sstream>
#include <thread>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Each helper opens a storage and closes it again, which also frees the folder for the next one. A
// missing record loads as -1, and all the storages share one stream of warnings, counted by line.
class FileStorageTest : public testing::Test {
protected:
    void saveStars(int stars) {
        FileStorage storage(folder.path, warnings);
        storage.data("save")["stars"] = stars;
        storage.flush("save");
    }
    int loadStars() { return FileStorage(folder.path, warnings).data("save").value("stars", -1); }
    auto warningCount() const { return std::ranges::count(warnings.str(), '\n'); }

    tests::TemporaryFolder folder;
    std::ostringstream warnings;
};

TEST_F(FileStorageTest, WritesChangesAtExitAndLeavesUnusedObjectsOffTheDisk) {
    const auto nested = folder.path / "not/there/yet";
    {
        FileStorage storage(nested, warnings);
        storage.data("save")["stars"] = 3;
        storage.data("unused");
    }
    // The first storage is gone by now, so this value can come only from the disk, although flush
    // was never called.
    EXPECT_EQ(FileStorage(nested, warnings).data("save").at("stars"), 3);
    EXPECT_FALSE(exists(nested / "unused.json"));
    EXPECT_EQ(warnings.str(), "");
}

TEST_F(FileStorageTest, SetsEachDamagedFileAsideAndUsesThePreviousCopy) {
    // Among these are an empty file, JSON that is cut short, valid JSON that is not an object, and
    // brackets nested 100,000 deep, which would strain a recursive parser.
    const std::vector<std::string> damages = {"", R"({"stars": )", "[1]", "\xFF\xFE", std::string(100'000, '[')};
    saveStars(1);
    for (const std::string& damage : damages) {
        // Each round needs 1 as its previous copy. Saving 2 over the record that the last round
        // recovered must therefore put that 1 into the backup, not the damaged text.
        saveStars(2);
        folder.write("save.json", damage);
        EXPECT_EQ(loadStars(), 1);
    }
    for (std::size_t index = 0; index < damages.size(); ++index) {
        // The numbers start at 1, so damages[0] is found in save.json.damaged-1.
        EXPECT_EQ(readFile(folder.path / ("save.json.damaged-" + std::to_string(index + 1))), damages[index]);
    }
    EXPECT_THAT(warnings.str(), HasSubstr("save.json cannot be read"));
}

TEST_F(FileStorageTest, SetsAsideWhatIsNoFileWithoutWaitingForIt) {
    const auto makePipe = [&](const std::string& name) {
        fs::remove(folder.path / name);
        ASSERT_EQ(mkfifo((folder.path / name).c_str(), 0600), 0);
    };
    // Opening a pipe for reading normally blocks until there is a writer. The alarm then kills the
    // child by signal, which does not count as an exit with a code. Adding 1 makes room for the -1
    // of a missing record: 1 star exits with 2, no record with 0.
    const auto loadInTime = [&] {
        alarm(10); // Nothing ever writes to the pipes.
        _exit(loadStars() + 1);
    };
    saveStars(1);
    saveStars(2);
    makePipe("save.json");
    ASSERT_EXIT(loadInTime(), testing::ExitedWithCode(2), "");
    // The child's changes to the folder last, so the first pipe has already been moved aside and
    // its name is free for another. That is why two numbered pipes are expected below.
    makePipe("save.json");
    makePipe("save.json.bak");
    ASSERT_EXIT(loadInTime(), testing::ExitedWithCode(0), "");

    for (const char* aside : {"save.json.damaged-1", "save.json.damaged-2", "save.json.bak.damaged-1"})
        EXPECT_TRUE(is_fifo(folder.path / aside)) << aside;
    saveStars(3);
    EXPECT_EQ(loadStars(), 3);
}

TEST_F(FileStorageTest, SavesThroughNothingThatLiesUnderTheTemporaryNames) {
    const auto other = folder.path / "other";
    // The links would lead a careless write into the other file, the pipe would make it wait, and
    // the plain file stands for an interrupted save.
    const std::vector<std::function<void(const fs::path&)>> plants = {
        [&](const fs::path& name) { create_symlink(other, name); },
        [&](const fs::path& name) { create_hard_link(other, name); },
        [&](const fs::path& name) { mkfifo(name.c_str(), 0600); },
        [&](const fs::path& name) { folder.write(name.filename(), "left by a crash"); },
    };
    // The file has to exist before the loop, because a hard link needs a target.
    folder.write("other", "not the game's");
    saveStars(0);
    for (int stars = 1; const auto& plant : plants) {
        for (const char* name : {"save.json.tmp", "save.json.bak.tmp"}) {
            fs::remove(folder.path / name);
            plant(folder.path / name);
        }
        // The child exits with its number of warnings, so 0 means that the save finished in time
        // and without complaint. The parent then loads the stars from the disk, since the child's
        // memory is gone.
        const auto saveInTime = [&] {
            alarm(10);
            saveStars(stars);
            _exit(static_cast<int>(warningCount()));
        };
        EXPECT_EXIT(saveInTime(), testing::ExitedWithCode(0), "") << stars;
        EXPECT_EQ(loadStars(), stars++);
    }
    EXPECT_EQ(readFile(other), "not the game's");
}

TEST_F(FileStorageTest, StartsAfreshWhenBothCopiesAreDamaged) {
    folder.write("save.json", "{");
    folder.write("save.json.bak", "}");
    saveStars(1);
    EXPECT_EQ(loadStars(), 1);
    EXPECT_EQ(readFile(folder.path / "save.json.bak.damaged-1"), "}");
}

TEST_F(FileStorageTest, ReportsAnUnwritableFolderOnceAndSavesWhenItCan) {
    folder.write("blocked", "a file where the folder should be");
    FileStorage storage(folder.path / "blocked", warnings);
    for (const int stars : {1, 2}) {
        storage.data("save")["stars"] = stars;
        storage.flush("save");
    }
    // Both flushes fail, but only the first is reported.
    EXPECT_EQ(warningCount(), 1);

    remove(folder.path / "blocked");
    // Nothing has changed since the failed flush, so this passes only if the storage still regards
    // the record as unsaved.
    storage.flush("save");
    EXPECT_EQ(FileStorage(folder.path / "blocked", warnings).data("save").at("stars"), 2);
}

TEST_F(FileStorageTest, KeepsTheOldRecordWhenTheDiskFillsUp) {
    saveStars(1);
    const auto saveOnAFullDisk = [&] {
        // The limit holds for the whole process, hence the child. Even the shortest JSON for this
        // record, {"stars":2}, takes 11 bytes and so exceeds 8. With the signal ignored, the write
        // fails with an error instead of killing the process.
        const rlimit fewBytes{8, 8};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fewBytes);
        saveStars(2);
        _exit(static_cast<int>(warningCount()));
    };
    EXPECT_EXIT(saveOnAFullDisk(), testing::ExitedWithCode(1), "");
    EXPECT_EQ(loadStars(), 1);
    // The child's warning stayed in its own copy of the stream. This checks that loading the old
    // record gave no warning.
    EXPECT_EQ(warnings.str(), "");
}

TEST_F(FileStorageTest, AKillDuringASaveLeavesAWholeRecord) {
    saveStars(0);
    int lastSeen = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (int stars = lastSeen + 1;; ++stars) saveStars(stars);
        }
        // The delay grows from 0 to 14,430 microseconds over the rounds, so the kills land at
        // different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(370 * round));
        kill(saver, SIGKILL);
        // The saver must be gone before loadStars opens the folder, which admits one storage at a
        // time.
        waitpid(saver, nullptr, 0);

        const int stars = loadStars();
        // A kill may come before the first save of a round, so an unchanged number is fine. A
        // smaller one would mean that a finished save was lost.
        ASSERT_GE(stars, lastSeen);
        lastSeen = stars;
    }
    EXPECT_EQ(warnings.str(), "");
}

TEST_F(FileStorageTest, KeepsOutASecondStorageWhileTheFirstHoldsTheFolder) {
    std::optional<FileStorage> first(std::in_place, folder.path, warnings);
    try {
        FileStorage second(folder.path, warnings);
        ADD_FAILURE() << "a second storage shares the folder";
    } catch (const std::exception& refusal) {
        EXPECT_EQ(refusal.what(), folder.path.string() + " is already in use by another copy of the game.");
    }
    // Releasing the first storage must free the folder, and the refused one must not have left it
    // locked.
    first.reset();
    saveStars(1);
    EXPECT_EQ(loadStars(), 1);
    EXPECT_EQ(warnings.str(), "");
}

} // namespace
} // namespace desktop
