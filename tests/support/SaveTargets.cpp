#include "SaveTargets.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "FrameTestSupport.h"
#include "SyncWatch.h"

namespace savetargets {
namespace {

// A save still running after this long waits for something that does not
// come; its child is ended and the row fails.
constexpr unsigned kWatchdogSeconds = 30;

// What the save is given (all inside a folder "d" of a fresh folder).
enum class Kind {
  File,            // d/target, a regular file
  Missing,         // d/target, not there yet
  HardLinked,      // d/target and its second name d/partner
  Link,            // d/link -> target
  LinkChain,       // d/link -> (absolute) d/middle -> target
  LinkElsewhere,   // d/link -> ../e/target
  DanglingLink,    // d/link -> made, which is not there
  SelfLoop,        // d/link -> link
  TwoLinkLoop,     // d/link -> other -> link
  Fifo,            // d/target, a FIFO nobody reads
  FifoWithReader,  // d/target, a FIFO the test reads
  LinkToFifo,      // d/link -> target, a FIFO
  Folder,          // d/target, a folder
  MissingFolder,   // d/missing/target
  // As File, Missing and HardLinked, the old text short and the file size
  // limited to it (SIGXFSZ keeps its default action, which ends the
  // process); HardLinkedLimited ignores SIGXFSZ.
  FileLimited,
  MissingLimited,
  HardLinkedLimitedKilling,
  HardLinkedLimited,
  HardLinkedFull,  // as HardLinked, the old text short, on a small file system left full
  Attribute,       // d/target with a user attribute
  AccessList,      // d/target with an access control list granting another user
  // d/target without access control list, in a folder whose default one
  // grants another user
  InDefaultAccessList,
  // As AccessList, in a folder whose default access control list differs
  AccessListInDefaultAccessList,
  AppendOnly,         // d/target in an append-only folder
  MissingAppendOnly,  // d/target, not there yet, in an append-only folder
  // As File, Missing and HardLinked, every flush to the disk in the row's
  // folder failing
  FileSyncFails,
  MissingSyncFails,
  HardLinkedSyncFails,
  // As File and Missing, the naming of the new unnamed file by its
  // descriptor refused, as a kernel refuses it to a caller without the
  // capability it asks for: with ENOENT, and (no file yet) with EPERM
  FileNamingRefused,
  MissingNamingRefused,
  MissingNamingForbidden,
  HardLinkedLocked,  // as HardLinked, its lock held by another process all along
  Mounted,         // d/target with e/source mounted on it (in the saver's namespace)
  LongName,        // d/<a name of 250 bytes>, not there yet
  LongPath,        // d/<folders>/<name>, as long as the save takes, not there yet
};
enum class Caller { Any, Unprivileged, Root };  // who saves
enum class Who { Saver, Root, Nobody, Other };  // who owns (Other: neither root nor the saver)
// What a save that succeeds does to the file it reaches.  A refused save
// writes nothing, except in place: its text can be there though the flush
// that followed failed.
enum class Written { Nothing, Replaced, InPlace, Created };

struct Row {
  const char* name;
  Kind kind;
  Caller caller;
  bool saved;  // answers 0; else the code of a refused save
  Written written;
  // Owners of the folder d and of d/target, and the target's permissions.
  Who folderOwner = Who::Saver;
  Who fileOwner = Who::Saver;
  Who fileGroup = Who::Saver;
  mode_t mode = 0640;
  mode_t folderMode = 0755;  // of d
  Who linkOwner = Who::Saver;  // of the link the save is given, where it is one
};

const Row kAnyCaller[] = {
    {"a file", Kind::File, Caller::Any, true, Written::Replaced},
    {"no file yet", Kind::Missing, Caller::Any, true, Written::Created},
    {"a file with a second hard link", Kind::HardLinked, Caller::Any, true, Written::InPlace},
    {"a link to a file", Kind::Link, Caller::Any, true, Written::Replaced},
    {"a chain of links", Kind::LinkChain, Caller::Any, true, Written::Replaced},
    {"a relative link into another folder", Kind::LinkElsewhere, Caller::Any, true,
     Written::Replaced},
    {"a link to a missing file", Kind::DanglingLink, Caller::Any, true, Written::Created},
    {"a link to itself", Kind::SelfLoop, Caller::Any, false, Written::Nothing},
    {"two links naming each other", Kind::TwoLinkLoop, Caller::Any, false, Written::Nothing},
    {"a FIFO nobody reads", Kind::Fifo, Caller::Any, false, Written::Nothing},
    {"a FIFO with a reader", Kind::FifoWithReader, Caller::Any, false, Written::Nothing},
    {"a link to a FIFO", Kind::LinkToFifo, Caller::Any, false, Written::Nothing},
    {"a folder", Kind::Folder, Caller::Any, false, Written::Nothing},
    {"a name in a missing folder", Kind::MissingFolder, Caller::Any, false, Written::Nothing},
    {"a file with a second hard link, the file size limited below the new text",
     Kind::HardLinkedLimited, Caller::Any, false, Written::Nothing},
    // A save beyond the limit raises no SIGXFSZ, which would end the process.
    {"a file, the file size limited below the new text, SIGXFSZ at its default",
     Kind::FileLimited, Caller::Any, false, Written::Nothing},
    {"no file yet, the file size limited below the new text, SIGXFSZ at its default",
     Kind::MissingLimited, Caller::Any, false, Written::Nothing},
    {"a file with a second hard link, the file size limited below the new text, SIGXFSZ at "
     "its default",
     Kind::HardLinkedLimitedKilling, Caller::Any, false, Written::Nothing},
    {"a file with a second hard link on a full file system", Kind::HardLinkedFull, Caller::Any,
     false, Written::Nothing},
    // The new file is given the target's attributes, and only those.
    {"a file with an extended attribute", Kind::Attribute, Caller::Any, true, Written::Replaced},
    {"a file with an access control list", Kind::AccessList, Caller::Any, true,
     Written::Replaced},
    {"a file without access control list in a folder with a default one",
     Kind::InDefaultAccessList, Caller::Any, true, Written::Replaced},
    {"a file with an access control list in a folder with another default one",
     Kind::AccessListInDefaultAccessList, Caller::Any, true, Written::Replaced},
    // Names there can be added, not renamed or removed.
    {"a file in an append-only folder", Kind::AppendOnly, Caller::Any, true, Written::InPlace},
    {"no file yet, in an append-only folder", Kind::MissingAppendOnly, Caller::Any, true,
     Written::Created},
    {"a file, its flush to the disk failing", Kind::FileSyncFails, Caller::Any, false,
     Written::Nothing},
    {"no file yet, its flush to the disk failing", Kind::MissingSyncFails, Caller::Any, false,
     Written::Nothing},
    // The new file is named through the process's view of its descriptors.
    {"a file, naming the new file by its descriptor refused with ENOENT",
     Kind::FileNamingRefused, Caller::Any, true, Written::Replaced},
    {"no file yet, naming the new file by its descriptor refused with ENOENT",
     Kind::MissingNamingRefused, Caller::Any, true, Written::Created},
    {"no file yet, naming the new file by its descriptor refused with EPERM",
     Kind::MissingNamingForbidden, Caller::Any, true, Written::Created},
    {"a file with a second hard link, its flush to the disk failing", Kind::HardLinkedSyncFails,
     Caller::Any, false, Written::InPlace},
    {"a file mounted on its name", Kind::Mounted, Caller::Any, true, Written::InPlace},
    {"no file yet, a name of 250 bytes", Kind::LongName, Caller::Any, true, Written::Created},
    {"no file yet, a path as long as the save takes", Kind::LongPath, Caller::Any, true,
     Written::Created},
};

const Row kByCaller[] = {
    {"a write-protected file", Kind::File, Caller::Unprivileged, false, Written::Nothing,
     Who::Nobody, Who::Nobody, Who::Nobody, 0444},
    {"another user's file the caller may not write", Kind::File, Caller::Unprivileged, false,
     Written::Nothing, Who::Nobody, Who::Root, Who::Root, 0644},
    {"the caller's file in a folder the caller may not write", Kind::File, Caller::Unprivileged,
     true, Written::InPlace, Who::Root, Who::Nobody, Who::Nobody, 0644},
    {"no file yet, in a folder the caller may not write", Kind::Missing, Caller::Unprivileged,
     false, Written::Nothing, Who::Root},
    {"another user's file the caller may write", Kind::File, Caller::Unprivileged, true,
     Written::InPlace, Who::Nobody, Who::Root, Who::Root, 0666},
    {"the caller's file of a group the caller is not in", Kind::File, Caller::Unprivileged, true,
     Written::InPlace, Who::Nobody, Who::Nobody, Who::Root, 0664},
    {"the caller's own file", Kind::File, Caller::Unprivileged, true, Written::Replaced,
     Who::Nobody, Who::Nobody, Who::Nobody, 0640},
    {"a write-protected file, saved by root", Kind::File, Caller::Root, true, Written::Replaced,
     Who::Root, Who::Root, Who::Root, 0444},
    {"another user's set-id program, saved by root", Kind::File, Caller::Root, true,
     Written::Replaced, Who::Root, Who::Nobody, Who::Nobody, 06755},
    // A folder open to all that keeps names to their owners (as /tmp): what a
    // third user put there is not written, nor followed.
    {"a third user's file in a sticky folder open to all", Kind::File, Caller::Unprivileged,
     false, Written::Nothing, Who::Root, Who::Other, Who::Other, 0666, 01777},
    {"the folder owner's file in a sticky folder open to all", Kind::File, Caller::Unprivileged,
     true, Written::InPlace, Who::Root, Who::Root, Who::Root, 0666, 01777},
    {"the caller's own file in a sticky folder open to all", Kind::File, Caller::Unprivileged,
     true, Written::Replaced, Who::Root, Who::Nobody, Who::Nobody, 0640, 01777},
    {"a third user's link in a sticky folder open to all", Kind::Link, Caller::Unprivileged,
     false, Written::Nothing, Who::Root, Who::Nobody, Who::Nobody, 0640, 01777, Who::Other},
    {"a third user's link to a missing file in a sticky folder open to all",
     Kind::DanglingLink, Caller::Unprivileged, false, Written::Nothing, Who::Root, Who::Nobody,
     Who::Nobody, 0640, 01777, Who::Other},
    {"the caller's own link in a sticky folder open to all", Kind::Link, Caller::Unprivileged,
     true, Written::Replaced, Who::Root, Who::Nobody, Who::Nobody, 0640, 01777},
    {"the folder owner's link in a sticky folder open to all", Kind::Link, Caller::Unprivileged,
     true, Written::Replaced, Who::Root, Who::Nobody, Who::Nobody, 0640, 01777, Who::Root},
    // Without the sticky bit, what a third user put there is the caller's
    // to write and to follow, as anywhere else.
    {"a third user's file in a folder open to all, not sticky", Kind::File, Caller::Unprivileged,
     true, Written::InPlace, Who::Root, Who::Other, Who::Other, 0666, 0777},
    {"a third user's link in a folder open to all, not sticky", Kind::Link,
     Caller::Unprivileged, true, Written::Replaced, Who::Root, Who::Nobody, Who::Nobody, 0640,
     0777, Who::Other},
};

// Only where the save's lock wait is short (it is ten seconds in the
// plug-ins).
const Row kLocked[] = {
    {"a file with a second hard link, locked by another process past the wait",
     Kind::HardLinkedLocked, Caller::Any, false, Written::Nothing},
};

struct Ids {
  uid_t uid;
  gid_t gid;
};

// The unprivileged user the caller-dependent rows save as.
Ids nobody() {
  if (const struct passwd* pw = getpwnam("nobody")) return {pw->pw_uid, pw->pw_gid};
  return {65534, 65534};
}

// A third user, neither root nor the unprivileged saver.
Ids otherThan(const Ids& unprivileged) {
  return {unprivileged.uid - 1, unprivileged.gid - 1};
}

// Gives up root for good; false when the process is not then unprivileged.
bool becomeUnprivileged(const Ids& ids) {
  const gid_t group = ids.gid;
  if (ids.uid == 0 || setgroups(1, &group) != 0 || setgid(ids.gid) != 0 || setuid(ids.uid) != 0)
    return false;
  // Root cannot be taken back.
  return geteuid() == ids.uid && getegid() == ids.gid && setuid(0) != 0;
}

// Lets every user pass through a fresh folder (mkdtemp makes it 0700); false
// when the folder was not made or keeps its mode.
bool openToAll(const frametest::TempDir& folder) {
  return !folder.path().empty() && chmod(folder.path().c_str(), 0755) == 0;
}

// What an entry of a folder is: its kind and permissions, owner, inode,
// number of names, the text of a file or of a link, and its user attributes
// and access control lists (name=value, one per line).
struct Entry {
  mode_t mode = 0;
  uid_t uid = 0;
  gid_t gid = 0;
  ino_t ino = 0;
  nlink_t nlink = 0;
  std::string text;
  std::string attributes;
  bool operator==(const Entry& o) const {
    return mode == o.mode && uid == o.uid && gid == o.gid && ino == o.ino && nlink == o.nlink &&
           text == o.text && attributes == o.attributes;
  }
};

// The attributes a save is to keep: user attributes and access control
// lists (others, as security labels, are the system's).
std::string attributesOf(const std::string& path) {
  const ssize_t size = llistxattr(path.c_str(), nullptr, 0);
  if (size <= 0) return "";
  std::vector<char> names(static_cast<size_t>(size));
  const ssize_t got = llistxattr(path.c_str(), names.data(), names.size());
  if (got <= 0) return "";
  std::vector<std::string> lines;
  for (size_t at = 0; at < static_cast<size_t>(got);) {
    const std::string name(&names[at]);
    at += name.size() + 1;
    if (name.rfind("user.", 0) != 0 && name.rfind("system.posix_acl_", 0) != 0) continue;
    std::string value(256, '\0');
    const ssize_t n = lgetxattr(path.c_str(), name.c_str(), &value[0], value.size());
    value.resize(n > 0 ? static_cast<size_t>(n) : 0);
    std::ostringstream line;
    line << name << "=";
    for (unsigned char c : value) line << std::hex << (c >> 4) << (c & 15);
    lines.push_back(line.str());
  }
  std::sort(lines.begin(), lines.end());
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}
using Tree = std::map<std::string, Entry>;  // by name below the row's folder

void collect(const std::string& root, const std::string& below, Tree* tree) {
  DIR* d = opendir(below.empty() ? root.c_str() : (root + "/" + below).c_str());
  if (d == nullptr) return;
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    const std::string rel = below.empty() ? name : below + "/" + name;
    const std::string full = root + "/" + rel;
    struct stat st {};
    if (lstat(full.c_str(), &st) != 0) continue;
    Entry entry;
    entry.mode = st.st_mode;
    entry.uid = st.st_uid;
    entry.gid = st.st_gid;
    entry.ino = st.st_ino;
    entry.nlink = st.st_nlink;
    entry.attributes = attributesOf(full);
    if (S_ISREG(st.st_mode)) entry.text = frametest::readFile(full);
    if (S_ISLNK(st.st_mode)) {
      char text[PATH_MAX];
      const ssize_t n = readlink(full.c_str(), text, sizeof text);
      if (n > 0) entry.text.assign(text, static_cast<size_t>(n));
    }
    (*tree)[rel] = entry;
    if (S_ISDIR(st.st_mode)) collect(root, rel, tree);
  }
  closedir(d);
}

Tree snapshot(const std::string& root) {
  Tree tree;
  collect(root, "", &tree);
  return tree;
}

std::string describe(const Entry& e) {
  std::ostringstream s;
  const char* kind = S_ISREG(e.mode)    ? "file"
                     : S_ISLNK(e.mode)  ? "link"
                     : S_ISDIR(e.mode)  ? "folder"
                     : S_ISFIFO(e.mode) ? "FIFO"
                                        : "other";
  s << kind << " " << std::oct << (e.mode & 07777) << std::dec << " " << e.uid << ":" << e.gid
    << " inode " << e.ino << " names " << e.nlink;
  if (!e.text.empty()) {
    if (e.text.size() <= 32)
      s << " \"" << e.text << "\"";
    else
      s << " \"" << e.text.substr(0, 24) << "...\" (" << e.text.size() << " bytes)";
  }
  if (!e.attributes.empty()) s << " attributes " << e.attributes;
  return s.str();
}

// Lines naming every entry that is not as wanted; empty when all are.
std::string differences(const Tree& want, const Tree& got) {
  std::ostringstream out;
  for (const auto& w : want) {
    const auto g = got.find(w.first);
    if (g == got.end())
      out << w.first << ": gone (was to be " << describe(w.second) << ")\n";
    else if (!(g->second == w.second))
      out << w.first << ": " << describe(g->second) << ", wanted " << describe(w.second) << "\n";
  }
  for (const auto& g : got)
    if (want.count(g.first) == 0) out << g.first << ": left there, " << describe(g.second) << "\n";
  return out.str();
}

struct Outcome {
  Outcome(int a, std::string t, std::string p = std::string())
      : answer(a), trouble(std::move(t)), passed(std::move(p)) {}
  int answer = 0;
  std::string trouble;  // why the save did not run to its end; empty when it did
  std::string passed;   // why the row was passed over (prepare could not); empty when not
};

// Made ready in the child before the save (and before it gives up root);
// answers "" or why the system here does not allow it.
using Prepare = std::function<std::string()>;

// What the child tells: how far it got (1: not unprivileged, 2: saved,
// 3: not prepared, 4: saved, but not as the row meant), the answer, why it
// was not prepared or not as meant.
struct Report {
  int stage = 0;
  int answer = 0;
  char why[200] = {};
};

// Runs the save in a child process, as `as` when given, after `prepare`;
// `check` then tells in the child whether the save met what the row laid
// out ("" or what it missed).
Outcome saveInChild(const Save& save, const std::string& path, const Ids* as,
                    const Prepare& prepare = nullptr, const Prepare& check = nullptr) {
  int fds[2];
  if (pipe(fds) != 0) return {0, "no pipe for the child's answer"};
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return {0, "no child process"};
  }
  if (child == 0) {
    close(fds[0]);
    Report report;
    const std::string why = prepare ? prepare() : std::string();
    if (!why.empty()) {
      report.stage = 3;
      std::snprintf(report.why, sizeof report.why, "%s", why.c_str());
    } else if (as == nullptr || becomeUnprivileged(*as)) {
      signal(SIGALRM, SIG_DFL);
      alarm(kWatchdogSeconds);
      report.answer = save(path);
      report.stage = 2;
      const std::string missed = check ? check() : std::string();
      if (!missed.empty()) {
        report.stage = 4;
        std::snprintf(report.why, sizeof report.why, "%s", missed.c_str());
      }
    } else {
      report.stage = 1;
    }
    const ssize_t n = write(fds[1], &report, sizeof report);
    _exit(n == static_cast<ssize_t>(sizeof report) ? 0 : 1);
  }
  close(fds[1]);
  Report report;
  ssize_t n;
  do {
    n = read(fds[0], &report, sizeof report);
  } while (n < 0 && errno == EINTR);
  close(fds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status))
    return {0, WTERMSIG(status) == SIGALRM
                   ? "the save did not return: it waits"
                   : "the save ended by signal " + std::to_string(WTERMSIG(status))};
  if (n != static_cast<ssize_t>(sizeof report)) return {0, "the child gave no answer"};
  if (report.stage == 1) return {0, "the child could not become an unprivileged user"};
  if (report.stage == 3) return {0, "", report.why};
  if (report.stage == 4) return {report.answer, report.why};
  return {report.answer, ""};
}

