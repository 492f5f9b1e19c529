// clsKorisnik_DAL: the parameter lists of the users' procedures, run through DBAccess.
// Members named in the business class's contract swallow their errors (no set, false);
// the writing members report them ("BUS.Korisnik") and answer 0. The activity-log members,
// inside a transaction, pass their failure on and make the whole unit fail.
#pragma once
#include "data/DBAccess.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace zorel {

class RecordSet;

class clsKorisnik_DAL {
  public:
    RecordSet Vidi(int korId);
    QString JMBGSaKartice(int korId);
    int Dodaj(const QString& sifra, const QString& prezime, const QString& ime,
              const QString& korisnickoIme, const QString& lozinka, const QString& barKod,
              bool aktivan, int flId);
    bool Izmeni(int korId, const QString& sifra, const QString& prezime, const QString& ime,
                const QString& korisnickoIme, const QString& lozinka, const QString& barKod,
                bool aktivan, int flId);
    bool IzmeniTabelu(int tabId, const QString& opis, bool dodaj, bool izmeni, bool brisi,
                      bool proknjizi);
    bool Brisi(int korId);
    RecordSet Prijava(const QString& korisnickoIme, const QString& lozinka, const QString& barKod);
    bool TrebaEvidentiratiAktivnost(const QString& tabela, int vrsta);
    RecordSet ListaKorisnika();
    RecordSet IzlistajTabele();
    RecordSet IzborKorisnika();
    // Raises the failure to the caller.
    int EvidentirajUlazak(int korId, int komId, const QDateTime& datum, const QDateTime& vreme);
    bool EvidentirajIzlazak(int logId, const QDateTime& datum, const QDateTime& vreme);
    bool EvidentirajNeuspeluPrijavu(const QString& korisnickoIme, const QDateTime& vreme);
    bool UbaciUOJ(int korId, int ojId);
    bool IzbaciIzOJ(int korId, int ojId);
    bool UbaciUUloge(int korId, int uloId);
    bool IzbaciIzUloga(int korId, int uloId);
    RecordSet VidiKorisnickuAktivnost(int kaId);
    int DodajKorisnickuAktivnost(int komId, const QString& tabela, int vrsta, int korId, int ident,
                                 const QString& napomena);
    bool BrisiKorisnickuAktivnost(int kaId);
    RecordSet ListaKorisnickihAktivnosti(int komId, const QDateTime& od, const QDateTime& do_);

  private:
    DBAccess& dba();
    std::unique_ptr<DBAccess> dba_;
};

}  // namespace zorel
