// The folder browser on a temporary tree: what is read when, what is left out, and the
// folder each ending answers.

#include "sound/folder_browser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "sound/folder_listing.h"
#include "support/fake_platform.h"
#include "temp_tree.h"

namespace kotari {
namespace {

class FolderBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.Folder("game/SOUND");
    tree.Folder("game/SOUNDS/deep/deeper");
    tree.Folder("game/.hidden");
    tree.Folder("game/Beta");
    tree.File("game/file.wav");
    tree.Link(tree.Root() + "game/Beta", "game/link");
    tree.Folder("empty");
    other.Folder("x");
  }
  // Runs the browser with `script` as the player; returns the dialog's result.
  int Browse(const std::string& soundFolder, std::function<void(DialogHandle)> script) {
    if (script) platform.modalScripts.push_back(std::move(script));
    result = "unset";
    return BrowseFolder(platform, drives, soundFolder, result);
  }
  // The tree of the newest browser, as it was last shown.
  const ControlValue& View() {
    DialogHandle newest = 0;
    for (const auto& [handle, dialog] : platform.dialogs)
      if (dialog.templateId == 108) newest = handle;
    return platform.dialogs[newest].shown[1003];
  }
  TreeItem Item(const std::vector<std::string>& path) {
    TreeItem at = 0;
    for (const std::string& text : path) at = FindTreeItem(View(), at, text);
    return at;
  }
  const TreeNode& Node(const std::vector<std::string>& path) {
    static const TreeNode kNone;
    const TreeNode* node = View().Item(Item(path));
    return node ? *node : kNone;
  }
  std::vector<std::string> Children(TreeItem parent) { return TreeChildren(View(), parent); }
  // The levels read: the items that have children shown, the top level included.
  int Levels() {
    std::set<TreeItem> parents;
    for (const TreeNode& node : View().items) parents.insert(node.parent);
    return static_cast<int>(parents.size());
  }
  void Player(DialogHandle d, DialogEventKind kind, TreeItem item = 0, int control = 1003) {
    platform.SendDialogEvent(d, {kind, control, 0, item});
  }

  TempTree tree, other;
  FakePlatform platform;
  std::vector<Drive> drives{{tree.Root(), DriveKind::Fixed}, {other.Root(), DriveKind::CdRom}};
  std::string result;
};

TEST_F(FolderBrowserTest, OpensThePathToTheSoundFolderReadingOnlyTheLevelsOnIt) {
  const std::string root = tree.Root();
  int seenLevels = 0;
  Browse(root + "game/SOUNDS/deep/", [&](DialogHandle) {
    // Drives, the drive's level, game's level, SOUNDS' level and deep's level: no more.
    seenLevels = Levels();
    EXPECT_EQ(Children(0), (std::vector<std::string>{root, other.Root()}));
    EXPECT_EQ(Children(Item({root})), (std::vector<std::string>{"empty", "game"}));
    // Sorted without regard to case; hidden folders, links and files left out.
    EXPECT_EQ(Children(Item({root, "game"})), (std::vector<std::string>{"Beta", "SOUND", "SOUNDS"}));
    // SOUNDS, not SOUND: each compared name carries its slash.
    EXPECT_EQ(View().selectedItem, Item({root, "game", "SOUNDS", "deep"}));
    EXPECT_TRUE(Node({root, "game", "SOUNDS"}).expanded);
    EXPECT_EQ(Children(Item({root, "game", "SOUNDS", "deep"})), std::vector<std::string>{"deeper"});
    // Not read: siblings off the path and the other drive.
    EXPECT_TRUE(Children(Item({root, "game", "Beta"})).empty());
    EXPECT_TRUE(Node({root, "game", "Beta"}).expandable);
    EXPECT_TRUE(Children(Item({other.Root()})).empty());
  });
  EXPECT_EQ(seenLevels, 5);
}

TEST_F(FolderBrowserTest, OpeningAndSelectingReadOneLevelOnce) {
  const std::string root = tree.Root();
  Browse(root + "game/", [&](DialogHandle d) {
    const TreeItem empty = Item({root, "empty"});
    Player(d, DialogEventKind::Expand, empty);
    EXPECT_FALSE(Node({root, "empty"}).expandable);  // read and found without folders
    const TreeItem beta = Item({root, "game", "Beta"});
    const std::size_t items = View().items.size();
    Player(d, DialogEventKind::Expand, beta);
    Player(d, DialogEventKind::Expand, beta);
    EXPECT_EQ(View().items.size(), items);  // Beta holds no folder; nothing added twice
    // Selecting a drive not read yet reads its first level.
    Player(d, DialogEventKind::SelChange, Item({other.Root()}));
    EXPECT_EQ(Children(Item({other.Root()})), std::vector<std::string>{"x"});
    EXPECT_TRUE(Children(Item({other.Root(), "x"})).empty());
    // Events of other controls and unknown items change nothing.
    Player(d, DialogEventKind::Expand, 9999);
    Player(d, DialogEventKind::SelChange, Item({root}), 1);
  });
}

