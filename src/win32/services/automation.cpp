/*
 * Drives a COM automation server through late-bound IDispatch calls and turns every failure into
 * std::runtime_error. CreateAutomationObject resolves a ProgID to a class, creates the object in
 * process or as a local server, and wraps its IDispatch in DispatchAutomation, which owns that
 * reference. SetVisible and Navigate each build a DISPPARAMS and pass it to Invoke, which looks up
 * the member's DISPID by name on every call. Error text comes from the server's EXCEPINFO
 * description when there is one, otherwise from HResultMessage, which DecodeImage's error checks
 * use too.
 */
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "win32/services/text.h"
#include "win32/services/win32_services.h"

namespace win32 {

namespace {

// Strips trailing CR, LF, spaces and periods so a message can sit inside a sentence; "Unspecified
// error\r\n" becomes "Unspecified error".
std::string TrimMessageEnd(std::wstring text) {
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                           text.back() == L'.')) {
    text.pop_back();
  }
  return Narrow(text);
}

// Frees what an automation server put into an EXCEPINFO and returns its
// description, or "" when it gave none.
std::string TakeExceptionDescription(EXCEPINFO& info) {
  // A server may defer filling the EXCEPINFO, so its callback has to run before the strings are
  // read.
  if (info.pfnDeferredFillIn != nullptr) info.pfnDeferredFillIn(&info);
  std::string description;
  if (info.bstrDescription != nullptr) {
    description = TrimMessageEnd(std::wstring(info.bstrDescription, SysStringLen(info.bstrDescription)));
  }
  // SysFreeString accepts null, so all three fields are freed without a check. Clearing info
  // afterwards stops a later read from seeing freed strings.
  SysFreeString(info.bstrSource);
  SysFreeString(info.bstrDescription);
  SysFreeString(info.bstrHelpFile);
  info = EXCEPINFO{};
  return description;
}

[[noreturn]] void ThrowFor(HRESULT result) { throw std::runtime_error(HResultMessage(result)); }

// Holds an IDispatch and calls its members by name.
class DispatchAutomation : public platform::BrowserAutomation {
 public:
  explicit DispatchAutomation(IDispatch* object) : object_(object) {}
  // The wrapper owns the one reference CreateAutomationObject received and releases it here
  // exactly once; copying is deleted so no second Release can happen.
  ~DispatchAutomation() override { object_->Release(); }
  DispatchAutomation(const DispatchAutomation&) = delete;
  DispatchAutomation& operator=(const DispatchAutomation&) = delete;

  void SetVisible(bool visible) override {
    VARIANT argument;
    VariantInit(&argument);
    argument.vt = VT_BOOL;
    argument.boolVal = visible ? VARIANT_TRUE : VARIANT_FALSE;
    // A property put must name its single argument DISPID_PROPERTYPUT, or IDispatch::Invoke
    // rejects the call.
    DISPID namedArgument = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{};
    parameters.rgvarg = &argument;
    parameters.cArgs = 1;
    parameters.rgdispidNamedArgs = &namedArgument;
    parameters.cNamedArgs = 1;
    Invoke(L"Visible", DISPATCH_PROPERTYPUT, parameters);
  }

  void Navigate(const std::string& url) override {
    const std::wstring wideUrl = Widen(url);
    BSTR text = SysAllocStringLen(wideUrl.data(), static_cast<UINT>(wideUrl.size()));
    if (text == nullptr) ThrowFor(E_OUTOFMEMORY);
    // The address goes by reference, as the browser's Navigate declares it.
    VARIANT argument;
    VariantInit(&argument);
    argument.vt = VT_BYREF | VT_BSTR;
    // pbstrVal points at the local BSTR, so text has to outlive Invoke. It is freed on both the
    // normal path and the throwing path.
    argument.pbstrVal = &text;
    DISPPARAMS parameters{};
    parameters.rgvarg = &argument;
    parameters.cArgs = 1;
    try {
      Invoke(L"Navigate", DISPATCH_METHOD, parameters);
    } catch (...) {
      SysFreeString(text);
      throw;
    }
    SysFreeString(text);
  }

 private:
  void Invoke(const wchar_t* member, WORD kind, DISPPARAMS& parameters) {
    LPOLESTR name = const_cast<LPOLESTR>(member);
    DISPID id = DISPID_UNKNOWN;
    // The name is resolved on every call rather than cached, which costs one extra call to the
    // server each time.
    HRESULT result = object_->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(result)) ThrowFor(result);
    EXCEPINFO exception{};
    UINT argumentError = 0;
    result = object_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, nullptr,
                             &exception, &argumentError);
    // For DISP_E_EXCEPTION the server's own description comes first, then its scode. When scode is
    // 0, the check below reports DISP_E_EXCEPTION itself.
    if (result == DISP_E_EXCEPTION) {
      std::string description = TakeExceptionDescription(exception);
      if (!description.empty()) throw std::runtime_error(description);
      if (exception.scode != 0) ThrowFor(exception.scode);
    }
    if (FAILED(result)) ThrowFor(result);
  }

  IDispatch* object_;
};

}  // namespace

std::string HResultMessage(HRESULT result) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(result), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string message;
  if (length > 0 && text != nullptr) message = TrimMessageEnd(std::wstring(text, length));
  if (text != nullptr) LocalFree(text);
  if (message.empty()) {
    // The system has no text for some codes; the number still lets someone
    // look the failure up.
    char number[32];
    // The code is printed as eight hex digits of its unsigned value, so E_FAIL gives "OLE error
    // 80004005".
    std::snprintf(number, sizeof number, "OLE error %08lX",
                  static_cast<unsigned long>(static_cast<DWORD>(result)));
    message = number;
  }
  return message;
}

std::unique_ptr<platform::BrowserAutomation> CreateAutomationObject(const std::wstring& progId) {
  CLSID classId{};
  // An unregistered ProgID fails here, before any object is created.
  HRESULT result = CLSIDFromProgID(progId.c_str(), &classId);
  if (FAILED(result)) ThrowFor(result);
  IDispatch* object = nullptr;
  // Both in-process and local servers are accepted, so a browser running as its own executable
  // also qualifies.
  result = CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                            IID_IDispatch, reinterpret_cast<void**>(&object));
  if (FAILED(result)) ThrowFor(result);
  return std::make_unique<DispatchAutomation>(object);
}

std::unique_ptr<platform::BrowserAutomation> Win32Browser::CreateAutomation() {
  return CreateAutomationObject(L"InternetExplorer.Application");
}

}  // namespace win32
