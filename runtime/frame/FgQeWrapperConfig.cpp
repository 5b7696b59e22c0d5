// Configuration-file and description operations shared by every applet.
#include <cstring>
#include <new>
#include <string>

#include "describe/Fg_ConfigFileParser.h"
#include "describe/ParameterInfoBuilderXML.h"
#include "describe/ParameterInfoRegistry.h"
#include "frame/FgQeWrapper.h"
#include "platform/Platform.h"

namespace qx {

namespace {
constexpr int kConfigInvalid = -5000;
constexpr int kConfigFileError = -5001;
constexpr int kFileMissing = -2076;
constexpr int kBufferTooSmall = -500;
constexpr int kNoDescription = -2075;
constexpr int kNoLengthPointer = -2070;
}  // namespace

// Save and load put their locale in force for the calling thread only: the
// host's other threads keep theirs (numbers are written and read the same in
// every locale anyway).
int FgQeWrapper::saveConfig(void*, const char* path) {
  platform::ThreadLocale english("English");
  Fg_ConfigFileParser parser(nullptr, nullptr, false);
  if (!parser.setSaveFile(path)) return setLastError(kConfigFileError);

  parser.writeConfigFileHeader();
  parser.writeConfigFile("Hersteller", getVendorName());
  parser.writeConfigFile("Typ", getAppletName());
  parser.writeConfigFile("Version", getAppletVersion());
  parser.writeConfigFileIntKey("LoadAppletId", getLoadAppletId());
  parser.writeConfigFileIntKey("AktivePort", 0);
  saveParameterValues(parser);

  // A file that could not be written completely is no saved configuration.
  if (parser.close() != 0) return setLastError(kConfigFileError);
  return setLastError(0);
}

int FgQeWrapper::loadConfig(void*, const char* path) {
  platform::ThreadLocale english("English");
  // The parser opens only a readable regular ".qcf" file, once, without
  // waiting: no other open.  A name that opens but is no regular file (a
  // folder, a FIFO, a device) exists and holds no configuration: it is
  // refused unread, as a file without the header is.  A name that cannot be
  // opened for reading counts as missing.
  Fg_ConfigFileParser parser(nullptr, path, true);
  if (!parser.isOpen()) {
    setLastError(kConfigInvalid);
    return parser.namesNoRegularFile() ? kConfigInvalid : kFileMissing;
  }

  char text[Fg_ConfigFileParser::kValueBufferSize] = {};
  if (parser.parseKeyFromLine("Hersteller", text) != 0) return setLastError(kConfigInvalid);
  std::memset(text, 0, sizeof text);
  if (parser.parseKeyFromLine("Typ", text) != 0) return setLastError(kConfigInvalid);
  const char* appletName = getAppletName();
  if (appletName == nullptr || std::strcmp(text, appletName) != 0)
    return setLastError(kConfigInvalid);
  int32_t activePort = 0;
  if (parser.parseIntKeyFromHeader("AktivePort", &activePort) != 0)
    return setLastError(kConfigInvalid);

  if (!loadParameterValues(parser)) return setLastError(kConfigInvalid);
  return setLastError(0);
}

// The document is rendered once per change of the description trees: the
// size query renders and keeps it, the fetch of the text that follows (and
// every later fetch while nothing changed) copies the kept one.
int FgQeWrapper::getParameterInfoXML(void*, int port, char* buffer, size_t* length) {
  if (length == nullptr) return setLastError(kNoLengthPointer);
  if (*length == 0 && buffer != nullptr) return setLastError(kBufferTooSmall);
  if (getParameterInfoRoot(port) == nullptr) return setLastError(kNoDescription);

  const std::string* document = nullptr;
  try {
    AppletContext& c = context();
    if (c.xmlCache == nullptr) c.xmlCache = new ParameterInfoXmlCache();
    XmlAppletIdentity identity;
    const char* name = getAppletName();
    identity.appletName = name != nullptr ? name : "";
    document = c.xmlCache->document(getParameterInfoRegistry(), identity, port);
  } catch (const std::bad_alloc&) {
    return setLastError(kBufferTooSmall);
  }
  if (document == nullptr) return setLastError(kBufferTooSmall);

  if (buffer != nullptr) {
    if (document->size() >= *length) return setLastError(kBufferTooSmall);
    std::memcpy(buffer, document->data(), document->size());
    std::memset(buffer + document->size(), 0, *length - document->size());
  }
  *length = document->size() + 1;
  return setLastError(0);
}

}  // namespace qx
