// clsTemplates: the Word templates (Word_Tmpl), one row and one file "WT_<id>.doc" of the Word
// folder each.
#pragma once
#include "data/RecordSet.h"

#include <QString>

namespace zorel {

class clsTemplates {
  public:
    clsTemplates();
    ~clsTemplates();
    clsTemplates(const clsTemplates&) = delete;
    clsTemplates& operator=(const clsTemplates&) = delete;

    int lngTmplId = 0;
    int lngRedBr = 0;
    QString strNaziv;
    QString strFajl;
    bool blnSistemski = false;
    RecordSet rsLista;

    // The next ordinal, an empty name and file, not a system template; false on an error.
    bool PostaviInicijalneVrednosti();
    // One template into the properties; false on an error or when there is no such row.
    bool PostaviSvojstva(int lngTmplId);
    // Every template by ordinal into rsLista; the condition is not used. Returns 0.
    int NapuniListu(const QString& uslov = QString());
    // The saved id; 0 when the name check refused; -1 on an error.
    int Izmeni(int lngTmplId);
    // Deletes the row, then its file.
    bool Brisi(int lngTmplId);
    // A new row with its file copied from strFajl, else from the Word folder's "Prazan.doc".
    // The new id; 0 when the name check refused; -1 on an error or when the file could not be
    // made.
    int Dodaj(const QString& strFajl);

  private:
    bool proveri() const;
};

}  // namespace zorel
