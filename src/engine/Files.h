#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

// The game's own files (the store, the log, the statistics, caches) live in its data folder and
// belong to the player alone: the folder is 0700, the files 0600, and a file is opened only when
// it is a regular file, never through a symbolic link, so that a link planted under one of its
// names cannot send the game's writes elsewhere. Pictures the player asks for are written with
// the usual rights.
enum class Access { PRIVATE = 0, SHARED = 1 };

// Opens path with the open(2) flags given (O_RDONLY, O_WRONLY | O_APPEND | O_CREAT, ...), never
// through a symbolic link; a new file gets the private rights. Answers the descriptor, or -1
// with the reason in *error; a path that is not a regular file is refused too.
int OpenPrivate(const std::string& path, int flags, std::string* error = nullptr);

// Reads the whole of a file opened as OpenPrivate opens it into *data. False, with the reason in
// *error, when it cannot be opened or read.
bool ReadPrivate(const std::string& path, std::string& data, std::string* error = nullptr);

// Makes sure path is a private regular file: creates it empty when missing and takes the group's
// and others' rights away from one that exists. False, with the reason in *error, for a symbolic
// link, another kind of file, or a file that cannot be reached.
bool PreparePrivate(const std::string& path, std::string* error = nullptr);

// Makes the folder and the folders above it; the folder itself is created 0700. With tighten, a
// folder that exists already loses the group's and others' rights too. False, with the reason.
bool PreparePrivateFolder(const std::string& path, bool tighten, std::string* error = nullptr);

// A folder held open, so that files are made in it by name whatever its path comes to mean
// meanwhile (the folder renamed, a link put in its place). Closed when it goes.
class Folder {
 public:
  // The folder at path, links followed; an invalid one, with the reason in *error, when it cannot
  // be opened.
  static Folder Open(const std::string& path, std::string* error = nullptr);
  // The folder name in parent, a link at name followed; invalid when there is none.
  static Folder OpenIn(const Folder& parent, const std::string& name);

  Folder() = default;
  ~Folder();
  Folder(Folder&& other) noexcept;
  Folder& operator=(Folder&& other) noexcept;
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  bool valid() const { return _fd >= 0; }
  int fd() const { return _fd; }

 private:
  explicit Folder(int fd) : _fd(fd) {}
  int _fd = -1;
};

// The names of what folder holds, "." and ".." left out.
std::vector<std::string> Names(const Folder& folder);

// Why nothing may be written under name in folder, or empty: a writer's own rule on top of the
// file system's, asked at the moment of writing.
using WriteGuard = std::function<std::string(const Folder& folder, std::string_view name)>;

// Writes data to path whole or not at all: into a new file beside it, flushed to the disk, then
// renamed over path. On any failure (a full disk) path is left as it was and no partial file
// remains. False, with the reason in *error.
bool WriteWhole(const std::string& path, std::string_view data, Access access, std::string* error = nullptr);
// The same under name in folder.
bool WriteWhole(const Folder& folder, std::string_view name, std::string_view data, Access access,
                std::string* error = nullptr);

// Whether a file name (without its folder) is one a program writes with WriteWhole.
using OwnName = std::function<bool(std::string_view name)>;

// Removes from folder the new files WriteWhole left when its process ended while writing (killed,
// or the power gone): those named "<name>.part-<pid>-<count>", nothing after, whose writing process
// no longer runs and whose name ownName accepts; without ownName, every name in the folder is the
// program's own. A file of someone else's that only looks like one is left alone. Answers how many
// it removed.
int RemoveStaleParts(const std::string& folder, const OwnName& ownName = {});
int RemoveStaleParts(const Folder& folder, const OwnName& ownName = {});

}  // namespace engine::files
