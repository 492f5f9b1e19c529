// clsKorisnik_BUS: users, the sign-in lookup, the sign-in log, memberships in organisational
// units and roles, the logged-table settings (Tabele) and the user-activity log.
//
// One shared instance (clsKorisnik_BUS::deljeni()) serves the sign-in, whose rsJedan then holds
// the signed-in user, and the activity log that DBAccess and the writing classes feed. Forms
// that keep users create their own instances. Each call uses a fresh clsKorisnik_DAL.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsKorisnik_BUS {
  public:
    clsKorisnik_BUS() = default;
    ~clsKorisnik_BUS();
    clsKorisnik_BUS(const clsKorisnik_BUS&) = delete;
    clsKorisnik_BUS& operator=(const clsKorisnik_BUS&) = delete;

    static clsKorisnik_BUS& deljeni();

    RecordSet rsLista;  // users, users to choose from, or Tabele
    RecordSet rsJedan;  // one user
    RecordSet rsKe;     // the activity list
    RecordSet rsKa;     // one activity row

    bool Vidi(int korId);
    // The JMBG of the user's natural person when the user's card code is that JMBG; empty
    // otherwise and after a failure.
    QString JMBGSaKartice(int korId);
    // The new Kor_Id; -1 when the procedure gave none; 0 after a reported error.
    int Dodaj(const QString& sifra, const QString& prezime, const QString& ime,
              const QString& korisnickoIme, const QString& lozinka, const QString& barKod,
              bool aktivan, int flId);
    // An empty password or bar code keeps the stored one.
    bool Izmeni(int korId, const QString& sifra, const QString& prezime, const QString& ime,
                const QString& korisnickoIme, const QString& lozinka, const QString& barKod,
                bool aktivan, int flId);
    bool IzmeniTabelu(int tabId, const QString& opis, bool dodaj, bool izmeni, bool brisi,
                      bool proknjizi);
    bool Brisi(int korId);
    // The matching user (Kor_Id, Kor_Korisnicko_Ime); an empty set when none matches, no set
    // when the call failed.
    RecordSet Prijava(const QString& korisnickoIme, const QString& lozinka, const QString& barKod);
    bool ListaKorisnika();
    bool IzlistajTabele();
    bool IzborKorisnika();
    // A sign-in row for the user and the active firm lngKomId, now; its id (-1 when none).
    // A failure reaches the caller.
    int EvidentirajUlazak(int korId);
    // Stamps now as the exit of the sign-in row.
    bool EvidentirajIzlazak(int logId);
    // Records a sign-in that found no user for the name and password: the name as typed and the
    // time, never the password. Raises nothing.
    void EvidentirajNeuspeluPrijavu(const QString& korisnickoIme);
    bool UbaciUOJ(int korId, int ojId);
    bool IzbaciIzOJ(int korId, int ojId);
    bool UbaciUUloge(int korId, int uloId);
    bool IzbaciIzUloga(int korId, int uloId);
    bool VidiKorisnickuAktivnost(int kaId);
    // Writes an activity row when logging is on and Tabele asks for the table and kind; the
    // new row's id, or 0 when nothing was written. Never raises.
    int DodajKorisnickuAktivnost(const QString& tabela, int vrsta, int korId, int ident,
                                 const QString& napomena);
    // No procedure changes an activity row: nothing is done.
    bool IzmeniKorisnickuAktivnost(int kaId, int tabId, int vrsta, int korId,
                                   const QString& napomena);
    bool BrisiKorisnickuAktivnost(int kaId);
    // The active firm's actions on the days from `od` to `do_`, both whole, into rsKe.
    bool ListaKorisnickihAktivnosti(const QDateTime& od, const QDateTime& do_);
};

}  // namespace zorel
