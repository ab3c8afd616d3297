/*
 * Implements the Os seam over Win32 and the C runtime: child processes go to the Win32Children
 * member, registry calls turn RegRoot and RegKey values into HKEY handles, and FileStream values
 * carry FILE pointers. Beyond forwarding it normalises results: a failed key open leaves a zero
 * key, a failed enumeration an empty name, and a processor count of zero becomes one. OEM-to-ANSI
 * conversion refuses text the ANSI page cannot hold exactly.
 */
#include "system/win32_os.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace ravel {
namespace {

HKEY RootHandle(RegRoot root) {
  return root == RegRoot::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

HKEY ToHkey(RegKey key) { return reinterpret_cast<HKEY>(key); }
FILE* ToFile(FileStream stream) { return reinterpret_cast<FILE*>(stream); }

}  // namespace

long Win32Os::StartChild(const ChildLaunch& launch, ChildId* id) {
  return children_.Start(launch, id);
}

bool Win32Os::WaitForChildren(std::span<const ChildId> children, std::uint32_t milliseconds,
                              ChildId* ended) {
  return children_.Wait(children, milliseconds, ended);
}

void Win32Os::EndChild(ChildId child) { children_.End(child); }

ChildExit Win32Os::CollectChild(ChildId child) { return children_.Collect(child); }

std::uint32_t Win32Os::GetTickCount() { return ::GetTickCount(); }

std::uint32_t Win32Os::GetProcessorCount() {
  SYSTEM_INFO info;
  ::GetSystemInfo(&info);
  return info.dwNumberOfProcessors > 0 ? info.dwNumberOfProcessors : 1;
}

std::uint32_t Win32Os::GetSystemDirectoryA(char* buffer, std::uint32_t size) {
  return ::GetSystemDirectoryA(buffer, size);
}

std::uint32_t Win32Os::SetErrorMode(std::uint32_t mode) { return ::SetErrorMode(mode); }

FileStream Win32Os::OpenTextFile(const std::string& path) {
  return reinterpret_cast<FileStream>(std::fopen(path.c_str(), "r"));
}

void Win32Os::CloseFile(FileStream stream) { std::fclose(ToFile(stream)); }

long Win32Os::RegOpenKeyExA(RegRoot root, const std::string& subKey, std::uint32_t access,
                            RegKey* key) {
  HKEY opened = nullptr;
  const LONG result = ::RegOpenKeyExA(RootHandle(root), subKey.c_str(), 0, access, &opened);
  *key = result == ERROR_SUCCESS ? reinterpret_cast<RegKey>(opened) : 0;
  return result;
}

long Win32Os::RegQueryValueExA(RegKey key, const std::string& valueName, std::uint32_t* type,
                               std::uint8_t* data, std::uint32_t* size) {
  DWORD valueType = 0;
  // *size goes in as the buffer's capacity and comes back as the byte count the system reports,
  // which on ERROR_MORE_DATA is the size needed rather than what was written.
  DWORD byteCount = *size;
  const LONG result =
      ::RegQueryValueExA(ToHkey(key), valueName.c_str(), nullptr, &valueType, data, &byteCount);
  if (type != nullptr) *type = valueType;
  *size = byteCount;
  return result;
}

long Win32Os::RegEnumKeyExA(RegKey key, std::uint32_t index, std::string& name) {
  // A key name has at most 255 characters.
  char buffer[256];
  DWORD length = sizeof buffer;
  const LONG result =
      ::RegEnumKeyExA(ToHkey(key), index, buffer, &length, nullptr, nullptr, nullptr, nullptr);
  // On success length excludes the terminator; on failure the name is emptied instead of keeping
  // the previous subkey's text.
  name.assign(buffer, result == ERROR_SUCCESS ? length : 0);
  return result;
}

long Win32Os::RegSetValueExA(RegKey key, const std::string& valueName, std::uint32_t type,
                             const std::uint8_t* data, std::uint32_t size) {
  return ::RegSetValueExA(ToHkey(key), valueName.c_str(), 0, type, data, size);
}

long Win32Os::RegDeleteValueA(RegKey key, const std::string& valueName) {
  return ::RegDeleteValueA(ToHkey(key), valueName.c_str());
}

long Win32Os::RegCloseKey(RegKey key) { return ::RegCloseKey(ToHkey(key)); }

bool Win32Os::ConvertOemToAnsi(const std::string& oem, std::string& ansi) {
  // No conversion is needed when the text is empty or both code pages are the same.
  if (oem.empty() || ::GetOEMCP() == ::GetACP()) {
    ansi = oem;
    return true;
  }
  const int oemLength = static_cast<int>(oem.size());
  const int wideLength =
      ::MultiByteToWideChar(CP_OEMCP, MB_ERR_INVALID_CHARS, oem.data(), oemLength, nullptr, 0);
  // With MB_ERR_INVALID_CHARS, a byte sequence invalid in the OEM page makes this call return
  // zero.
  if (wideLength <= 0) return false;
  std::vector<wchar_t> wide(static_cast<std::size_t>(wideLength));
  ::MultiByteToWideChar(CP_OEMCP, MB_ERR_INVALID_CHARS, oem.data(), oemLength, wide.data(),
                        wideLength);
  // Without best-fit a character the ANSI code page lacks becomes the default character and is
  // reported, instead of turning into a look-alike that names another file.
  BOOL usedDefault = FALSE;
  const int ansiLength = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(),
                                               wideLength, nullptr, 0, nullptr, &usedDefault);
  if (ansiLength <= 0 || usedDefault) return false;
  ansi.assign(static_cast<std::size_t>(ansiLength), '\0');
  ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, ansi.data(),
                        ansiLength, nullptr, &usedDefault);
  return !usedDefault;
}

AnsiCodePage Win32Os::LoadAnsiCodePage() {
  AnsiCodePage page = AnsiCodePage::Windows1252();
  CPINFO info;
  if (!::GetCPInfo(CP_ACP, &info)) return page;
  // LeadByte holds pairs of range bounds, ended by a zero; a pair 0x81 and 0x9F marks the 31 bytes
  // from 0x81 through 0x9F as lead bytes.
  for (int i = 0; i + 1 < MAX_LEADBYTES && info.LeadByte[i] != 0; i += 2) {
    for (int byte = info.LeadByte[i]; byte <= info.LeadByte[i + 1]; ++byte) {
      page.leadByte[byte] = true;
    }
  }
  // Byte 0, lead bytes and any byte whose mapping fails keep the lowercase values of the starting
  // table; a lone lead byte is not a whole character to map.
  for (int byte = 1; byte < 256; ++byte) {
    if (page.leadByte[byte]) continue;
    const char in = static_cast<char>(byte);
    char out = in;
    if (::LCMapStringA(LOCALE_SYSTEM_DEFAULT, LCMAP_LOWERCASE, &in, 1, &out, 1) == 1) {
      page.lower[byte] = static_cast<std::uint8_t>(out);
    }
  }
  return page;
}

}  // namespace ravel