// In the child: its own mounts, with `source` mounted on `target`.
std::string mountOver(const std::string& source, const std::string& target) {
  const auto refused = [](const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
  };
  if (unshare(CLONE_NEWNS) != 0) return refused("no mount namespace of its own here");
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return refused("its mounts cannot be made its own");
  if (mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0)
    return refused("a file cannot be mounted on another here");
  return "";
}

// In the child: files no larger than `bytes`.  With `ignoreSignal` a write
// beyond fails (EFBIG) instead of ending the process; without, SIGXFSZ keeps
// its default action, as in a host that never heard of it, and a write
// beyond ends the process.
std::string limitFileSize(rlim_t bytes, bool ignoreSignal) {
  signal(SIGXFSZ, ignoreSignal ? SIG_IGN : SIG_DFL);
  struct rlimit limit {};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return "no file size limit here";
  limit.rlim_cur = bytes;
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return "the file size cannot be limited here";
  return "";
}

// While it lives, the process has mounts of its own (a copy of the
// system's, shared with the children it forks), so that what a row mounts
// goes away with them.  why() tells why not, where the system does not allow
// it.
class OwnMounts {
 public:
  OwnMounts() {
    previous_ = open("/proc/self/ns/mnt", O_RDONLY | O_CLOEXEC);
    cwd_ = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (previous_ < 0 || cwd_ < 0) {
      why_ = "the mounts of the process cannot be named here";
    } else if (unshare(CLONE_NEWNS) != 0) {
      why_ = std::string("no mounts of its own here: ") + std::strerror(errno);
    } else {
      entered_ = true;
      if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        why_ = std::string("its mounts cannot be made its own: ") + std::strerror(errno);
    }
  }
  ~OwnMounts() {
    // Back to the system's mounts, and to the folder it was in.
    if (entered_) {
      EXPECT_EQ(0, setns(previous_, CLONE_NEWNS)) << std::strerror(errno);
      EXPECT_EQ(0, fchdir(cwd_)) << std::strerror(errno);
    }
    if (previous_ >= 0) close(previous_);
    if (cwd_ >= 0) close(cwd_);
  }
  OwnMounts(const OwnMounts&) = delete;
  OwnMounts& operator=(const OwnMounts&) = delete;
  const std::string& why() const { return why_; }

