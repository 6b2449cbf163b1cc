/*
 * Picks the language of the program's texts from a saved choice or the environment, then installs
 * Qt's translations and the program's own, and routes the engine's texts through the same
 * translation.
 */
#include "app/ProgramLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "common/DisplayLanguage.h"
#include "common/Translate.h"
#include "platform/SettingsStore.h"

namespace tarvex {

namespace {

// Beside the Fan Selector's own settings, so both programs read one choice.
constexpr std::string_view kLanguageStore = "Software\\Brennix";
constexpr std::string_view kLanguageSection = "Tarvex";
constexpr std::string_view kLanguageName = "Language";

// German and French are the only translated languages; English needs no translator.
bool Translated(const QString& code) { return code == u"de" || code == u"fr"; }

// The language part of a POSIX locale name ("de_DE.UTF-8" gives "de").
QString LanguageOf(const QByteArray& locale) {
  // Cuts at '_', then '.', then '@'; for example "fr@euro" gives "fr".
  return QString::fromLatin1(locale).section(u'_', 0, 0).section(u'.', 0, 0).section(u'@', 0, 0);
}

// The system's language for messages, as the C library picks it.
QString SystemLanguage() {
  // The first variable that is set and not empty wins, so LC_ALL overrides LANG. With none set the
  // result is empty, and ProgramLanguage falls back to "en".
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const QByteArray value = qgetenv(variable); !value.isEmpty()) return LanguageOf(value);
  return {};
}

std::string TranslateForEngine(const char* context, const char* english) {
  return QCoreApplication::translate(context, english).toStdString();
}

// The translator is parented to app, which owns it once installed; one that fails to load is
// deleted, not left behind.
void Load(QCoreApplication& app, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(&app);
  if (translator->load(name, folder))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

}  // namespace

QString SavedLanguage() {
  try {
    const QString code =
        QString::fromStdString(SettingsStore(kLanguageStore).ReadString(kLanguageSection, kLanguageName, ""));
    // A saved "en" is kept, so a user can choose English over a German or French system. Any other
    // unknown code counts as no choice.
    return code == u"en" || Translated(code) ? code : QString();
  } catch (const std::exception&) {
    return {};  // an unreadable setting follows the system
  }
}

void SaveLanguage(const QString& code) {
  SettingsStore(kLanguageStore).WriteString(kLanguageSection, kLanguageName, code.toStdString());
}

QString ProgramLanguage() {
  const QString saved = SavedLanguage();
  if (!saved.isEmpty()) return saved;
  const QString system = SystemLanguage();
  return Translated(system) ? system : QStringLiteral("en");
}

void InstallTranslations(QCoreApplication& app) {
  const QString code = ProgramLanguage();
  // For English this returns before any translator is loaded.
  if (!Translated(code)) return;
  // Qt's own texts come from its installed translations folder, the program's from the ":/i18n"
  // resource.
  Load(app, QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  Load(app, QStringLiteral("tarvex_") + code, QStringLiteral(":/i18n"));
  SetTranslator(TranslateForEngine);
  // Only "de" or "fr" reach this line, so any code other than "de" means French.
  SetDisplayLanguage(code == QStringLiteral("de") ? TLanguage::German : TLanguage::French);
}

}  // namespace tarvex
