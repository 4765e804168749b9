// Corvalle Lyrabel — the language the program speaks.
#include "language/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace language {
namespace {

// Shared by apply, which sets it, and by current and keyName, which read it; it stays English
// until apply is first called.
naming::Language applied = naming::Language::English;
// Each catalogue is owned here and kept alive for as long as it is installed in the application; a
// null pointer means none is installed.
std::unique_ptr<QTranslator> ownCatalogue;
std::unique_ptr<QTranslator> qtCatalogue;

// An empty code gives no language without asking naming; any other code is known only if
// naming::languageOfCode maps it.
std::optional<naming::Language> known(const QString& code) {
    if (code.isEmpty()) return std::nullopt;
    return naming::languageOfCode(code.toStdString());
}

}  // namespace

naming::Language fromDesktop(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        // "de-Latn-DE", "fr_FR": the language is the part before the first separator.
        const QString code = name.section(u'-', 0, 0).section(u'_', 0, 0);
        // The desktop lists its languages in order of preference, so the first code the program
        // knows wins: ["C", "fr_FR"] gives French when "C" is unknown.
        if (const auto language = known(code)) return *language;
    }
    return naming::Language::English;
}

// The order of precedence is the command line, then the kept choice, then the desktop; an unknown
// code at one step falls through to the next.
naming::Language choose(const QString& commandLine, const QString& kept, const QStringList& uiLanguages) {
    if (const auto language = known(commandLine)) return *language;
    if (const auto language = known(kept)) return *language;
    return fromDesktop(uiLanguages);
}

QString cataloguePath(naming::Language language) {
    return QStringLiteral(":/i18n/corvalle_%1.qm").arg(QString::fromLatin1(naming::code(language)));
}

bool apply(naming::Language language) {
    // Both catalogues are taken out of the application before they are released, so calling apply
    // twice replaces the catalogues instead of stacking them.
    for (auto* catalogue : {ownCatalogue.get(), qtCatalogue.get()})
        if (catalogue) QCoreApplication::removeTranslator(catalogue);
    ownCatalogue.reset();
    qtCatalogue.reset();
    // The language is recorded before any loading, so current() reports the requested language
    // even when its catalogue then fails to load.
    applied = language;
    if (language == naming::Language::English) return true;

    const QString code = QString::fromLatin1(naming::code(language));
    // Qt's own texts (the standard dialogs' buttons and labels); missing on a
    // machine without Qt's translations, where those stay English.
    auto qt = std::make_unique<QTranslator>();
    // A missing Qt catalogue does not change the result; only the program's own catalogue decides
    // it.
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtCatalogue = std::move(qt);
    }
    auto own = std::make_unique<QTranslator>();
    // On failure Qt's catalogue, if it loaded, stays installed while the program's own texts stay
    // English.
    if (!own->load(cataloguePath(language))) return false;
    QCoreApplication::installTranslator(own.get());
    ownCatalogue = std::move(own);
    return true;
}

naming::Language current() { return applied; }

QString keyName(int key, naming::Spelling spelling) {
    return QString::fromStdString(naming::keyName(applied, key, spelling));
}

}  // namespace language

namespace language {
namespace {

// Expands %1 to %9 by argument index: with the template "%2 is %1" and the arguments "C" and "D"
// it gives "D is C". Only one digit is read, so "%10" becomes the first argument followed by "0".
// A placeholder without a matching argument is dropped, and a nested message is translated
// recursively, using only its first entry.
QString translated(const answers::Message& m) {
    QString text = QCoreApplication::translate("answers", m.text);
    // Filled in one pass, so that an argument holding "%1" stays as it is.
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9') {
            const auto n = static_cast<std::size_t>(text[i + 1].unicode() - u'1');
            if (n < m.args.size()) {
                const answers::Argument& a = m.args[n];
                if (!a.message.empty()) out += translated(a.message.front());
                else if (a.translate) out += QCoreApplication::translate("answers", a.text.c_str());
                else out += QString::fromStdString(a.text);
            }
            // Skips the digit so that it is not copied after the filled-in argument.
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

}  // namespace

QString sentence(const answers::Judgement& judgement) {
    if (judgement.messages.empty()) return QString::fromStdString(judgement.sentence);
    QStringList parts;
    // Each message is translated separately, and the results are joined with single spaces.
    for (const answers::Message& m : judgement.messages) parts << translated(m);
    return parts.join(u' ');
}

QString said(const answers::Judgement& judgement) {
    // The "%1: %2" pattern is itself translated, so a language can lay out the colon in its own
    // way.
    return QCoreApplication::translate("answers", "%1: %2").arg(language::verdictWord(judgement.verdict), language::sentence(judgement));
}

QString verdictWord(answers::Verdict verdict) {
    return QCoreApplication::translate("answers", answers::verdictWord(verdict));
}

}  // namespace language
