/*
 * Implements each platform interface with plain public members that tests set before a call and
 * read afterwards. Configured fields such as names, files, results and failure switches decide
 * each answer, while vectors and counters capture the calls. FakeServices builds one of each and
 * binds them into a single app::Services, which the launcher fixture hands to the form under test.
 * FakeBrowser alone creates objects of its own: its Automation instances write back into the
 * browser's event log, so their creation and release order are visible to tests.
 */
#pragma once
// Recording stand-ins for every operating-system service the launcher's
// core uses, so behaviour can be checked on any machine. Each fake keeps
// what was asked of it in the order asked; `events` of the browser fake
// interleaves everything so tests can check sequences.

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/services.h"
#include "ui/text_measurer.h"

namespace fakes {

// Case-insensitive ordering for INI section and key names (ASCII, as the
// Windows profile functions fold them).
struct NoCaseLess {
  // Each char is cast to unsigned char before tolower, because tolower does not accept a negative
  // char; bytes above 127 then compare by value. With this ordering "Type" and "TYPE" are the same
  // map key.
  bool operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
  }
};

class FakeLocale : public platform::Locale {
 public:
  std::string name = "English";
  // When set, SystemLanguageName throws std::runtime_error with this text.
  std::optional<std::string> throwMessage;
  int calls = 0;

  std::string SystemLanguageName() override {
    ++calls;
    // calls was already incremented, so a throwing call is counted too.
    if (throwMessage) throw std::runtime_error(*throwMessage);
    return name;
  }
};

// Sections and keys use NoCaseLess, but the outer path map uses the default ordering, so a path
// differing only in letter case finds nothing.
class FakeIniFile : public platform::IniFile {
 public:
  using Keys = std::map<std::string, std::string, NoCaseLess>;
  using Sections = std::map<std::string, Keys, NoCaseLess>;
  // path -> section -> key -> value; the path matches exactly.
  std::map<std::string, Sections> files;

  struct Read {
    std::string path, section, key, defaultValue;
  };
  // Every ReadString call is logged, hits and misses alike, with the default it passed.
  std::vector<Read> reads;

  // Overwrites any value already stored under a section and key that differ only in letter case.
  void Set(const std::string& path, const std::string& section, const std::string& key,
           const std::string& value) {
    files[path][section][key] = value;
  }

  // A missing path, section or key each yields the caller's default unchanged; reading key
  // "MachineName" finds a value Set as "machinename".
  std::string ReadString(const std::string& path, const std::string& section, const std::string& key,
                         const std::string& defaultValue) override {
    reads.push_back({path, section, key, defaultValue});
    auto file = files.find(path);
    if (file == files.end()) return defaultValue;
    auto sec = file->second.find(section);
    if (sec == file->second.end()) return defaultValue;
    auto entry = sec->second.find(key);
    if (entry == sec->second.end()) return defaultValue;
    return entry->second;
  }
};

// FileExists matches paths exactly and uses its own set, separate from FakeBrowser's
// existingFiles.
class FakeFileSystem : public platform::FileSystem {
 public:
  std::string exeFolder = "D:\\Disc";
  std::string currentDirectory = "D:\\Disc";
  std::set<std::string> existingFiles;
  int currentDirectoryReads = 0;

  std::string ExecutableFolder() override { return exeFolder; }
  std::string CurrentDirectory() override {
    ++currentDirectoryReads;
    return currentDirectory;
  }
  bool FileExists(const std::string& path) override { return existingFiles.count(path) != 0; }
};

class FakeShell : public platform::Shell {
 public:
  struct Call {
    std::string file;
    std::string parameters;
    friend bool operator==(const Call&, const Call&) = default;
  };
  std::vector<Call> calls;
  // Returned for any file without an entry in resultByFile.
  int defaultResult = 42;
  std::map<std::string, int> resultByFile;

  // The call is recorded before the lookup, so calls given a configured result are logged too.
  int Open(const std::string& file, const std::string& parameters) override {
    calls.push_back({file, parameters});
    auto found = resultByFile.find(file);
    return found == resultByFile.end() ? defaultResult : found->second;
  }
};

class FakeRegistry : public platform::Registry {
 public:
  struct Write {
    std::string keyPath, valueName, value;
    friend bool operator==(const Write&, const Write&) = default;
  };
  std::vector<Write> writes;  // every attempt, failed ones included
  bool fail = false;

  bool WriteLocalMachineString(const std::string& keyPath, const std::string& valueName,
                               const std::string& value) override {
    writes.push_back({keyPath, valueName, value});
    return !fail;
  }
};

class FakeDialogs : public platform::Dialogs {
 public:
  // Kind records which of the three methods was called, so an error dialog can be told from an
  // information one with the same text.
  enum class Kind { Message, Information, Error };
  struct Shown {
    Kind kind;
    std::string text;
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  std::vector<Shown> shown;

  void ShowMessage(const std::string& text) override { shown.push_back({Kind::Message, text}); }
  void ShowInformation(const std::string& text) override { shown.push_back({Kind::Information, text}); }
  void ShowError(const std::string& text) override { shown.push_back({Kind::Error, text}); }
};

class FakeCheckLibrary : public platform::CheckLibrary {
 public:
  enum class Kind { Show, Run, Hide };
  // Each record fills only the fields its kind uses and zeroes the rest, so the defaulted ==
  // compares whole records and expected call lists can be written as literals.
  struct Call {
    Kind kind;
    platform::NativeHandle parent = 0;  // Show
    std::string language;               // Show
    int databaseKind = 0;               // Run
    friend bool operator==(const Call&, const Call&) = default;
  };
  std::vector<Call> calls;
  // What Run answers; nullopt answers a null pointer.
  std::optional<std::string> answer = std::string("6.1:1");

