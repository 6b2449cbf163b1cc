#pragma once
// The language of the programs' texts: English (the default), German or
// French. It follows the system (LC_ALL, LC_MESSAGES, LANG) unless the user
// chose one; the choice is kept in the settings, shared by Tarvex and Tarvex
// Schedule, and takes effect at the next start.
#include <QCoreApplication>
#include <QString>

namespace tarvex {

// The chosen language's code ("en", "de", "fr"), empty to follow the system.
QString SavedLanguage();
void SaveLanguage(const QString& code);

// The language the texts are in: the saved choice, else the system's where
// the programs speak it, else "en".
QString ProgramLanguage();

// Loads the programs' own and Qt's translations for ProgramLanguage() into
// app, and gives the engine's texts (Tx) the same translation.
void InstallTranslations(QCoreApplication& app);

// A text of Qt code outside a QObject class, translated in its context.
inline QString Tr(const char* context, const char* english) { return QCoreApplication::translate(context, english); }

}  // namespace tarvex
