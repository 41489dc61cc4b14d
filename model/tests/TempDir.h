#pragma once
// A temporary folder for one test, removed with it. Path() ends with "/".
// Given a name, the folder is a folder of that name (UTF-8) inside a fresh
// temporary folder, so a test can use a folder named in any letters. Given a
// base folder (ending with "/"), it is made there instead of in the
// system's temporary folder.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Codepage.h"

namespace halvorn::test {

class TempDir {
 public:
  explicit TempDir(const std::string& name = "", const std::string& base = "") {
    const std::filesystem::path in = base.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(base);
    std::string tmpl = (in / "halvorn-test-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
    top_ = tmpl + "/";
    path_ = name.empty() ? top_ : top_ + name + "/";
    std::error_code ec;
    if (!std::filesystem::create_directories(path_, ec) && ec) std::abort();
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(top_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  // The folder as the model holds a path.
  std::string ModelPath() const { return platform::Utf8ToCp1252Path(path_); }

  // Writes `bytes` to a file below the folder (creating sub-folders) and
  // returns its full path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path p = path_ + name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
    return p.string();
  }

  std::string Read(const std::string& name) const {
    std::ifstream in(path_ + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  bool Exists(const std::string& name) const { return std::filesystem::exists(path_ + name); }

  // Names of the entries in the folder itself, sorted.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string top_;
  std::string path_;
};

}  // namespace halvorn::test
