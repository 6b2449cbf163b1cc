/*
 * Tests how a form's saved placement is restored from a settings store. On a first run the design
 * values are kept. Saved positions are pulled back onto the given screen area, saved sizes are
 * limited to it, and size and visibility are applied only when asked. Each test writes keys into a
 * store backed by a registry file in a fresh temporary folder, then calls RestoreFormPlacement
 * with a fixed design placement and screen. Store() builds a new store on every call, so values
 * written through one instance are read back through another.
 */
#include "app/FormPlacement.h"

#include <gtest/gtest.h>

#include "platform/SettingsStore.h"
#include "tests/support/TempFolder.h"

using namespace tarvex;
using tarvex::test::TempFolder;

namespace {

constexpr std::string_view kSection = "FanForm";
constexpr TScreenRect kScreen{0, 0, 1920, 1080};
// Restore returns these values for every key that has nothing saved.
constexpr TFormPlacement kDesign{305, 212, 679, 423, true, wsNormal};

class FormPlacementTest : public ::testing::Test {
 protected:
  SettingsStore Store() const { return SettingsStore("Software\\Brennix\\Tarvex", folder / "registry.reg"); }
  // By default visibility is not restored, size is restored and the screen is 1920 x 1080 at the
  // origin.
  TFormPlacement Restore(bool restoreVisible = false, bool restoreSize = true,
                         const TScreenRect& screen = kScreen) const {
    return RestoreFormPlacement(Store(), kSection, kDesign, screen, restoreVisible, restoreSize);
  }
  // Only Left and Top are written, so width, height, visibility and state still come from the
  // design placement.
  void Save(int left, int top) {
    SettingsStore store = Store();
    store.WriteInteger(kSection, "Left", left);
    store.WriteInteger(kSection, "Top", top);
  }
  TempFolder folder;
};

}  // namespace

TEST_F(FormPlacementTest, FirstRunKeepsTheDesignPlacement) {
  const TFormPlacement placement = Restore(true);
  EXPECT_EQ(placement.Left, 305);
  EXPECT_EQ(placement.Top, 212);
  EXPECT_EQ(placement.Width, 679);
  EXPECT_EQ(placement.Height, 423);
  // With restoreVisible set, the absent key replaces the design's true.
  EXPECT_FALSE(placement.Visible);  // "Visible" defaults to false
  EXPECT_EQ(placement.WindowState, wsNormal);
}

TEST_F(FormPlacementTest, EdgesAreClampedOnThePrimaryScreen) {
  struct Case { int left, top, expectedLeft, expectedTop; };
  // A position beyond the screen extent minus 100 is pulled back to the extent minus 200, not to
  // the limit. So 1820 stays, while 1821 becomes 1920 − 200 = 1720 and 981 becomes 1080 − 200 =
  // 880. A negative value becomes 0, and the extreme int values still land on 0 and 880.
  const Case cases[] = {
      {-50, 10, 0, 10},          {1820, 980, 1820, 980},  // width − 100 stays
      {1821, 981, 1720, 880},    {5000, -1, 1720, 0},
      {0, 0, 0, 0},              {-2147483647 - 1, 2147483647, 0, 880},
  };
  for (const auto& c : cases) {
    // Both keys are rewritten on every pass, so no case inherits the previous one's values.
    Save(c.left, c.top);
    const TFormPlacement placement = Restore();
    EXPECT_EQ(placement.Left, c.expectedLeft) << c.left;
    EXPECT_EQ(placement.Top, c.expectedTop) << c.top;
  }
}

TEST_F(FormPlacementTest, ClampingCountsFromTheScreenAreaOrigin) {
  Save(10, 5000);
  // Left 10 is below the area origin 48, so it becomes 48. Top 5000 becomes origin + height − 200
  // = 27 + 1053 − 200 = 880.
  const TFormPlacement placement = Restore(false, true, {48, 27, 1872, 1053});
  EXPECT_EQ(placement.Left, 48);
  EXPECT_EQ(placement.Top, 27 + 1053 - 200);
}

TEST_F(FormPlacementTest, SaveThenRestoreGivesThePlacementBack) {
  SettingsStore store = Store();
  SaveFormPlacement(store, kSection, {100, 120, 900, 700, true, wsMaximized});
  const TFormPlacement placement = Restore(true);
  EXPECT_EQ(placement.Left, 100);
  EXPECT_EQ(placement.Top, 120);
  EXPECT_EQ(placement.Width, 900);
  EXPECT_EQ(placement.Height, 700);
  EXPECT_TRUE(placement.Visible);
  EXPECT_EQ(placement.WindowState, wsMaximized);
  // Visibility is stored as the text "1".
  EXPECT_EQ(Store().ReadString(kSection, "Visible", ""), "1");
}

TEST_F(FormPlacementTest, SizeAndVisibilityAreOnlyRestoredWhenAsked) {
  SettingsStore store = Store();
  SaveFormPlacement(store, kSection, {100, 120, 900, 700, false, wsNormal});
  // Neither size nor visibility is restored: width and height stay at the design's 679 x 423, and
  // the design's visible flag remains.
  const TFormPlacement placement = Restore(false, false);
  EXPECT_EQ(placement.Width, 679);
  EXPECT_EQ(placement.Height, 423);
  EXPECT_TRUE(placement.Visible);  // the current visibility stays
}

TEST_F(FormPlacementTest, UnknownWindowStateKeepsTheCurrentOne) {
  // -1, 3 and 99 are not accepted as states, so the design's wsNormal stays, while 1 gives
  // wsMinimized.
  for (const int state : {-1, 3, 99}) {
    Store().WriteInteger(kSection, "WinState", state);
    EXPECT_EQ(Restore().WindowState, wsNormal) << state;
  }
  Store().WriteInteger(kSection, "WinState", 1);
  EXPECT_EQ(Restore().WindowState, wsMinimized);
}

TEST_F(FormPlacementTest, PlacementSavedAsStringsIsReadAndTextThatIsNoNumberIsIgnored) {
  SettingsStore store = Store();
  // The text "-50" is read as a number and clamped to 0. "high" is not a number, so Top keeps the
  // design's 212.
  store.WriteString(kSection, "Left", "-50");
  store.WriteString(kSection, "Top", "high");
  const TFormPlacement placement = Restore();
  EXPECT_EQ(placement.Left, 0);
  EXPECT_EQ(placement.Top, 212);
}

TEST_F(FormPlacementTest, HugeSavedSizeIsLimitedToTheScreenArea) {
  struct Case { int width, height, expectedWidth, expectedHeight; };
  // Each dimension is limited to the area on its own: width to 1872 and height to 1053. A size
  // equal to the area is kept.
  const Case cases[] = {
      {2147483647, 2147483647, 1872, 1053},  // a window never painted, its memory growing without end
      {1872, 1053, 1872, 1053},              // the whole area stays
      {2000, 700, 1872, 700},
  };
  for (const auto& c : cases) {
    SettingsStore store = Store();
    store.WriteInteger(kSection, "Width", c.width);
    store.WriteInteger(kSection, "Height", c.height);
    const TFormPlacement placement = Restore(false, true, {48, 27, 1872, 1053});
    EXPECT_EQ(placement.Width, c.expectedWidth) << c.width;
    EXPECT_EQ(placement.Height, c.expectedHeight) << c.height;
  }
}
