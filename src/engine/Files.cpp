#include "engine/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/Text.h"

namespace engine::files {

namespace {

constexpr mode_t PRIVATE_FILE_MODE = 0600;
constexpr mode_t SHARED_FILE_MODE = 0666;  // less the umask
constexpr mode_t PRIVATE_FOLDER_MODE = 0700;
constexpr mode_t OTHERS_RIGHTS = 0077;
constexpr std::size_t READ_CHUNK = 1 << 16;

bool Fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return false;
}

std::string Reason(int code) {
  return std::strerror(code);
}

// Takes the group's and others' rights away, when the file is ours to change.
void Tighten(int fd, const struct stat& info) {
  if ((info.st_mode & OTHERS_RIGHTS) != 0 && info.st_uid == ::geteuid())
    ::fchmod(fd, info.st_mode & ~OTHERS_RIGHTS & 07777);
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A part file's name is the file's name, PART_MARK, the writer's process id, "-" and a count.
constexpr std::string_view PART_MARK = ".part-";

// A name beside path that no other writer of this process or another one uses.
std::string PartName(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  return path + std::string(PART_MARK) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// Whether a file of that name is a part file of a file named as ownName accepts, whose writer has
// ended: "<own name>.part-<pid>-<count>", nothing after.
bool IsStalePart(std::string_view name, const OwnName& ownName) {
  const std::size_t mark = name.rfind(PART_MARK);
  if (mark == std::string_view::npos || (ownName && !ownName(name.substr(0, mark)))) return false;
  const std::string_view rest = name.substr(mark + PART_MARK.size());
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || !text::ParseDigits(rest.substr(dash + 1))) return false;
  const std::optional<int> writer = text::ParseDigits(rest.substr(0, dash));
  return writer && *writer > 0 && ::kill(*writer, 0) != 0 && errno == ESRCH;
}

// The folder a file's path names, "." for a bare name.
std::string FolderOf(const std::filesystem::path& file) {
  return file.parent_path().empty() ? "." : file.parent_path().string();
}

}  // namespace

int OpenPrivate(const std::string& path, int flags, std::string* error) {
  // Not blocking keeps a FIFO planted under the name from stalling the open; the flag is taken
  // away again once the file is known to be a regular one.
  const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, PRIVATE_FILE_MODE);
  if (fd < 0) {
    Fail(error, errno == ELOOP ? "it is a symbolic link" : Reason(errno));
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    Fail(error, "it is not a regular file");
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  Tighten(fd, info);
  return fd;
}

bool ReadPrivate(const std::string& path, std::string& data, std::string* error) {
  const int fd = OpenPrivate(path, O_RDONLY, error);
  if (fd < 0) return false;
  data.clear();
  char buffer[READ_CHUNK];
  ssize_t count = 0;
  while ((count = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) break;
    data.append(buffer, static_cast<std::size_t>(count));
  }
  const int code = errno;
  ::close(fd);
  return count == 0 || Fail(error, Reason(code));
}

bool PreparePrivate(const std::string& path, std::string* error) {
  const int fd = OpenPrivate(path, O_RDONLY | O_CREAT, error);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool PreparePrivateFolder(const std::string& path, bool tighten, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code code;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, code);
  if (::mkdir(path.c_str(), PRIVATE_FOLDER_MODE) != 0 && errno != EEXIST) return Fail(error, Reason(errno));
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return Fail(error, Reason(errno));
  if (!S_ISDIR(info.st_mode)) return Fail(error, "it is not a folder");
  if (tighten && (info.st_mode & OTHERS_RIGHTS) != 0 && info.st_uid == ::geteuid())
    ::chmod(path.c_str(), info.st_mode & ~OTHERS_RIGHTS & 07777);
  return true;
}

Folder Folder::Open(const std::string& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Fail(error, Reason(errno));
  return Folder(fd);
}

Folder Folder::OpenIn(const Folder& parent, const std::string& name) {
  return Folder(::openat(parent.fd(), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

Folder::~Folder() {
  if (_fd >= 0) ::close(_fd);
}

Folder::Folder(Folder&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

Folder& Folder::operator=(Folder&& other) noexcept {
  if (this != &other) {
    if (_fd >= 0) ::close(_fd);
    _fd = std::exchange(other._fd, -1);
  }
  return *this;
}

bool WriteWhole(const std::string& path, std::string_view data, Access access, std::string* error) {
  const std::filesystem::path file(path);
  const Folder folder = Folder::Open(FolderOf(file), error);
  return folder.valid() && WriteWhole(folder, file.filename().string(), data, access, error);
}

bool WriteWhole(const Folder& folder, std::string_view name, std::string_view data, Access access,
                std::string* error) {
  if (name.empty()) return Fail(error, "no file name");
  const std::string file(name);
  const std::string part = PartName(file);
  const mode_t mode = access == Access::PRIVATE ? PRIVATE_FILE_MODE : SHARED_FILE_MODE;
  const int fd =
      ::openat(folder.fd(), part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return Fail(error, Reason(errno));
  // A full disk shows in the writes, in the flush or in the close.
  bool written = WriteAll(fd, data) && ::fsync(fd) == 0;
  int code = written ? 0 : errno;
  if (::close(fd) != 0 && written) {
    written = false;
    code = errno;
  }
  if (written && ::renameat(folder.fd(), part.c_str(), folder.fd(), file.c_str()) != 0) {
    written = false;
    code = errno;
  }
  if (written) return true;
  ::unlinkat(folder.fd(), part.c_str(), 0);
  return Fail(error, Reason(code));
}

int RemoveStaleParts(const std::string& folder, const OwnName& ownName) {
  const Folder open = Folder::Open(folder);
  return open.valid() ? RemoveStaleParts(open, ownName) : 0;
}

std::vector<std::string> Names(const Folder& folder) {
  // A listing of its own, so that the folder's descriptor keeps no reading position.
  const int listing = ::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* entries = listing < 0 ? nullptr : ::fdopendir(listing);
  std::vector<std::string> names;
  if (entries == nullptr) {
    if (listing >= 0) ::close(listing);
    return names;
  }
  while (const dirent* entry = ::readdir(entries)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(entries);
  return names;
}

int RemoveStaleParts(const Folder& folder, const OwnName& ownName) {
  int removed = 0;
  for (const std::string& name : Names(folder)) {
    struct stat info {};
    if (::fstatat(folder.fd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
      continue;
    if (IsStalePart(name, ownName) && ::unlinkat(folder.fd(), name.c_str(), 0) == 0) ++removed;
  }
  return removed;
}

}  // namespace engine::files
