#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace win32 {

// The core speaks UTF-8; Windows speaks UTF-16. These convert at the edge.
// Ill-formed input is replaced, not rejected: a stray byte in a text must
// never stop a message from being shown.
std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& utf16);

// Reads a text from an API that fills a caller's buffer and silently cuts what
// does not fit. read(buffer, size) returns the length it wrote, without the
// NUL, or 0 on failure or for an empty text; a length of size - slack or more
// means the text may have been cut, and the read is repeated with a buffer twice as large (up to
// largest characters; a text cut there is returned cut).
std::wstring ReadWhole(const std::function<std::uint32_t(wchar_t*, std::uint32_t)>& read,
                       std::size_t initial, std::uint32_t slack, std::size_t largest);

// Full path of the running executable, however long.
std::wstring ExecutablePath();

// The folder part of a path: everything before its last backslash. A drive
// root keeps its backslash ("D:\"), so the result always names a folder.
// A path without a backslash has no folder part: "".
std::wstring FolderOf(std::wstring_view path);

// The title a window toolkit gives a program that never sets one: the file
// name (any folder part dropped) up to its first dot, with every letter
// after the first in lower case; the first character is left as it is.
std::wstring TitleFromFileName(std::wstring_view path);

// The title of this program, taken from its executable's file name.
std::string ApplicationTitle();

}  // namespace win32