 private:
  int previous_ = -1;
  int cwd_ = -1;
  bool entered_ = false;
  std::string why_;
};

// Fills the file system of `path` with a file there: then not a block is
// free.
bool fill(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const std::string block(4096, 'f');
  for (size_t size = block.size(); size > 0; size /= 2) {
    while (write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
    }
  }
  return close(fd) == 0 || errno == ENOSPC;
}

// An access control list (the system's form of it) that grants `uid` read
// and write access beside the owner's and the group's permissions.
std::string accessList(uid_t uid) {
  std::string acl;
  const auto le = [&acl](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) acl += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  le(2, 4);  // version
  const struct {
    uint16_t tag, perm;
    uint32_t id;
  } entries[] = {{0x01, 6, UINT32_MAX}, {0x02, 6, uid}, {0x04, 4, UINT32_MAX},
                 {0x10, 6, UINT32_MAX}, {0x20, 0, UINT32_MAX}};
  for (const auto& e : entries) {
    le(e.tag, 2);
    le(e.perm, 2);
    le(e.id, 4);
  }
  return acl;
}

Ids idsOf(Who who, Caller caller, const Ids& unprivileged) {
  if (who == Who::Saver)
    who = caller == Caller::Unprivileged ? Who::Nobody : caller == Caller::Root ? Who::Root
                                                                               : Who::Saver;
  if (who == Who::Nobody) return unprivileged;
  if (who == Who::Other) return otherThan(unprivileged);
  if (who == Who::Root) return {0, 0};
  return {geteuid(), getegid()};
}

