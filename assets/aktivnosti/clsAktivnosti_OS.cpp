#include "assets/aktivnosti/clsAktivnosti_OS.h"

#include "assets/obracun/clsSOOS_DAL.h"
#include "assets/obracun/clsZOOS_BUS.h"
#include "assets/os/clsOS_BUS.h"
#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/OdlozenePoruke.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "data/Veze.h"
#include "data/Zaokruzi.h"

namespace zorel {
namespace {

#define S QStringLiteral

const QString kIzvorAktivnosti = S("Aktivnosti_OS");

using parametri::ceo;
using parametri::datum;

// A step that failed after its own report: the member stops, nothing stays, no second report.
struct VecPrijavljeno {};

RecordSet bezAktivnosti() { return RecordSet(); }

// A zero start is 1 January 1900, a zero end 31 December 2900.
QDateTime pocetakAktivnosti(const QDateTime& d) {
    return d.isValid() && d.date() > QDate(1899, 12, 30) ? d : QDateTime(QDate(1900, 1, 1), {});
}
QDateTime krajAktivnosti(const QDateTime& d) {
    return d.isValid() && d.date() > QDate(1899, 12, 30) ? d : QDateTime(QDate(2900, 12, 31), {});
}

// A catalogue procedure on the main connection, its rows or its output: a failure reaches the
// caller.
RecordSet skup(const QString& ime, const ListaParametara& l) {
    PozivProcedure p(Veze::cnBaza(), l);
    KatalogProcedura::pozovi(ime, p);
    return p.skup();
}
QVariant izlaz(const QString& ime, const ListaParametara& l) {
    PozivProcedure p(Veze::cnBaza(), l);
    KatalogProcedura::pozovi(ime, p);
    return p.izlaz();
}

double brojAktivnosti(const RecordSet& r, const char* k) {
    return modStandardneFunkcije::DajBrojPolja(r.value(QLatin1String(k)));
}
int idAktivnosti(const RecordSet& r, const char* k) {
    return int(modStandardneFunkcije::DajBrojPolja0(r.value(QLatin1String(k))));
}

// The activity as the view gives it; an activity that is gone is refused.
RecordSet aktivnost(int lngAosId) {
    RecordSet a = skup(S("s_Aktivnosti_OS_Vidi"), {ceo("@AosId", lngAosId)});
    if (!a.IsOpen() || a.Eof()) throw Greska(kIzvorAktivnosti, S("Aktivnost ne postoji !"));
    return a;
}

// The member's work in one transaction, nothing shown while it is open: the first failure
// rolls it back and is reported once (under the member) after it has ended. Inside a
// transaction in progress (a walk over the register) the work is a savepoint of it: a failure
// undoes this work alone and the walk goes on.
template <class F>
bool uJednojTransakciji(const char* clan, F&& posao) {
    Poruke::OdlozenePoruke poruke;
    try {
        const QSqlDatabase db = Veze::cnBaza();
        if (Transakcija::uToku(db)) {
            TackaPovratka tacka(db);
            posao();
            tacka.Potvrdi();
            return true;
        }
        Transakcija t;
        posao();
        t.Potvrdi();
        return true;
    } catch (const VecPrijavljeno&) {
        return false;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorAktivnosti, QLatin1String(clan));
        return false;
    }
}

// The link of the activity to its one-asset calculation (0: none).
void povezi(int lngAosId, int lngZoosId) {
    skup(S("s_Aktivnosti_OS_Povezi_Obracun"), {ceo("@AosId", lngAosId), ceo("@ZoosId", lngZoosId)});
}

// The mark and the values cleared, the linked calculation deleted with its link.
void rasknjiziAktivnost(int lngAosId) {
    skup(S("s_Aktivnosti_OS_Rasknjizi"), {ceo("@AosId", lngAosId)});
    const int zoosId = idAktivnosti(aktivnost(lngAosId), "Zoos_Id");
    if (zoosId <= 0) return;
    povezi(lngAosId, 0);
    skup(S("s_ZOOS_Brisi"), {ceo("@ZoosId", zoosId)});
}

// The values from the linked calculation's line, else the share of the asset's state on the
// activity's day in its unit; stored to the cent with the mark.
// `a` the activity as read; `soosId` its calculation's line when the caller found it (0: look
// it up).
void fiksirajVrednosti(int lngAosId, const RecordSet& a, int soosId = 0) {
    const int osId = idAktivnosti(a, "Os_Id");
    const int zoosId = idAktivnosti(a, "Zoos_Id");
    double nabavna = 0, otpisana = 0;
    if (zoosId != 0) {
        if (soosId < 1)
            soosId =
                izlaz(S("s_SOOS_Daj_Id"), {ceo("@ZoosId", zoosId), ceo("@OsId", osId)}).toInt();
        if (soosId < 1)
            throw Greska(kIzvorAktivnosti, S("Obra~un aktivnosti nema stavku sredstva !"));
        const RecordSet s = skup(S("s_SOOS_Vidi"), {ceo("@SOOSId", soosId)});
        if (!s.IsOpen() || s.Eof())
            throw Greska(kIzvorAktivnosti, S("Obra~un aktivnosti nema stavku sredstva !"));
        nabavna = brojAktivnosti(s, "Soos_Nabavna_Vrednost");
        otpisana =
            brojAktivnosti(s, "Soos_Otpisana_Vrednost") + brojAktivnosti(s, "Soos_Amortizacija");
    } else {
        clsOS_BUS os;
        const QDateTime dan = a.value(S("Aos_Datum")).toDateTime();
        if (!os.VidiStanje(osId, dan, idAktivnosti(a, "Oj_Id"))) throw VecPrijavljeno{};
        const RecordSet& r = os.rsJedno;
        const double kolicina = r.IsOpen() && !r.Eof() ? brojAktivnosti(r, "Kolicina") : 0;
        if (kolicina == 0)
            throw Greska(kIzvorAktivnosti, S("Osnovno sredstvo nema koli~inu na dan aktivnosti: ") +
                                               dan.toString(S("dd.MM.yyyy")) + S(" !"));
        // The share signed as the activity stores its quantity.
        const double udeo = brojAktivnosti(a, "Aos_Kolicina") / kolicina;
        nabavna = brojAktivnosti(r, "Nabavna_Vrednost") * udeo;
        otpisana = brojAktivnosti(r, "Otpisana_Vrednost") * udeo;
    }
    skup(S("s_Aktivnosti_OS_Proknjizi"),
         {ceo("@AosId", lngAosId), parametri::broj("@NabavnaVrednost", ZaokruziNaParno(nabavna, 2)),
          parametri::broj("@OtpisanaVrednost", ZaokruziNaParno(otpisana, 2))});
}

// For a depreciating type on an asset in value today: the one-asset calculation up to the
// activity's day for its share, posted and linked (`a` then reads the link); its line, 0 when
// none was made. A calculation that gives the asset no line is not kept.
int obracunajAmortizaciju(int lngAosId, RecordSet& a) {
    using namespace modStandardneFunkcije;
    if (!DajLogickoPolja(a.value(S("Taos_Amortizacija")))) return 0;
    const int osId = idAktivnosti(a, "Os_Id");
    clsOS_BUS os;
    if (!os.VidiZaObracun(osId)) throw VecPrijavljeno{};
    if (!os.rsJedno.IsOpen() || os.rsJedno.Eof())
        throw Greska(kIzvorAktivnosti, S("Osnovno sredstvo ne postoji !"));
    if (ZaokruziNaParno(brojAktivnosti(os.rsJedno, "Trenutna_Vrednost"), 2) <= 0) return 0;
    const QDateTime dan = a.value(S("Aos_Datum")).toDateTime();
    const QString tabela = S("Zaglavlja_Obracuna_OS");
    const ZaglavljeObracunaOS z{
        .lngVroId = 1,
        .lngRbr = DajSledeciBroj(tabela, S("Zoos_Rbr"), {}, true),
        .strBrDok = DajSledecuSifru(tabela, S("Zoos_Br_Dok"), {}, 6, QString(), SufiksGodine()),
        .dtMesec = dan,
        .dtDatum = dan};
    clsZOOS_BUS zoos;
    const int zoosId = zoos.Dodaj(z, true, false);
    if (zoosId < 1) throw VecPrijavljeno{};
    if (!zoos.FormirajStavkuObracuna(os.rsJedno, zoosId, dan, osId, 1, lngAosId, &a))
        throw VecPrijavljeno{};
    const int soosId =
        izlaz(S("s_SOOS_Daj_Id"), {ceo("@ZoosId", zoosId), ceo("@OsId", osId)}).toInt();
    if (soosId < 1) {
        skup(S("s_ZOOS_Brisi"), {ceo("@ZoosId", zoosId)});
        return 0;
    }
    if (!zoos.ProknjiziObracun(zoosId))
        throw Greska(kIzvorAktivnosti, S("Obra~un amortizacije nije proknji`en !"));
    povezi(lngAosId, zoosId);
    a.setValue(S("Zoos_Id"), zoosId);
    return soosId;
}

}  // namespace

