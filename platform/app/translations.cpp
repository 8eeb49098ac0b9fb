#include "platform/app/internal/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace forms::internal {

namespace {

constexpr char kOurFolder[] = ":/codepage-demos/translations";
constexpr char kOurName[] = "codepage-demos";

struct Translations {
  bool read = false;
  std::unique_ptr<QTranslator> ours;
  std::unique_ptr<QTranslator> toolkit;
};

// Never destroyed: an application may still translate while the program exits.
Translations& Loaded() {
  static auto* const loaded = new Translations;
  return *loaded;
}

std::unique_ptr<QTranslator> TranslatorFor(const QLocale& locale, const QString& name,
                                           const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(locale, name, QStringLiteral("_"), folder)) return nullptr;
  return translator;
}

void Uninstall(Translations& loaded) {
  if (QCoreApplication::instance() == nullptr) return;
  for (QTranslator* translator : {loaded.ours.get(), loaded.toolkit.get()}) {
    if (translator != nullptr) QCoreApplication::removeTranslator(translator);
  }
}

void Install(const Translations& loaded) {
  if (QCoreApplication::instance() == nullptr) return;
  for (QTranslator* translator : {loaded.ours.get(), loaded.toolkit.get()}) {
    if (translator != nullptr) QCoreApplication::installTranslator(translator);
  }
}

void Read(Translations& loaded, const QLocale& locale) {
  loaded.ours.reset();
  loaded.toolkit.reset();
  loaded.ours =
      TranslatorFor(locale, QString::fromLatin1(kOurName), QString::fromLatin1(kOurFolder));
  // The toolkit's words only in the language ours are in: a user whose language we lack reads
  // English throughout rather than a mixture.
  if (loaded.ours == nullptr) return;
  loaded.toolkit = TranslatorFor(QLocale(loaded.ours->language()), QStringLiteral("qtbase"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace

// The toolkit would still take LANGUAGE's list when the locale of messages (LC_ALL, else
// LC_MESSAGES, else LANG) is C; gettext ignores LANGUAGE there, and so do we, so that C always
// means the words as written.
QLocale MessagesLocale() {
  QByteArray messages = qgetenv("LC_ALL");
  if (messages.isEmpty()) messages = qgetenv("LC_MESSAGES");
  if (messages.isEmpty()) messages = qgetenv("LANG");
  const bool c =
      messages.isEmpty() || messages == "C" || messages == "POSIX" || messages.startsWith("C.");
  return c ? QLocale::c() : QLocale::system();
}

void InstallTranslations() {
  Translations& loaded = Loaded();
  if (!loaded.read) {
    loaded.read = true;
    Read(loaded, MessagesLocale());
  }
  Uninstall(loaded);  // installing twice would ask each translator twice
  Install(loaded);
}

void InstallTranslationsFor(const QLocale& locale) {
  Translations& loaded = Loaded();
  Uninstall(loaded);
  loaded.read = true;
  Read(loaded, locale);
  Install(loaded);
}

QString TranslationLanguage() {
  const Translations& loaded = Loaded();
  if (loaded.ours == nullptr) return {};
  return QLocale(loaded.ours->language()).name().section(QLatin1Char('_'), 0, 0);
}

}  // namespace forms::internal