TEST_F(FolderBrowserTest, EachEndingAnswersItsFolder) {
  const std::string root = tree.Root();
  const std::string start = root + "game/";
  struct Case {
    const char* name;
    std::vector<std::string> pick;  // empty: no selection event
    int button;                     // 1 OK, 2 Cancel, 0 the close box
    int code;
    std::string folder;
  };
  const Case cases[] = {
      {"OK on a folder", {root, "game", "SOUND"}, 1, 1, root + "game/SOUND/"},
      {"OK on a drive", {other.Root()}, 1, 1, other.Root()},
      {"OK on the opened path", {}, 1, 1, start},
      {"Cancel", {root, "empty"}, 2, 0, start},
      {"close box", {root, "empty"}, 0, 0, start},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int code = Browse(start, [&](DialogHandle d) {
      if (!c.pick.empty()) Player(d, DialogEventKind::SelChange, Item(c.pick));
      if (c.button == 0)
        Player(d, DialogEventKind::Close, 0, 0);
      else
        Player(d, DialogEventKind::Command, 0, c.button);
    });
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(result, c.folder);
  }
}

TEST_F(FolderBrowserTest, AFolderOnNoDriveOpensNothingAndOkWaits) {
  Browse("/nowhere/at/all/", [&](DialogHandle d) {
    EXPECT_EQ(View().selectedItem, 0);
    Player(d, DialogEventKind::Command, 0, 1);  // nothing chosen: the dialog stays
    EXPECT_FALSE(platform.dialogs[d].destroyed);
  });
  EXPECT_EQ(result, "/nowhere/at/all/");
}

TEST_F(FolderBrowserTest, DrivesAndFoldersCarryTheirPictures) {
  Browse(tree.Root() + "game/", nullptr);
  EXPECT_EQ(View().images.width, 8 * 16);
  EXPECT_EQ(View().images.height, 16);
  const TreeNode& fixed = Node({tree.Root()});
  const TreeNode& cd = Node({other.Root()});
  const TreeNode& folder = Node({tree.Root(), "game"});
  EXPECT_EQ(std::pair(fixed.image, fixed.selectedImage), std::pair(4, 5));
  EXPECT_EQ(std::pair(cd.image, cd.selectedImage), std::pair(6, 6));
  EXPECT_EQ(std::pair(folder.image, folder.selectedImage), std::pair(0, 1));
  // Every picture was found: no image of the strip is left blank.
  for (int i = 0; i < 8; ++i) {
    bool drawn = false;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) drawn |= View().images.At(i * 16 + x, y) != 0;
    EXPECT_TRUE(drawn) << i;
  }
}

TEST(FolderListingTest, ThousandsOfFoldersAreListedSorted) {
  TempTree tree;
  for (int i = 2999; i >= 0; --i) tree.Folder("big/f" + std::to_string(i));
  const std::vector<std::string> names = SubFolders(tree.Root() + "big");
  ASSERT_EQ(names.size(), 3000u);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), LessIgnoringCase));
  EXPECT_TRUE(SubFolders(tree.Root() + "missing/").empty());
}

TEST(MountTableTest, RealFileSystemsBecomeDrivesRootFirst) {
  const char* table =
      "sysfs /sys sysfs rw 0 0\n"
      "proc /proc proc rw 0 0\n"
      "/dev/sdb1 /media/user/USB\\040STICK vfat rw 0 0\n"
      "/dev/sda2 /home ext4 rw 0 0\n"
      "overlay / overlay rw 0 0\n"
      "tmpfs /run tmpfs rw 0 0\n"
      "tmpfs /tmp tmpfs rw 0 0\n"
      "/dev/sr0 /media/user/DISC iso9660 ro 0 0\n"
      "server:/share /net/share nfs4 rw 0 0\n"
      "/dev/sda3 /home ext4 rw 0 0\n"
      "/dev/sdc1 /run/media/user/CARD exfat rw 0 0\n"
      "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
      "garbage\n"
      "a relative path\n";
  const std::vector<Drive> drives = DrivesOfMountTable(table);
  const std::vector<std::pair<std::string, DriveKind>> expected{
      {"/", DriveKind::Fixed},
      {"/home/", DriveKind::Fixed},
      {"/media/user/DISC/", DriveKind::CdRom},
      {"/media/user/USB STICK/", DriveKind::Removable},
      {"/net/share/", DriveKind::Remote},
      {"/run/media/user/CARD/", DriveKind::Removable},
      {"/tmp/", DriveKind::RamDisk},
  };
  std::vector<std::pair<std::string, DriveKind>> got;
  for (const Drive& d : drives) got.emplace_back(d.path, d.kind);
  EXPECT_EQ(got, expected);
  EXPECT_TRUE(DrivesOfMountTable("").empty());

  // A table of a hundred thousand mounts, each point twice: read in one pass, each point once
  // with the kind of its later mount.
  std::string many;
  for (int i = 0; i < 100'000; ++i) many += "/dev/x /m" + std::to_string(i) + " ext4 rw 0 0\n";
  for (int i = 0; i < 100'000; ++i) many += "t /m" + std::to_string(i) + " tmpfs rw 0 0\n";
  const std::vector<Drive> mounts = DrivesOfMountTable(many);
  ASSERT_EQ(mounts.size(), 100'000u);
  EXPECT_TRUE(
      std::all_of(mounts.begin(), mounts.end(), [](const Drive& d) { return d.kind == DriveKind::RamDisk; }));
  const std::vector<Drive> here = MountedDrives();
  ASSERT_FALSE(here.empty());
  EXPECT_EQ(here.front().path, "/");
}

}  // namespace
}  // namespace kotari
