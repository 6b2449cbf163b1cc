// The maker record, the registered message, the settings key and the
// environment that start-up builds from them.
#include <gtest/gtest.h>

#include "app/AppEnvironment.h"
#include "app/MakerInfo.h"
#include "app/MessagePool.h"
#include "app/SettingsKey.h"
#include "platform/SettingsStore.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;
using tarvex::test::TempFolder;
using tarvex::test::WriteFile;

// With no keys, the logo takes its default path and user stays empty, while every other text field
// gets a non-empty default.
TEST(MakerInfo, AbsentKeysGiveTheDefaults) {
  TempFolder folder;
  // Nothing has been written to the temporary folder, so every key is absent.
  const TMakerInfo info = ReadMakerInfo(SettingsStore("Software\\", folder / "registry.reg"));
  EXPECT_EQ(info.logo, "/opt/Common Files/Brennix/ReportLogo.gif");
  EXPECT_EQ(info.user, "");
  for (const auto* text : {&info.company, &info.description, &info.addr1, &info.addr2, &info.code, &info.country,
                           &info.email, &info.web, &info.tel, &info.fax}) {
    EXPECT_FALSE(text->empty());
  }
}

TEST(MakerInfo, SavedKeysAreReadAndUnreadableOnesGiveTheDefault) {
  TempFolder folder;
  // The logo value is a dword rather than a string.
  WriteFile(folder / "registry.reg",
            "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Brennix]\n"
            "\"company\"=\"Acme Air\"\n\"user\"=\"Ann\"\n\"logo\"=dword:00000001\n");
  const TMakerInfo info = ReadMakerInfo(SettingsStore("Software\\", folder / "registry.reg"));
  EXPECT_EQ(info.company, "Acme Air");
  EXPECT_EQ(info.user, "Ann");
  // The dword is not text, so the logo falls back to its default.
  EXPECT_EQ(info.logo, "/opt/Common Files/Brennix/ReportLogo.gif");
}

// Ids lie in 0xC000–0xFFFF and names match regardless of case. A different name gives a different
// id, and an empty name gives 0.
TEST(RegisterWindowMessage, SameNameSameIdAnyCase) {
  const unsigned pool = RegisterWindowMessage(kMessagePoolName);
  EXPECT_GE(pool, 0xC000u);
  EXPECT_LE(pool, 0xFFFFu);
  EXPECT_EQ(RegisterWindowMessage("qv_message_pool"), pool);
  EXPECT_NE(RegisterWindowMessage("ANOTHER_MESSAGE"), pool);
  EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

// The last path part becomes the key's final segment, with any extension dropped. Without an
// argument, the running test executable's name is used.
TEST(GetSettingsKey, NamedAfterTheExecutable) {
  EXPECT_EQ(GetSettingsKey("/opt/Brennix/Tarvex/Tarvex"), "Software\\Brennix\\Tarvex");
  EXPECT_EQ(GetSettingsKey("/opt/Brennix/Tarvex/Other.exe"), "Software\\Brennix\\Other");
  EXPECT_EQ(GetSettingsKey(), "Software\\Brennix\\app_tests");
}

TEST(InitAppEnvironment, RunsTheStartUpSteps) {
  const tarvex::test::TempHome temp;
  const TempFolder& home = temp.home;
  // The user value written here shows up in the environment, which proves start-up reads this file
  // under the temporary home.
  WriteFile(home / ".config/Brennix/registry.reg",
            "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Brennix]\n\"user\"=\"Ann\"\n");
  const TAppEnvironment& environment = InitAppEnvironment("/opt/Brennix/Tarvex/Tarvex");
  // The returned reference is the same object that AppEnvironment() gives afterwards.
  EXPECT_EQ(&environment, &AppEnvironment());
  EXPECT_EQ(environment.MakerInfo.user, "Ann");
  EXPECT_EQ(environment.MessagePoolId, RegisterWindowMessage("QV_MESSAGE_POOL"));
  // The common files folder sits beside the executable's folder, under the same parent.
  EXPECT_EQ(environment.Folders.CommonFilesFolder, "/opt/Brennix/Common Files/");
  EXPECT_EQ(environment.Folders.DataFolder, home / "Documents/Brennix/Tarvex/");
}
