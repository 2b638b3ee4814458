#include "sound/folder_browser.h"

#include <array>
#include <set>

#include "graphics/tile_bitmap.h"
#include "resources/builtin_pictures.h"
#include "resources/dialogs.h"
#include "sound/folder_listing.h"

namespace kotari {
namespace {

constexpr int kImageSize = 16;
constexpr std::array<int, 8> kImagePictures{136, 141, 134, 138, 135, 139, 133, 137};

struct Images {
  int normal, selected;
};

Images ImagesOf(DriveKind kind) {
  switch (kind) {
    case DriveKind::Removable:
      return {2, 3};
    case DriveKind::CdRom:
      return {6, 6};
    case DriveKind::RamDisk:
      return {7, 7};
    case DriveKind::Fixed:
    case DriveKind::Remote:  // a network folder looks like any other fixed drive
      break;
  }
  return {4, 5};
}

std::string WithSlash(std::string text) {
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

// The tree as the dialog shows it; item n is the n-th item added.
class FolderTree {
 public:
  explicit FolderTree(ControlValue& tree) : tree_(tree) {}

  void AddDrives(const std::vector<Drive>& drives) {
    for (const Drive& drive : drives) {
      const Images images = ImagesOf(drive.kind);
      Add(WithSlash(drive.path), 0, images.normal, images.selected);
    }
  }

  // Reads the item's folders once, when it is first opened or selected.
  void Fill(TreeItem item) {
    if (!Known(item) || !filled_.insert(item).second) return;
    bool any = false;
    for (std::string& name : SubFolders(FullPath(item))) {
      Add(std::move(name), item, 0, 1);
      any = true;
    }
    if (!any) Node(item).expandable = false;
  }

  // Opens the tree along `folder` from the drive it lies on and selects the deepest folder
  // of it that the tree holds.
  void OpenPath(const std::string& folder) {
    TreeItem at = 0;
    std::size_t matched = 0;
    for (TreeItem item : Children(0)) {
      const std::string& drive = Node(item).text;
      // Mount points nest; the folder lies on the deepest one that holds it.
      if (drive.size() > matched && folder.starts_with(drive)) {
        at = item;
        matched = drive.size();
      }
    }
    if (at == 0) return;
    std::string rest = folder.substr(matched);
    for (;;) {
      Fill(at);
      Node(at).expanded = true;
      tree_.selectedItem = at;
      const TreeItem next = ChildOnPath(at, rest);
      if (next == 0) return;
      const std::size_t slash = rest.find('/');
      if (slash == std::string::npos) return;
      rest.erase(0, slash + 1);
      at = next;
    }
  }

  // The player selected `item`: a drive not read yet is read.
  void Selected(TreeItem item) {
    if (Known(item) && Node(item).parent == 0) Fill(item);
  }
  TreeItem Selection() const { return Known(tree_.selectedItem) ? tree_.selectedItem : 0; }

  // The item's full path: its text and each ancestor's, each ending in '/'.
  std::string FullPath(TreeItem item) const {
    std::string path;
    for (; item != 0; item = Node(item).parent) path = WithSlash(Node(item).text) + path;
    return path;
  }

 private:
  bool Known(TreeItem item) const { return item > 0 && item <= static_cast<TreeItem>(tree_.items.size()); }
  TreeNode& Node(TreeItem item) { return tree_.items[static_cast<std::size_t>(item - 1)]; }
  const TreeNode& Node(TreeItem item) const { return tree_.items[static_cast<std::size_t>(item - 1)]; }
  void Add(std::string text, TreeItem parent, int image, int selectedImage) {
    const auto id = static_cast<TreeItem>(tree_.items.size() + 1);
    tree_.items.push_back({id, parent, std::move(text), image, selectedImage, true, false});
  }
  std::vector<TreeItem> Children(TreeItem parent) const {
    std::vector<TreeItem> items;
    for (const TreeNode& node : tree_.items)
      if (node.parent == parent) items.push_back(node.id);
    return items;
  }
  // The child whose name with its slash begins `rest`: the same letters first, else the
  // first that differs only in letter case. Each compared name carries its slash, so SOUND
  // never stands in for SOUNDS.
  TreeItem ChildOnPath(TreeItem parent, const std::string& rest) const {
    TreeItem caseBlind = 0;
    for (TreeItem item : Children(parent)) {
      const std::string name = WithSlash(Node(item).text);
      if (rest.starts_with(name)) return item;
      if (caseBlind == 0 && StartsIgnoringCase(rest, name)) caseBlind = item;
    }
    return caseBlind;
  }

  ControlValue& tree_;
  std::set<TreeItem> filled_;  // items whose folders were read
};

}  // namespace

Surface FolderImages() {
  Surface strip;
  strip.Resize(kImageSize * static_cast<int>(kImagePictures.size()), kImageSize, 0);
  for (std::size_t i = 0; i < kImagePictures.size(); ++i) {
    const std::optional<Surface> picture = DecodeDib(BuiltinPicture(kImagePictures[i]));
    if (!picture) continue;
    const int left = static_cast<int>(i) * kImageSize;
    for (int y = 0; y < kImageSize && y < picture->height; ++y)
      for (int x = 0; x < kImageSize && x < picture->width; ++x) strip.At(left + x, y) = picture->At(x, y);
  }
  return strip;
}

int BrowseFolder(GameDialogs& dialogs, const std::vector<Drive>& drives, const std::string& soundFolder,
                 std::string& folderResult) {
  std::optional<FolderTree> model;
  const int result = dialogs.RunModalDialog(kFolderDialog, [&](DialogHandle dialog, const DialogEvent& e) {
    switch (e.kind) {
      case DialogEventKind::Init: {
        ControlValue& tree = dialogs.Values(dialog)[kFolderTree];
        tree.images = FolderImages();
        model.emplace(tree);
        model->AddDrives(drives);
        model->OpenPath(soundFolder);
        return;
      }
      case DialogEventKind::SelChange:
        if (model && e.control == kFolderTree) model->Selected(e.position);
        return;
      case DialogEventKind::Expand:
        if (model && e.control == kFolderTree) model->Fill(e.position);
        return;
      case DialogEventKind::Command:
        if (e.control == 1 && model && model->Selection() != 0) {
          folderResult = model->FullPath(model->Selection());
          dialogs.EndDialog(dialog, 1);
        } else if (e.control == 2) {
          dialogs.EndDialog(dialog, 0);
        }
        return;
      case DialogEventKind::Close:
        dialogs.EndDialog(dialog, 0);
        return;
      default:
        return;
    }
  });
  // However the dialog ended, anything but OK answers the stored folder.
  if (result != 1) folderResult = soundFolder;
  return result;
}

}  // namespace kotari