void clsAktivnosti_OS::Izlistaj(const QDateTime& dtOd, const QDateTime& dtDo, int lngTaosId,
                                int lngOjId, int lngKonId, const QString& strInvBrojOd,
                                const QString& strInvBrojDo) {
    modOpsti::CitajTiho(kIzvorAktivnosti, "Izlistaj", rsLista, bezAktivnosti, [&] {
        return dba_.RunSPReturnRS(
            S("s_Aktivnosti_OS_Lista"),
            {parametri::firma(), datum("@Od", pocetakAktivnosti(dtOd)),
             datum("@Do", krajAktivnosti(dtDo)), ceo("@TaosId", lngTaosId), ceo("@OjId", lngOjId),
             ceo("@KonId", lngKonId),
             parametri::tekst("@InvBrojOd", 20, strInvBrojOd, AdoTip::adVarChar),
             parametri::tekst("@InvBrojDo", 20, strInvBrojDo, AdoTip::adVarChar)});
    });
}

void clsAktivnosti_OS::IzlistajZaProveru(int lngOsId) {
    rsLista = modOpsti::Tiho(kIzvorAktivnosti, "IzlistajZaProveru", RecordSet(), [&] {
        return dba_.RunSPReturnRS(S("s_Aktivnosti_OS_Lista_Za_Proveru"), {ceo("@OsId", lngOsId)});
    });
}

