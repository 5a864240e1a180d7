// Program entry of start.exe.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/frm_start.h"
#include "app/launcher_state.h"
#include "app/pictures.h"
#include "app/services.h"
#include "win32/check_library_loader.h"
#include "win32/services/text.h"
#include "win32/services/win32_services.h"
#include "win32/window_host.h"

namespace {

// The program runs from a disc or a download folder that anyone may have
// filled: no DLL may be picked up from there or from the current
// directory, only from the system.
void HardenDllSearch() {
  using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  auto setDefault = kernel != nullptr ? reinterpret_cast<SetDefaultDllDirectoriesFn>(
                                            reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")))
                                      : nullptr;
  if (setDefault != nullptr && setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32)) return;
  // Older systems without the update: at least drop the current directory.
  SetDllDirectoryW(L"");
}

void ShowStartError(const std::string& text) {
  MessageBoxW(nullptr, win32::Widen(text).c_str(), win32::Widen(win32::ApplicationTitle()).c_str(),
              MB_OK | MB_ICONERROR);
}

// COM for the picture decoder and the browser automation, on this thread,
// for as long as the program runs.
class OleSession {
 public:
  OleSession() : ok_(SUCCEEDED(OleInitialize(nullptr))) {}
  OleSession(const OleSession&) = delete;
  OleSession& operator=(const OleSession&) = delete;
  ~OleSession() {
    if (ok_) OleUninitialize();
  }

 private:
  bool ok_;
};

int Run(HINSTANCE instance, int showCommand) {
  HardenDllSearch();
  OleSession ole;
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);

  std::string errorText;
  std::unique_ptr<win32::LoadedCheckLibrary> checkLibrary =
      win32::LoadCheckLibrary(win32::FolderOf(win32::ExecutablePath()), errorText);
  if (checkLibrary == nullptr) {
    ShowStartError(errorText);
    return 1;
  }

  win32::Win32Locale locale;
  win32::Win32IniFile ini;
  win32::Win32FileSystem files;
  win32::Win32Shell shell;
  win32::Win32Registry registry;
  win32::Win32Dialogs dialogs;
  win32::Win32SystemInfo system;
  win32::Win32Browser browser;
  app::Services services{locale, ini, files, shell, registry, dialogs, *checkLibrary, system, browser};

  app::TFrm_Start frm(app::ProcessLauncherState(), services);
  ui::Form& form = frm.Form();
  win32::WindowHost host(form, instance);
  const std::vector<std::string> pictureFailures = host.Create(app::pictures::All());
  if (host.Handle() == nullptr) {
    ShowStartError("The main window cannot be created.");
    return 1;
  }
  shell.SetOwner(host.Handle());
  dialogs.SetOwner(host.Handle());
  form.SetErrorReporter([&dialogs](const std::string& text) { dialogs.ShowError(text); });
  for (const std::string& failure : pictureFailures) {
    form.Dispatch([&failure] { throw std::runtime_error(failure); });
  }

  form.Dispatch([&frm] { frm.FormCreate(); });
  form.onClose = [&frm] { frm.FormClose(); };
  host.Show(showCommand);
  const int result = win32::WindowHost::RunMessageLoop();
  form.onClose = nullptr;
  return result;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  return Run(instance, showCommand);
}
