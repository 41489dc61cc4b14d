#pragma once
// Test-only: running a piece of a test in a child process, so that the child
// may be killed mid-way, or may meet system calls that fail on purpose.
//
//   const int status = RunInChild([&] { ...; return 0; }, {RefuseTmpfileOpen()});
//
// The body's result is the child's exit code; the child never returns into
// the test. A refused call fails with the errno given, through a seccomp
// filter installed in the child alone, whatever rights the process has.
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <functional>
#include <vector>

namespace halvorn::test {

// A system call that fails with `error`: always, or only when argument
// `argument` (its low 32 bits) has any bit of `mask` set.
struct RefusedCall {
  long number;
  int error;
  int argument = -1;
  std::uint32_t mask = 0;
};

#if defined(__x86_64__)
constexpr std::uint32_t kAuditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kAuditArch = AUDIT_ARCH_AARCH64;
#else
#error "no seccomp architecture for this machine"
#endif

// Opening a file without a name (O_TMPFILE) is refused, as on a file system
// that cannot do it. The flag's own bit, without the folder bit it goes with.
inline std::vector<RefusedCall> RefuseTmpfileOpen() {
  constexpr auto kUnnamed = static_cast<std::uint32_t>(O_TMPFILE & ~O_DIRECTORY);
  std::vector<RefusedCall> calls{{SYS_openat, EOPNOTSUPP, 2, kUnnamed}};
#ifdef SYS_open
  calls.push_back({SYS_open, EOPNOTSUPP, 1, kUnnamed});
#endif
  return calls;
}

// Changing a file's permissions is refused.
inline std::vector<RefusedCall> RefuseModeChange() {
  std::vector<RefusedCall> calls{{SYS_fchmod, EPERM}, {SYS_fchmodat, EPERM}};
#ifdef SYS_chmod
  calls.push_back({SYS_chmod, EPERM});
#endif
#ifdef SYS_fchmodat2
  calls.push_back({SYS_fchmodat2, EPERM});
#endif
  return calls;
}

// Cutting a file's length is refused, as a file that may only grow (an
// append-only file) refuses it.
inline std::vector<RefusedCall> RefuseTruncate() {
  std::vector<RefusedCall> calls{{SYS_ftruncate, EPERM}};
#ifdef SYS_truncate
  calls.push_back({SYS_truncate, EPERM});
#endif
  return calls;
}

inline bool RefuseCalls(const std::vector<RefusedCall>& calls) {
  std::vector<sock_filter> prog;
  const auto add = [&prog](sock_filter f) { prog.push_back(f); };
  add(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
  add(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAuditArch, 1, 0));
  add(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  for (const RefusedCall& call : calls) {
    const sock_filter refuse = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(call.error) & 0xFFFF));
    add(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    if (call.argument < 0) {
      add(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call.number), 0, 1));
      add(refuse);
    } else {
      // The low half of a 64-bit argument comes first on these little-endian machines.
      add(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call.number), 0, 3));
      add(BPF_STMT(BPF_LD | BPF_W | BPF_ABS,
                   static_cast<std::uint32_t>(offsetof(seccomp_data, args) + 8 * static_cast<std::size_t>(call.argument))));
      add(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, call.mask, 0, 1));
      add(refuse);
    }
  }
  add(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  sock_fprog program{static_cast<unsigned short>(prog.size()), prog.data()};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// The child's exit code, or 128 + the signal that ended it.
inline int RunInChild(const std::function<int()>& body, const std::vector<RefusedCall>& refused = {}) {
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (!refused.empty() && !RefuseCalls(refused)) ::_exit(125);
    ::_exit(body());
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace halvorn::test
