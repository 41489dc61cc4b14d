#include <optional>

#include "Model.h"
#include "Files.h"
#include "ReplacedFile.h"
#include "TextReader.h"

namespace halvorn {
namespace {

// The program folder: where the program runs from, or the current folder
// when that is not known.
std::string ProgramFolderPath(const std::string& programFolder) {
  return AsFolder(programFolder.empty() ? std::string("./") : programFolder);
}

}  // namespace

void Model::LoadSettings() {
  FillCatalogues();

  AppPath = ProgramFolderPath(ProgramFolder);

  // Line 1 is the folder, whole (a folder name may hold a comma); line 2 is
  // "1" when the game's bindings take part in the clash check. Whatever is
  // missing counts as empty and 0.
  CstrikePath.clear();
  IncludeConfigBinds = 0;
  TextReader settings;
  if (settings.Open(AppPath + "settings/settings.kt")) {
    CstrikePath = settings.ReadLine().value_or("");
    IncludeConfigBinds = settings.ReadLine().value_or("") == "1" ? 1 : 0;
    settings.Close();
  }
  CstrikePath = AsFolder(CstrikePath);

  // Without a readable config.cfg in the stored folder the user picks one.
  const bool found = !CstrikePath.empty() && CanReadFile(CstrikePath + "config.cfg");
  if (!found && ui != nullptr) ui->ShowGameFolderDialog();
}

void Model::FirstRunCheck() {
  HelpRequested = 0;

  std::optional<int16_t> flag;
  {
    TextReader autoFile;
    if (!autoFile.Open(AppPath + "settings/auto.kt")) return;
    flag = autoFile.ReadInt16();
    autoFile.Close();
  }
  if (!flag || *flag == 0) return;

  if (Prompt("Thank you for downloading 'Halvorn V" + ProgramVersion +
             "'.\r\n\r\nWould you like to view the help files?") == "1")
    HelpRequested = 1;

  // The question is asked once. If the flag cannot be cleared it simply comes
  // again next time; the answer given now still counts.
  ReplacedFile autoFile;
  if (autoFile.Open(AppPath + "settings/auto.kt")) {
    autoFile.WriteLine("0");
    autoFile.Commit();
  }

  if (HelpRequested != 0) {
    HelpRequested = 0;
    if (ui != nullptr) ui->ShowHelpViewer();
  }
}

bool Model::WriteSettingsFile(const std::string& folderLine, int16_t include) {
  // A line end inside the folder would split the file's two lines apart.
  if (folderLine.find_first_of("\r\n") != std::string::npos) return false;

  const std::string folder = (AppPath.empty() ? ProgramFolderPath(ProgramFolder) : AppPath) + "settings/";
  if (!CreateFolders(folder)) return false;

  ReplacedFile file;
  if (!file.Open(folder + "settings.kt")) return false;
  file.WriteLine(folderLine);
  file.WriteLine(include != 0 ? "1" : "0");
  return file.Commit();
}

}  // namespace halvorn
