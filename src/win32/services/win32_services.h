#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "platform/browser.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "platform/locale.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/system_info.h"

// The operating-system services of the launcher, on the wide Win32 API.
// Texts cross this boundary as UTF-8.
namespace win32 {

class Win32Locale : public platform::Locale {
 public:
  std::string SystemLanguageName() override;
};

class Win32IniFile : public platform::IniFile {
 public:
  std::string ReadString(const std::string& path, const std::string& section,
                         const std::string& key, const std::string& defaultValue) override;
};

class Win32FileSystem : public platform::FileSystem {
 public:
  std::string ExecutableFolder() override;
  std::string CurrentDirectory() override;
  bool FileExists(const std::string& path) override;
};

class Win32Shell : public platform::Shell {
 public:
  // The window that owns whatever the shell shows while opening a file.
  void SetOwner(HWND owner) { owner_ = owner; }
  int Open(const std::string& file, const std::string& parameters) override;

 private:
  HWND owner_ = nullptr;
};

class Win32Registry : public platform::Registry {
 public:
  bool WriteLocalMachineString(const std::string& keyPath, const std::string& valueName,
                               const std::string& value) override;
};

class Win32Dialogs : public platform::Dialogs {
 public:
  void SetOwner(HWND owner) { owner_ = owner; }
  void ShowMessage(const std::string& text) override;
  void ShowInformation(const std::string& text) override;
  void ShowError(const std::string& text) override;

 private:
  void Show(const std::string& text, UINT style);
  HWND owner_ = nullptr;
};

class Win32SystemInfo : public platform::SystemInfo {
 public:
  int IsWindows64() override;
};

class Win32Browser : public platform::BrowserPrimitives {
 public:
  bool FileExists(const std::string& path) override;
  void StartProcess(const std::string& commandLine) override;
  std::unique_ptr<platform::BrowserAutomation> CreateAutomation() override;
  platform::NativeHandle FindTopLevelWindow(const std::string& className) override;
  void SetForeground(platform::NativeHandle window) override;
};

// Creates an automation object by its ProgID and drives it late-bound, as the
// browser's is driven. Throws std::runtime_error with the system's message.
std::unique_ptr<platform::BrowserAutomation> CreateAutomationObject(const std::wstring& progId);

// The system's text for an HRESULT, as UTF-8, without the line break and the
// full stop the system puts at its end (the error box adds its own stop).
std::string HResultMessage(HRESULT result);

}  // namespace win32