// Makes the folder append-only, or no longer; "" or why it cannot be.
std::string setAppendOnly(const std::string& folder, bool on) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::string("the folder does not open: ") + std::strerror(errno);
  int flags = 0;
  std::string why;
  if (ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
    why = std::string("no file flags here: ") + std::strerror(errno);
  } else {
    flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
    if (ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0)
      why = std::string("folders cannot be made append-only here: ") + std::strerror(errno);
  }
  close(fd);
  return why;
}

// Whether the file system of `folder` makes unnamed files.
bool makesUnnamedFiles(const std::string& folder) {
  const int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  close(fd);
  return true;
}

struct Layout {
  std::string path;     // the name the save is given
  std::string reached;  // the file the save is to write, below the row's folder
  int reader = -1;      // the FIFO's reader
  int lockHolder = -1;  // holds the lock of the file the save reaches
  std::string appendOnly;  // the folder made append-only, so that it can go
  Prepare prepare;      // what the child makes ready before the save
  Prepare check;        // what the child checks after the save ("" or what it missed)
  std::string passed;   // why the row cannot be laid out here; empty when it can

  Layout() = default;
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;
  ~Layout() {
    if (lockHolder >= 0) close(lockHolder);
    if (!appendOnly.empty()) {
      EXPECT_EQ("", setAppendOnly(appendOnly, false));
    }
  }
};

