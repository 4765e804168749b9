// Corvalle Lyrabel — the language the program speaks: chosen from the command
// line, the learner's kept choice or the desktop, and its catalogues loaded
// (the program's own and Qt's, for the standard dialogs).
#pragma once

#include "diagrams/naming.h"

#include <QString>
#include <QStringList>

namespace language {

// The first of the desktop's languages (QLocale::uiLanguages(): "de-DE",
// "fr", "C") the program has; English when it has none of them.
naming::Language fromDesktop(const QStringList& uiLanguages);

// --language when given, else a kept choice the program knows, else the
// desktop's. An unknown or empty code counts as not given.
naming::Language choose(const QString& commandLine, const QString& kept, const QStringList& uiLanguages);

// Loads the catalogues of `language` into the running application, in place
// of any loaded before (English loads none: the source texts are English).
// Returns false if the program's own catalogue could not be loaded.
bool apply(naming::Language language);

// The language applied last (English before any).
naming::Language current();

// The program's catalogue of a language in its resources: ":/i18n/corvalle_de.qm".
QString cataloguePath(naming::Language language);

// A key's name in the current language.
QString keyName(int key, naming::Spelling spelling = naming::Spelling::Sharp);

}  // namespace language

#include "diagrams/answers.h"

namespace language {

// A judgement's sentence in the current language: each message's template
// translated (context "answers") and filled with its arguments; a sentence
// without messages as it is.
QString sentence(const answers::Judgement& judgement);
// "Right", "Richtig", "Juste", "Correcto", ...
QString verdictWord(answers::Verdict verdict);
// The verdict word and the sentence as a place's tooltip says them:
// "Richtig: Diese weiße Taste ist H.", "Juste : ..." (French spaces its colons).
QString said(const answers::Judgement& judgement);

}  // namespace language
