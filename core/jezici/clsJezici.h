// clsJezici: the interface languages (Jezici) and the phrases with their translation per
// language. Phrases are looked up by their text.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QString>
#include <memory>

namespace zorel {

class clsJezici {
  public:
    clsJezici();
    ~clsJezici();

    RecordSet rsLista;   // Jz_Id, Jz_Naziv, Jz_Oznaka
    RecordSet rsJedno;   // one language
    RecordSet rsLabele;  // Lbl_Id, Lbl_NAZIV, Prev_Tekst for one language
    RecordSet rsLabela;  // one phrase with its translation

    void Izlistaj();
    void Vidi(int jzId);
    // The new Jz_Id (-1 when none comes back); 0 after a reported error.
    int Dodaj(const QString& naziv, const QString& oznaka);
    // -1 when there is no such language; errors reach the caller.
    int NadjiPoNazivu(const QString& naziv);
    // The translation of the phrase (its first 500 characters, trimmed); the phrase itself
    // when it has none; empty after an error.
    QString Prevedi(const QString& fraza, int jzId);
    // The text a phrase is looked up by: without leading and trailing blanks, at most 500
    // characters.
    static QString KljucFraze(const QString& fraza);
    void IzlistajLabele(int jzId);
    void VidiLabelu(int lblId, int jzId);
    // Phrase writes forget the translations modMultiKulti keeps.
    int DodajLabelu(const QString& naziv, int jzId, const QString& prevod);
    bool IzmeniLabelu(int lblId, const QString& naziv, int jzId, const QString& prevod);
    bool BrisiLabelu(int lblId);

  private:
    DBAccess& dba();
    std::unique_ptr<DBAccess> dba_;
};

}  // namespace zorel