// Lays the row's entries out below `root`; false when that failed (or
// cannot be done here: layout->passed tells why).
bool arrange(const Row& row, const std::string& root, const std::string& ext,
             const std::string& old, const Ids& unprivileged, size_t longestPath,
             Layout* layout) {
  const std::string d = root + "/d/";
  const std::string target = "target" + ext, link = "link" + ext;
  bool ok = mkdir(d.c_str(), 0755) == 0;
  auto put = [&](const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << old;
    out.close();
    ok = ok && static_cast<bool>(out);
  };
  auto symbolic = [&](const std::string& text, const std::string& path) {
    ok = ok && symlink(text.c_str(), path.c_str()) == 0;
  };
  layout->path = d + target;
  layout->reached = "d/" + target;
  switch (row.kind) {
    case Kind::File:
    case Kind::AppendOnly:
      put(d + target);
      break;
    case Kind::Missing:
    case Kind::MissingAppendOnly:
      break;
    case Kind::FileLimited:
    case Kind::MissingLimited: {
      if (row.kind == Kind::FileLimited) put(d + target);
      const rlim_t bytes = old.size();
      layout->prepare = [bytes] { return limitFileSize(bytes, false); };
      break;
    }
    case Kind::FileSyncFails:
    case Kind::MissingSyncFails:
      if (row.kind == Kind::FileSyncFails) put(d + target);
      break;
    case Kind::FileNamingRefused:
    case Kind::MissingNamingRefused:
    case Kind::MissingNamingForbidden: {
      if (row.kind == Kind::FileNamingRefused) put(d + target);
      if (!makesUnnamedFiles(d)) {
        layout->passed = "the file system here makes no unnamed files";
        return false;
      }
      const int error = row.kind == Kind::MissingNamingForbidden ? EPERM : ENOENT;
      // Lives until the child ends.
      auto refusals = std::make_shared<syncwatch::RefusedNamings*>(nullptr);
      layout->prepare = [root, error, refusals] {
        *refusals = new syncwatch::RefusedNamings(root, error);
        return std::string();
      };
      layout->check = [refusals] {
        return *refusals != nullptr && (*refusals)->refused() > 0
                   ? std::string()
                   : std::string("the new file was never named by its descriptor");
      };
      break;
    }
    case Kind::HardLinked:
    case Kind::HardLinkedLimited:
    case Kind::HardLinkedLimitedKilling:
    case Kind::HardLinkedFull:
    case Kind::HardLinkedSyncFails:
    case Kind::HardLinkedLocked:
      if (row.kind == Kind::HardLinkedFull && ok &&
          mount("qxfull", d.c_str(), "tmpfs", 0, "size=256k,mode=0755") != 0) {
        layout->passed =
            std::string("a small file system cannot be mounted here: ") + std::strerror(errno);
        return false;
      }
      put(d + target);
      ok = ok && ::link((d + target).c_str(), (d + "partner" + ext).c_str()) == 0;
      if (row.kind == Kind::HardLinkedLimited || row.kind == Kind::HardLinkedLimitedKilling) {
        const rlim_t bytes = old.size();
        const bool ignore = row.kind == Kind::HardLinkedLimited;
        layout->prepare = [bytes, ignore] { return limitFileSize(bytes, ignore); };
      }
      if (row.kind == Kind::HardLinkedFull) ok = ok && fill(d + "filler" + ext);
      if (row.kind == Kind::HardLinkedLocked && ok) {
        // This process holds the lock while the child saves.
        layout->lockHolder = open((d + target).c_str(), O_RDONLY | O_CLOEXEC);
        ok = layout->lockHolder >= 0 && flock(layout->lockHolder, LOCK_EX | LOCK_NB) == 0;
      }
      break;
    case Kind::Attribute:
    case Kind::AccessList:
    case Kind::InDefaultAccessList:
    case Kind::AccessListInDefaultAccessList: {
      put(d + target);
      struct Attribute {
        std::string on, name, value;
      };
      std::vector<Attribute> attributes;
      const std::string file = d + target;
      if (row.kind == Kind::Attribute) attributes.push_back({file, "user.origin", "kept"});
      if (row.kind == Kind::AccessList || row.kind == Kind::AccessListInDefaultAccessList)
        attributes.push_back(
            {file, "system.posix_acl_access", accessList(otherThan(unprivileged).uid)});
      // After the file is made, which would take it.
      if (row.kind == Kind::InDefaultAccessList || row.kind == Kind::AccessListInDefaultAccessList)
        attributes.push_back({d, "system.posix_acl_default", accessList(unprivileged.uid)});
      for (const Attribute& a : attributes) {
        if (ok && setxattr(a.on.c_str(), a.name.c_str(), a.value.data(), a.value.size(), 0) != 0) {
          layout->passed = std::string(row.kind == Kind::Attribute ? "user attributes"
                                                                   : "access control lists") +
                           " cannot be set here: " + std::strerror(errno);
          return false;
        }
      }
      break;
    }
    case Kind::Mounted: {
      put(d + target);
      ok = ok && mkdir((root + "/e").c_str(), 0755) == 0;
      const std::string source = root + "/e/source" + ext;
      put(source);
      layout->reached = "e/source" + ext;
      const std::string on = d + target;
      layout->prepare = [source, on] { return mountOver(source, on); };
      break;
    }
    case Kind::LongName: {
      const std::string name = std::string(250 - ext.size(), 'n') + ext;
      layout->path = d + name;
      layout->reached = "d/" + name;
      break;
    }
    case Kind::LongPath: {
      // Folders of 200 bytes until a name of at most 255 bytes ends the path
      // at the longest length the save takes.
      std::string folder = d, below = "d/";
      while (longestPath > folder.size() + 255) {
        const std::string part(std::min<size_t>(200, longestPath - folder.size() - 56), 'f');
        folder += part + "/";
        below += part + "/";
        ok = ok && mkdir(folder.c_str(), 0755) == 0;
      }
      if (longestPath < folder.size() + ext.size() + 1) return false;
      const std::string name = std::string(longestPath - folder.size() - ext.size(), 'p') + ext;
      layout->path = folder + name;
      layout->reached = below + name;
      break;
    }
    case Kind::Link:
      put(d + target);
      symbolic(target, d + link);
      layout->path = d + link;
      break;
    case Kind::LinkChain:
      put(d + target);
      symbolic(target, d + "middle" + ext);
      symbolic(d + "middle" + ext, d + link);
      layout->path = d + link;
      break;
    case Kind::LinkElsewhere:
      ok = ok && mkdir((root + "/e").c_str(), 0755) == 0;
      put(root + "/e/" + target);
      symbolic("../e/" + target, d + link);
      layout->path = d + link;
      layout->reached = "e/" + target;
      break;
    case Kind::DanglingLink:
      symbolic("made" + ext, d + link);
      layout->path = d + link;
      layout->reached = "d/made" + ext;
      break;
    case Kind::SelfLoop:
      symbolic(link, d + link);
      layout->path = d + link;
      break;
    case Kind::TwoLinkLoop:
      symbolic("other" + ext, d + link);
      symbolic(link, d + "other" + ext);
      layout->path = d + link;
      break;
    case Kind::Fifo:
    case Kind::FifoWithReader:
    case Kind::LinkToFifo:
      ok = ok && frametest::makeFifo(d + target, 0640);
      if (row.kind == Kind::FifoWithReader) {
        layout->reader = open((d + target).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ok = ok && layout->reader >= 0;
      }
      if (row.kind == Kind::LinkToFifo) {
        symbolic(target, d + link);
        layout->path = d + link;
      }
      break;
    case Kind::Folder:
      ok = ok && mkdir((d + target).c_str(), 0755) == 0;
      break;
    case Kind::MissingFolder:
      layout->path = d + "missing/" + target;
      break;
  }
  if (!ok) return false;
  if (row.caller != Caller::Any) {
    const Ids folder = idsOf(row.folderOwner, row.caller, unprivileged);
    ok = chown(d.c_str(), folder.uid, folder.gid) == 0;
    if (row.folderMode != 0755) ok = ok && chmod(d.c_str(), row.folderMode) == 0;
    struct stat st {};
    if (lstat(layout->path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
      const Ids linkOwner = idsOf(row.linkOwner, row.caller, unprivileged);
      ok = ok && lchown(layout->path.c_str(), linkOwner.uid, linkOwner.gid) == 0;
    }
  }
  const bool hasFile = row.kind == Kind::File || row.kind == Kind::HardLinked ||
                       row.kind == Kind::Link || row.kind == Kind::LinkChain ||
                       row.kind == Kind::LinkElsewhere || row.kind == Kind::HardLinkedLimited ||
                       row.kind == Kind::HardLinkedFull || row.kind == Kind::FileLimited ||
                       row.kind == Kind::HardLinkedLimitedKilling ||
                       row.kind == Kind::InDefaultAccessList || row.kind == Kind::AppendOnly ||
                       row.kind == Kind::FileSyncFails || row.kind == Kind::HardLinkedSyncFails ||
                       row.kind == Kind::FileNamingRefused ||
                       row.kind == Kind::HardLinkedLocked;
  if (hasFile) {
    const std::string file = root + "/" + layout->reached;
    if (row.caller != Caller::Any) {
      const Ids owner = idsOf(row.fileOwner, row.caller, unprivileged);
      const Ids group = idsOf(row.fileGroup, row.caller, unprivileged);
      ok = ok && chown(file.c_str(), owner.uid, group.gid) == 0;
    }
    // After the owner: changing it clears the set-id bits.
    ok = ok && chmod(file.c_str(), row.mode) == 0;
  }
  if (row.kind == Kind::FileSyncFails || row.kind == Kind::MissingSyncFails ||
      row.kind == Kind::HardLinkedSyncFails) {
    // Lives until the child ends.
    layout->prepare = [root] {
      new syncwatch::FailingSyncs(root);
      return std::string();
    };
  }
  if (ok && (row.kind == Kind::AppendOnly || row.kind == Kind::MissingAppendOnly)) {
    // Last: nothing can be renamed or removed there afterwards.
    layout->passed = setAppendOnly(d, true);
    if (!layout->passed.empty()) return false;
    layout->appendOnly = d;
  }
  return ok;
}

void passOver(const Row& row, const std::string& why) {
  std::printf("[   NOTE   ] save target \"%s\" passed over: %s\n", row.name, why.c_str());
}

void runRow(const Row& row, const Save& save, const std::string& ext, int failed,
            const std::string& reference, const Ids& unprivileged, size_t longestPath) {
  SCOPED_TRACE(row.name);
  frametest::TempDir root(frametest::TempDir::Where::Disk);
  ASSERT_TRUE(openToAll(root));
  // Longer than the new text: a file written in place must lose the rest.
  // Under a file size limit: shorter, and the limit, so the new text cannot
  // fit.
  // On a full file system: shorter, and longer than a block of it, so the new
  // text needs room that is not there.
  std::string old;
  std::unique_ptr<OwnMounts> mounts;
  if (row.kind == Kind::HardLinkedLimited || row.kind == Kind::HardLinkedFull ||
      row.kind == Kind::FileLimited || row.kind == Kind::MissingLimited ||
      row.kind == Kind::HardLinkedLimitedKilling) {
    old = "old\n";
    ASSERT_GT(reference.size(), old.size());
  } else {
    while (old.size() <= reference.size()) old += "the previous text\n";
  }
  if (row.kind == Kind::HardLinkedFull) {
    if (reference.size() <= static_cast<size_t>(sysconf(_SC_PAGESIZE)))
      return passOver(row, "the new text fits in the block the old one has");
    mounts = std::make_unique<OwnMounts>();
    if (!mounts->why().empty()) return passOver(row, mounts->why());
  }
  Layout layout;
  if (!arrange(row, root.path(), ext, old, unprivileged, longestPath, &layout)) {
    if (!layout.passed.empty()) return passOver(row, layout.passed);
    FAIL() << "cannot lay it out";
  }
  const Tree before = snapshot(root.path());
  const Outcome outcome =
      saveInChild(save, layout.path, row.caller == Caller::Unprivileged ? &unprivileged : nullptr,
                  layout.prepare, layout.check);
  if (!outcome.passed.empty()) return passOver(row, outcome.passed);
  if (layout.reader >= 0) {
    char c = 0;
    EXPECT_GE(0, read(layout.reader, &c, 1)) << "the FIFO's reader received text";
    close(layout.reader);
  }
  ASSERT_EQ("", outcome.trouble);
  const Tree after = snapshot(root.path());
  EXPECT_EQ(row.saved ? 0 : failed, outcome.answer);

  Tree want = before;
  const auto was = before.find(layout.reached);
  const auto now = after.find(layout.reached);
  switch (row.saved || row.written == Written::InPlace ? row.written : Written::Nothing) {
    case Written::Nothing:
      break;
    case Written::Replaced:
      ASSERT_NE(before.end(), was);
      ASSERT_NE(after.end(), now);
      EXPECT_NE(was->second.ino, now->second.ino) << "written in place, not replaced";
      want[layout.reached].ino = now->second.ino;
      want[layout.reached].text = reference;
      break;
    case Written::InPlace:
      ASSERT_NE(before.end(), was);
      // Every name of the file sees the new text.
      for (auto& w : want)
        if (S_ISREG(w.second.mode) && w.second.ino == was->second.ino) w.second.text = reference;
      break;
    case Written::Created: {
      ASSERT_EQ(before.end(), was);
      ASSERT_NE(after.end(), now);
      const mode_t mask = umask(0);
      umask(mask);
      Entry made;
      made.mode = S_IFREG | (0666 & ~mask);
      made.uid = idsOf(Who::Saver, row.caller, unprivileged).uid;
      made.gid = now->second.gid;  // the folder's rules decide
      made.ino = now->second.ino;
      made.nlink = 1;
      made.text = reference;
      want[layout.reached] = made;
      break;
    }
  }
  EXPECT_EQ("", differences(want, after));
}

// What a save writes into a file nothing was in the way of.
std::string referenceText(const Save& save, const std::string& ext) {
  frametest::TempDir root(frametest::TempDir::Where::Disk);
  openToAll(root);
  const std::string path = root.file("reference" + ext);
  EXPECT_EQ(0, save(path));
  const std::string text = frametest::readFile(path);
  EXPECT_FALSE(text.empty());
  return text;
}

}  // namespace

void checkTargets(const Save& save, const std::string& extension, int failed,
                  size_t longestPath) {
  const std::string reference = referenceText(save, extension);
  for (const Row& row : kAnyCaller)
    runRow(row, save, extension, failed, reference, nobody(), longestPath);
}

std::string checkCallerTargets(const Save& save, const std::string& extension, int failed) {
  if (geteuid() != 0)
    return "runs as root only: it lays out files of other users and saves as an unprivileged "
           "user";
  const Ids unprivileged = nobody();
  {
    // Whether an unprivileged child can be made, and reach the folders.
    frametest::TempDir root(frametest::TempDir::Where::Disk);
    if (!openToAll(root)) return "no temporary folder";
    if (chown(root.path().c_str(), unprivileged.uid, unprivileged.gid) != 0)
      return "files cannot be given to user " + std::to_string(unprivileged.uid);
    const Outcome probe = saveInChild(
        [](const std::string& path) { return access(path.c_str(), W_OK | X_OK) == 0 ? 0 : -1; },
        root.path(), &unprivileged);
    if (!probe.trouble.empty()) return probe.trouble;
    if (probe.answer != 0)
      return "an unprivileged user cannot reach the temporary folder " + root.path();
  }
  const std::string reference = referenceText(save, extension);
  for (const Row& row : kByCaller)
    runRow(row, save, extension, failed, reference, unprivileged, PATH_MAX - 1);
  return "";
}

void checkLockedTargets(const Save& save, const std::string& extension, int failed) {
  const std::string reference = referenceText(save, extension);
  for (const Row& row : kLocked)
    runRow(row, save, extension, failed, reference, nobody(), PATH_MAX - 1);
}

std::string callUnprivileged(const Save& call, const std::string& path, int* answer) {
  if (geteuid() != 0) {
    *answer = call(path);
    return "";
  }
  const Ids unprivileged = nobody();
  const Outcome outcome = saveInChild(call, path, &unprivileged);
  if (!outcome.trouble.empty()) return outcome.trouble;
  *answer = outcome.answer;
  return "";
}

void checkConcurrentSaves(const Save& first, const Save& second, const std::string& extension,
                          int rounds) {
  const std::string texts[2] = {referenceText(first, extension),
                                referenceText(second, extension)};
  ASSERT_NE(texts[0], texts[1]) << "the two saves write the same text";
  frametest::TempDir root(frametest::TempDir::Where::Disk);
  const std::string target = root.file("target" + extension);
  const std::string partner = root.file("partner" + extension);
  frametest::writeFile(target, "the previous text\n");
  ASSERT_EQ(0, ::link(target.c_str(), partner.c_str()));
  int mixed = 0, refused = 0;
  std::string example;
  for (int round = 0; round < rounds; ++round) {
    // Both threads start their save at the same moment.
    std::atomic<int> ready{0};
    int answers[2] = {-1, -1};
    const auto saver = [&](int which) {
      ready.fetch_add(1);
      while (ready.load() < 2) std::this_thread::yield();
      answers[which] = (which == 0 ? first : second)(target);
    };
    std::thread a(saver, 0), b(saver, 1);
    a.join();
    b.join();
    refused += (answers[0] != 0) + (answers[1] != 0);
    const std::string now = frametest::readFile(target);
    if (now != texts[0] && now != texts[1]) {
      if (mixed++ == 0) example = now.substr(0, 64);
    }
  }
  EXPECT_EQ(0, refused) << "saves that did not answer 0";
  EXPECT_EQ(0, mixed) << "of " << rounds << " rounds left neither text whole, as: " << example;
  struct stat st {};
  ASSERT_EQ(0, stat(target.c_str(), &st));
  EXPECT_EQ(2u, st.st_nlink) << "the file lost its second name";
  EXPECT_EQ(frametest::readFile(target), frametest::readFile(partner));
  EXPECT_EQ((std::set<std::string>{"partner" + extension, "target" + extension}),
            frametest::filesIn(root.path()));
}

}  // namespace savetargets
