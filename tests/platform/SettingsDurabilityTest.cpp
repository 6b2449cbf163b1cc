// The settings file under faults, with real processes: a writer killed in the
// middle of saving, two writers at once, and folders that cannot be written.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include "platform/RegistryFile.h"
#include "platform/SettingsStore.h"
#include "tests/platform/SettingsValueSet.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/TempFolder.h"

extern char** environ;

using namespace tarvex;
using namespace tarvex::test;

namespace {

constexpr int kKills = 200;

// Starts the settings writer helper on file; its process id.
pid_t StartWriter(const std::string& file, int rounds, const std::string& tags) {
  const std::string roundsText = std::to_string(rounds);
  char* const args[] = {const_cast<char*>(TARVEX_SETTINGS_WRITER), const_cast<char*>(file.c_str()),
                        const_cast<char*>(roundsText.c_str()), const_cast<char*>(tags.c_str()), nullptr};
  pid_t pid = -1;
  EXPECT_EQ(::posix_spawn(&pid, TARVEX_SETTINGS_WRITER, nullptr, nullptr, args, environ), 0);
  return pid;
}

// Waits for the process; its exit code, or -1 when it did not exit normally.
int WaitForExit(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunWriter(const std::string& file, int rounds, const std::string& tags) {
  return WaitForExit(StartWriter(file, rounds, tags));
}

// The names of the files beside the settings file other than the file and its lock.
std::vector<std::string> OtherFiles(const std::string& file) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(file).parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name != "registry.reg" && name != "registry.reg.lock") names.push_back(name);
  }
  return names;
}

unsigned KillSeed() {
  if (const char* seed = std::getenv("TARVEX_KILL_SEED")) return static_cast<unsigned>(std::strtoul(seed, nullptr, 10));
  return std::random_device{}();
}

// Where the settings folder of a test lives: in memory (/dev/shm) where there
// is such a folder. A killed process is the fault under test, not a lost
// disk, and without the disk's flush delay many more kills land in a save.
std::filesystem::path FolderBase() {
  std::error_code error;
  return std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
}

class SettingsDurabilityTest : public ::testing::Test {
 protected:
  SettingsStore Open() const { return SettingsStore(kValueStorePath, file); }
  bool Whole() const { return ParseRegistryFile(ReadFile(file)).complete; }

  TempFolder folder{FolderBase()};
  std::string file = folder / "Brennix/registry.reg";
};

}  // namespace

TEST_F(SettingsDurabilityTest, AKilledSaveLeavesAWholeFileOfOldAndNewValues) {
  ASSERT_EQ(RunWriter(file, 1, "A"), 0);
  const unsigned seed = KillSeed();
  std::cout << "kill seed " << seed << " (TARVEX_KILL_SEED repeats it)\n";
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMicroseconds(0, 10000);
  int corrupt = 0, mixed = 0, changedByKilledWriter = 0;
  std::string before = ReadFile(file);
  for (int k = 0; k < kKills; ++k) {
    const pid_t pid = StartWriter(file, 0, "AB");
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(pid, SIGKILL);
    ASSERT_EQ(WaitForExit(pid), -1) << "the writer ended before it was killed";
    const std::string after = ReadFile(file);
    changedByKilledWriter += after != before;
    before = after;
    if (!Whole()) {
      ++corrupt;
      ADD_FAILURE() << "kill " << k << " left a file that does not parse:\n" << after;
      continue;
    }
    const std::string sets = SetsOfValues(Open(), "AB");
    EXPECT_EQ(sets.find('?'), std::string::npos) << "kill " << k << ": " << sets;
    mixed += sets.find('A') != std::string::npos && sets.find('B') != std::string::npos;
  }
  const std::vector<std::string> leftovers = OtherFiles(file);
  for (const auto& name : leftovers) EXPECT_FALSE(name.starts_with("registry.reg.damaged")) << name;
  // The next writer saves in spite of what the killed ones left behind.
  ASSERT_EQ(RunWriter(file, 1, "B"), 0);
  EXPECT_TRUE(Whole());
  EXPECT_EQ(OtherFiles(file), std::vector<std::string>{}) << "the next writer clears what killed ones left";
  EXPECT_EQ(SetsOfValues(Open(), "AB"), std::string(kValueCount, 'B'));
  std::cout << "kills " << kKills << ", killed while the file changed " << changedByKilledWriter
            << ", files of old and new values " << mixed << ", corrupt files " << corrupt
            << ", temporary files left by killed writers " << leftovers.size() << "\n";
  EXPECT_EQ(corrupt, 0);
}

TEST_F(SettingsDurabilityTest, TwoWritersAtOnceKeepTheFileWholeAndTheLastWriteOfEveryValue) {
  // Each writer alternates two sets and ends on its second one (R or S), so a
  // value of P or Q in the end would be a lost last write.
  constexpr int kRounds = 100;
  const pid_t first = StartWriter(file, kRounds, "PR");
  const pid_t second = StartWriter(file, kRounds, "QS");
  ASSERT_EQ(WaitForExit(first), 0);
  ASSERT_EQ(WaitForExit(second), 0);
  ASSERT_TRUE(Whole());
  const SettingsStore store = Open();
  const std::string sets = SetsOfValues(store, "PQRS");
  EXPECT_EQ(sets.find_first_not_of("RS"), std::string::npos) << sets;
  EXPECT_EQ(store.ReadInteger("Progress", "PR", 0), kRounds);
  EXPECT_EQ(store.ReadInteger("Progress", "QS", 0), kRounds);
  EXPECT_TRUE(OtherFiles(file).empty());
  std::cout << "two writers of " << kRounds << " rounds: last sets per value " << sets << "\n";
}

TEST_F(SettingsDurabilityTest, AReadOnlyFolderKeepsTheSavedValuesAndRefusesToSave) {
  Open().WriteInteger("Numbers", "Value01", 7);
  const std::string saved = ReadFile(file);
  const ReadOnlyFolder readOnly(folder / "Brennix");
  SettingsStore store = Open();
  EXPECT_EQ(store.ReadInteger("Numbers", "Value01", 0), 7);
  EXPECT_THROW(store.WriteInteger("Numbers", "Value01", 8), ESettingsStoreError);
  EXPECT_EQ(ReadFile(file), saved);
  EXPECT_TRUE(OtherFiles(file).empty());
}

TEST_F(SettingsDurabilityTest, AFolderThatCannotBeMadeGivesTheDefaultsAndRefusesToSave) {
  const std::string readOnlyParent = folder / "config";
  std::filesystem::create_directory(readOnlyParent);
  WriteFile(folder / "file", "a file where a folder should be");
  for (const std::string& missing : {readOnlyParent + "/Brennix/registry.reg", folder / "file/Brennix/registry.reg"}) {
    const ReadOnlyFolder readOnly(readOnlyParent);
    SettingsStore store(kValueStorePath, missing);
    EXPECT_EQ(store.ReadInteger("Numbers", "Value01", 5), 5);
    EXPECT_THROW(store.WriteInteger("Numbers", "Value01", 8), ESettingsStoreError) << missing;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(missing).parent_path())) << missing;
  }
  EXPECT_EQ(ReadFile(folder / "file"), "a file where a folder should be");
}
