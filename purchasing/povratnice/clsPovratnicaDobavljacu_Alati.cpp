// The tools of the returns: the copy into a goods receipt of the next year, the whole stock of
// a location as items, the year-end returns to every consignor, the credit note and the
// register's copy and storno. Each runs in one transaction and makes all of its rows or none.
#include "core/KopijaDokumenta.h"
#include "core/PoziviClana.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "purchasing/povratnice/PovratnicaDobavljacu.h"
#include "purchasing/povratnice/PovratnicaInterno.h"
#include "purchasing/povratnice/clsPovratnicaDobavljacu.h"
#include "sales/pisma/clsPismo.h"
#include "sales/prijemnice/clsZak.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/pozicije/clsSLG.h"

#include <memory>

namespace zorel {
namespace {
using klasifikacija::ceo;
using klasifikacija::datum;

const QString kIzvorAlata = QStringLiteral("BUS.PovratnicaDobavljacu");

// Names the step that failed. Raising leaves the open transaction unconfirmed and brings the name
// to Prijavljeno, which reports it.
[[noreturn]] void neuspeh(const char* clan) { throw Greska(kIzvorAlata, QLatin1String(clan)); }

QDateTime danPov(int godina, int mesec, int dan) {
    return QDateTime(QDate(godina, mesec, dan), QTime(0, 0));
}

// The consignors of the location with stock there that delivered to the active firm in the
// year: legal persons, or natural persons.
QList<int> komisionari(DBAccess& dba, int zlgId, int godina, bool fizicka) {
    // The bounds are 1 January of the year and 1 January of the next: for 2025, 1 January 2025 and
    // 1 January 2026.
    RecordSet rs = dba.RunSPReturnRS(
        s("s_Zu_Pov_Komisionari"),
        {ceo("@KomId", sesija().lngKomId), ceo("@ZlgId", zlgId), datum("@Od", danPov(godina, 1, 1)),
         datum("@Do", danPov(godina + 1, 1, 1)), ceo("@Fizicka", fizicka ? 1 : 0)});
    // A failed read raises, while an open set without rows is a valid answer and gives an empty
    // list.
    if (!rs.IsOpen()) neuspeh("PravljenjePovratnicaZaSveKomisionare");
    QList<int> l;
    for (; !rs.Eof(); rs.MoveNext()) l << rs.value(s("Id")).toInt();
    return l;
}

}  // namespace

int clsPovratnicaDobavljacu::IskopirajPovratnicuUPrijemnicu(int zupId) {
    if (zupId == 0) return 0;
    return modOpsti::Prijavljeno(kIzvorAlata, "IskopirajPovratnicuUPrijemnicu", 0, [&] {
        Transakcija t;
        // This and IzlistajStavke below replace the instance's own rsZJedno and rsSlista, so a
        // caller showing those sets sees them change.
        Vidi(zupId);
        if (!klasifikacija::imaRedova(rsZJedno)) neuspeh("IskopirajPovratnicuUPrijemnicu");
        const PovratnicaDobavljacu z = Zaglavlje();
        clsZak zak;
        bool inostrana = false;
        // Runs before the assignments below, which lay the return's values over the initial ones.
        if (!zak.PostaviInicijalneVrednosti(inostrana)) neuspeh("PostaviInicijalneVrednosti");
        zak.lngPlId = z.lngPlId;
        zak.lngFlId = z.lngFlId;
        zak.lngPlIdProizvodjac = 0;
        zak.lngZlgId = z.lngZlgId;
        zak.lngMagId = 0;
        zak.lngRedBr = modStandardneFunkcije::DajSledeciBroj(s("Zu_Pri"), s("Zup_Red_Br"));
        zak.strBrdok = z.strBrdok;
        // Just the year of the return matters: any date in 2025 gives 1 January 2026, for the
        // document and for the receiving of the goods.
        zak.datDatum = zak.datDatumPrijema = danPov(z.dtDatum.date().year() + 1, 1, 1);
        zak.dblVrednost = z.dblNabavnaVrednost;
        zak.strNapomena = z.strNapomena;
        zak.blnPDV = true;
        // The receipt's header is stored before the items are walked, because each line needs its
        // id.
        const int prijemnica = zak.Dodaj();
        if (prijemnica <= 0) neuspeh("Dodaj");
        IzlistajStavke(zupId);
        if (!rsSlista.IsOpen()) neuspeh("IzlistajStavke");
        for (RecordSet rs = rsSlista; !rs.Eof(); rs.MoveNext()) {
            const StavkaPovratniceDobavljacu st = zapis::izReda(rs, kStavkaPovratniceDobavljacu);
            clsSak sak;
            int zupPri = prijemnica;
            // Fills sak, prices included, before the return's own values are laid over it; called
            // later, it could overwrite them. zupPri is a separate variable, so the call cannot
            // disturb the id this method returns.
            if (!sak.PostaviSvojstvaZadnjegUlaza(z.lngZlgId, zak.lngPlId, st.lngRobId, zupPri))
                neuspeh("PostaviSvojstvaZadnjegUlaza");
            sak.lngZupId = prijemnica;
            sak.lngRobId = st.lngRobId;
            sak.lngPorId = st.lngPorId;
            sak.lngRedBr = st.lngRedBr;
            sak.dblKolicina = st.dblKolicina;
            // Prices found by the call above are kept, rounded to two decimals. When there is no
            // purchase price, the return's price serves as purchase and net price without a
            // rebate: a price of 80 and a quantity of 3 give a line value of 240.
            if (sak.dblNabCen != 0) {
                sak.dblNabCen = ZaokruziNaParno(sak.dblNabCen, 2);
                sak.dblNetoCen = ZaokruziNaParno(sak.dblNetoCen, 2);
                sak.dblRabat = ZaokruziNaParno(sak.dblRabat, 2);
            } else {
                sak.dblNabCen = sak.dblNetoCen = st.dblCena;
                sak.dblRabat = 0;
            }
            sak.dblProdCen = st.dblProdCena;
            sak.dblVrednost = sak.dblKolicina * sak.dblNetoCen;
            const int sakId = sak.Dodaj(zupPri);
            // Each line is added and then saved again under its new id; if either answer is wrong,
            // the whole receipt is given up.
            if (sakId <= 0 || sak.Izmeni(sakId) != sakId) neuspeh("clsSak");
        }
        t.Potvrdi();
        return prijemnica;
    });
}

bool clsPovratnicaDobavljacu::PrebacivanjeCelogLageraNaStavke(int zupId) {
    return modOpsti::Prijavljeno(kIzvorAlata, "PrebacivanjeCelogLageraNaStavke", false, [&] {
        Transakcija t;
        // Leaving here without Potvrdi keeps nothing. A missing or posted return gives false
        // without an error report; a failed write raises and is reported.
        if (!PrebaciLager(zupId)) return false;
        t.Potvrdi();
        return true;
    });
}

// Inside the caller's transaction; raises on a failed write, false when the return cannot be
// filled (missing or posted).
bool clsPovratnicaDobavljacu::PrebaciLager(int zupId) {
    Vidi(zupId);
    if (!klasifikacija::imaRedova(rsZJedno)) return false;
    const PovratnicaDobavljacu z = Zaglavlje();
    if (z.blnProknjizeno) return false;
    clsZLG zlg;
    if (!zlg.PostaviSvojstva(z.lngZlgId)) neuspeh("PostaviSvojstva");
    UslovSLG uslov;
    // Elsewhere the condition stays empty, and the stock of the location is taken whoever supplied
    // it.
    if (zlg.blnKomision) {
        if (z.lngPlId > 0) uslov.i(s("Roba.Pl_Id_Proizvodjac"), z.lngPlId);
        if (z.lngFlId > 0) uslov.i(s("Roba.Fl_Id_Proizvodjac"), z.lngFlId);
    }
    clsSLG slg;
    slg.NapuniListu(z.lngZlgId, uslov);
    for (RecordSet rs = slg.rsLista; rs.IsOpen() && !rs.Eof(); rs.MoveNext()) {
        const double ul = klasifikacija::brojPolja(rs, "Slg_Kol_Ul");
        const double izl = klasifikacija::brojPolja(rs, "Slg_Kol_Izl");
        // Skips positions with nothing left or with a negative balance: 10 in and 4 out give an
        // item of 6, while 4 in and 4 out give none.
        if (!(ul > izl)) continue;
        // The ordinal is read again for every item, which works because the one before it is
        // already stored in this transaction.
        povratnice::dodajStavku(dba_, zupId, klasifikacija::ceoPolja(rs, "Rob_Id"), 0,
                                SledeciRedniBrojStavke(zupId), ul - izl,
                                klasifikacija::brojPolja(rs, "Slg_Pros_Cen"),
                                klasifikacija::brojPolja(rs, "Slg_Prod_Cen"));
    }
    return true;
}

int clsPovratnicaDobavljacu::PravljenjePovratnicaZaSveKomisionare(int zlgId, int godina) {
    // Cleared at the start, so that after a failure the list is empty and does not show the
    // returns of an earlier run.
    napravljene.clear();
    const auto lica = modOpsti::Prijavljeno(
        kIzvorAlata, "PravljenjePovratnicaZaSveKomisionare",
        std::optional<std::pair<QList<int>, QList<int>>>(), [&] {
            // The optional tells a failed read, already reported, from a year without consignors,
            // which gives two empty lists and goes on.
            return std::optional(std::pair(komisionari(dba_, zlgId, godina, false),
                                           komisionari(dba_, zlgId, godina, true)));
        });
    if (!lica) return 0;
    // Both counts are told before anything is written, so that no message waits inside the
    // transaction.
    modOpsti::PrikaziObavestenje(QString::number(lica->first.size()) + s(" pravnih lica"));
    modOpsti::PrikaziObavestenje(QString::number(lica->second.size()) + s(" fizickih lica"));
    QList<int> ids;
    const bool ok =
        modOpsti::Prijavljeno(kIzvorAlata, "PravljenjePovratnicaZaSveKomisionare", false, [&] {
            Transakcija t;
            const auto napravi = [&](int plId, int flId) {
                // One return for one consignor: a legal person comes in plId and a natural person
                // in flId, with the other 0. Whatever raises here ends the whole run, and the
                // returns already made go with it.
                PovratnicaDobavljacu z;
                z.lngKomId = sesija().lngKomId;
                z.lngPlId = plId;
                z.lngFlId = flId;
                z.lngZlgId = zlgId;
                z.dtDatum = danPov(godina, 12, 31);
                // The next ordinal and number of the year, taken under the numbering lock.
                z.lngRedBr = SledeciRedniBroj(godina);
                z.strBrdok = SledeciBrojDokumenta(godina);
                // The number is passed as a proposal, so one taken meanwhile is replaced by the
                // next. A refusal that still comes back is raised, since no user is there to type
                // another number.
                if (const auto odbijen = povratnice::uzmiBrojeve(z, true))
                    throw Greska(kIzvorAlata, *odbijen);
                z.strNapomena = s("Sve vraceno");
                z.blnPotvrdjeno = true;
                const int id = povratnice::dodajPovratnicu(dba_, z);
                // The header has to be stored first, because PrebaciLager reads it back by id. At
                // a consignment location it also takes the supplier from there, so each return
                // gets just that consignor's stock.
                if (id <= 0 || !PrebaciLager(id)) neuspeh("Dodaj");
                ids << id;
            };
            for (int plId : lica->first) napravi(plId, 0);
            for (int flId : lica->second) napravi(0, flId);
            t.Potvrdi();
            return true;
        });
    if (!ok) return 0;
    // Handed over after the transaction is confirmed, so napravljene never holds ids of returns
    // that were undone.
    napravljene = ids;
    return ids.isEmpty() ? 0 : ids.first();
}

int clsPovratnicaDobavljacu::NapraviKnjiznoOdobrenje(int zupId) {
    const int pisId = modOpsti::Prijavljeno(kIzvorAlata, "NapraviKnjiznoOdobrenje", 0, [&] {
        Transakcija t;
        Vidi(zupId);
        if (!klasifikacija::imaRedova(rsZJedno)) neuspeh("Vidi");
        const PovratnicaDobavljacu z = Zaglavlje();
        IzlistajStavkeZaOdobrenje(zupId);
        // The header of the return is already copied into z, and the items stay in rsSlista until
        // the letter exists to take them.
        if (!rsSlista.IsOpen()) neuspeh("IzlistajStavkeZaOdobrenje");
        clsPismo pismo;
        const int vrsta = pismo.DajIdVrste(s("POV"));
        if (vrsta <= 0) neuspeh("DajIdVrste");
        clsKorisnik_BUS korisnik;
        // A user who cannot be read gives 0 here and does not stop the letter, unlike the other
        // lookups in this method.
        const int odgovorno =
            korisnik.Vidi(sesija().lngKorId) && klasifikacija::imaRedova(korisnik.rsJedan)
                ? klasifikacija::ceoPolja(korisnik.rsJedan, "Fl_Id")
                : 0;
        // The next ordinal and its number ("12/2026"): the letter's add takes both under the
        // numbering lock.
        const int redBr = modStandardneFunkcije::DajSledeciBroj(s("Pisma"), s("Pis_Red_Br"));
        const QString brDok = clsPismo::BrojPoRednom(redBr, Sat::danas().year());
        const QDateTime danas(Sat::danas(), QTime(0, 0));
        // A natural-person supplier is the letter's natural person.
        const int id = pismo.Dodaj(sesija().lngKomId, z.lngPlId, z.lngPlId > 0 ? 0 : z.lngFlId, 0,
                                   0, 0, 0, 0, vrsta, odgovorno, redBr, brDok, danas, danas, danas,
                                   0, 0, s("Povrat robe"), QString(), true, false, 0, 0);
        if (id <= 0) neuspeh("Dodaj");
        for (RecordSet rs = rsSlista; !rs.Eof(); rs.MoveNext()) {
            // Each part rounded to the cent, the amount their sum.
            const double vrednost = ZaokruziNaParno(klasifikacija::brojPolja(rs, "Vrednost"), 2);
            const double porez = ZaokruziNaParno(klasifikacija::brojPolja(rs, "Porez"), 2);
            // The letter carries the goods as negative amounts: 100 with a tax of 20 gives -120
            // and -20. Rounding the parts first keeps them in step with their sum: 10.004 and
            // 2.004 give 12.00, where rounding the sum would give 12.01.
            if (pismo.DodajUr(id, z.lngZurId, 0, klasifikacija::ceoPolja(rs, "Tr_Id"),
                              klasifikacija::ceoPolja(rs, "Por_Id"), -(vrednost + porez),
                              -porez) <= 0)
                neuspeh("DodajUr");
        }
        t.Potvrdi();
        return id;
    });
    return pisId <= 0 ? 0 : pisId;
}

int clsPovratnicaDobavljacu::Kopiraj(int zupId, bool storno) {
    return modOpsti::Prijavljeno(kIzvorAlata, "Kopiraj", 0, [&] {
        Transakcija t;
        // Read directly and not through Vidi, so the record sets the register may be showing stay
        // as they were.
        const RecordSet izvor =
            Sql::upit(modBaza::cnBaza(), s("SELECT Zup_Datum FROM Zu_Pov WHERE Zup_Id = :Id"),
                      {{s("Id"), zupId}});
        if (izvor.Eof()) neuspeh("Kopiraj");
        // The copy keeps the return's date: its numbers are of that year.
        const int godina = izvor.value(0).toDateTime().date().year();
        // Describes the copy to KopirajDokument by column names. A storno also names its mark and
        // the column to negate, so a quantity of 5 is copied as -5; a plain copy leaves both names
        // empty.
        modRs::KopijaDokumenta k{.kljuc = s("Zup_Id"),
                                 .kljucStavke = s("Sup_Id"),
                                 .zaglavlje = s("Zu_Pov"),
                                 .stavke = s("Su_Pov"),
                                 .rbrZaglavlja = s("Zup_Red_Br"),
                                 .rbrStavke = s("Sup_Red_Br"),
                                 .oznaka = storno ? s("Zup_Storno") : QString(),
                                 .proknjizeno = s("Zup_Proknjizeno_Rob"),
                                 .negiranaStavka = storno ? s("Sup_Kolicina") : QString()};
        // The next free ordinal of the copy's year.
        k.sledeciRbr = [godina] {
            // The lock comes before the read; the other way round, two copies made at once could
            // both get the same ordinal.
            const RedniBroj::Opseg o = OpsegRednogBroja(godina);
            RedniBroj::Zakljucaj(o);
            return RedniBroj::Sledeci(o);
        };
        // A storno skips this block and so keeps the return's own number. For a plain copy the
        // mark is set to 0, so that copying a storno gives an ordinary return.
        if (!storno) {
            k.ocisti.push_back({s("Zup_Storno"), 0});
            // This is just a first proposal; UzmiBroj below checks it against the year's numbers
            // and asks for another if it is taken.
            const QString broj = SledeciBrojDokumenta(godina);
            k.ocisti.push_back(
                {s("Zup_Br_Dok"), *RedniBroj::UzmiBroj(OpsegBroja(godina), broj, true, [godina] {
                     return SledeciBrojDokumenta(godina);
                 })});
        }
        // The copy repeats nothing an older database held.
        k.ocisti.push_back({s("Zup_Red_Br_Ponovljen"), 0});
        k.ocisti.push_back({s("Zup_Br_Dok_Ponovljen"), 0});
        // Runs last, when k holds every column to reset, and inside the transaction that the
        // numbers were taken in, so a failed copy uses up no number.
        const int novi = modRs::KopirajDokument(k, zupId);
        t.Potvrdi();
        return novi;
    });
}

}  // namespace zorel