void clsAktivnosti_OS::IzlistajZaObracun(int lngOsId) {
    rsLista = modOpsti::Tiho(kIzvorAktivnosti, "IzlistajZaObracun", RecordSet(), [&] {
        return dba_.RunSPReturnRS(S("s_Aktivnosti_OS_Lista_Za_Obracun"),
                                  {ceo("@OsId", lngOsId), parametri::firma()});
    });
}

void clsAktivnosti_OS::Vidi(int lngAosId) {
    rsJedno = modOpsti::Tiho(kIzvorAktivnosti, "Vidi", RecordSet(), [&] {
        return dba_.RunSPReturnRS(S("s_Aktivnosti_OS_Vidi"), {ceo("@AosId", lngAosId)});
    });
}

int clsAktivnosti_OS::Dodaj(const AktivnostOS& z) {
    return modOpsti::Prijavljeno(kIzvorAktivnosti, "Dodaj", 0, [&] {
        const int id = dba_.RunSPReturnInteger(S("s_Aktivnosti_OS_Dodaj"),
                                               dokument::parametri(z, kAktivnostOS, true));
        return id > 0 ? id : -1;
    });
}

bool clsAktivnosti_OS::Izmeni(int lngAosId, const AktivnostOS& z) {
    return modOpsti::Prijavljeno(kIzvorAktivnosti, "Izmeni", false, [&] {
        return dba_.RunSP(S("s_Aktivnosti_OS_Izmeni"),
                          dokument::parametriIzmene(z, kAktivnostOS, ceo("@AosId", lngAosId)));
    });
}

