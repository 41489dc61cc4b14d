// The script file's writer and reader and the scan of the game's config.cfg,
// each beside plain code doing the same file work: writing the same bytes
// safely (a temporary file, fsync, rename, fsync of the folder), or reading a
// file in one read and splitting it into line strings.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "BenchDocument.h"
#include "BenchMain.h"
#include "Model.h"
#include "TempDir.h"

namespace halvorn::bench {
namespace {

using test::TempDir;

// ------------------------------------------------------------ baselines

// Replaces `path` with `bytes` the safe way: a temporary file beside it,
// written, flushed to the disk, renamed over it, and the folder flushed so
// that the new name is on the disk too.
void PlainSafeWrite(const std::string& path, std::string_view bytes) {
  const std::string temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) std::abort();
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0 || std::rename(temp.c_str(), path.c_str()) != 0) std::abort();
  const int folder = ::open(path.substr(0, path.find_last_of('/')).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0 || ::fsync(folder) != 0 || ::close(folder) != 0) std::abort();
}

// A file's bytes in one read, split at CR LF into line strings.
std::vector<std::string> PlainReadLines(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) std::abort();
  std::string data(static_cast<std::size_t>(st.st_size), '\0');
  if (::read(fd, data.data(), data.size()) != static_cast<ssize_t>(data.size())) std::abort();
  ::close(fd);
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(std::count(data.begin(), data.end(), '\n')) + 1);
  std::size_t start = 0;
  while (start < data.size()) {
    std::size_t end = data.find("\r\n", start);
    if (end == std::string::npos) end = data.size();
    lines.emplace_back(data, start, end - start);
    start = end + 2;
  }
  return lines;
}

// ------------------------------------------------------------ the script file

// A full document in its game folder, as the program holds it.
struct FullDocument {
  FullDocument() {
    FillFullDocument(model);
    model.CstrikePath = folder.Path();
    model.ScriptFileName = "full.cfg";
    bytes = model.ScriptFileText();
    if (!model.WriteScriptFile()) std::abort();
  }
  TempDir folder;
  Model model;
  std::string bytes;
};

// Runs `work` on a full document once per iteration.
template <typename Work>
void OnFullDocument(benchmark::State& state, Work work) {
  FullDocument doc;
  for (auto _ : state) work(doc);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.bytes.size()));
}

void WriteHalvorn(benchmark::State& state) {
  OnFullDocument(state, [&state](FullDocument& doc) {
    if (!doc.model.WriteScriptFile()) state.SkipWithError("the script file was not written");
  });
}

void WriteBaseline(benchmark::State& state) {
  OnFullDocument(state, [](FullDocument& doc) { PlainSafeWrite(doc.folder.Path() + "plain.cfg", doc.bytes); });
}

void ReadHalvorn(benchmark::State& state) {
  OnFullDocument(state, [&state](FullDocument& doc) {
    if (!doc.model.LoadScriptFile()) state.SkipWithError("the script file did not load");
  });
}

void ReadBaseline(benchmark::State& state) {
  OnFullDocument(state, [](FullDocument& doc) {
    benchmark::DoNotOptimize(PlainReadLines(doc.folder.Path() + doc.model.ScriptFileName));
  });
}

// ------------------------------------------------------------ config.cfg

template <int Lines>
void ScanHalvorn(benchmark::State& state) {
  TempDir game;
  game.Write("config.cfg", GameConfig(Lines));
  Model model;
  model.CstrikePath = game.Path();
  for (auto _ : state) {
    model.ReadConfigBinds();
    benchmark::DoNotOptimize(model.ConfigBinds.data());
  }
  // One bind in four lines, over the 24 keys of KeyOf: a key bound again counts once.
  if (model.ConfigBindCount() != std::min((Lines + 3) / 4, 24)) state.SkipWithError("wrong number of bindings");
}

template <int Lines>
void ScanBaseline(benchmark::State& state) {
  TempDir game;
  const std::string path = game.Write("config.cfg", GameConfig(Lines));
  for (auto _ : state) benchmark::DoNotOptimize(PlainReadLines(path));
}

void Register() {
  RegisterPair("write", WriteHalvorn, WriteBaseline);
  RegisterPair("read", ReadHalvorn, ReadBaseline);
  RegisterPair("scan1k", ScanHalvorn<1000>, ScanBaseline<1000>);
  RegisterPair("scan100k", ScanHalvorn<100000>, ScanBaseline<100000>);
}

}  // namespace
}  // namespace halvorn::bench

int main(int argc, char** argv) {
  halvorn::bench::Register();
  return halvorn::bench::RunPairs(argc, argv);
}
