// The files of the Word and Excel registers: each row names one file of the Word or Excel
// folder. A file named by a row is opened or deleted only when it really lies inside that
// folder (after "..", symlinks and the like are resolved); a new row's file is always the
// folder, a prefix, the id and the extension, copied from a source file in the same
// transaction that adds the row.
#pragma once
#include <QString>
#include <functional>

namespace zorel::office {

// The resolved path of an existing file inside the folder; empty when the file is missing or
// lies elsewhere.
QString UFolderu(const QString& fajl, const QString& folder);

// Opens the file through Otvarac when it lies inside the folder; false otherwise.
bool Otvori(const QString& fajl, const QString& folder);

// Copies `izvor` to `cilj`, replacing a file left there; true when `cilj` exists afterwards.
bool Kopiraj(const QString& izvor, const QString& cilj);

struct NoviFajl {
    QString folder;    // ends with the separator
    QString prefiks;   // "WT_", "WD_", "ED_"
    QString nastavak;  // ".doc", ".xls"
    QString izvor;     // the file copied into the new one
};

// One transaction on cnBaza: `upisi` adds the row and gives its id, `postaviFajl` writes the
// row's file name (folder + prefix + id + extension), the source is copied there. Commits only
// when the new file exists; otherwise nothing of the row or the file is left. The new id, or
// -1 on any failure.
int DodajSaFajlom(const NoviFajl& n, const std::function<int()>& upisi,
                  const std::function<void(int id, const QString& fajl)>& postaviFajl);

// Deletes the row through `brisi` in a transaction; once that is committed, deletes the row's
// file when it lies inside the folder (a file already gone, or one elsewhere, is left alone).
// False when the row could not be deleted.
bool BrisiSaFajlom(const std::function<void()>& brisi, const QString& fajl, const QString& folder);

}  // namespace zorel::office
