#include "SaveTargets.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "FrameTestSupport.h"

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
};
enum class Caller { Any, Unprivileged, Root };  // who saves
enum class Who { Saver, Root, Nobody };         // who owns
// What a save that succeeds does to the file it reaches.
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
// number of names, and the text of a file or of a link.
struct Entry {
  mode_t mode = 0;
  uid_t uid = 0;
  gid_t gid = 0;
  ino_t ino = 0;
  nlink_t nlink = 0;
  std::string text;
  bool operator==(const Entry& o) const {
    return mode == o.mode && uid == o.uid && gid == o.gid && ino == o.ino && nlink == o.nlink &&
           text == o.text;
  }
};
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
  int answer = 0;
  std::string trouble;  // why the save did not run to its end; empty when it did
};

// Runs the save in a child process, as `as` when given.
Outcome saveInChild(const Save& save, const std::string& path, const Ids* as) {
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
    int report[2] = {1, 0};  // how far it got (1: not unprivileged, 2: saved), the answer
    if (as == nullptr || becomeUnprivileged(*as)) {
      signal(SIGALRM, SIG_DFL);
      alarm(kWatchdogSeconds);
      report[1] = save(path);
      report[0] = 2;
    }
    const ssize_t n = write(fds[1], report, sizeof report);
    _exit(n == static_cast<ssize_t>(sizeof report) ? 0 : 1);
  }
  close(fds[1]);
  int report[2] = {0, 0};
  ssize_t n;
  do {
    n = read(fds[0], report, sizeof report);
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
  if (report[0] == 1) return {0, "the child could not become an unprivileged user"};
  return {report[1], ""};
}

Ids idsOf(Who who, Caller caller, const Ids& unprivileged) {
  if (who == Who::Saver)
    who = caller == Caller::Unprivileged ? Who::Nobody : caller == Caller::Root ? Who::Root
                                                                               : Who::Saver;
  if (who == Who::Nobody) return unprivileged;
  if (who == Who::Root) return {0, 0};
  return {geteuid(), getegid()};
}

struct Layout {
  std::string path;     // the name the save is given
  std::string reached;  // the file the save is to write, below the row's folder
  int reader = -1;      // the FIFO's reader
};

// Lays the row's entries out below `root`; false when that failed.
bool arrange(const Row& row, const std::string& root, const std::string& ext,
             const std::string& old, const Ids& unprivileged, Layout* layout) {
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
      put(d + target);
      break;
    case Kind::Missing:
      break;
    case Kind::HardLinked:
      put(d + target);
      ok = ok && ::link((d + target).c_str(), (d + "partner" + ext).c_str()) == 0;
      break;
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
  }
  const bool hasFile = row.kind == Kind::File || row.kind == Kind::HardLinked ||
                       row.kind == Kind::Link || row.kind == Kind::LinkChain ||
                       row.kind == Kind::LinkElsewhere;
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
  return ok;
}

void runRow(const Row& row, const Save& save, const std::string& ext, int failed,
            const std::string& reference, const Ids& unprivileged) {
  SCOPED_TRACE(row.name);
  frametest::TempDir root;
  ASSERT_TRUE(openToAll(root));
  // Longer than the new text: a file written in place must lose the rest.
  std::string old;
  while (old.size() <= reference.size()) old += "the previous text\n";
  Layout layout;
  ASSERT_TRUE(arrange(row, root.path(), ext, old, unprivileged, &layout)) << "cannot lay it out";
  const Tree before = snapshot(root.path());
  const Outcome outcome = saveInChild(
      save, layout.path, row.caller == Caller::Unprivileged ? &unprivileged : nullptr);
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
  switch (row.saved ? row.written : Written::Nothing) {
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
  frametest::TempDir root;
  openToAll(root);
  const std::string path = root.file("reference" + ext);
  EXPECT_EQ(0, save(path));
  const std::string text = frametest::readFile(path);
  EXPECT_FALSE(text.empty());
  return text;
}

}  // namespace

void checkTargets(const Save& save, const std::string& extension, int failed) {
  const std::string reference = referenceText(save, extension);
  for (const Row& row : kAnyCaller) runRow(row, save, extension, failed, reference, nobody());
}

std::string checkCallerTargets(const Save& save, const std::string& extension, int failed) {
  if (geteuid() != 0)
    return "runs as root only: it lays out files of other users and saves as an unprivileged "
           "user";
  const Ids unprivileged = nobody();
  {
    // Whether an unprivileged child can be made, and reach the folders.
    frametest::TempDir root;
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
  for (const Row& row : kByCaller) runRow(row, save, extension, failed, reference, unprivileged);
  return "";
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

}  // namespace savetargets
