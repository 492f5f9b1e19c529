/*
 * Turns typed calls about users, memberships, sign-ins and activity rows into procedure calls: a
 * member builds its parameter list and passes it with the procedure's name to a DBAccess made on
 * first use. The members differ mainly in what happens to an exception, and the wrapper around the
 * lambda decides that: zanemareno swallows it, prijavljeno reports it, uJedinici marks the
 * transaction and rethrows. EvidentirajUlazak has no wrapper. Two activity-log members pick theirs
 * at run time, by whether a transaction is open.
 */
#include "core/prijava/clsKorisnik_DAL.h"
#include "core/Parametri.h"

#include "core/PoziviClana.h"
#include "core/modOpsti.h"
#include "data/RecordSet.h"
#include "data/Tekst.h"

namespace zorel {
namespace {

using parametri::ceo;
using parametri::datum;
using parametri::logicki;
using parametri::tekstBezSecenja;

// The same source name as in the business class, so reports from both layers appear under one
// source and the member name tells them apart.
const QString kIzvorKorisnikDAL = QStringLiteral("BUS.Korisnik");

// Shared by Dodaj and Izmeni, so a new user column is added here once for both. The numbers are
// the widths declared for the parameters, and the bar code is the one text here that names its
// type explicitly.
DBAccess::Lista podaciKorisnikDAL(const QString& sifra, const QString& prezime, const QString& ime,
                                  const QString& korisnickoIme, const QString& lozinka,
                                  const QString& barKod, bool aktivan, int flId) {
    return {ceo("@FlId", flId),
            tekstBezSecenja("@Sifra", 10, sifra),
            tekstBezSecenja("@Prezime", 50, prezime),
            tekstBezSecenja("@Ime", 30, ime),
            tekstBezSecenja("@KorisnickoIme", 15, korisnickoIme),
            tekstBezSecenja("@Lozinka", 10, lozinka),
            tekstBezSecenja("@BarKod", 20, barKod, AdoTip::adVarChar),
            logicki("@Aktivan", aktivan)};
}

// Swallowed: the empty value.
template <class F, class R = std::invoke_result_t<F>>
R zanemareno(const char* clan, F&& f) {
    // R does not appear among the parameters, so it comes from what the lambda returns: a
    // RecordSet lambda fails as a default RecordSet, a QString one as an empty text, a bool one as
    // false. Changing a lambda's return type therefore changes the failure value too.
    return modOpsti::Tiho(kIzvorKorisnikDAL, clan, R(), std::forward<F>(f));
}

// Reported: 0 or false.
template <class F, class R = std::invoke_result_t<F>>
R prijavljeno(const char* clan, F&& f) {
    // For a lambda that returns an id, the 0 given here stays distinct from the -1 that means the
    // procedure gave no id.
    return modOpsti::Prijavljeno(kIzvorKorisnikDAL, clan, R(), std::forward<F>(f));
}

// The activity log inside a transaction: a failure makes the whole unit rollback-only and
// goes on to the caller unreported; outside one the member's own handling applies.
template <class F, class R = std::invoke_result_t<F>>
R uJedinici(F&& f) {
    try {
        return f();
    } catch (...) {
        // Marked before the rethrow: if some caller up the stack swallows the exception, the
        // transaction still cannot be committed without its activity row. The bare throw keeps the
        // original exception type.
        Aktivnosti::ponistiJedinicu();
        throw;
    }
}

}  // namespace

// Made on the first call and then reused, so consecutive calls on one data object share a
// DBAccess. The reference is valid as long as this object lives.
DBAccess& clsKorisnik_DAL::dba() {
    if (!dba_) dba_ = std::make_unique<DBAccess>();
    return *dba_;
}

RecordSet clsKorisnik_DAL::Vidi(int korId) {
    return zanemareno(
        "Vidi", [&] { return dba().RunSPReturnRS(s("s_Korisnici_Vidi"), {ceo("@KorId", korId)}); });
}

QString clsKorisnik_DAL::JMBGSaKartice(int korId) {
    return zanemareno("JMBGSaKartice", [&] {
        return dba().RunSPReturnString(s("s_Korisnici_JMBG_Kartice"), {ceo("@KorId", korId)});
    });
}

int clsKorisnik_DAL::Dodaj(const QString& sifra, const QString& prezime, const QString& ime,
                           const QString& korisnickoIme, const QString& lozinka,
                           const QString& barKod, bool aktivan, int flId) {
    return prijavljeno("Dodaj", [&] {
        // The procedure's answer is the new id; it passes through unchanged, including -1.
        return dba().RunSPReturnInteger(
            s("s_Korisnici_Dodaj"),
            podaciKorisnikDAL(sifra, prezime, ime, korisnickoIme, lozinka, barKod, aktivan, flId));
    });
}

bool clsKorisnik_DAL::Izmeni(int korId, const QString& sifra, const QString& prezime,
                             const QString& ime, const QString& korisnickoIme,
                             const QString& lozinka, const QString& barKod, bool aktivan,
                             int flId) {
    return prijavljeno("Izmeni", [&] {
        // The id goes in front of the eight shared values, giving the procedure nine parameters;
        // Dodaj sends the same eight without it.
        DBAccess::Lista l{ceo("@KorId", korId)};
        l += podaciKorisnikDAL(sifra, prezime, ime, korisnickoIme, lozinka, barKod, aktivan, flId);
        return dba().RunSP(s("s_Korisnici_Izmeni"), l);
    });
}

bool clsKorisnik_DAL::IzmeniTabelu(int tabId, const QString& opis, bool dodaj, bool izmeni,
                                   bool brisi, bool proknjizi) {
    return prijavljeno("IzmeniTabelu", [&] {
        return dba().RunSP(s("s_Tabele_Izmeni"),
                           {ceo("@TabId", tabId), tekstBezSecenja("@Opis", 150, opis),
                            logicki("@Dodaj", dodaj), logicki("@Izmeni", izmeni),
                            logicki("@Brisi", brisi), logicki("@Proknjizi", proknjizi)});
    });
}

bool clsKorisnik_DAL::Brisi(int korId) {
    // Swallowed, unlike the other changes to a user: a delete that raises answers false without a
    // report from here, and the business class hands that false on.
    return zanemareno("Brisi",
                      [&] { return dba().RunSP(s("s_Korisnici_Brisi"), {ceo("@KorId", korId)}); });
}

RecordSet clsKorisnik_DAL::Prijava(const QString& korisnickoIme, const QString& lozinka,
                                   const QString& barKod) {
    // A failed call ends as a default RecordSet, while a call that ran but matched nobody returns
    // the set it got, so the caller can tell the two apart.
    return zanemareno("Prijava", [&] {
        return dba().RunSPReturnRS(
            s("s_Korisnici_Prijava"),
            {tekstBezSecenja("@KorisnickoIme", 15, korisnickoIme),
             tekstBezSecenja("@Lozinka", 10, lozinka), tekstBezSecenja("@Barkod", 20, barKod)});
    });
}

bool clsKorisnik_DAL::TrebaEvidentiratiAktivnost(const QString& tabela, int vrsta) {
    // One lambda for both error policies. An answer of 1 or -1 gives true and 0 gives false.
    const auto pitaj = [&] {
        // A missing answer comes back as -1 and counts as yes.
        return dba().RunSPReturnInteger(
                   s("s_Tabele_Treba_Evidentirati_Aktivnost"),
                   {tekstBezSecenja("@Naziv", 150, tabela), ceo("@TipAktivnosti", vrsta)}) != 0;
    };
    // Outside a transaction a question that raises becomes false, so no row is written; a question
    // that merely has no answer still leads to a row. Inside one, a failed question already spoils
    // the whole unit, before any insert is tried.
    return Aktivnosti::uJedinici() ? uJedinici(pitaj)
                                   : zanemareno("TrebaEvidentiratiAktivnost", pitaj);
}

RecordSet clsKorisnik_DAL::ListaKorisnika() {
    return zanemareno("ListaKorisnika",
                      [&] { return dba().RunSPReturnRS(s("s_Korisnici_Lista")); });
}

RecordSet clsKorisnik_DAL::IzlistajTabele() {
    return zanemareno("IzlistajTabele", [&] { return dba().RunSPReturnRS(s("s_Tabele_Lista")); });
}

RecordSet clsKorisnik_DAL::IzborKorisnika() {
    return zanemareno("IzborKorisnika",
                      [&] { return dba().RunSPReturnRS(s("s_Korisnici_Izbor")); });
}

int clsKorisnik_DAL::EvidentirajUlazak(int korId, int komId, const QDateTime& datum,
                                       const QDateTime& vreme) {
    // The parameter named datum hides the function of the same name brought in above, so the calls
    // have to be qualified with parametri::. The same holds for EvidentirajIzlazak.
    return dba().RunSPReturnInteger(
        s("s_Korisnici_Evidentiraj_Ulazak"),
        {ceo("@KorId", korId), ceo("@KomId", komId), parametri::datum("@Datum", datum),
         parametri::datum("@Vreme", vreme)});
}

bool clsKorisnik_DAL::EvidentirajIzlazak(int logId, const QDateTime& datum,
                                         const QDateTime& vreme) {
    // The exit is sent as a date without a time and a time without a date, with both types named;
    // EvidentirajUlazak leaves the types to the defaults.
    return zanemareno("EvidentirajIzlazak", [&] {
        return dba().RunSP(
            s("s_Korisnici_Evidentiraj_Izlazak"),
            {ceo("@LogId", logId), parametri::datum("@Datum", datum, AdoTip::adDBDate),
             parametri::datum("@Vreme", vreme, AdoTip::adDBTime)});
    });
}

bool clsKorisnik_DAL::EvidentirajNeuspeluPrijavu(const QString& korisnickoIme,
                                                 const QDateTime& vreme) {
    return zanemareno("EvidentirajNeuspeluPrijavu", [&] {
        // The name is whatever was typed, so it is cut to the declared width first: from 60
        // characters the first 50 are kept. The moment goes as one value with date and time,
        // unlike the pair used for entry and exit.
        return dba().RunSP(s("s_Korisnici_Evidentiraj_Neuspelu_Prijavu"),
                           {tekstBezSecenja("@KorisnickoIme", 50, korisnickoIme.left(50)),
                            parametri::datum("@Vreme", vreme, AdoTip::adDBTimeStamp)});
    });
}

bool clsKorisnik_DAL::UbaciUOJ(int korId, int ojId) {
    // Reported here, in contrast to the reads, so a membership that could not be saved leaves a
    // trace even where the caller does not look at the returned false. The other membership
    // members do the same.
    return prijavljeno("UbaciUOJ", [&] {
        return dba().RunSP(s("s_Korisnici_Ubaci_U_OJ"), {ceo("@KorId", korId), ceo("@OjId", ojId)});
    });
}

bool clsKorisnik_DAL::IzbaciIzOJ(int korId, int ojId) {
    return prijavljeno("IzbaciIzOJ", [&] {
        return dba().RunSP(s("s_Korisnici_Izbaci_Iz_OJ"),
                           {ceo("@KorId", korId), ceo("@OjId", ojId)});
    });
}

bool clsKorisnik_DAL::UbaciUUloge(int korId, int uloId) {
    return prijavljeno("UbaciUUloge", [&] {
        return dba().RunSP(s("s_Korisnici_Ubaci_U_Uloge"),
                           {ceo("@KorId", korId), ceo("@UloId", uloId)});
    });
}

bool clsKorisnik_DAL::IzbaciIzUloga(int korId, int uloId) {
    return prijavljeno("IzbaciIzUloga", [&] {
        return dba().RunSP(s("s_Korisnici_Izbaci_Iz_Uloga"),
                           {ceo("@KorId", korId), ceo("@UloId", uloId)});
    });
}

RecordSet clsKorisnik_DAL::VidiKorisnickuAktivnost(int kaId) {
    return zanemareno("VidiKorisnickuAktivnost", [&] {
        return dba().RunSPReturnRS(s("s_Korisnicke_Aktivnosti_Vidi"), {ceo("@KaId", kaId)});
    });
}

int clsKorisnik_DAL::DodajKorisnickuAktivnost(int komId, const QString& tabela, int vrsta,
                                              int korId, int ident, const QString& napomena) {
    const auto upisi = [&] {
        // RunSPReturnInt writes no activity row of its own: logging never logs itself.
        return dba().RunSPReturnInt(
            s("s_Korisnicke_Aktivnosti_Dodaj"),
            {ceo("@KomId", komId), tekstBezSecenja("@Tabela", 150, tabela, AdoTip::adVarChar),
             ceo("@TkaId", vrsta), ceo("@KorId", korId), ceo("@Ident", ident),
             tekstBezSecenja("@Napomena", 150, napomena)});
    };
    // Inside a transaction the logged change and its activity row stand or fall together. Outside
    // one, a lost row is reported and answered with 0, and the change it describes is left alone.
    return Aktivnosti::uJedinici() ? uJedinici(upisi)
                                   : prijavljeno("DodajKorisnickuAktivnost", upisi);
}

bool clsKorisnik_DAL::BrisiKorisnickuAktivnost(int kaId) {
    return zanemareno("BrisiKorisnickuAktivnost", [&] {
        return dba().RunSP(s("s_Korisnicke_Aktivnosti_Brisi"), {ceo("@KaId", kaId)});
    });
}

RecordSet clsKorisnik_DAL::ListaKorisnickihAktivnosti(int komId, const QDateTime& od,
                                                      const QDateTime& do_) {
    // The bounds are passed on as given. The business class has already moved do_ to the day after
    // the last one wanted, so adding a day here as well would widen the range by one.
    return zanemareno("ListaKorisnickihAktivnosti", [&] {
        return dba().RunSPReturnRS(s("s_Korisnicke_Aktivnosti_Lista"),
                                   {ceo("@KomId", komId), datum("@Od", od), datum("@Do", do_)});
    });
}

}  // namespace zorel
