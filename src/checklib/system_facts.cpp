#include "system_facts.h"

#include <windows.h>

namespace checklib {
namespace {

// RtlGetVersion reports what the kernel is, while GetVersionEx answers what
// the compatibility shims make of it (Windows 8 for any program without a
// manifest naming later versions).
void ReadWindowsVersion(MachineFacts& facts) {
  using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOEXW*);
  OSVERSIONINFOEXW info{};
  info.dwOSVersionInfoSize = sizeof(info);
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  auto rtlGetVersion =
      ntdll ? reinterpret_cast<RtlGetVersionFn>(reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))
            : nullptr;
  bool known = rtlGetVersion != nullptr && rtlGetVersion(&info) == 0;
  if (!known) {
    info = OSVERSIONINFOEXW{};
    info.dwOSVersionInfoSize = sizeof(info);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    known = GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info)) != FALSE;
#pragma GCC diagnostic pop
  }
  if (!known) return;  // version 0.0: every kind is refused
  facts.majorVersion = info.dwMajorVersion;
  facts.minorVersion = info.dwMinorVersion;
  facts.buildNumber = info.dwBuildNumber;
  facts.servicePackMajor = info.wServicePackMajor;
}

bool IsWindows64Bit() {
#if defined(_WIN64)
  return true;
#else
  // A 32-bit process on 64-bit Windows runs under WOW64. The function is
  // looked up because the oldest Windows we still check lacks it.
  using IsWow64ProcessFn = BOOL(WINAPI*)(HANDLE, PBOOL);
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  auto isWow64 = kernel ? reinterpret_cast<IsWow64ProcessFn>(
                              reinterpret_cast<void*>(GetProcAddress(kernel, "IsWow64Process")))
                        : nullptr;
  BOOL wow64 = FALSE;
  return isWow64 != nullptr && isWow64(GetCurrentProcess(), &wow64) && wow64;
#endif
}

void ReadSystemDrive(MachineFacts& facts) {
  wchar_t windows[MAX_PATH + 1] = {};
  const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
  wchar_t root[4] = L"C:\\";
  if (length >= 2 && length <= MAX_PATH && windows[1] == L':') root[0] = windows[0];
  ULARGE_INTEGER available{};
  if (GetDiskFreeSpaceExW(root, &available, nullptr, nullptr)) {
    facts.systemDriveFreeBytes = available.QuadPart;
  }
  const wchar_t letter = root[0];
  facts.systemDriveLetter =
      (letter >= L'a' && letter <= L'z') ? static_cast<char>(letter - L'a' + 'A') : static_cast<char>(letter);
}

// Membership of Administrators as the token stands: under UAC an unelevated
// administrator holds the group only for denying, and so counts as "no".
bool IsAdministrator() {
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  PSID administrators = nullptr;
  if (!AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0,
                                0, &administrators)) {
    return false;
  }
  BOOL member = FALSE;
  if (!CheckTokenMembership(nullptr, administrators, &member)) member = FALSE;
  FreeSid(administrators);
  return member != FALSE;
}

}  // namespace

MachineFacts ReadMachineFacts() {
  MachineFacts facts;
  ReadWindowsVersion(facts);
  facts.is64BitWindows = IsWindows64Bit();
  MEMORYSTATUSEX memory{};
  memory.dwLength = sizeof(memory);
  if (GlobalMemoryStatusEx(&memory)) facts.physicalMemoryBytes = memory.ullTotalPhys;
  ReadSystemDrive(facts);
  facts.isAdministrator = IsAdministrator();
  return facts;
}

}  // namespace checklib
