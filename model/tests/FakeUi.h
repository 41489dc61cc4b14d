#pragma once
// A stand-in for the windows: records everything the model shows or asks and
// answers prompts from a queue (Yes when the queue is empty).
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Model.h"

namespace halvorn::test {

// What the key rules ask and say, as a fake records it.
inline const std::string kGameBindQuestion =
    "The bind key you have chosen is currently being used by your original Counter-Strike configuration.\r\n\r\n"
    "Replace the existing key configuration?";
inline const std::string kScriptKeyQuestion =
    "Your current script is already utilizing this key. Using it again will cause problems when executing the "
    "script. Use this key anyways?";
inline const std::string kUnbindableWarning = "Warning: As of CS 1.5 this key is unbindable.";

class FakeUi : public UserInterface {
 public:
  // What the model did, in order: "list", "message:<text>", "prompt:<text>",
  // "folder-dialog", "help", "close-load".
  std::vector<std::string> events;
  std::vector<std::string> messages;
  std::vector<std::string> prompts;
  std::vector<ListRow> list;
  int listFills = 0;
  std::deque<std::string> answers;  // "1" or "0"
  int includeBinds = 0;
  // Runs when the game-folder dialog is "shown", standing in for the user.
  std::function<void()> onFolderDialog;
  std::function<void()> onHelp;
  // Runs while a question is "shown", before it is answered.
  std::function<void()> onPrompt;

  void FillMainList(const std::vector<ListRow>& rows) override {
    events.push_back("list");
    list = rows;
    ++listFills;
  }
  void ShowMessageBox(const std::string& text) override {
    events.push_back("message:" + text);
    messages.push_back(text);
  }
  std::string ShowPromptBox(const std::string& text) override {
    events.push_back("prompt:" + text);
    prompts.push_back(text);
    if (onPrompt) onPrompt();
    if (answers.empty()) return "1";
    std::string a = answers.front();
    answers.pop_front();
    return a;
  }
  void ShowGameFolderDialog() override {
    events.push_back("folder-dialog");
    if (onFolderDialog) onFolderDialog();
  }
  void ShowHelpViewer() override {
    events.push_back("help");
    if (onHelp) onHelp();
  }
  int IncludeBindsValue() override { return includeBinds; }
  void CloseLoadDialog() override { events.push_back("close-load"); }
};

}  // namespace halvorn::test
