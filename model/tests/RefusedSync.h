#pragma once
// Test-only: fsync() refused on purpose. This test program's own fsync()
// fails with EIO, as on a disk that lost the write, for the descriptors of
// the kind a RefuseSync names while it lives (a folder or a file), and is
// the system's for every other call.
namespace halvorn::test {

enum class Synced { Files, Folders };

class RefuseSync {
 public:
  explicit RefuseSync(Synced refused);
  ~RefuseSync();
  RefuseSync(const RefuseSync&) = delete;
  RefuseSync& operator=(const RefuseSync&) = delete;
};

}  // namespace halvorn::test