bool clsAktivnosti_OS::Brisi(int lngAosId) {
    return modOpsti::Tiho(kIzvorAktivnosti, "Brisi", false, [&] {
        return dba_.RunSP(S("s_Aktivnosti_OS_Brisi"), {ceo("@AosId", lngAosId)});
    });
}

bool clsAktivnosti_OS::Proknjizi(int lngAosId) {
    return uJednojTransakciji("Proknjizi", [&] {
        RecordSet a = aktivnost(lngAosId);
        if (modStandardneFunkcije::DajLogickoPolja(a.value(S("Aos_Proknjizeno")))) {
            rasknjiziAktivnost(lngAosId);
            a = aktivnost(lngAosId);
        }
        const int soosId = obracunajAmortizaciju(lngAosId, a);
        fiksirajVrednosti(lngAosId, a, soosId);
    });
}

bool clsAktivnosti_OS::Proknjizi1(int lngAosId) {
    return uJednojTransakciji("Proknjizi1",
                              [&] { fiksirajVrednosti(lngAosId, aktivnost(lngAosId)); });
}

bool clsAktivnosti_OS::Rasknjizi(int lngAosId) {
    return uJednojTransakciji("Rasknjizi", [&] { rasknjiziAktivnost(lngAosId); });
}

bool clsAktivnosti_OS::MozeIzmena(int lngAosId, int lngOsId) {
    return modOpsti::Prijavljeno(kIzvorAktivnosti, "MozeIzmena", false, [&] {
        const int moze = dba_.RunSPReturnInteger(S("s_Aktivnosti_OS_Moze_Izmena"),
                                                 {ceo("@AosId", lngAosId), ceo("@OsId", lngOsId)});
        Vidi(lngAosId);
        if (moze == 0) return false;
        const QDateTime zadnji = clsSOOS_DAL().DajDatumZadnjegObracuna(lngOsId);
        if (!zadnji.isValid() || zadnji.date() <= QDate(1899, 12, 30)) return true;
        const QDateTime dan = rsJedno.IsOpen() && !rsJedno.Eof()
                                  ? rsJedno.value(S("Aos_Datum")).toDateTime()
                                  : QDateTime();
        return !(dan.isValid() && dan.date() < zadnji.date());
    });
}

bool clsAktivnosti_OS::MozeDodavanje() {
    if (sesija().strVrstaDelatnosti == QLatin1String("BREM")) return true;
    return modOpsti::Prijavljeno(kIzvorAktivnosti, "MozeDodavanje", false, [&] {
        return dba_.RunSPReturnInteger(S("s_Aktivnosti_OS_Moze_Dodavanje"), {parametri::firma()}) !=
               0;
    });
}

void clsAktivnosti_OS::RekapitulacijaPoPeriodu(const QDateTime& dtOd, const QDateTime& dtDo) {
    rsLista = modOpsti::Tiho(kIzvorAktivnosti, "RekapitulacijaPoPeriodu", RecordSet(), [&] {
        return dba_.RunSPReturnRS(S("s_Aktivnosti_OS_Rekapitulacija"),
                                  {parametri::firma(), datum("@Od", pocetakAktivnosti(dtOd)),
                                   datum("@Do", krajAktivnosti(dtDo))});
    });
}

int clsAktivnosti_OS::SledeciRedniBroj() {
    return DBAccess().RunSPReturnInteger(S("s_Aktivnosti_OS_Sledeci_Red_Br"), {parametri::firma()});
}

#undef S

}  // namespace zorel
