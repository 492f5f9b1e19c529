/*
 * Keeps register rows and their files in step: a row is added together with its file, and a file
 * is removed only after its row's deletion is committed. Opening and deleting both go through
 * UFolderu, which turns a stored name into a resolved path or an empty string.
 */
#include "ui/office/Fajlovi.h"

#include "data/Transakcija.h"
#include "ui/office/Otvarac.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zorel::office {

QString UFolderu(const QString& fajl, const QString& folder) {
    const QString ime = fajl.trimmed();
    if (ime.isEmpty() || folder.trimmed().isEmpty()) return QString();
    const QFileInfo f(ime);
    if (!f.isFile()) return QString();
    const QString put = f.canonicalFilePath();
    const QString koren = QDir(folder).canonicalPath();
    if (put.isEmpty() || koren.isEmpty()) return QString();
    // The closing slash keeps sibling folders out: for /d/Word the prefix is /d/Word/, so
    // /d/WordOld/a.doc does not match. A root folder already ends in one.
    const QString prefiks = koren.endsWith(QLatin1Char('/')) ? koren : koren + QLatin1Char('/');
    return put.startsWith(prefiks) ? put : QString();
}

bool Otvori(const QString& fajl, const QString& folder) {
    const QString put = UFolderu(fajl, folder);
    if (put.isEmpty()) return false;
    Otvarac::otvori(put);
    return true;
}

bool Kopiraj(const QString& izvor, const QString& cilj) {
    if (izvor.isEmpty() || !QFileInfo(izvor).isFile()) return false;
    // QFile::copy refuses to overwrite, so a leftover target has to go first.
    if (QFileInfo::exists(cilj) && !QFile::remove(cilj)) return false;
    return QFile::copy(izvor, cilj) && QFileInfo(cilj).isFile();
}

int DodajSaFajlom(const NoviFajl& n, const std::function<int()>& upisi,
                  const std::function<void(int, const QString&)>& postaviFajl) {
    QString cilj;
    // Lives outside the try so that the handler can tell whether this call had already written the
    // target.
    bool kopiran = false;
    try {
        Transakcija t;
        // The row comes before the file because the file name needs its id: WT_, 7 and .doc give
        // WT_7.doc. An id of 0 or less counts as a failed insert.
        const int id = upisi();
        if (id <= 0) return -1;
        cilj = n.folder + n.prefiks + QString::number(id) + n.nastavak;
        postaviFajl(id, cilj);
        kopiran = Kopiraj(n.izvor, cilj);
        if (!kopiran) return -1;  // the guard rolls the row back
        t.Potvrdi();
        return id;
    } catch (const std::exception&) {
        // The row is gone with the transaction; so goes its file.
        if (kopiran) QFile::remove(cilj);
        return -1;
    }
}

bool BrisiSaFajlom(const std::function<void()>& brisi, const QString& fajl, const QString& folder) {
    try {
        Transakcija t;
        brisi();
        t.Potvrdi();
    } catch (const std::exception&) {
        return false;
    }
    // Only after the commit, so a failed delete keeps the row's file.
    const QString put = UFolderu(fajl, folder);
    if (!put.isEmpty()) QFile::remove(put);
    return true;
}

}  // namespace zorel::office
