#pragma once
#include <memory>
#include <string>

#include <windows.h>

#include "platform/check_library.h"

namespace win32 {

// CV_DBInstallCheck.dll, bound by name. The module stays loaded for the rest
// of the process: the library's display window runs code of the library, so
// unloading it while that window may exist would crash the program.
class LoadedCheckLibrary : public platform::CheckLibrary {
 public:
  using ShowFn = void(__stdcall*)(HWND parent, const char* language);
  using RunFn = const char*(__stdcall*)(int databaseKind);
  using HideFn = void(__stdcall*)();

  LoadedCheckLibrary(HMODULE module, ShowFn show, RunFn run, HideFn hide)
      : module_(module), show_(show), run_(run), hide_(hide) {}

  void Show(platform::NativeHandle parent, const std::string& language) override;
  const char* Run(int databaseKind) override;
  void Hide() override;

  HMODULE Module() const { return module_; }

 private:
  HMODULE module_;
  ShowFn show_;
  RunFn run_;
  HideFn hide_;
};

// Loads folder\CV_DBInstallCheck.dll by its full path and binds its three
// functions. On failure returns null and sets errorText (English, UTF-8) to
// a sentence that names the file and, for a missing function, the function.
std::unique_ptr<LoadedCheckLibrary> LoadCheckLibrary(const std::wstring& folder, std::string& errorText);

}  // namespace win32
