#pragma once
#include <string>

namespace platform {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Folder of the running executable, without a trailing separator
  // (a drive root keeps its backslash: "D:\").
  virtual std::string ExecutableFolder() = 0;
  // The process's current directory, whole, however long.
  virtual std::string CurrentDirectory() = 0;
  // True only for an existing file (not a folder).
  virtual bool FileExists(const std::string& path) = 0;
};

}  // namespace platform