  void Show(platform::NativeHandle parent, const std::string& language) override {
    calls.push_back({Kind::Show, parent, language, 0});
  }
  // The returned pointer points into answer's storage and stays valid only until answer is changed
  // or destroyed.
  const char* Run(int databaseKind) override {
    calls.push_back({Kind::Run, 0, "", databaseKind});
    return answer ? answer->c_str() : nullptr;
  }
  void Hide() override { calls.push_back({Kind::Hide, 0, "", 0}); }

  // Counts records of one kind; for example, two Run calls and one Hide give CountOf(Kind::Run) ==
  // 2.
  int CountOf(Kind kind) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [kind](const Call& c) { return c.kind == kind; }));
  }
};

class FakeSystemInfo : public platform::SystemInfo {
 public:
  int bits = 64;
  bool fail = false;
  int calls = 0;

  // calls is incremented before the failure check, so a throwing call is counted; the int returned
  // is bits unchanged.
  int IsWindows64() override {
    ++calls;
    if (fail) throw std::runtime_error("IsWindows64: bad process handle");
    return bits;
  }
};

class FakeBrowser : public platform::BrowserPrimitives {
 public:
  // Files FileExists reports as present (the browser program, normally).
  std::set<std::string> existingFiles;
  // Handle FindTopLevelWindow returns for "IEFrame"; 0 means none.
  platform::NativeHandle ieFrame = 0;
  // When set, CreateAutomation throws std::runtime_error with this text.
  std::optional<std::string> creationFailure;

  std::vector<std::string> startedProcesses;
  std::vector<std::string> windowSearches;
  std::vector<platform::NativeHandle> foregrounded;
  // automationsCreated only grows and numbers each object from 1. automationsAlive rises in each
  // Automation constructor and falls in its destructor, so a nonzero value after a test means an
  // automation was never released.
  int automationsCreated = 0;
  int automationsAlive = 0;
  // Everything in order: "exists <path>", "start <cmd>", "create #n",
  // "create failed", "#n visible 1", "#n navigate <url>", "find <class>",
  // "foreground <handle>", "#n released".
  std::vector<std::string> events;

  bool FileExists(const std::string& path) override {
    events.push_back("exists " + path);
    return existingFiles.count(path) != 0;
  }
  void StartProcess(const std::string& commandLine) override {
    startedProcesses.push_back(commandLine);
    events.push_back("start " + commandLine);
  }
  // A failure throws before any counter changes, so no number is used up and no object exists to
  // release.
  std::unique_ptr<platform::BrowserAutomation> CreateAutomation() override {
    if (creationFailure) {
      events.push_back("create failed");
      throw std::runtime_error(*creationFailure);
    }
    ++automationsCreated;
    events.push_back("create #" + std::to_string(automationsCreated));
    return std::make_unique<Automation>(*this, automationsCreated);
  }
  // Only the exact class name "IEFrame" can find a window, and only when ieFrame is nonzero.
  platform::NativeHandle FindTopLevelWindow(const std::string& className) override {
    windowSearches.push_back(className);
    events.push_back("find " + className);
    return className == "IEFrame" ? ieFrame : 0;
  }
  void SetForeground(platform::NativeHandle window) override {
    foregrounded.push_back(window);
    events.push_back("foreground " + std::to_string(window));
  }

 private:
  // Holds a reference to its FakeBrowser and writes into it from the destructor, so it must be
  // destroyed before the browser. Release is logged after the live count drops.
  class Automation : public platform::BrowserAutomation {
   public:
    Automation(FakeBrowser& owner, int id) : owner_(owner), id_(id) { ++owner_.automationsAlive; }
    ~Automation() override {
      --owner_.automationsAlive;
      owner_.events.push_back(Tag() + " released");
    }
    void SetVisible(bool visible) override { owner_.events.push_back(Tag() + " visible " + (visible ? "1" : "0")); }
    void Navigate(const std::string& url) override { owner_.events.push_back(Tag() + " navigate " + url); }

   private:
    std::string Tag() const { return "#" + std::to_string(id_); }
    FakeBrowser& owner_;
    int id_;
  };
};

// Text extents without a screen: 7 pixels per byte, font height + 2.
class FakeTextMeasurer : public ui::TextMeasurer {
 public:
  // A five-byte string in a 12-pixel font measures 35 by 14; UTF-8 text counts bytes, not
  // characters.
  ui::Size Measure(const ui::Font& font, const std::string& text) override {
    return {static_cast<int>(text.size()) * 7, font.height + 2};
  }
};

// All fakes wired into one app::Services. Not copyable: services refers
// to the members.
struct FakeServices {
  FakeServices() = default;
  // services binds references to the fakes declared above it, and members are built in declaration
  // order, so it must stay last. A copy would still refer to the original's fakes, hence the
  // deleted copy operations.
  FakeServices(const FakeServices&) = delete;
  FakeServices& operator=(const FakeServices&) = delete;

  FakeLocale locale;
  FakeIniFile ini;
  FakeFileSystem files;
  FakeShell shell;
  FakeRegistry registry;
  FakeDialogs dialogs;
  FakeCheckLibrary checkLibrary;
  FakeSystemInfo system;
  FakeBrowser browser;
  app::Services services{locale, ini, files, shell, registry, dialogs, checkLibrary, system, browser};
};

}  // namespace fakes
