// Platform-internal: the words of ours in the user's language. Our translations are compiled
// in (":/codepage-demos/translations"); the toolkit's own (qtbase) are read from the system
// when the same language is found there, so that its context menus and its command-line
// parser speak as ours do. English needs no translation: under C or an English locale nothing
// is installed and every text stays as written.
#pragma once

#include <QLocale>
#include <QString>

namespace forms::internal {

// Installs the translations for the user's locale (LC_ALL, LC_MESSAGES, LANG and LANGUAGE, as
// the toolkit reads them) into the running application. They are read once and installed
// again into each application made after; without an application this does nothing.
void InstallTranslations();

// The locale whose languages our words follow: the system's, or C when the locale of messages
// is C.
QLocale MessagesLocale();

// Replaces the installed translations with those for `locale`'s languages; the user's again with
// MessagesLocale(). For tests that speak another language in process.
void InstallTranslationsFor(const QLocale& locale);

// The language our words are shown in ("ja"), or empty for the English they are written in.
QString TranslationLanguage();

}  // namespace forms::internal
