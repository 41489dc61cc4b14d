#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "FakeUi.h"
#include "FileSizeLimit.h"
#include "Model.h"
#include "NonFiles.h"
#include "TempDir.h"

using halvorn::Model;
using halvorn::test::FakeUi;
using halvorn::test::FileSizeLimit;
using halvorn::test::TempDir;

namespace {

// The exact question FirstRunCheck is expected to show; ui.events records it as "prompt:" followed
// by this text.
const std::string kFirstRunQuestion =
    "Thank you for downloading 'Halvorn V2.3'.\r\n\r\nWould you like to view the help files?";

class SettingsTest : public ::testing::Test {
 protected:
  // The UI is attached before any call so that every dialog, prompt and help request lands in
  // ui.events; the version matches the one the first-run question names.
  void SetUp() override {
    m.ui = &ui;
    m.ProgramFolder = app.Path();
    m.ProgramVersion = "2.3";
  }
  // A game folder below the game's temporary folder, with a config.cfg.
  std::string GameFolder(const std::string& name = "cstrike") {
    // The config.cfg is what makes the folder count as a game folder. The returned path has no
    // trailing slash, so tests compare the loaded path against folder + "/".
    game.Write(name + "/config.cfg", "bind \"w\" \"+forward\"\r\n");
    return game.Path() + name;
  }
  // app stands for the program folder that holds settings/, game for the folder the game folders
  // are made in.
  TempDir app;
  TempDir game;
  FakeUi ui;
  Model m;
};

// ---- settings.kt, line 1 ----

struct FolderLineCase {
  const char* name;
  std::string suffix;  // appended to the game folder on line 1
};

void PrintTo(const FolderLineCase& c, std::ostream* os) { *os << c.name; }

class StoredFolder : public SettingsTest, public ::testing::WithParamInterface<FolderLineCase> {};

TEST_P(StoredFolder, EndsWithExactlyOneSlashAndOpensNoDialog) {
  const std::string folder = GameFolder();
  app.Write("settings/settings.kt", folder + GetParam().suffix + "\r\n1\r\n");
  m.LoadSettings();
  EXPECT_EQ(m.CstrikePath, folder + "/");
  EXPECT_EQ(m.IncludeConfigBinds, 1);
  EXPECT_TRUE(ui.events.empty());
  EXPECT_EQ(app.Read("settings/settings.kt"), folder + GetParam().suffix + "\r\n1\r\n");  // left as stored
}

INSTANTIATE_TEST_SUITE_P(Settings, StoredFolder,
                         ::testing::Values(FolderLineCase{"without_slash", ""}, FolderLineCase{"with_slash", "/"},
                                           FolderLineCase{"with_two_slashes", "//"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, AFolderWithACommaOrQuotesIsReadWhole) {
  const std::string folder = GameFolder("my \"games\", all/cstrike");
  app.Write("settings/settings.kt", folder + "\r\n0\r\n");
  m.LoadSettings();
  EXPECT_EQ(m.CstrikePath, folder + "/");
  EXPECT_EQ(m.IncludeConfigBinds, 0);
  EXPECT_TRUE(ui.events.empty());
}

// A fresh model and UI for each line keep one load from affecting the next; the root must stay "/"
// rather than losing its only slash and becoming empty.
TEST_F(SettingsTest, TheRootKeepsItsOneSlash) {
  for (const std::string line : {"/", "//"}) {
    FakeUi local;
    Model root;
    root.ui = &local;
    root.ProgramFolder = app.Path();
    app.Write("settings/settings.kt", line + "\r\n0\r\n");
    root.LoadSettings();
    EXPECT_EQ(root.CstrikePath, "/") << line;
  }
}

// The program folder is given without its slash. AppPath gains one, and IncludeConfigBinds of 1
// shows settings.kt was found below the slashed path.
TEST_F(SettingsTest, TheProgramFolderGetsItsSlash) {
  std::string folder = app.Path();
  folder.pop_back();
  m.ProgramFolder = folder;
  app.Write("settings/settings.kt", GameFolder() + "\r\n1\r\n");
  m.LoadSettings();
  EXPECT_EQ(m.AppPath, app.Path());
  EXPECT_EQ(m.IncludeConfigBinds, 1);  // the file below it was found
}

// Loading also fills the catalogues; the entry keeps its trailing blank.
TEST_F(SettingsTest, LoadingFillsTheCatalogues) {
  app.Write("settings/settings.kt", GameFolder() + "\r\n0\r\n");
  m.LoadSettings();
  EXPECT_EQ(m.WeaponCatalogue[3], "13-Desert Eagle ");
}

// ---- what is no file, in a settings or game file's place ----

class NonFileAtStart : public SettingsTest, public ::testing::WithParamInterface<halvorn::test::NonFile> {
 protected:
  // The settings folder must exist so the non-file can be made inside it.
  void SetUp() override {
    SettingsTest::SetUp();
    std::filesystem::create_directories(app.Path() + "settings");
  }
  const halvorn::test::HangGuard guard_;
};

// In config.cfg's place: the stored folder is no game folder, and the user
// is asked for one, at once.
TEST_P(NonFileAtStart, AsConfigAsksForTheGameFolder) {
  // autoexec.cfg keeps the folder in place while config.cfg is replaced by the non-file. The
  // dialog opens, and reading binds afterwards finds none.
  game.Write("cstrike/autoexec.cfg", "");
  ASSERT_TRUE(MakeNonFile(GetParam(), game.Path() + "cstrike/config.cfg"));
  app.Write("settings/settings.kt", game.Path() + "cstrike\r\n1\r\n");
  m.LoadSettings();
  EXPECT_EQ(ui.events, std::vector<std::string>{"folder-dialog"});
  m.ReadConfigBinds();
  EXPECT_TRUE(m.ConfigBinds.empty());
}

// In settings.kt's place: no settings, so the user is asked for the folder.
TEST_P(NonFileAtStart, AsSettingsAsksForTheGameFolder) {
  ASSERT_TRUE(MakeNonFile(GetParam(), app.Path() + "settings/settings.kt"));
  m.LoadSettings();
  EXPECT_EQ(m.CstrikePath, "");
  EXPECT_EQ(ui.events, std::vector<std::string>{"folder-dialog"});
}

// In auto.kt's place: no first-run flag, so nothing is asked.
TEST_P(NonFileAtStart, AsTheFirstRunFlagAsksNothing) {
  // AppPath is set directly because FirstRunCheck is called without LoadSettings.
  ASSERT_TRUE(MakeNonFile(GetParam(), app.Path() + "settings/auto.kt"));
  m.AppPath = app.Path();
  m.FirstRunCheck();
  EXPECT_TRUE(ui.events.empty());
}

// One instance per entry of kAllNonFiles, named by NonFileName.
INSTANTIATE_TEST_SUITE_P(Settings, NonFileAtStart, ::testing::ValuesIn(halvorn::test::kAllNonFiles),
                         [](const auto& info) { return std::string(NonFileName(info.param)); });

// ---- folders named in any letters ----

struct ForeignFolderCase {
  const char* name;
  std::string folder;    // the name of the folder above program and game (UTF-8)
  std::string fileForm;  // the same name as settings.kt's line 1 holds it
};

void PrintTo(const ForeignFolderCase& c, std::ostream* os) { *os << c.name; }

class ForeignFolder : public ::testing::TestWithParam<ForeignFolderCase> {};

// The program and the game both lie below a folder such as a user's home.
// The program finds its settings, the stored game folder and its config.cfg;
// what it writes it reads back. A folder of the code page is stored in its
// Windows-1252 bytes, as earlier versions stored it.
TEST_P(ForeignFolder, TheSettingsAreFoundWrittenAndReadBack) {
  // The temporary folder carries the case's name, so every path below it holds the foreign
  // letters.
  const TempDir home(GetParam().folder);
  home.Write("program/settings/settings.kt", "");
  home.Write("Half-Life/cstrike/config.cfg", "bind \"w\" \"+forward\"\r\n");
  std::string top = home.Path();
  // Drops "<name>/" from the end to leave the ASCII folder above, e.g. top + "ivan/" becomes top.
  top.erase(top.size() - GetParam().folder.size() - 1);  // the temporary folder above, ASCII
  const std::string gameLine = top + GetParam().fileForm + "/Half-Life/cstrike";

  // A settings file as the game-folder dialog writes it, and as it was
  // written before any of this: read whole, and the folder found.
  home.Write("program/settings/settings.kt", gameLine + "\r\n1\r\n");
  FakeUi ui;
  Model m;
  m.ui = &ui;
  m.ProgramFolder = home.ModelPath() + "program/";
  m.LoadSettings();
  EXPECT_EQ(m.AppPath, top + GetParam().fileForm + "/program/");
  EXPECT_EQ(m.CstrikePath, gameLine + "/");
  EXPECT_EQ(m.IncludeConfigBinds, 1);
  EXPECT_TRUE(ui.events.empty());  // config.cfg was found: no dialog
  m.ReadConfigBinds();
  EXPECT_EQ(m.ConfigBinds, std::vector<std::string>{"W"});

  // "Include Binds From" rewrites the file: the same bytes come back.
  ASSERT_TRUE(m.WriteSettingsFile(m.CstrikePath, 0));
  // The rewrite gives the stored bytes back plus the slash the loaded path carries.
  EXPECT_EQ(home.Read("program/settings/settings.kt"), gameLine + "/\r\n0\r\n");
  Model again;
  again.ui = &ui;
  again.ProgramFolder = m.ProgramFolder;
  again.LoadSettings();
  EXPECT_EQ(again.CstrikePath, m.CstrikePath);
  EXPECT_EQ(again.IncludeConfigBinds, 0);
  EXPECT_TRUE(ui.events.empty());
}

// In the file forms a letter of the code page is one byte, such as 0xF6 or 0xF1, while every other
// letter appears as 0x81 followed by its UTF-8 bytes, as the case values show.
INSTANTIATE_TEST_SUITE_P(
    Settings, ForeignFolder,
    ::testing::Values(ForeignFolderCase{"ascii", "ivan", "ivan"},
                      ForeignFolderCase{"windows_1252", "J\xC3\xB6rg", "J\xF6rg"},
                      ForeignFolderCase{"cyrillic", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD",
                                        "\x81\xD0\x98\x81\xD0\xB2\x81\xD0\xB0\x81\xD0\xBD"},
                      ForeignFolderCase{"cjk", "\xE7\x8E\xA9\xE5\xAE\xB6", "\x81\xE7\x8E\xA9\x81\xE5\xAE\xB6"},
                      ForeignFolderCase{"greek_and_latin", "Ni\xC3\xB1o \xCE\xA9", "Ni\xF1o \x81\xCE\xA9"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- settings.kt, line 2 ----

struct IncludeCase {
  const char* name;
  std::string line2;
  int16_t include;
};

void PrintTo(const IncludeCase& c, std::ostream* os) { *os << c.name; }

class StoredInclude : public SettingsTest, public ::testing::WithParamInterface<IncludeCase> {};

// The box starts ticked, so every case expecting 0 shows that the load clears it. Only "1" ticks
// it, whether followed by CR LF, LF or nothing; a blank, extra text or a missing line leave 0.
TEST_P(StoredInclude, OnlyExactlyOneTicksTheBox) {
  app.Write("settings/settings.kt", GameFolder() + "\r\n" + GetParam().line2);
  m.IncludeConfigBinds = 1;
  m.LoadSettings();
  EXPECT_EQ(m.IncludeConfigBinds, GetParam().include);
}

INSTANTIATE_TEST_SUITE_P(Settings, StoredInclude,
                         ::testing::Values(IncludeCase{"one", "1\r\n", 1}, IncludeCase{"one_without_line_end", "1", 1},
                                           IncludeCase{"one_with_lf", "1\n", 1}, IncludeCase{"zero", "0\r\n", 0},
                                           IncludeCase{"two", "2\r\n", 0}, IncludeCase{"blank_one", " 1\r\n", 0},
                                           IncludeCase{"one_and_text", "1,x\r\n", 0},
                                           IncludeCase{"empty", "\r\n", 0}, IncludeCase{"missing", "", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- no usable folder: the game-folder dialog ----

struct NoFolderCase {
  const char* name;
  bool fileExists;
  std::string content;
  int16_t include;
};

void PrintTo(const NoFolderCase& c, std::ostream* os) { *os << c.name; }

class NoStoredFolder : public SettingsTest, public ::testing::WithParamInterface<NoFolderCase> {};

TEST_P(NoStoredFolder, LeavesThePathEmptyAndAsksForTheFolder) {
  if (GetParam().fileExists) app.Write("settings/settings.kt", GetParam().content);
  // The working folder holds a config.cfg: an empty path must not find it.
  const auto cwd = std::filesystem::current_path();
  // The working folder holds a config.cfg, so a lookup with the empty path relative to it would
  // wrongly succeed; the old working folder is restored right after loading.
  std::filesystem::current_path(GameFolder());
  m.LoadSettings();
  std::filesystem::current_path(cwd);
  EXPECT_EQ(m.CstrikePath, "");
  EXPECT_EQ(m.IncludeConfigBinds, GetParam().include);
  EXPECT_EQ(ui.events, std::vector<std::string>{"folder-dialog"});
}

INSTANTIATE_TEST_SUITE_P(Settings, NoStoredFolder,
                         ::testing::Values(NoFolderCase{"missing_file", false, "", 0},
                                           NoFolderCase{"empty_file", true, "", 0},
                                           NoFolderCase{"as_installed", true, "\r\n0\r\n", 0},
                                           NoFolderCase{"blank_folder_line", true, "\r\n1\r\n", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, AFolderWithoutConfigCfgAsksAndTheDialogDecides) {
  game.Write("empty/readme.txt", "x");
  app.Write("settings/settings.kt", game.Path() + "empty\r\n1\r\n");
  const std::string chosen = GameFolder();
  // When the dialog opens, the path already holds the stored folder with its slash; whatever the
  // dialog sets is what loading leaves.
  ui.onFolderDialog = [&] {
    EXPECT_EQ(m.CstrikePath, game.Path() + "empty/");  // the stored folder, as the dialog opens on it
    m.CstrikePath = chosen + "/";
  };
  m.LoadSettings();
  EXPECT_EQ(ui.events, std::vector<std::string>{"folder-dialog"});
  EXPECT_EQ(m.CstrikePath, chosen + "/");
}

TEST_F(SettingsTest, AFolderNamedConfigCfgIsNoConfigFile) {
  // A folder named config.cfg does not count as the config file, so the dialog opens.
  std::filesystem::create_directories(game.Path() + "odd/config.cfg");
  app.Write("settings/settings.kt", game.Path() + "odd\r\n0\r\n");
  m.LoadSettings();
  EXPECT_EQ(ui.events, std::vector<std::string>{"folder-dialog"});
}

// ---- writing settings.kt ----

TEST_F(SettingsTest, WritesTheTwoLinesAndReadsThemBack) {
  m.AppPath = app.Path();
  const std::string folder = GameFolder("a, b");
  // The folder is written as given: no slash is added, and a trailing one is kept. A comma in the
  // name is written and read back whole.
  ASSERT_TRUE(m.WriteSettingsFile(folder, 1));
  EXPECT_EQ(app.Read("settings/settings.kt"), folder + "\r\n1\r\n");
  ASSERT_TRUE(m.WriteSettingsFile(folder + "/", 0));
  EXPECT_EQ(app.Read("settings/settings.kt"), folder + "/\r\n0\r\n");

  Model again;
  again.ui = &ui;
  again.ProgramFolder = app.Path();
  again.LoadSettings();
  EXPECT_EQ(again.CstrikePath, folder + "/");
  EXPECT_EQ(again.IncludeConfigBinds, 0);
}

TEST_F(SettingsTest, WritingCreatesAMissingSettingsFolder) {
  m.AppPath = app.Path();
  ASSERT_FALSE(app.Exists("settings"));
  // The missing settings folder is created, and nothing else appears in the program folder.
  ASSERT_TRUE(m.WriteSettingsFile("/games/cstrike", 0));
  EXPECT_EQ(app.Read("settings/settings.kt"), "/games/cstrike\r\n0\r\n");
  EXPECT_EQ(app.Entries(), std::vector<std::string>{"settings"});
}

TEST_F(SettingsTest, AFailedWriteReportsFalseAndKeepsTheOldFile) {
  m.AppPath = app.Path();
  app.Write("settings/settings.kt", "/old\r\n1\r\n");
  {
    // While the limit holds no file may grow, so the write fails; afterwards the old content is
    // intact and the settings folder lists settings.kt.
    FileSizeLimit full(0);  // no file may grow
    EXPECT_FALSE(m.WriteSettingsFile("/new", 0));
  }
  EXPECT_EQ(app.Read("settings/settings.kt"), "/old\r\n1\r\n");
  EXPECT_EQ(std::filesystem::directory_iterator(app.Path() + "settings")->path().filename(), "settings.kt");
}

TEST_F(SettingsTest, NoSettingsFolderCanBeMadeReportsFalse) {
  m.AppPath = app.Path();
  // A regular file stands where the settings folder belongs; the write fails and that file keeps
  // its content.
  app.Write("settings", "a file where the folder should be");
  EXPECT_FALSE(m.WriteSettingsFile("/games", 0));
  EXPECT_EQ(app.Read("settings"), "a file where the folder should be");
}

TEST_F(SettingsTest, AFolderWithALineEndIsNotWritten) {
  m.AppPath = app.Path();
  app.Write("settings/settings.kt", "/old\r\n1\r\n");
  EXPECT_FALSE(m.WriteSettingsFile("/games\r\n1", 0));
  EXPECT_FALSE(m.WriteSettingsFile("/games\n", 0));
  EXPECT_EQ(app.Read("settings/settings.kt"), "/old\r\n1\r\n");
}

// ---- first run ----

TEST_F(SettingsTest, FlagZeroAsksNothing) {
  m.AppPath = app.Path();
  // A flag of "0" asks nothing and leaves the file as it is.
  app.Write("settings/auto.kt", "0\r\n");
  m.FirstRunCheck();
  EXPECT_TRUE(ui.events.empty());
  EXPECT_EQ(app.Read("settings/auto.kt"), "0\r\n");
}

TEST_F(SettingsTest, NoOrUnreadableFlagAsksNothingAndCreatesNothing) {
  m.AppPath = app.Path();
  // With no settings folder, the check must not create one; an empty or non-numeric flag also asks
  // nothing and is left unchanged.
  m.FirstRunCheck();
  EXPECT_FALSE(app.Exists("settings"));
  app.Write("settings/auto.kt", "");
  m.FirstRunCheck();
  app.Write("settings/auto.kt", "yes\r\n");
  m.FirstRunCheck();
  EXPECT_TRUE(ui.events.empty());
  EXPECT_EQ(app.Read("settings/auto.kt"), "yes\r\n");
}

struct FirstRunCase {
  const char* name;
  std::string answer;
  bool help;
};

void PrintTo(const FirstRunCase& c, std::ostream* os) { *os << c.name; }

class FirstRun : public SettingsTest, public ::testing::WithParamInterface<FirstRunCase> {};

TEST_P(FirstRun, AsksOnceClearsTheFlagThenShowsHelpOnYes) {
  m.AppPath = app.Path();
  app.Write("settings/auto.kt", "1\r\n");
  // The queued answer is taken by the prompt, "1" for yes. onHelp checks that the flag already
  // reads "0" when help opens, so clearing comes first.
  ui.answers = {GetParam().answer};
  ui.onHelp = [&] { EXPECT_EQ(app.Read("settings/auto.kt"), "0\r\n"); };
  m.FirstRunCheck();
  std::vector<std::string> expected = {"prompt:" + kFirstRunQuestion};
  if (GetParam().help) expected.push_back("help");
  EXPECT_EQ(ui.events, expected);
  EXPECT_EQ(app.Read("settings/auto.kt"), "0\r\n");
  EXPECT_EQ(m.HelpRequested, 0);

  // A second call finds the cleared flag and adds no events.
  m.FirstRunCheck();  // asked once only
  EXPECT_EQ(ui.events, expected);
}

INSTANTIATE_TEST_SUITE_P(Settings, FirstRun,
                         ::testing::Values(FirstRunCase{"yes", "1", true}, FirstRunCase{"no", "0", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, AnyNonZeroFlagAsks) {
  m.AppPath = app.Path();
  // Any nonzero number counts as set, "-1" included.
  app.Write("settings/auto.kt", "-1\r\n");
  ui.answers = {"0"};
  m.FirstRunCheck();
  EXPECT_EQ(ui.prompts, std::vector<std::string>{kFirstRunQuestion});
}

TEST_F(SettingsTest, YesOpensHelpEvenWhenTheFlagCannotBeCleared) {
  m.AppPath = app.Path();
  app.Write("settings/auto.kt", "1\r\n");
  ui.answers = {"1"};
  {
    // Under the limit the flag cannot be rewritten, yet help still opens; the flag stays "1", so
    // the question comes again next run.
    FileSizeLimit full(0);  // no file may grow
    m.FirstRunCheck();
  }
  EXPECT_EQ(ui.events, (std::vector<std::string>{"prompt:" + kFirstRunQuestion, "help"}));
  EXPECT_EQ(app.Read("settings/auto.kt"), "1\r\n");  // asked again next time
  EXPECT_EQ(m.HelpRequested, 0);
}

}  // namespace
