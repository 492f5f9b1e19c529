/*
 * Stands between the callers and clsKorisnik_DAL: a call makes a temporary data object, then
 * returns its answer or keeps the rows in one of the four record sets. The wrapper uz turns an
 * escaping exception into a report and a failure value; the sign-in row and activity rows inside a
 * transaction go without it, so their failures reach the caller. Deleting a user or changing a
 * membership is followed by PravaSesije::Ponisti. Activity logging also depends on a session flag
 * and on the settings in Tabele.
 */
#include "core/prijava/clsKorisnik_BUS.h"

#include "core/PoziviClana.h"
#include "core/Sat.h"
#include "core/modDatumi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/clsPravaPristupa.h"
#include "core/prijava/clsKorisnik_DAL.h"
#include "data/Sesija.h"

namespace zorel {
namespace {

const QString kIzvorKorisnikBUS = QStringLiteral("BUS.Korisnik");

// A member that reports what it catches and then gives its failure value.
template <class F, class R = std::invoke_result_t<F>>
R uz(const char* clan, R neuspeh, F&& f) {
    // R is deduced from the failure value, not from the lambda, so a caller has to pass 0, false
    // or an empty object of the member's own return type.
    return modOpsti::Prijavljeno(kIzvorKorisnikBUS, clan, std::move(neuspeh), std::forward<F>(f));
}

}  // namespace

clsKorisnik_BUS::~clsKorisnik_BUS() {
    // The list holds pointers so that the members themselves are closed; a list of RecordSet
    // values would hold copies.
    for (RecordSet* rs : {&rsLista, &rsJedan, &rsKe, &rsKa}) modStandardneFunkcije::ZatvoriRs(*rs);
}

clsKorisnik_BUS& clsKorisnik_BUS::deljeni() {
    static clsKorisnik_BUS k;
    return k;
}

bool clsKorisnik_BUS::Vidi(int korId) {
    return uz("Vidi", false, [&] {
        // A read that fails inside the data class comes back as a default RecordSet and still
        // replaces the user held before.
        rsJedan = clsKorisnik_DAL().Vidi(korId);
        return true;
    });
}

int clsKorisnik_BUS::Dodaj(const QString& sifra, const QString& prezime, const QString& ime,
                           const QString& korisnickoIme, const QString& lozinka,
                           const QString& barKod, bool aktivan, int flId) {
    return uz("Dodaj", 0, [&] {
        return clsKorisnik_DAL().Dodaj(sifra, prezime, ime, korisnickoIme, lozinka, barKod, aktivan,
                                       flId);
    });
}

bool clsKorisnik_BUS::Izmeni(int korId, const QString& sifra, const QString& prezime,
                             const QString& ime, const QString& korisnickoIme,
                             const QString& lozinka, const QString& barKod, bool aktivan,
                             int flId) {
    return uz("Izmeni", false, [&] {
        return clsKorisnik_DAL().Izmeni(korId, sifra, prezime, ime, korisnickoIme, lozinka, barKod,
                                        aktivan, flId);
    });
}

bool clsKorisnik_BUS::IzmeniTabelu(int tabId, const QString& opis, bool dodaj, bool izmeni,
                                   bool brisi, bool proknjizi) {
    return uz("IzmeniTabelu", false, [&] {
        clsKorisnik_DAL().IzmeniTabelu(tabId, opis, dodaj, izmeni, brisi, proknjizi);
        return true;
    });
}

bool clsKorisnik_BUS::Brisi(int korId) {
    // The user's roles and units go with him.
    return uz("Brisi", false, [&] {
        const bool uspeh = clsKorisnik_DAL().Brisi(korId);
        // Runs whatever the outcome of the delete; uspeh is kept first so that the method still
        // answers with the result of the delete.
        PravaSesije::Ponisti();
        return uspeh;
    });
}

QString clsKorisnik_BUS::JMBGSaKartice(int korId) {
    return uz("JMBGSaKartice", QString(), [&] { return clsKorisnik_DAL().JMBGSaKartice(korId); });
}

RecordSet clsKorisnik_BUS::Prijava(const QString& korisnickoIme, const QString& lozinka,
                                   const QString& barKod) {
    return uz("Prijava", RecordSet(),
              [&] { return clsKorisnik_DAL().Prijava(korisnickoIme, lozinka, barKod); });
}

bool clsKorisnik_BUS::ListaKorisnika() {
    uz("ListaKorisnika ", false, [&] {
        // IzlistajTabele and IzborKorisnika fill rsLista too, so on one object a new list replaces
        // the last one, whichever of the three made it.
        rsLista = clsKorisnik_DAL().ListaKorisnika();
        return true;
    });
    return false;
}

bool clsKorisnik_BUS::IzlistajTabele() {
    uz("IzlistajTabele ", false, [&] {
        rsLista = clsKorisnik_DAL().IzlistajTabele();
        return true;
    });
    return false;
}

bool clsKorisnik_BUS::IzborKorisnika() {
    uz("IzborKorisnika ", false, [&] {
        rsLista = clsKorisnik_DAL().IzborKorisnika();
        return true;
    });
    return false;
}

int clsKorisnik_BUS::EvidentirajUlazak(int korId) {
    // The clock is read once for both values. With two readings around midnight, a date taken at
    // 23:59:59 on the 5th and a time taken at 00:00:00 would record the start of the 5th, a day
    // too early.
    const QDateTime sada = Sat::sada();
    return clsKorisnik_DAL().EvidentirajUlazak(korId, sesija().lngKomId, modDatumi::SamoDatum(sada),
                                               modDatumi::SamoVreme(sada));
}

bool clsKorisnik_BUS::EvidentirajIzlazak(int logId) {
    return uz("EvidentirajIzlazak", false, [&] {
        const QDateTime sada = Sat::sada();
        clsKorisnik_DAL().EvidentirajIzlazak(logId, modDatumi::SamoDatum(sada),
                                             modDatumi::SamoVreme(sada));
        return true;
    });
}

void clsKorisnik_BUS::EvidentirajNeuspeluPrijavu(const QString& korisnickoIme) {
    // Needs no uz: the data class swallows the failure, so a sign-in that was refused anyway is
    // not disturbed by its own record.
    clsKorisnik_DAL().EvidentirajNeuspeluPrijavu(korisnickoIme, Sat::sada());
}

bool clsKorisnik_BUS::UbaciUOJ(int korId, int ojId) {
    return uz("UbaciUOJ", false, [&] {
        clsKorisnik_DAL().UbaciUOJ(korId, ojId);
        // Comes after the write, so that rights worked out from here on can take in the new
        // membership; the other three membership methods keep the same order.
        PravaSesije::Ponisti();
        return true;
    });
}

bool clsKorisnik_BUS::IzbaciIzOJ(int korId, int ojId) {
    return uz("IzbaciIzOJ", false, [&] {
        clsKorisnik_DAL().IzbaciIzOJ(korId, ojId);
        PravaSesije::Ponisti();
        return true;
    });
}

bool clsKorisnik_BUS::UbaciUUloge(int korId, int uloId) {
    return uz("UbaciUUloge", false, [&] {
        clsKorisnik_DAL().UbaciUUloge(korId, uloId);
        PravaSesije::Ponisti();
        return true;
    });
}

bool clsKorisnik_BUS::IzbaciIzUloga(int korId, int uloId) {
    return uz("IzbaciIzUloga", false, [&] {
        clsKorisnik_DAL().IzbaciIzUloga(korId, uloId);
        PravaSesije::Ponisti();
        return true;
    });
}

bool clsKorisnik_BUS::VidiKorisnickuAktivnost(int kaId) {
    return uz("VidiKorisnickuAktivnost", false, [&] {
        rsKa = clsKorisnik_DAL().VidiKorisnickuAktivnost(kaId);
        return true;
    });
}

// The answer 0 has three sources: the session flag is off, Tabele does not ask for this table and
// kind, or a failure outside a transaction was reported. The flag is tested first, so with logging
// off the database is not asked at all.
int clsKorisnik_BUS::DodajKorisnickuAktivnost(const QString& tabela, int vrsta, int korId,
                                              int ident, const QString& napomena) {
    if (!sesija().blnKorisnickeAktivnosti) return 0;
    const auto upisi = [&] {
        // One data object serves the question and the insert, so both run through the same
        // DBAccess.
        clsKorisnik_DAL dal;
        if (!dal.TrebaEvidentiratiAktivnost(tabela, vrsta)) return 0;
        return dal.DodajKorisnickuAktivnost(sesija().lngKomId, tabela, vrsta, korId, ident,
                                            napomena);
    };
    // Inside a transaction the row's failure is the unit's: it goes on to the caller.
    return Aktivnosti::uJedinici() ? upisi() : uz("DodajKorisnickuAktivnost", 0, upisi);
}

bool clsKorisnik_BUS::IzmeniKorisnickuAktivnost(int, int, int, int, const QString&) {
    return false;
}

bool clsKorisnik_BUS::BrisiKorisnickuAktivnost(int kaId) {
    return uz("BrisiKorisnickuAktivnost", false, [&] {
        clsKorisnik_DAL().BrisiKorisnickuAktivnost(kaId);
        return true;
    });
}

bool clsKorisnik_BUS::ListaKorisnickihAktivnosti(const QDateTime& od, const QDateTime& do_) {
    uz("ListaKorisnickihAktivnosti", false, [&] {
        // The end is sent as the following day: a do_ of 5 March at 14:30 is cut to 5 March and
        // passed as 6 March, which leaves all of 5 March before the bound.
        rsKe = clsKorisnik_DAL().ListaKorisnickihAktivnosti(
            sesija().lngKomId, modDatumi::SamoDatum(od), modDatumi::SamoDatum(do_).addDays(1));
        return true;
    });
    return false;
}

}  // namespace zorel
