/*
 * Fills a string list with the program's German message texts, each under its message number, and
 * hands the finished list to the caller, which stores it as a single resource.
 */
#include "resources/resource_builder/message_strings_resource.h"

#include "base/message_numbers.h"

std::unique_ptr<TStrListMaker> BuildMessageStrings() {
  auto strings = std::make_unique<TStrListMaker>();
  strings->Put(msgOutOfMemory, "Nicht genügend Speicher für diese Operation.");
  // The %s is the place for the file name, so a reworded text must keep it.
  strings->Put(msgReadError, "Die Datei %s kann nicht gelesen werden.");
  strings->Put(msgWriteError, "Die Datei %s kann nicht geschrieben werden.");
  strings->Put(msgCreateError, "Die Datei %s kann nicht angelegt werden.");
  strings->Put(msgSaveModified, "%s wurde verändert. Änderungen speichern?");
  // An untitled text has no name to show, hence a message of its own without %s.
  strings->Put(msgSaveUntitled, "Der unbenannte Text wurde verändert. Änderungen speichern?");
  strings->Put(msgSearchFailed, "Der Suchtext wurde nicht gefunden.");
  strings->Put(msgReplacePrompt, "Diese Fundstelle ersetzen?");
  strings->Put(msgHelpFileOpen, "Die Hilfedatei ZOLT.HLP kann nicht geöffnet werden.");
  strings->Put(msgDesktopOpen, "Die Desktop-Datei kann nicht geöffnet werden.");
  strings->Put(msgDesktopRead, "Die Desktop-Datei kann nicht gelesen werden.");
  strings->Put(msgDesktopSignature, "Die Datei ist keine Desktop-Datei von TeX-Zolt.");
  strings->Put(msgDesktopWrite, "Die Desktop-Datei kann nicht geschrieben werden.");
  return strings;
}
