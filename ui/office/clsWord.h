// clsWord: the stored Word documents (Word_Dok), one row and one file "WD_<id>.doc" of the Word
// folder each; a document is a copy of a template's file, of a picked file or of "Prazan.doc".
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsWord {
  public:
    clsWord();
    ~clsWord();
    clsWord(const clsWord&) = delete;
    clsWord& operator=(const clsWord&) = delete;

    int lngDcsId = 0;
    int lngTmplId = -1;  // -1: made from no template
    int lngRedBr = 0;
    QDateTime datDatum;
    QString strNaziv;
    QString strFajl;
    QString strKorisnik;   // the maker's user name
    QString strTmplNaziv;  // the template's name
    RecordSet rsLista;

    // The next ordinal of this year, no template, today, an empty name and file; false on an
    // error.
    bool PostaviInicijalneVrednosti();
    // One document with its template's and its maker's names; false on an error or when there
    // is no such row.
    bool PostaviSvojstva(int lngDcsId);
    // Every document by ordinal into rsLista; the condition is not used. Returns 0.
    int NapuniListu(const QString& uslov = QString());
    // The saved id; 0 when the name check refused; -1 on an error.
    int Izmeni(int lngDcsId);
    bool Brisi(int lngDcsId);
    // A new document whose file is copied from strFajl, else from the template's file, else
    // from "Prazan.doc". The new id; 0 when refused; -1 on an error.
    int Dodaj(const QString& strFajl);
    // A new document with the source's name, template and file contents, today's date, the
    // next ordinal and the current user. The new id; 0 when refused; -1 on an error.
    int Kopiraj(int lngWdId);

  private:
    bool proveri() const;
    int dodaj(int tmplId, int redBr, const QString& izvor);
};

}  // namespace zorel
